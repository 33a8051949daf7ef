// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/heldtextbox.h"

#include "core/vnicodec.h"
#include "input/imeawaretext.h"
#include "input/inputstate.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>

#include <algorithm>

namespace kt::input {

HeldTextBox::HeldTextBox(Charset charset, QWidget* parent) : QLineEdit(parent), m_charset(charset)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

QString HeldTextBox::toDisplay(const QString& held) const
{
    return m_charset == Charset::VniWindows ? kt::vniToUnicode(held) : held;
}

void HeldTextBox::setModelText(const QString& text)
{
    if (text == m_model)
        return;
    m_model = text;
    // The display is ours: QLineEdit's own change signals are not the box's
    // change.
    const bool blocked = blockSignals(true);
    setText(toDisplay(m_model));
    end(false);
    blockSignals(blocked);
    emit modelTextChanged(m_model);
}

QString HeldTextBox::fromSystemInput(const QString& typed) const
{
    const bool sentAsVni = InputState::shared()->imeCharset() == Charset::VniWindows;
    if (m_charset == Charset::VniWindows)
        return sentAsVni ? typed : kt::unicodeToVni(typed);
    return sentAsVni ? kt::vniToUnicode(typed) : typed;
}

void HeldTextBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (!m_model.isEmpty())
            setModelText(m_model.left(m_model.size() - 1));
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        event->ignore();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                           && std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isPrint(); });
    if (printable) {
        setModelText(m_model + fromSystemInput(typed));
        event->accept();
        return;
    }
    event->ignore();
}

void HeldTextBox::showPreedit(const QString& displayed)
{
    QList<QInputMethodEvent::Attribute> attributes;
    if (!displayed.isEmpty()) {
        end(false); // the word is typed where the held text ends
        QTextCharFormat underline;
        underline.setFontUnderline(true);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, int(displayed.size()), underline)
                   << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(displayed.size()), 1);
    }
    QInputMethodEvent shown(displayed, attributes);
    QLineEdit::inputMethodEvent(&shown);
}

void HeldTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    const ImeAwareText* ime = ImeAwareText::of(this);
    // The pre-edit word leaves the display before the held text changes, so
    // that setting the display never asks the input method to reset.
    showPreedit(QString());
    // Only the committed text is held (at the end: the box has no other
    // place to type at); the pre-edit word is only shown.
    const QString commit = ime ? event->commitString() : fromSystemInput(event->commitString());
    QString held = m_model;
    if (event->replacementLength() > 0) {
        // The input method replaces letters it sees on the screen, counted
        // from the caret (the end of what is shown).
        const QString shown = toDisplay(m_model);
        const qsizetype from = qBound<qsizetype>(0, shown.size() + event->replacementStart(), shown.size());
        const qsizetype to = qBound<qsizetype>(from, from + event->replacementLength(), shown.size());
        const QString kept = shown.left(from);
        const QString after = shown.mid(to);
        const auto toHeld = [this](const QString& shownText) {
            return m_charset == Charset::VniWindows ? kt::unicodeToVni(shownText) : shownText;
        };
        if (toHeld(shown) == m_model) // the held text reads back exactly
            held = toHeld(kept) + commit + toHeld(after);
        else
            held += commit;
    } else {
        held += commit;
    }
    setModelText(held);
    showPreedit(ime ? toDisplay(ime->preedit()) : event->preeditString());
    event->accept();
}

} // namespace kt::input

#include "moc_heldtextbox.cpp"
