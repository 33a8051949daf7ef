#pragma once

// The coaching scripts of typing along: for each of the fifteen sentences,
// one step per state the typed text goes through while the sentence is typed
// key by key with the VNI method, and what the lessons window does when the
// typed text reaches that state.

#include <QString>

#include <span>
#include <vector>

namespace legacy::typealong {

// One narrator request of a step, carried out in order.
struct NarratorRequest {
    enum Kind { Speak, Play };
    Kind kind;
    const char* text; // UTF-8: the words spoken, or the animation played
};

struct Step {
    // The whole typed text that this step belongs to (UTF-8, precomposed
    // Unicode letters, compared exactly).
    const char* typed;
    // The keys lit with HighlightKey, in order, each written as the character
    // its key types unshifted ("ba", "5", ".", ","); "" when none is lit.
    const char* light;
    // True when the Space bar starts blinking instead (the word ends here).
    bool blinkSpace;
    // The key painted white again after the lighting, or '\0'.
    char whiten;
    // Narrator requests, in order.
    std::vector<NarratorRequest> narrator;
    // The new text of the lesson text box, or nullptr when it keeps its text.
    // "{H}" stands for the TELEX hint header, "{typed}" for the typed text and
    // "{space}" for the Space message; everything else is literal.
    const char* hint;
    // True on the last state of a sentence: Enter starts blinking.
    bool last;
};

struct Sentence {
    QChar firstLetter;     // the letter that chooses it
    QString text;          // the sentence as shown in txtTypeAny
    std::span<const Step> steps;
};

// The TELEX hint header and the Space message that hints refer to.
QString hintHeader();      // " TELEX sẽ gõ: " CR LF " - "
QString spaceMessage();    // " Gõ thanh [Space] đang nhấp nháy..."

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

} // namespace legacy::typealong
