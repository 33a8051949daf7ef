// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>
#include <QtGlobal>

#include <span>

class QKeyEvent;

// The lessons window identifies real keys by Windows virtual-key codes (the
// codes a text box's key-down event carries on that system), whatever the
// toolkit delivers. This is the one translation from Qt key codes to them.
//
// Qt key codes must never be used as virtual-key codes directly: Qt's comma,
// minus, period, slash and apostrophe have the values of SNAPSHOT, INSERT,
// DELETE, HELP and RIGHT, "!" that of PRIOR, and a shifted digit or symbol
// arrives as another Qt key (Key_Exclam for Shift+1, Key_Colon for Shift+;),
// while a virtual-key code names the physical key whatever the Shift state.
namespace kt::vk {

enum Code : int {
    None = 0,
    Cancel = 0x03,
    Back = 0x08,
    Tab = 0x09,
    Clear = 0x0C,
    Return = 0x0D,
    Shift = 0x10,
    Control = 0x11,
    Menu = 0x12, // Alt
    Pause = 0x13,
    Capital = 0x14, // Caps Lock
    Escape = 0x1B,
    Space = 0x20,
    Prior = 0x21, // Page Up
    Next = 0x22,  // Page Down
    End = 0x23,
    Home = 0x24,
    Left = 0x25,
    Up = 0x26,
    Right = 0x27,
    Down = 0x28,
    Select = 0x29,
    Print = 0x2A,
    Execute = 0x2B,
    Snapshot = 0x2C, // Print Screen
    Insert = 0x2D,
    Delete = 0x2E,
    Help = 0x2F,
    Digit0 = 0x30,  // main keyboard digits 0x30..0x39
    LetterA = 0x41, // letters 0x41..0x5A
    LWin = 0x5B,
    RWin = 0x5C,
    Apps = 0x5D,    // context-menu key
    Numpad0 = 0x60, // keypad digits 0x60..0x69
    Multiply = 0x6A,
    Add = 0x6B,
    Separator = 0x6C,
    Subtract = 0x6D,
    Decimal = 0x6E,
    Divide = 0x6F,
    F1 = 0x70, // function keys F1..F24 are 0x70..0x87
    NumLock = 0x90,
    Scroll = 0x91,    // Scroll Lock
    Oem1 = 0xBA,      // ; :
    OemPlus = 0xBB,   // = +
    OemComma = 0xBC,  // , <
    OemMinus = 0xBD,  // - _
    OemPeriod = 0xBE, // . >
    Oem2 = 0xBF,      // / ?
    Oem3 = 0xC0,      // ` ~
    Oem4 = 0xDB,      // [ {
    Oem5 = 0xDC,      // \ |
    Oem6 = 0xDD,      // ] }
    Oem7 = 0xDE,      // ' "
    Oem102 = 0xE2,    // the extra key of ISO keyboards, left of Z
};

// One row of the translation: a Qt key, whether it came from the keypad
// (Qt::KeypadModifier), and the virtual-key code of that physical key.
struct QtKeyMapping {
    int qtKey;
    bool keypad;
    int virtualKey;
};

// The translation table itself, for inspection.
std::span<const QtKeyMapping> qtKeyTable();

// The virtual-key code of a Qt key with its modifiers, as the US layout
// places the keys; 0 when the key has none. Only Qt::KeypadModifier is looked
// at: a keypad key missing from the keypad rows (Home, Delete... with Num
// Lock off) takes the code of the key it stands for.
int fromQtKey(int qtKey, Qt::KeyboardModifiers modifiers);

// The virtual-key code of a physical key given by its X11 keycode (the Linux
// evdev code + 8, as xcb and Wayland report it in nativeScanCode()); 0 when
// the keycode is not one of a standard PC keyboard.
int fromX11Keycode(quint32 keycode);

// Qt key and modifiers decide; the X11 keycode (0 = not known) is asked only
//  - when the Qt key is not in the table (a national layout's own letters and
//    symbols, dead keys, Key_unknown): the physical key then says which key
//    was struck, the way the other system names it by its US place;
//  - for the extra ISO key left of Z, which gives "<", ">", "\" or "|" just
//    like other keys do on the US layout.
// The native virtual key (the X11 keysym) adds nothing: Qt already derives
// its key code and the keypad modifier from it.
int fromQtKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 x11Keycode);

// The virtual-key code of a key event. Its nativeScanCode() is used as an
// X11 keycode only on the xcb and Wayland platforms.
int fromKeyEvent(const QKeyEvent& event);

} // namespace kt::vk
