// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/intervaltimer.h"
#include "narrator/narrator.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kt::input {
class HeldTextBox;
}

namespace kt::game {

// A small piece of the window's state that the design keeps as the text of a
// label: a counter, a clock part, a score. The text is the state (some rules
// compare it as text); its numeric value is read as the leading integer of
// the text, an empty or unreadable text counting as 0. Every change of the
// text updates the label and then runs the change reaction, inside the code
// that made the change.
class StateLabel {
public:
    void attach(QLabel* display);

    const QString& text() const { return m_text; }
    int value() const;

    void setText(const QString& text);
    void setValue(int value) { setText(QString::number(value)); }
    void add(int delta) { setValue(value() + delta); }

    // The change reaction; it runs after the label shows the new text.
    std::function<void()> onChange;

private:
    QLabel* m_display = nullptr;
    QString m_text;
};

// The widgets of frmExtr, by their design names.
struct GameWidgets {
    QWidget* window = nullptr;
    QLabel* imgbar = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblMin = nullptr;
    QLabel* lblsep = nullptr;
    QLabel* lblSec = nullptr;
    QLabel* lblSeletedSens = nullptr;
    QFrame* fraTK = nullptr;
    QPlainTextEdit* txtTK = nullptr;
    QLabel* lblNguoc = nullptr;
    QLabel* lblNguocdu = nullptr;
    input::HeldTextBox* txtResponse = nullptr;
    std::array<QLabel*, 6> lblTop{};
    QLabel* lblBaosai = nullptr;
    QListWidget* lstTop = nullptr;
    QListWidget* lstWrong = nullptr;
    QLabel* lblSocausai = nullptr;
    QPushButton* CmddStart = nullptr;
    QPushButton* cmddThongke = nullptr;
    QCheckBox* Check1 = nullptr;
    std::array<QRadioButton*, 2> optChoose{};
    QLabel* lblThua = nullptr;
    std::array<QPushButton*, 2> cmdSub{};
    QLabel* lblSen = nullptr;
    QLabel* Label1 = nullptr;
    // Hidden widgets that hold state or serve as scratch.
    QListWidget* lstTopadd = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblNhap = nullptr;
    QLabel* lblTinh = nullptr;
    QLabel* lblTinhB = nullptr;
    QLabel* lblCountclick = nullptr;
    QLabel* lblGenie = nullptr;
    QLabel* lblGeniethua = nullptr;
    QLabel* imgFinger = nullptr;
    QPushButton* cmdCaukhac = nullptr;
    QLineEdit* txtTop = nullptr;
    QLabel* Label5 = nullptr;
};

// The state of a game, each piece shown by the label the design keeps it in.
struct GameState {
    StateLabel sentenceCounter;   // lblSeletedSens
    StateLabel score;             // lblNguocdu
    StateLabel countdown;         // lblNguoc
    StateLabel minutes;           // lblMin
    StateLabel seconds;           // lblSec
    StateLabel clickCount;        // lblCountclick
    StateLabel characterTotal;    // lblTinhB
    StateLabel praise;            // lblGenie
    StateLabel failures;          // lblGeniethua
    StateLabel wrongCount;        // lblSocausai
    StateLabel typedAnswer;       // lblNhap: typed answer of the selected entry
    StateLabel characterCount;    // lblTinh: its character count
    StateLabel drawnToken;        // Label6: the token drawn last
};

// What the phases of the game share: the widgets, the state, the timers and
// the narrator. The window owns it.
struct GameContext {
    GameWidgets w;
    GameState s;
    IntervalTimer* tmr1 = nullptr;
    IntervalTimer* tmrCurrent = nullptr;
    IntervalTimer* tmrNguoc = nullptr;
    std::unique_ptr<Narrator> agent;
    // The close reaction has run: a reaction that waited on a message box
    // stops there.
    bool unloaded = false;

    // The mode, as the check box and the option buttons hold it.
    bool clickMode() const;
    bool typingMode() const;
    bool listMode() const;

    // The answer box's held (VNI) text, and the program's ways to change it.
    QString answer() const;
    void setAnswer(const QString& vni);
    void focusAnswer();

    // The selected bank entry, empty when none is selected.
    QString selectedEntry() const;

    // Shows a text in the text panel (the frame becomes visible).
    void showPanel(const QString& text);
    void hidePanel();

    void setWindowCaption(const QString& caption);
};

} // namespace kt::game
