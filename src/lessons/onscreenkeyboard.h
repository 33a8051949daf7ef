// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/keyboardmodel.h"
#include "lessons/lessonssession.h"
#include "lessons/lessonwidgets.h"

#include <QObject>

#include <array>
#include <optional>

class QLabel;

namespace kt::lessons {

// The on-screen keyboard of the lessons window: the 49 character keys, the
// special keys, the keyboard body, the two hand boxes and the hidden label
// that shows the Caps Lock state, built on the host window at their design
// places, with the operations that paint keys, show fingers and switch
// captions.
class OnScreenKeyboard : public QObject {
    Q_OBJECT
public:
    explicit OnScreenKeyboard(QWidget* host);

    KeyButton* key(int index) const; // Btn1(index)
    // The caption a character key shows, and a new one for it.
    QString keyCaption(int index) const;
    void setKeyCaption(int index, const QString& caption);
    KeyButton* specialKey(const char* name, int index = -1) const;
    HandBox* leftHand() const { return m_leftHand; }
    HandBox* rightHand() const { return m_rightHand; }
    QLabel* capsState() const { return m_capsState; } // lblHide

    // The lesson text box whose background resetKeyboard turns cream.
    void setLessonTextBox(QWidget* box) { m_lessonText = box; }

    void highlightKey(int index);
    void highlightDigitKeys();
    void highlightLetterKeys();
    void highlightTelexKeys();
    void highlightSymbolKeys();
    void blackenKeyboard();
    void resetKeyboard();
    void showFingers(int left, int right);
    static std::optional<keyboard::FingerPair> fingersForKey(int index);
    void showLowerCaseCaptions();
    void showUpperCaseCaptions();
    // Shows a new Caps Lock state (the session's): the captions of its case,
    // the Caps Lock key grey while on, and the state's mark in lblHide.
    void showCapsLock(CapsLock state);

    // Which stored picture (0..5) each hand box shows; -1 while empty.
    int leftPicture() const { return m_leftHand->picture(); }
    int rightPicture() const { return m_rightHand->picture(); }

    // Paints one character key (the blinkers and demonstrations use this).
    void setKeyColour(int index, QRgb colour);

private:
    void buildSpecialKeys(QWidget* host);
    void buildCharacterKeys(QWidget* host);
    void buildHands(QWidget* host);
    void paintGroup(keyboard::Group group);

    std::array<KeyButton*, keyboard::KeyCount> m_keys{};
    std::array<QString, keyboard::KeyCount> m_captions; // what each key shows
    std::vector<std::pair<const keyboard::SpecialKey*, KeyButton*>> m_special;
    HandBox* m_leftHand = nullptr;
    HandBox* m_rightHand = nullptr;
    QLabel* m_capsState = nullptr;
    QWidget* m_lessonText = nullptr;
};

} // namespace kt::lessons
