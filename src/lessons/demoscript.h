// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <span>
#include <vector>

// The narrated demonstrations of the lessons window as plain data: each is a
// list of actions, every action tagged with the number of the step (the timer
// tick) that carries it out. The actions of one step run in the order listed.
// The scripts are the files data/scripts/demo-*.tsv, built into the program.
namespace kt::lessons::demo {

enum class Op : unsigned char {
    // Narrator requests.
    Play,  // text: the animation
    Say,   // text: spoken and shown in the balloon
    Think, // text: thought balloon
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
    Light,        // highlightKey of the key whose lower-case caption is text
    HighlightKey, // highlightKey(a)
    ShowFingers,  // showFingers(a, b)
    LeftHand,     // only picleft shows finger a
    RightHand,    // only picrigh shows finger a
    PaintKey,     // Btn1(a) painted Paint b
    PaintSpecial, // special key named text, member a (-1: single), painted Paint b
    SpaceCaption, // the caption of the Space bar
    // The closing step.
    StopTimer,   // the demonstration's own timer
    MenuCaption, // caption of lesson menu item a
    Message,     // modal message box with an OK button
    EnableLessonMenu,
    RestartCount, // the step counter back to 0
};

enum Paint : int { White = 0, Green = 1 };

struct Action {
    int step;
    Op op;
    QString text;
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
int keyWithCaption(const QString& caption);

// The name of an action in a script file ("Say", "PaintKey"), and back.
QString opName(Op op);
bool opNamed(QStringView name, Op* op);

// A script file read: its actions, or the first fault as "<file>:<line>: <what>".
struct ScriptFile {
    std::vector<Action> actions;
    QString error;
};

// Reads a script file: columns step, action, text, a, b (blank a or b: 0).
// Steps count from 1 and never go down; an action that names something
// (Play, Say, Think, Light, PaintSpecial, MenuCaption, Message) needs its text.
ScriptFile parseScript(const QString& fileName, const QByteArray& utf8);

// The actions of a script built into the program (a Qt resource path), read
// once; a faulty file is reported on the log and plays nothing.
std::span<const Action> builtInScript(const QString& resource);

} // namespace kt::lessons::demo
