// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kt::practice {

// The running totals of the two untimed levels (random sentences and the
// Unicode mark drill): finished sentences (lblRanCau), the sum of their
// required keystroke counts (lblRanChr) and that sum before the last
// addition (lblB). They live as long as the practice window.
struct RunningTotals {
    int sentences = 0;
    int keystrokes = 0;
    int before = 0;

    // A finished sentence whose required count is `required`.
    void addFinished(int required);
};

// What a click on the action button cmdclrsb does; its caption is its state.
enum class ActionButton {
    None,           // any other caption
    RestartTimed,   // ".Làm Lai"
    RestartUnicode, // "Làm Lai"
    Stop,           // "Stop": stop message, progress report
    ResumeRandom,   // "Tiêp": back to the random sentences
    Report,         // "Thông Báo": progress report at the Unicode drill
    ResumeUnicode,  // "Tiêp.": back to the Unicode drill
};
ActionButton actionFor(const QString& caption);
QString actionCaption(ActionButton action);

// The load sequence of a Unicode sentence (tmrSearchUni): five steps, one
// per tick, after which the step number is 0 again. The step number belongs
// to the window: a sequence halted half way goes on from that step when the
// next sentence loads.
//   1  take the decoded sentence from the view
//   2  empty the sample line
//   3  put the decoded sentence into the sample line
//   4  the sentence label and the required count take the sample line
//   5  stop, start the Unicode scan
class UnicodeLoadSequence {
public:
    static constexpr int kLastStep = 5;
    // Runs the next step and returns its number (1..5).
    int tick();
    int step() const { return m_step; }

private:
    int m_step = 0;
};

// The Unicode scan (tmrCountUni): one visit of a Unicode keystroke pattern
// per tick over a working copy of the sentence in reference form, each
// visit removing at most one occurrence and adding the pattern's cost.
//
// The step number runs 1..71 and back to 0: step 1 clears the pattern
// being searched, steps 2..39 visit the 38 patterns of cost 1 and steps
// 40..70 the 31 of cost 2, step 71 clears the pattern again. A cycle
// removes at most one occurrence per pattern, so a letter that occurs twice
// is counted the second time one cycle later. The step number is kept when
// the next sentence begins.
class UnicodeScan {
public:
    static constexpr int kLastStep = 71;

    void begin(const QString& referenceForm); // a new working copy
    int tick();                               // keystrokes to add

    int step() const { return m_step; }
    const QString& pattern() const { return m_pattern; } // shown in Text1
    const QString& working() const { return m_working; } // shown in txtSam

private:
    QString m_working;
    QString m_pattern;
    int m_step = 0;
};

// The document the window's view of a Unicode sentence holds: the sentence
// in reference form behind the view's font, weight and colour tags.
QString unicodeViewDocument(const QString& referenceForm);
// The plain text the view shows for such a document.
QString unicodeViewText(const QString& document);

} // namespace kt::practice
