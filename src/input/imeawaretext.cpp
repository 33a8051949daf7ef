// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/imeawaretext.h"

#include "core/modalscope.h"
#include "core/vnicodec.h"
#include "input/heldtextbox.h"
#include "input/inputstate.h"
#include "input/typingbox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

namespace kt::input {

namespace {

const char* const kHelperProperty = "kt_imeAwareText";

void defaultFinisher(ImeAwareText& helper)
{
    QGuiApplication::inputMethod()->reset();
    if (helper.commitArrived())
        return;
    // The input method answers over its own connection: give it a moment in
    // a short nested loop that takes no input. It counts as modal, so no
    // window is destroyed under the reaction that waits.
    const ModalScope modal;
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
    const QMetaObject::Connection arrived =
        QObject::connect(&helper, &ImeAwareText::commitReceived, &wait, &QEventLoop::quit);
    deadline.start(300);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(arrived);
}

ImeAwareText::Finisher& finisher()
{
    static ImeAwareText::Finisher f;
    return f;
}

} // namespace

ImeAwareText::ImeAwareText(QWidget* box, Charset charset, InputState* state)
    : QObject(box)
    , m_box(box)
    , m_charset(charset)
    , m_state(state ? state : InputState::shared())
{
    box->setProperty(kHelperProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    box->installEventFilter(this);
    if (auto* held = qobject_cast<HeldTextBox*>(box))
        connect(held, &HeldTextBox::modelTextChanged, this, &ImeAwareText::report);
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        connect(line, &QLineEdit::textChanged, this, &ImeAwareText::report);
    else if (auto* edit = qobject_cast<QTextEdit*>(box))
        connect(edit, &QTextEdit::textChanged, this, &ImeAwareText::report);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        connect(plain, &QPlainTextEdit::textChanged, this, &ImeAwareText::report);
    m_reported = effectiveText();
}

ImeAwareText* ImeAwareText::of(const QWidget* box)
{
    return box ? qobject_cast<ImeAwareText*>(box->property(kHelperProperty).value<QObject*>()) : nullptr;
}

void ImeAwareText::setFinisher(Finisher f)
{
    finisher() = std::move(f);
}

QString ImeAwareText::effectiveText() const
{
    if (!m_box)
        return {};
    QString text = box::text(m_box);
    if (!m_preedit.isEmpty())
        text.insert(qBound<qsizetype>(0, box::caret(m_box), text.size()), m_preedit);
    return text;
}

bool ImeAwareText::imeOwnsWordAtCaret() const
{
    if (composing())
        return true;
    if (!m_box || m_lastCommit.isEmpty())
        return false;
    const qsizetype caret = box::caret(m_box);
    if (caret != m_lastCommitEnd)
        return false;
    const QString text = box::text(m_box);
    const QString word = text.mid(wordStart(text, caret), caret - wordStart(text, caret));
    return !word.isEmpty() && m_lastCommit.endsWith(word);
}

QString ImeAwareText::toBoxCharset(const QString& imeText) const
{
    const bool imeVni = m_state->imeCharset() == Charset::VniWindows;
    if (m_charset == Charset::VniWindows)
        return imeVni ? imeText : kt::unicodeToVni(imeText);
    return imeVni ? kt::vniToUnicode(imeText) : imeText;
}

void ImeAwareText::handleInputMethod(QInputMethodEvent* event)
{
    const QString commit = toBoxCharset(event->commitString());
    // Shown as the learner expects to read it; held in the box's charset.
    m_rawPreedit = event->preeditString();
    m_preedit = toBoxCharset(m_rawPreedit);
    // What the box does with the event is reported as the input method's
    // change (see report()).
    const bool wasInEvent = m_inImeEvent;
    m_inImeEvent = true;
    QObject* target = m_box;
    if (commit != event->commitString()) {
        QInputMethodEvent converted(event->preeditString(), event->attributes());
        converted.setCommitString(commit, event->replacementStart(), event->replacementLength());
        target->event(&converted);
    } else {
        target->event(event);
    }
    if (!commit.isEmpty()) {
        m_commitArrived = true;
        m_lastCommit = commit;
        m_lastCommitEnd = box::caret(m_box);
    }
    report();
    if (!commit.isEmpty())
        emit commitReceived();
    m_inImeEvent = wasInEvent;
}

bool ImeAwareText::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::InputMethod) {
        handleInputMethod(static_cast<QInputMethodEvent*>(event));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ImeAwareText::report()
{
    if (m_settling)
        return;
    const QString text = effectiveText();
    if (text == m_reported)
        return;
    // What the reactions to this change do to the box is the program's own
    // change, not the input method's.
    const bool imeChange = m_inImeEvent;
    m_inImeEvent = false;
    const auto restore = qScopeGuard([this, imeChange] { m_inImeEvent = imeChange; });
    if (imeChange && m_charset == Charset::VniWindows && m_box && box::caret(m_box) == box::text(m_box).size()) {
        // A VNI Windows driver changes a word by backing over the changed
        // letters and retyping them one character at a time, and the windows
        // count those changes; an input method hands over the new word at
        // once. The changes in between are reported as the driver makes them.
        const QString before = kt::vniToUnicode(m_reported);
        const QString after = kt::vniToUnicode(text);
        if (kt::unicodeToVni(before) == m_reported && kt::unicodeToVni(after) == text) {
            QString step = m_reported;
            for (const Edit& edit : planEdits(before, after, Charset::VniWindows)) {
                step = applyEdits(step, {edit});
                if (step == text)
                    break;
                m_reported = step;
                emit effectiveTextChanged(step);
                // A reaction that changed the box has reported its own text.
                if (effectiveText() != text)
                    return;
            }
        }
    }
    m_reported = text;
    emit effectiveTextChanged(text);
}

void ImeAwareText::finishComposition()
{
    if (!composing() || !m_box)
        return;
    const QString pending = m_rawPreedit;
    // The word leaves the pre-edit and comes back as a commit: one change to
    // the learner, none reported in between.
    m_settling = true;
    m_commitArrived = false;
    if (finisher())
        finisher()(*this);
    else
        defaultFinisher(*this);
    if (!m_commitArrived && m_box) {
        // The input method did not answer: keep the word the learner saw.
        QInputMethodEvent commit;
        commit.setCommitString(pending);
        QCoreApplication::sendEvent(m_box, &commit);
    }
    m_settling = false;
    report();
}

void ImeAwareText::clear()
{
    setText(QString());
}

void ImeAwareText::setText(const QString& text)
{
    finishComposition();
    m_lastCommit.clear();
    m_lastCommitEnd = -1;
    if (m_box)
        box::setText(m_box, text);
    report();
}

void ImeAwareText::moveFocusTo(QWidget* other)
{
    finishComposition();
    if (other)
        other->setFocus(Qt::OtherFocusReason);
}

} // namespace kt::input

#include "moc_imeawaretext.cpp"
