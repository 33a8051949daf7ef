// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/typingbox.h"

#include "input/heldtextbox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace kt::input::box {

namespace {

// Returns a copy of the box's text cursor, or a null cursor for a line edit or any other widget.
// Moves made on the copy reach the box only when it is set back, as apply() does at its end.
QTextCursor cursorOf(const QWidget* box)
{
    if (auto* edit = qobject_cast<const QTextEdit*>(box))
        return edit->textCursor();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->textCursor();
    return {};
}

} // namespace

bool isTypingBox(const QWidget* widget)
{
    // Only these three widget types count as boxes; a HeldTextBox is recognised through its
    // QLineEdit side.
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
           || qobject_cast<const QPlainTextEdit*>(widget);
}

QString text(const QWidget* box)
{
    // The held-text check must come before the QLineEdit check, or a HeldTextBox would report the
    // text it shows instead of the text it holds.
    if (auto* held = qobject_cast<const HeldTextBox*>(box))
        return held->modelText();
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* edit = qobject_cast<const QTextEdit*>(box))
        return edit->toPlainText();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    return {};
}

qsizetype caret(const QWidget* box)
{
    // A held box always types at the end of its held text, so its caret is the length of that
    // text.
    if (auto* held = qobject_cast<const HeldTextBox*>(box))
        return held->modelText().size();
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->cursorPosition();
    return cursorOf(box).position();
}

bool hasSelection(const QWidget* box)
{
    // A held-text box types at its end whatever is selected on the screen.
    if (qobject_cast<const HeldTextBox*>(box))
        return false;
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->hasSelectedText();
    return cursorOf(box).hasSelection();
}

bool isReadOnly(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isReadOnly();
    if (auto* edit = qobject_cast<const QTextEdit*>(box))
        return edit->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->isReadOnly();
    // A widget that is not a box reports read-only, so callers leave it alone.
    return true;
}

void apply(QWidget* box, const Edit& edit)
{
    if (auto* held = qobject_cast<HeldTextBox*>(box)) {
        const QString& model = held->modelText();
        // The erase count is capped at the held length. For example, held "ba" with erase 3 and
        // insert "x" gives left(0) + "x", which is "x".
        held->setModelText(model.left(model.size() - qMin<qsizetype>(edit.erase, model.size())) + edit.insert);
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        const int at = line->cursorPosition();
        // Selects the erase characters just before the caret. For example, "ba" with the caret at
        // 2 and erase 1 selects "a", and inserting "ă" then gives "bă".
        if (edit.erase > 0)
            line->setSelection(at - edit.erase, edit.erase);
        if (!edit.insert.isEmpty())
            line->insert(edit.insert); // replaces the selection: one change
        else if (edit.erase > 0)
            line->del();
        return;
    }
    QTextCursor cursor = cursorOf(box);
    if (cursor.isNull())
        return;
    // The anchor stays at the caret while the position moves back by erase characters, selecting
    // them; insertText then replaces that selection.
    if (edit.erase > 0)
        cursor.setPosition(cursor.position() - edit.erase, QTextCursor::KeepAnchor);
    if (!edit.insert.isEmpty())
        cursor.insertText(edit.insert);
    else
        cursor.removeSelectedText();
    // Sets the edited copy back so the box's caret follows the inserted text.
    if (auto* textEdit = qobject_cast<QTextEdit*>(box))
        textEdit->setTextCursor(cursor);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setTextCursor(cursor);
}

void setText(QWidget* box, const QString& text)
{
    if (auto* held = qobject_cast<HeldTextBox*>(box)) {
        held->setModelText(text);
        return;
    }
    // Any widget that is not a box is left unchanged.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* edit = qobject_cast<QTextEdit*>(box))
        edit->setPlainText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
}

} // namespace kt::input::box
