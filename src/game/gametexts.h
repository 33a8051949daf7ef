// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kt {
class Narrator;
}

// The fixed texts of the proverb game: the text panel's texts, the window
// captions, the message boxes and the narrator's scripts.
//
// Panel texts join their lines with CR LF. Message-box texts join their
// lines with LF.
namespace kt::game {

// ---- Text panel (txtTK) ----------------------------------------------------
QString welcomeText();
QString clickRulesText();
QString clickHowToText();
QString typingIntroText();
QString typingHowToText();
QString listText();
// Six lines; the second ends with the score.
QString gameOverText(int score);

// Joins panel lines with CR LF.
QString panelLines(const QStringList& lines);
// Message-box lines are joined with LF.
QString messageLines(const QStringList& lines);

// ---- Window captions --------------------------------------------------------
QString designCaption();     // the window's caption at Load
QString creditLine();        // Label1
QString clickModeCaption();  // "   ** CLICK CHUOT"
QString typingModeCaption(); // "   *** ÐÁNH MÁY"
QString listModeCaption();   // "   * DANH SACH CAU"
QString noModeCaption();     // after list mode is left
// 100 spaces followed by `text` (the stage captions that are set apart).
QString spacedCaption(const QString& text);

// ---- Buttons and labels ---------------------------------------------------
// Start button captions, one per play state.
QString startClickReady();    // "Khởi Ðộng"
QString startClickPlaying();  // "Cho Qua"
QString startClickPaused();   // "Tiêp-Tuc"
QString startTypingReady();   // "Khởi Ðộng."
QString startTypingPlaying(); // "Cho Qua."
QString startTypingPaused();  // "Tiêp-Tuc."
QString startReplay();        // "Chơi Lai"
// Statistics button captions.
QString statsDesignCaption(); // "Thô'ng Kê I"
QString statsClickCaption();  // "Thống Kê I"
QString statsTypingCaption(); // "Thống Kê II"
// Other widget texts.
QString listCheckCaption();    // Check1: "Danh sách câu"
QString clickOptionCaption();  // optChoose(0): "Click Chuôt"
QString typingOptionCaption(); // optChoose(1): "Ðánh Máy"
QString helpButtonCaption();   // cmdSub(1): "Giúp"
QString closeButtonCaption();  // cmdSub(0): "Ðóng"
QString giveUpCaption();       // lblThua: "Không biết"
QString nextSentenceCaption(); // cmdCaukhac: "Sang cau khac"
QString wrongCountToolTip();   // lblSocausai: "Points"

// ---- Message boxes -----------------------------------------------------------
struct MessageText {
    QString text; // lines joined with LF
    QString title;
};
MessageText typingModeMessage();  // on choosing typing mode
MessageText clickStartMessage();  // "Khởi Ðộng"
MessageText typingStartMessage(); // "Khởi Ðộng."
MessageText typedRightMessage();  // after a correctly typed sentence
MessageText overtimeMessage();    // countdown ran out
MessageText gameOverMessage();    // Yes / No

// ---- Narrator scripts --------------------------------------------------------
struct NarratorCue {
    enum class Kind { Show, Play, Speak, Think, MoveTo };
    Kind kind = Kind::Show;
    QString text; // animation name or words
    int x = 0;    // MoveTo only
    int y = 0;
};
using NarratorScript = std::vector<NarratorCue>;

NarratorScript loadScript();        // greeting at window Load
NarratorScript clickModeScript();   // after choosing click mode
NarratorScript typingModeScript();  // after choosing typing mode
NarratorScript listModeOnScript();  // list mode checked
NarratorScript listModeOffScript(); // list mode cleared

// Carries out the cues in order; a null narrator does nothing.
void runScript(Narrator* narrator, const NarratorScript& script);

} // namespace kt::game
