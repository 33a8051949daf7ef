// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessons/keyexplainer.h"

#include <QObject>

namespace kt::lessons {

// Free typing in txtTypeAny: every real key is named, lit on the on-screen
// keyboard, shown with its finger, explained and said; nothing typed stays
// in the box. Keys are told apart by their virtual-key codes; the state of
// Shift is not looked at.
class FreeTypingMode : public QObject {
    Q_OBJECT
public:
    FreeTypingMode(LessonsWindow* window, KeyExplainer* explainer, const KeyWidgets& widgets);

    // The key-down reaction of txtTypeAny for one virtual-key code.
    void keyDown(int virtualKey);

protected:
    // Takes every key press of the box (Tab and the window's shortcut keys
    // included, which would otherwise move the focus or trigger the
    // shortcut) and discards its character.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void paintSignalKeys(SignalKeys keys);

    LessonsWindow* m_window;
    KeyExplainer* m_explainer;
    KeyWidgets m_w;
};

} // namespace kt::lessons
