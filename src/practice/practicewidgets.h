// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/intervaltimer.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kt::practice {

class TypingBox;

// The widgets and timers of the practice window frmPractice; each widget's
// objectName is its design name (given beside it). The window builds them;
// its level and aid units draw on the widgets they are handed here.
struct PracticeWidgets {
    QLabel* background = nullptr;            // imgbackg
    QLabel* bottomBar = nullptr;             // imgPract
    QLabel* sentenceLabel = nullptr;         // lblBtBack: the sentence to type
    QLabel* typedLabel = nullptr;            // lblBtFront: what was typed, over it
    QLabel* unicodeView = nullptr;           // DHTMLFront: a Unicode sentence's document
    TypingBox* timedBox = nullptr;           // txtTH: levels 0-2
    TypingBox* randomBox = nullptr;          // txtTHRan: level 3
    TypingBox* unicodeBox = nullptr;         // txtTHUni: level 4
    QLineEdit* sampleLine = nullptr;         // txtSample
    QFrame* barFrame = nullptr;              // PicA
    QFrame* allowanceBar = nullptr;          // PicB: the time allowed, growing
    QFrame* resultBar = nullptr;             // PicC: the report's red part
    QLabel* barPercent = nullptr;            // lblPercentPic
    QLabel* clockMinutes = nullptr;          // lblMin
    QLabel* clockSeparator = nullptr;        // lblsep
    QLabel* clockSeconds = nullptr;          // lblSec
    QLabel* requiredLabel = nullptr;         // lblTinh: required keystrokes
    QLabel* typedCountLabel = nullptr;       // lblChars: typed keystrokes
    QLabel* sentencesDoneLabel = nullptr;    // lblRanCau
    QLabel* keystrokesDoneLabel = nullptr;   // lblRanChr
    QLabel* keystrokesBeforeLabel = nullptr; // lblB
    QGroupBox* levelFrame = nullptr;         // fraTringdo
    QListWidget* sentenceList = nullptr;     // lstItem
    QRadioButton* levelOptions[5] = {};      // optTrinhdo_0..4
    QButtonGroup* levelGroup = nullptr;
    QPushButton* openButton = nullptr;        // cmdOpen
    QPushButton* resetButton = nullptr;       // cmdReset
    QLabel* keypadIcon = nullptr;             // imgHelp: opens the keypad hint
    QLineEdit* speedBox = nullptr;            // txtDemtu: ms per keystroke
    QPushButton* actionButton = nullptr;      // cmdclrsb: restart, stop, report, go on
    QFrame* reportFrame = nullptr;            // FraTK_0
    QFrame* helpFrame = nullptr;              // FraTK_1
    QLabel* reportText = nullptr;             // lblNhac
    QLabel* rateText = nullptr;               // lblTip
    QLabel* helpTitle = nullptr;              // lblNhacTop
    QLabel* helpText = nullptr;               // lblNhacHlp
    QGroupBox* methodFrame = nullptr;         // fraTh
    QFrame* keypadFrame = nullptr;            // fraNum
    QLabel* keypadPicture = nullptr;          // Image1
    QLabel* digitBoxes[9] = {};               // Label1_0..8: digits 1..9
    QPushButton* keypadCloseButton = nullptr; // cmdclosenum
    QLabel* methodHint = nullptr;             // lblVN: the line's keys for the method
    QLabel* keypadNote = nullptr;             // Label2: the line's hints, a digit's meaning
    QPushButton* reportToggle = nullptr;      // Command1: "i"
    QPushButton* helpButton = nullptr;        // cmdHelp
    QLabel* helpLink = nullptr;               // lblHelp: opens the help file
    QLabel* statusLine = nullptr;             // lblhdthuchanh
    // Work fields, never shown.
    QLineEdit* scanPattern = nullptr;      // Text1: the pattern a scan visits
    QLineEdit* lineBody = nullptr;         // Text2
    QLineEdit* scanWorking = nullptr;      // txtSam: a scan's working copy
    QLabel* lastTypedLabel = nullptr;      // lblVnTh
    QLineEdit* spareNumberField = nullptr; // txtnum

    IntervalTimer* vniScanTimer = nullptr;     // tmrSearchVni
    IntervalTimer* unicodeLoadTimer = nullptr; // tmrSearchUni
    IntervalTimer* unicodeScanTimer = nullptr; // tmrCountUni
    IntervalTimer* allowanceTimer = nullptr;   // tmrPicRun
    IntervalTimer* clockTimer = nullptr;       // tmrCurrent
};

// Builds every widget of the window in its design place, font and colour,
// and its timers, all owned by `window`.
void buildPracticeWidgets(QWidget* window, PracticeWidgets& w);

} // namespace kt::practice
