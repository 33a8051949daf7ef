// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessons/demoscript.h"
#include "lessons/keyexplainer.h"

#include <QObject>

#include <optional>

namespace kt {
class IntervalTimer;
}

namespace kt::lessons {

class LessonsWindow;

// Plays one demonstration on the lessons window, one step per tick of its
// timer. The script is read when the demonstration first plays, not when the
// window is built.
class DemoPlayer : public QObject {
    Q_OBJECT
public:
    using ScriptSource = demo::Script (*)();
    DemoPlayer(ScriptSource source, LessonsWindow* window, const KeyWidgets& widgets, IntervalTimer& timer);

    // One tick: count the step, load and show the narrator with its sound
    // effects off, then carry out the step with that number, if any.
    void tick();

private:
    void run(const demo::Action& action);
    // One kind of action each; false when the action is of another kind.
    bool askNarrator(const demo::Action& action);        // narrator requests and the explanation
    bool playOnKeyboard(const demo::Action& action);     // keys, captions and hands
    void closeDemonstration(const demo::Action& action); // the closing step
    const demo::Script& script();

    ScriptSource m_source;
    std::optional<demo::Script> m_script;
    LessonsWindow* m_window;
    KeyWidgets m_w;
    IntervalTimer& m_timer;
};

} // namespace kt::lessons
