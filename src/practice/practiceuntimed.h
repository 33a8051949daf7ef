// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/untimedlevels.h"

#include <QString>

namespace kt::practice {

class PracticeSession;
class PracticeWindow;
struct PracticeWidgets;

// The practice window's two untimed levels: random sentences from a VNI
// exercise (level 3, the random box) and the mark drill of a Unicode exercise
// (level 4, the Unicode box), with the Unicode load sequence and scan, the
// progress report and Reset. The running totals are the session's; the step
// sequences are plain classes (untimedlevels.h).
class UntimedLevels {
public:
    UntimedLevels(PracticeWindow& window, PracticeSession& session, PracticeWidgets& w);

    void chooseRandom();
    void chooseUnicode();
    void loadUnicodeSentence();
    void showProgressReport();
    // The action button's Stop, Thông Báo and the two ways to go on.
    void act(ActionButton action);

    // --- Reactions --------------------------------------------------------
    void reset(); // the Reset button
    void randomTextChanged(const QString& vniText);
    void keyPressedInRandomBox(int key);
    void unicodeTextChanged(const QString& text);
    void keyPressedInUnicodeBox(int key);
    void clickBackground();        // a click on the window background
    void loadNextUnicodeStep();    // the load sequence's timer
    void scanNextUnicodePattern(); // the Unicode scan's timer

    // --- State --------------------------------------------------------------
    const RunningTotals& totals() const;
    // The level 4 sentence as the sentence label holds it, decoded.
    const QString& unicodeTarget() const;
    const UnicodeLoadSequence& unicodeLoad() const { return m_uniLoad; }

private:
    void drawRandomLine();
    void takeDecodedSentence();             // the load sequence's step 4
    void setTarget(const QString& decoded); // the sentence label and the required count
    void addFinishedSentence();
    void refreshTotals(); // the three total labels

    PracticeWindow& m_window;
    PracticeSession& m_session;
    PracticeWidgets& m_w;
    UnicodeLoadSequence m_uniLoad;
    UnicodeScan m_uniScan;
};

} // namespace kt::practice
