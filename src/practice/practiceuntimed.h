// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/untimedlevels.h"

#include <QString>

namespace kt::practice {

class PracticeWindow;
struct PracticeWidgets;

// The practice window's two untimed levels: random sentences from a VNI
// exercise (level 3, txtTHRan) and the mark drill of a Unicode exercise
// (level 4, txtTHUni), with their running totals, the Unicode load sequence
// and scan, the progress report and Reset. The counting and the step
// sequences are plain classes (untimedlevels.h).
class UntimedLevels {
public:
    UntimedLevels(PracticeWindow& window, PracticeWidgets& w);

    void chooseRandom();
    void chooseUnicode();
    void loadUnicodeSentence();
    void ShowProgressReport();
    // The action button's Stop, Thông Báo and the two ways to go on.
    void act(ActionButton action);

    // --- Reactions --------------------------------------------------------
    void cmdReset_Click();
    void txtTHRan_Change(const QString& vniText);
    void txtTHRan_KeyDown(int key);
    void txtTHUni_Change(const QString& text);
    void txtTHUni_KeyDown(int key);
    void Form_Click();                  // a click on the window background
    void tmrSearchUni_Timer();
    void tmrCountUni_Timer();

    // --- State --------------------------------------------------------------
    const RunningTotals& totals() const { return m_totals; }
    // The level 4 sentence as the sentence label holds it, decoded.
    const QString& unicodeTarget() const { return m_uniTarget; }
    const UnicodeLoadSequence& unicodeLoad() const { return m_uniLoad; }
    const UnicodeScan& unicodeScan() const { return m_uniScan; }

private:
    void drawRandomLine();
    void takeDecodedSentence();         // the load sequence's step 4
    void setTarget(const QString& decoded);   // lblBtBack and lblTinh
    void addFinishedSentence();
    void refreshTotals();               // lblRanCau, lblRanChr, lblB

    PracticeWindow& m_window;
    PracticeWidgets& m_w;
    RunningTotals m_totals;
    UnicodeLoadSequence m_uniLoad;
    UnicodeScan m_uniScan;
    QString m_uniTarget;                // lblBtBack at level 4, as compared
};

} // namespace kt::practice
