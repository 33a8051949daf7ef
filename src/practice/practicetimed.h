// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/sentencestate.h"

#include <QString>

class QKeyEvent;

namespace kt::practice {

class PracticeSession;
class PracticeWindow;
class TypingBox;
struct PracticeWidgets;

// The three timed levels of the practice window (Mới, Trung bình, Cao): the
// typing box txtTH with its typed keystroke count, the allowance bar and its
// timer, the speed box, the VNI scan that counts a sentence's required
// keystrokes (also used by the random level) and the report after each
// sentence. The typed count, the required count and the clock are the
// session's.
class TimedLevels {
public:
    TimedLevels(PracticeWindow& window, PracticeSession& session, PracticeWidgets& w);

    // Choosing level 0, 1 or 2, after the window's common first steps.
    void choose(int index);
    void showTimedDisplay();
    void resetSentenceState();
    // Loading a sentence at a level whose keystrokes the VNI scan counts:
    // the sentence is shown and the emptied box waits.
    void loadScannedSentence(TypingBox* box);
    void markTypedText();         // the typed part in the sample line
    QString showSentenceReport(); // returns the rate line
    void restart();               // ".Làm Lai"

    // --- Reactions --------------------------------------------------------
    void typedTextChanged(const QString& vniText);
    void keyPressedInBox(int key);
    void speedChanged(const QString& text);
    // A key for the speed box; true when it is used or refused here.
    bool filterSpeedKey(const QKeyEvent* key);
    void scanNextVniPattern(); // the VNI scan's timer
    void growAllowanceBar();   // the allowance bar's timer

    // --- State --------------------------------------------------------------
    int typedCount() const; // lblChars
    const AllowanceBar& bar() const { return m_bar; }
    int redBarWidth() const;
    const VniScan& scan() const { return m_scan; }
    int beeps() const { return m_beeps; }

private:
    void finishSentence(const QString& vniText);
    void refreshBars(); // the bars and the percentage
    void beep();

    PracticeWindow& m_window;
    PracticeSession& m_session;
    PracticeWidgets& m_w;
    VniScan m_scan;
    AllowanceBar m_bar;
    int m_redWidth = 1;
    int m_beeps = 0;
};

} // namespace kt::practice
