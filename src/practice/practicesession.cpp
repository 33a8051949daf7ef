// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practicesession.h"

#include "core/vietext.h"
#include "core/vnicodec.h"
#include "practice/practicetexts.h"

namespace kt::practice {

PracticeSession::PracticeSession(QObject* parent) : QObject(parent) {}

void PracticeSession::setFamily(FontFamily family)
{
    // Every value except Unicode is stored as Vni, so display() only ever has two cases to handle.
    m_family = family == FontFamily::Unicode ? FontFamily::Unicode : FontFamily::Vni;
}

QString PracticeSession::display(const QString& text) const
{
    // Unicode exercises hold reference form and VNI exercises hold VNI text. The family in effect
    // at call time decides which decoder runs, so setFamily has to come before lines are set.
    return m_family == FontFamily::Unicode ? decodeReferenceText(text) : vniToUnicode(text);
}

QString PracticeSession::fontTitle() const
{
    // The title follows the family the window was opened as, not m_family. While that is still
    // None, the title is empty.
    switch (m_openedAs) {
    case FontFamily::Vni:
        return QStringLiteral("Phông Vni");
    case FontFamily::Unicode:
        return QStringLiteral("Phông Unicode");
    default:
        return {};
    }
}

void PracticeSession::setMethod(PracticeMethod method)
{
    m_method = method;
    emit methodChanged(method);
}

QString PracticeSession::methodTitle() const
{
    switch (m_method) {
    case PracticeMethod::Vni:
        return texts::methodVni();
    case PracticeMethod::Telex:
        return texts::methodTelex();
    case PracticeMethod::Reopening:
        return QStringLiteral("Mở Bài");
    // With no method chosen, the method frame gets an empty title.
    case PracticeMethod::None:
        break;
    }
    return {};
}

void PracticeSession::setSentence(const QString& held)
{
    m_sentence = held;
    // The held form is stored, but the signal carries the converted form, so sentence() returns
    // text that is not yet converted.
    emit sentenceChanged(display(held));
}

void PracticeSession::setSample(const QString& held)
{
    m_sample = held;
    emit sampleChanged(display(held));
}

// Unlike setSample, this stores and emits the text as it is. sample() returns whichever form was
// set last.
void PracticeSession::setShownSample(const QString& text)
{
    m_sample = text;
    emit sampleChanged(text);
}

void PracticeSession::setRequired(int count)
{
    m_required = count;
    emit requiredChanged(count);
}

void PracticeSession::addRequired(int count)
{
    // Zero or negative counts are ignored, so they send no requiredChanged signal.
    if (count > 0)
        setRequired(m_required + count);
}

void PracticeSession::countTyped(const QString& vniText)
{
    m_typed.textChanged(vniText);
    emit countsChanged();
}

void PracticeSession::resetTyped()
{
    m_typed.reset();
    emit countsChanged();
}

void PracticeSession::tickClock()
{
    m_clock.tick();
    emit countsChanged();
}

void PracticeSession::resetClock()
{
    m_clock.reset();
    emit countsChanged();
}

void PracticeSession::addFinishedSentence()
{
    // Adds the required count that is current at the moment of the call to the untimed totals.
    m_totals.addFinished(m_required);
}

void PracticeSession::setAction(ActionButton action)
{
    m_action = action;
    emit actionChanged(action);
}

} // namespace kt::practice

#include "moc_practicesession.cpp"
