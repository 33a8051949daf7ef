// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/editplan.h"
#include "input/vietcomposer.h"

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace kt::input {

class InputState;

// The built-in Vietnamese keyboard driver for one typing box (QLineEdit,
// QTextEdit or QPlainTextEdit). It watches the box's key presses and, while
// the shared InputState says Vietnamese, turns them into Vietnamese with the
// chosen method, writing the changes into the box as a driver does (see
// planEdits: one edit per key in Unicode boxes, back over and retype in VNI
// Windows boxes). Keys it does not compose reach the box untouched, and so
// do all keys held with Ctrl, Alt or Meta, keys in a read-only box, keys
// typed over a selection, and keys while a system input method has a word
// in pre-edit or has just committed the word at the caret: a key is composed
// by one of the two, never by both.
class VietInputFilter : public QObject {
    Q_OBJECT
public:
    VietInputFilter(QWidget* box, Charset charset, InputState* state = nullptr);

    // The filter attached to `box`, or nullptr.
    static VietInputFilter* of(const QWidget* box);

    QWidget* box() const { return m_box; }
    Charset charset() const { return m_charset; }
    void setCharset(Charset charset);
    InputState* state() const { return m_state; }

    // Whether the key being composed is being applied to the box in more than
    // one edit (a VNI Windows box's back-over and retyped letter): the box
    // then reports a change for each step.
    bool editingInSteps() const { return m_inSteps; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* event);

    QPointer<QWidget> m_box;
    Charset m_charset;
    InputState* m_state;
    VietComposer m_composer;
    bool m_inSteps = false;
};

} // namespace kt::input
