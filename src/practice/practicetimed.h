// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/sentencestate.h"

#include <QString>

class QKeyEvent;

namespace kt::practice {

class PracticeWindow;
class TypingBox;
struct PracticeWidgets;

// The three timed levels of the practice window (Mới, Trung bình, Cao): the
// typing box txtTH with its typed keystroke count, the allowance bar and its
// timer, the speed box, the VNI scan that counts a sentence's required
// keystrokes (also used by the random level) and the report after each
// sentence.
class TimedLevels {
public:
    TimedLevels(PracticeWindow& window, PracticeWidgets& w);

    // Choosing level 0, 1 or 2, after the window's common first steps.
    void choose(int index);
    void ShowTimedDisplay();
    void ResetSentenceState();
    // Loading a sentence at a level whose keystrokes the VNI scan counts:
    // the sentence is shown and the emptied box waits.
    void loadScannedSentence(TypingBox* box);
    void MarkTypedText();
    void ShowSentenceReport();
    void restart();                     // ".Làm Lai"
    void resetTyped();                  // a new sentence: no keystroke typed

    // --- Reactions --------------------------------------------------------
    void txtTH_Change(const QString& vniText);
    void txtTH_KeyDown(int key);
    void txtDemtu_Change(const QString& text);
    // A key for the speed box; true when it is used or refused here.
    bool txtDemtu_KeyPress(const QKeyEvent* key);
    void tmrSearchVni_Timer();
    void tmrPicRun_Timer();

    // --- State --------------------------------------------------------------
    int typedCount() const { return m_typed.count(); }        // lblChars
    const AllowanceBar& bar() const { return m_bar; }
    int redBarWidth() const;
    const VniScan& scan() const { return m_scan; }
    int beeps() const { return m_beeps; }

private:
    void refreshBars();                 // PicB, PicC, lblPercentPic
    void beep();

    PracticeWindow& m_window;
    PracticeWidgets& m_w;
    TypedKeystrokes m_typed;
    VniScan m_scan;
    AllowanceBar m_bar;
    int m_redWidth = 1;
    int m_beeps = 0;
};

} // namespace kt::practice
