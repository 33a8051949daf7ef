#pragma once

#include "lessons/keyexplainer.h"

#include <QObject>

#include <span>

namespace kt {
class IntervalTimer;
}

namespace kt::lessons {

class LessonsWindow;

// The narrated demonstrations of the lessons window as plain data: each is a
// list of actions, every action tagged with the number of the step (the timer
// tick) that carries it out. The actions of one step run in the order listed.
namespace demo {

enum class Op : unsigned char {
    // Narrator requests.
    Play,                   // text: the animation
    Say,                    // text: spoken and shown in the balloon
    Think,                  // text: thought balloon
    Hide,
    // The explanation label under the keyboard (lblBt); "" empties it.
    Caption,
    // Keyboard operations.
    HighlightDigitKeys,
    HighlightLetterKeys,
    HighlightTelexKeys,
    HighlightSymbolKeys,
    BlackenKeyboard,
    ResetKeyboard,
    ShowLowerCaseCaptions,
    ShowUpperCaseCaptions,
    Light,                  // HighlightKey of the key whose lower-case caption is text
    HighlightKey,           // HighlightKey(a)
    ShowFingers,            // ShowFingers(a, b)
    LeftHand,               // only picleft shows finger a
    RightHand,              // only picrigh shows finger a
    PaintKey,               // Btn1(a) painted Paint b
    PaintSpecial,           // special key named text, member a (-1: single), painted Paint b
    SpaceCaption,           // the caption of the Space bar
    // The closing step.
    StopTimer,              // the demonstration's own timer
    MenuCaption,            // caption of lesson menu item a
    Message,                // modal message box with an OK button
    EnableLessonMenu,
    RestartCount,           // the step counter back to 0
};

enum Paint : int { White = 0, Green = 1 };

struct Action {
    int step;
    Op op;
    const char* text = nullptr;   // UTF-8
    int a = 0;
    int b = 0;
};

// One demonstration: its actions in ascending step order and the counter of
// the step it carried out last. The counter belongs to the program, not to a
// window: a demonstration stopped from the menu goes on with its next step
// when started again, also in a lessons window opened anew; only its closing
// step sets it back to 0.
struct Script {
    std::span<const Action> actions;
    int* counter = nullptr;
};

// Number of the last step of a script (0 for an empty one).
int lastStep(const Script& script);
// The character key whose lower-case caption is `caption`, or -1.
int keyWithCaption(const char* caption);

} // namespace demo

// Plays one demonstration on the lessons window, one step per tick of its
// timer.
class DemoPlayer : public QObject {
    Q_OBJECT
public:
    DemoPlayer(const demo::Script& script, LessonsWindow* window, const KeyWidgets& widgets,
               IntervalTimer& timer);

    // One tick: count the step, load and show the narrator with its sound
    // effects off, then carry out the step with that number, if any.
    void tick();

private:
    void run(const demo::Action& action);

    demo::Script m_script;
    LessonsWindow* m_window;
    KeyWidgets m_w;
    IntervalTimer& m_timer;
};

} // namespace kt::lessons
