// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/editplan.h"

#include <QLineEdit>

namespace kt::input {

// A one-line typing box that holds its text in a charset of its own and
// shows it as readable Unicode: a VNI Windows box holds the VNI characters a
// VNI Windows driver types ("baù") and shows "bá".
//
// The held text is what the window compares and counts. Every change of it
// goes through setModelText(), the box's one entry point: key presses, the
// built-in input layer's edits (kt::input::box::apply), a system input
// method's commits and the program itself all arrive there, and
// modelTextChanged is the box's change. Typing appends at the end and
// Backspace removes the last character, as a keyboard driver's edits do; the
// box has no caret movement, selection editing or clipboard actions.
//
// A letter that arrives already composed (a key event or an input method
// commit from a system input method) is converted to the held charset as
// InputState::imeCharset says; when the box is attached (kt::input::attach),
// ImeAwareText converts input method commits before they reach the box.
class HeldTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit HeldTextBox(Charset charset, QWidget* parent = nullptr);

    Charset charset() const { return m_charset; }
    const QString& modelText() const { return m_model; }

    // The held text `held` as the box shows it.
    QString toDisplay(const QString& held) const;

public slots:
    // Emits modelTextChanged when `text` differs from what the box holds.
    void setModelText(const QString& text);

signals:
    void modelTextChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QString fromSystemInput(const QString& typed) const;
    void showPreedit(const QString& displayed);

    Charset m_charset;
    QString m_model;
};

} // namespace kt::input
