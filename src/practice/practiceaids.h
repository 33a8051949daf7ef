// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace kt::practice {

class PracticeSession;
class PracticeWindow;
struct PracticeWidgets;

// The practice window's aids: the keypad hint with the nine digit keys, the
// help frame's texts, the help buttons, the button "i" and the status line
// with its hover effects. It watches the widgets it reacts to.
class PracticeAids : public QObject {
    Q_OBJECT
public:
    PracticeAids(PracticeWindow& window, const PracticeSession& session, PracticeWidgets& w);

    // --- Help frame ---------------------------------------------------------
    void showLevelHelp();
    void showPracticeHelpVni();
    void showPracticeHelpUnicode();
    void showRandomHelp();
    void showUnicodeLevelHelp();

    // --- The learner's actions ----------------------------------------------
    void showFontHelp();  // the help button: the help of the family opened
    void toggleReport();  // the button "i"
    void showSpeedHelp(); // a click in the speed box
    void openKeypad();    // the keypad icon
    void closeKeypad();
    void pointAtDigit(int index); // pointing at digit index + 1
    void pointAtKeypadPicture();
    void doubleClickKeypadPicture();
    void pointAtLevel(int index);
    void pointAtKeypadIcon();
    void pointAtLevelFrame();
    void pointAtHelpLink();
    void pointAtBackground();

    bool digitLit(int index) const { return index >= 0 && index < 9 && m_lit[index]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setDigitLit(int index, bool lit);
    // The font's help, headed by the drill's line when the file is a drill.
    QString withDrillIntro(const QString& help) const;

    PracticeWindow& m_window;
    const PracticeSession& m_session;
    PracticeWidgets& m_w;
    bool m_lit[9] = {}; // digit boxes drawn opaque (lit)
};

} // namespace kt::practice
