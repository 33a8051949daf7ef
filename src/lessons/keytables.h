// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/keyboardmodel.h"

#include <QString>

#include <array>
#include <optional>

// What free typing and the clickable on-screen keyboard do for each key, as
// plain data. The lessons window looks up a reaction here and carries it out
// on its widgets. Texts with several lines separate them by CR LF.

namespace kt::lessons {

// Short key explanations shown under the keyboard (lblBt).
QString describeDigitKey(int digit); // 1..9; empty for any other number
QString describeSpaceKey();
QString describeBackspaceKey();
QString describeUnusedLetter(); // F, J, W, Z are not Vietnamese letters

// ---------------------------------------------------------------- key-down

// The buttons a key paints signal green.
enum class SignalKeys {
    None,
    Backspace, // Btn1(14)
    Enter,     // BtnEnte
    Shift,     // BtnShft(0), BtnShft(1)
    Ctrl,      // BtnCtrl(0), BtnCtrl(1)
    Alt,       // BtnAlt(0), BtnAlt(1)
    CapsLock,  // Btncap
};

enum class KeyAction {
    Nothing,    // only the steps common to every key
    Character,  // a letter or digit: its caption goes to lblAny1
    Named,      // lblAny gets `name` (the key-name reaction runs)
    TabMessage, // a message box with `message`, OK button, program title
};

// The key's own steps of the key-down reaction of txtTypeAny, which come
// after resetKeyboard() and the focus, and before lblBH(1) = "Gõ lại":
//  Character: lblAny1 = caption of Btn1(keyIndex); highlightKey(keyIndex);
//             showFingers(*fingers); if digit: lblBt = describeDigitKey(digit);
//             Speak(spoken).
//  Named:     lblAny = name; paint `signal` green; if keyIndex >= 0:
//             highlightKey(keyIndex) (the Space bar); if fingers:
//             showFingers(*fingers).
//  TabMessage: the message box.
struct KeyReaction {
    KeyAction action = KeyAction::Nothing;
    int keyIndex = -1;
    QString name;
    QString spoken;
    SignalKeys signal = SignalKeys::None;
    std::optional<keyboard::FingerPair> fingers;
    int digit = 0;
    QString message;
};

// The reaction to a Windows virtual-key code (see core/virtualkeys.h for
// getting one from a Qt key event). Modifiers are not looked at.
KeyReaction reactionForVirtualKey(int virtualKey);

// ---------------------------------------------------------------- key names

// What the key-name reaction of lblAny does after resetKeyboard() and the
// narrator speaking the new caption. The caption is compared exactly.
struct NameReaction {
    std::optional<QString> explanation; // new text of lblBt
    bool emptyTypingBox = false;        // empty txtTypeAny
    bool focusTypingBox = false;        // focus to txtTypeAny
    bool capsLock = false;              // run the Caps Lock reaction
};

NameReaction reactionForKeyName(const QString& caption);

// ---------------------------------------------------------------- Caps Lock

// The Caps Lock reaction: txthdd = capsLockLessonText(); lblAny =
// capsLockName(); toggleCapsLock(); then lblBt = capsLockExplanation(true)
// when it switched to upper case, capsLockExplanation(false) when it switched
// to lower case, nothing when the state was neither.
QString capsLockLessonText();
QString capsLockName();
QString capsLockExplanation(bool switchedToUpperCase);

// ---------------------------------------------------------------- clicks

// What a click on an on-screen key does besides the common steps.
// Character keys: lblAny = the key's current caption; lblAny shown, lblAny1
// hidden and emptied; then lblAny = *name if any; lblBt = *explanation if
// any; txtTypeAny emptied if emptyTypingBox; last the focus to txtTypeAny.
// Special keys: lblAny = *name if any; lblBt = *explanation if any; the
// Caps Lock reaction if capsLock; focus to txtTypeAny if focusTypingBox.
struct ClickReaction {
    std::optional<QString> name;
    std::optional<QString> explanation;
    bool emptyTypingBox = false;
    bool focusTypingBox = false;
    bool capsLock = false;
};

// index 0..48 of Btn1; any other index gives an empty reaction.
ClickReaction reactionForKeyClick(int index);

enum class SpecialKey { Tab, Enter, CapsLock, Shift, Ctrl, Alt, Win };

ClickReaction reactionForSpecialKeyClick(SpecialKey key);

// ---------------------------------------------------------------- fingers

enum class Hand { Left, Right };

// The explanation written into txthdd when a hand picture comes to show
// `finger` (1..5); empty for the hand at rest and any other number.
QString fingerText(Hand hand, int finger);

// Which finger a hand box shows: `shown` identifies the box's picture,
// `stored[n]` the stored picture n of that hand (for example by
// QPixmap::cacheKey()). The stored pictures are compared in the order 5, 2,
// 3, 4, 1 and the first that is the same picture wins; 0 (the hand at rest)
// when none is. 0 is never a picture: an empty box shows no finger.
int fingerShown(qint64 shown, const std::array<qint64, keyboard::HandPictureCount>& stored);

} // namespace kt::lessons
