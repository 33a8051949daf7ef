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

// The widgets and timers of the practice window frmPractice, named as the
// window's design names them. The window builds them; its level and aid
// units reach them through this one record.
struct PracticeWidgets {
    QLabel* imgbackg = nullptr;
    QLabel* imgPract = nullptr;
    QLabel* lblBtBack = nullptr;
    QLabel* lblBtFront = nullptr;
    QLabel* DHTMLFront = nullptr;
    TypingBox* txtTH = nullptr;
    TypingBox* txtTHRan = nullptr;
    TypingBox* txtTHUni = nullptr;
    QLineEdit* txtSample = nullptr;
    QFrame* PicA = nullptr;
    QFrame* PicB = nullptr;
    QFrame* PicC = nullptr;
    QLabel* lblPercentPic = nullptr;
    QLabel* lblMin = nullptr;
    QLabel* lblsep = nullptr;
    QLabel* lblSec = nullptr;
    QLabel* lblTinh = nullptr;
    QLabel* lblChars = nullptr;
    QLabel* lblRanCau = nullptr;
    QLabel* lblRanChr = nullptr;
    QLabel* lblB = nullptr;
    QGroupBox* fraTringdo = nullptr;
    QListWidget* lstItem = nullptr;
    QRadioButton* optTrinhdo[5] = {};
    QButtonGroup* levels = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdReset = nullptr;
    QLabel* imgHelp = nullptr;
    QLineEdit* txtDemtu = nullptr;
    QPushButton* cmdclrsb = nullptr;
    QFrame* FraTK[2] = {};
    QLabel* lblNhac = nullptr;
    QLabel* lblTip = nullptr;
    QLabel* lblNhacTop = nullptr;
    QLabel* lblNhacHlp = nullptr;
    QGroupBox* fraTh = nullptr;
    QFrame* fraNum = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1[9] = {};
    QPushButton* cmdclosenum = nullptr;
    QLabel* lblVN = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdHelp = nullptr;
    QLabel* lblHelp = nullptr;
    QLabel* lblhdthuchanh = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* txtSam = nullptr;
    QLabel* lblVnTh = nullptr;
    QLineEdit* txtnum = nullptr;

    IntervalTimer* tmrSearchVni = nullptr;
    IntervalTimer* tmrSearchUni = nullptr;
    IntervalTimer* tmrCountUni = nullptr;
    IntervalTimer* tmrPicRun = nullptr;
    IntervalTimer* tmrCurrent = nullptr;
};

// Builds every widget of the window in its design place, font and colour,
// and its timers, all owned by `window`.
void buildPracticeWidgets(QWidget* window, PracticeWidgets& w);

} // namespace kt::practice
