// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The coaching scripts of typing along: for each of the fifteen sentences,
// one step per state the typed text goes through while the sentence is typed
// key by key with the VNI method, and what the lessons window does when the
// typed text reaches that state. The scripts are data/scripts/typealong.tsv,
// built into the program.

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace kt::lessons::typealong {

// One narrator request of a step, carried out in order.
struct NarratorRequest {
    enum Kind { Speak, Play };
    Kind kind;
    QString text; // the words spoken, or the animation played
};

struct Step {
    // The whole typed text that this step belongs to (precomposed Unicode
    // letters, compared exactly).
    QString typed;
    // The keys lit with highlightKey, in order, each written as the character
    // its key types unshifted ("ba", "5", ".", ","); empty when none is lit.
    QString light;
    // True when the Space bar starts blinking instead (the word ends here).
    bool blinkSpace = false;
    // The key painted white again after the lighting, or '\0'.
    char whiten = '\0';
    // Narrator requests, in order.
    std::vector<NarratorRequest> narrator;
    // The new text of the lesson text box; none when it keeps its text.
    // "{H}" stands for the TELEX hint header, "{typed}" for the typed text and
    // "{space}" for the Space message; everything else is literal.
    std::optional<QString> hint;
    // True on the last state of a sentence: Enter starts blinking.
    bool last = false;
};

struct Sentence {
    QChar firstLetter; // the letter that chooses it
    QString text;      // the sentence as shown in txtTypeAny
    std::vector<Step> steps;
};

// A script file read: its sentences, or the first fault as
// "<file>:<line>: <what>".
struct ScriptFile {
    std::vector<Sentence> sentences;
    QString error;
};

// Reads a script file (data/scripts/typealong.tsv): one row per step with the
// columns typed, light, blink_space, whiten, hint, narrator and last. A
// sentence is the run of steps up to the one marked last; its text is the
// typed text of that step. Narrator requests are "say:<words>" or
// "play:<animation>", several separated by '|'. A blank hint keeps the text.
ScriptFile parseScript(const QString& fileName, const QByteArray& utf8);

// The TELEX hint header and the Space message that hints refer to.
QString hintHeader();   // " TELEX sẽ gõ: " CR LF " - "
QString spaceMessage(); // " Gõ thanh [Space] đang nhấp nháy..."

// The fifteen sentences in the order of their first letters
// (b c d g h k l m n p q r s v x).
std::span<const Sentence> sentences();
// The sentence chosen by `firstLetter`, or null (exact, case-sensitive).
const Sentence* sentenceFor(QChar firstLetter);
// The step whose typed text is exactly `typed`, or null.
const Step* stepFor(const QString& typed);
// A step's hint with its placeholders filled in (`typed` is the step's own
// typed text); a null QString when the box keeps its text.
QString hintText(const Step& step);

} // namespace kt::lessons::typealong
