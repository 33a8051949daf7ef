// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace kt::practice {

class PracticeWindow;
struct PracticeWidgets;

// The practice window's aids: the keypad hint with the nine digit keys, the
// help frame's texts, the help buttons, the button "i" and the status line
// with its hover effects. It watches the widgets it reacts to.
class PracticeAids : public QObject {
    Q_OBJECT
public:
    PracticeAids(PracticeWindow& window, PracticeWidgets& w);

    // --- Help frame ---------------------------------------------------------
    void ShowLevelHelp();
    void ShowPracticeHelpVni();
    void ShowPracticeHelpUnicode();
    void ShowRandomHelp();
    void ShowUnicodeLevelHelp();

    // --- Reactions --------------------------------------------------------
    void cmdHelp_Click();
    void Command1_Click();
    void txtDemtu_Click();              // the speed help
    void imgHelp_Click();
    void cmdclosenum_Click();
    void Label1_MouseMove(int index);   // pointing at digit index + 1
    void Image1_MouseMove();            // pointing at the picture
    void Image1_DblClick();
    void optTrinhdo_MouseMove(int index);
    void imgHelp_MouseMove();
    void fraTringdo_MouseMove();
    void lblHelp_MouseMove();
    void Form_MouseMove();

    bool digitLit(int index) const { return index >= 0 && index < 9 && m_lit[index]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setDigitLit(int index, bool lit);
    // The font's help, headed by the drill's line when the file is a drill.
    QString withDrillIntro(const QString& help) const;

    PracticeWindow& m_window;
    PracticeWidgets& m_w;
    bool m_lit[9] = {};                 // Label1 boxes drawn opaque (lit)
};

} // namespace kt::practice
