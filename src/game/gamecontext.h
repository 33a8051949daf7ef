// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/intervaltimer.h"
#include "game/gamesession.h"
#include "narrator/narrator.h"

#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kt::input {
class HeldTextBox;
}

namespace kt::game {

// The widgets of frmExtr that the game shows its state in, named for what
// they show (their object names are the design's).
struct GameWidgets {
    QWidget* window = nullptr;
    QLabel* background = nullptr;               // imgbar
    QLabel* bottomStrip = nullptr;              // Image1
    QLabel* minutes = nullptr;                  // lblMin
    QLabel* clockSeparator = nullptr;           // lblsep
    QLabel* seconds = nullptr;                  // lblSec
    QLabel* sentenceCount = nullptr;            // lblSeletedSens
    QFrame* panelFrame = nullptr;               // fraTK
    QPlainTextEdit* panel = nullptr;            // txtTK
    QLabel* countdown = nullptr;                // lblNguoc
    QLabel* score = nullptr;                    // lblNguocdu
    input::HeldTextBox* answerBox = nullptr;    // txtResponse
    std::array<QLabel*, 6> tiles{};             // lblTop(0..5)
    QLabel* wrongAnswerShown = nullptr;         // lblBaosai
    QListWidget* bankList = nullptr;            // lstTop
    QListWidget* wrongList = nullptr;           // lstWrong
    QLabel* wrongCount = nullptr;               // lblSocausai
    QPushButton* startButton = nullptr;         // CmddStart
    QPushButton* statisticsButton = nullptr;    // cmddThongke
    QCheckBox* listModeCheck = nullptr;         // Check1
    std::array<QRadioButton*, 2> modeOptions{}; // optChoose: click, typing
    QLabel* giveUp = nullptr;                   // lblThua
    QPushButton* closeButton = nullptr;         // cmdSub(0)
    QPushButton* helpButton = nullptr;          // cmdSub(1)
    QLabel* bankSize = nullptr;                 // lblSen
    QLabel* credit = nullptr;                   // Label1
    // Hidden labels and list that tools read the session's values from.
    QListWidget* pool = nullptr;      // lstTopadd
    QLabel* drawnToken = nullptr;     // Label6
    QLabel* typedAnswer = nullptr;    // lblNhap
    QLabel* characterCount = nullptr; // lblTinh
    QLabel* characterTotal = nullptr; // lblTinhB
    QLabel* clickCount = nullptr;     // lblCountclick
    QLabel* praise = nullptr;         // lblGenie
    QLabel* failures = nullptr;       // lblGeniethua
};

// What the parts of the game share: the session, the widgets that show it,
// the timers and the narrator. The window owns it.
struct GameContext {
    GameWidgets w;
    GameSession* session = nullptr;
    IntervalTimer* dealTimer = nullptr;      // tmr1: deals a token a tick
    IntervalTimer* clockTimer = nullptr;     // tmrCurrent: the elapsed time
    IntervalTimer* countdownTimer = nullptr; // tmrNguoc: the countdown; its step is the stage
    std::unique_ptr<Narrator> agent;
    // The close reaction has run: a reaction that waited on a message box
    // stops there.
    bool unloaded = false;

    // The answer box's held (VNI) text, and the program's ways to change it.
    QString answer() const;
    void setAnswer(const QString& vni);
    void focusAnswer();

    // Shows a text in the text panel (the frame becomes visible).
    void showPanel(const QString& text);
    void hidePanel();

    void setWindowCaption(const QString& caption);
};

} // namespace kt::game
