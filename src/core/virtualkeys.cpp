// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/virtualkeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace kt::vk {

namespace {

// Names for the keypad column of kTable, so each row reads as keypad or main keyboard; fromQtKey
// matches this flag exactly against whether Qt::KeypadModifier is set.
constexpr bool KP = true;
constexpr bool Main = false;

// Qt key (with or without the keypad modifier) -> virtual-key code of the
// physical key, US layout. Shifted symbols name the key they are typed with.
constexpr QtKeyMapping kTable[] = {
    // Letters.
    {Qt::Key_A, Main, 0x41},
    {Qt::Key_B, Main, 0x42},
    {Qt::Key_C, Main, 0x43},
    {Qt::Key_D, Main, 0x44},
    {Qt::Key_E, Main, 0x45},
    {Qt::Key_F, Main, 0x46},
    {Qt::Key_G, Main, 0x47},
    {Qt::Key_H, Main, 0x48},
    {Qt::Key_I, Main, 0x49},
    {Qt::Key_J, Main, 0x4A},
    {Qt::Key_K, Main, 0x4B},
    {Qt::Key_L, Main, 0x4C},
    {Qt::Key_M, Main, 0x4D},
    {Qt::Key_N, Main, 0x4E},
    {Qt::Key_O, Main, 0x4F},
    {Qt::Key_P, Main, 0x50},
    {Qt::Key_Q, Main, 0x51},
    {Qt::Key_R, Main, 0x52},
    {Qt::Key_S, Main, 0x53},
    {Qt::Key_T, Main, 0x54},
    {Qt::Key_U, Main, 0x55},
    {Qt::Key_V, Main, 0x56},
    {Qt::Key_W, Main, 0x57},
    {Qt::Key_X, Main, 0x58},
    {Qt::Key_Y, Main, 0x59},
    {Qt::Key_Z, Main, 0x5A},

    // Number row, unshifted and shifted.
    {Qt::Key_1, Main, 0x31},
    {Qt::Key_Exclam, Main, 0x31},
    {Qt::Key_2, Main, 0x32},
    {Qt::Key_At, Main, 0x32},
    {Qt::Key_3, Main, 0x33},
    {Qt::Key_NumberSign, Main, 0x33},
    {Qt::Key_4, Main, 0x34},
    {Qt::Key_Dollar, Main, 0x34},
    {Qt::Key_5, Main, 0x35},
    {Qt::Key_Percent, Main, 0x35},
    {Qt::Key_6, Main, 0x36},
    {Qt::Key_AsciiCircum, Main, 0x36},
    {Qt::Key_7, Main, 0x37},
    {Qt::Key_Ampersand, Main, 0x37},
    {Qt::Key_8, Main, 0x38},
    {Qt::Key_Asterisk, Main, 0x38},
    {Qt::Key_9, Main, 0x39},
    {Qt::Key_ParenLeft, Main, 0x39},
    {Qt::Key_0, Main, 0x30},
    {Qt::Key_ParenRight, Main, 0x30},
    {Qt::Key_QuoteLeft, Main, Oem3},
    {Qt::Key_AsciiTilde, Main, Oem3},
    {Qt::Key_Minus, Main, OemMinus},
    {Qt::Key_Underscore, Main, OemMinus},
    {Qt::Key_Equal, Main, OemPlus},
    {Qt::Key_Plus, Main, OemPlus},

    // Punctuation keys.
    {Qt::Key_BracketLeft, Main, Oem4},
    {Qt::Key_BraceLeft, Main, Oem4},
    {Qt::Key_BracketRight, Main, Oem6},
    {Qt::Key_BraceRight, Main, Oem6},
    {Qt::Key_Backslash, Main, Oem5},
    {Qt::Key_Bar, Main, Oem5},
    {Qt::Key_Semicolon, Main, Oem1},
    {Qt::Key_Colon, Main, Oem1},
    {Qt::Key_Apostrophe, Main, Oem7},
    {Qt::Key_QuoteDbl, Main, Oem7},
    {Qt::Key_Comma, Main, OemComma},
    {Qt::Key_Less, Main, OemComma},
    {Qt::Key_Period, Main, OemPeriod},
    {Qt::Key_Greater, Main, OemPeriod},
    {Qt::Key_Slash, Main, Oem2},
    {Qt::Key_Question, Main, Oem2},

    // Editing and control keys.
    {Qt::Key_Backspace, Main, Back},
    {Qt::Key_Tab, Main, Tab},
    {Qt::Key_Backtab, Main, Tab}, // Shift+Tab
    {Qt::Key_Return, Main, Return},
    {Qt::Key_Enter, Main, Return},
    {Qt::Key_Space, Main, Space},
    {Qt::Key_Escape, Main, Escape},
    {Qt::Key_Shift, Main, Shift},
    {Qt::Key_Control, Main, Control},
    {Qt::Key_Alt, Main, Menu},
    {Qt::Key_AltGr, Main, Menu},
    {Qt::Key_CapsLock, Main, Capital},
    {Qt::Key_NumLock, Main, NumLock},
    {Qt::Key_ScrollLock, Main, Scroll},
    {Qt::Key_Pause, Main, Pause},
    {Qt::Key_Cancel, Main, Cancel},
    {Qt::Key_Clear, Main, Clear},
    {Qt::Key_Select, Main, Select},
    {Qt::Key_Printer, Main, Print},
    {Qt::Key_Execute, Main, Execute},
    {Qt::Key_Print, Main, Snapshot},
    {Qt::Key_SysReq, Main, Snapshot}, // Alt+Print Screen
    {Qt::Key_Help, Main, Help},
    {Qt::Key_Super_L, Main, LWin},
    {Qt::Key_Super_R, Main, RWin},
    {Qt::Key_Meta, Main, LWin},
    {Qt::Key_Menu, Main, Apps},

    // Navigation keys.
    {Qt::Key_PageUp, Main, Prior},
    {Qt::Key_PageDown, Main, Next},
    {Qt::Key_End, Main, End},
    {Qt::Key_Home, Main, Home},
    {Qt::Key_Left, Main, Left},
    {Qt::Key_Up, Main, Up},
    {Qt::Key_Right, Main, Right},
    {Qt::Key_Down, Main, Down},
    {Qt::Key_Insert, Main, Insert},
    {Qt::Key_Delete, Main, Delete},

    // Function keys.
    {Qt::Key_F1, Main, 0x70},
    {Qt::Key_F2, Main, 0x71},
    {Qt::Key_F3, Main, 0x72},
    {Qt::Key_F4, Main, 0x73},
    {Qt::Key_F5, Main, 0x74},
    {Qt::Key_F6, Main, 0x75},
    {Qt::Key_F7, Main, 0x76},
    {Qt::Key_F8, Main, 0x77},
    {Qt::Key_F9, Main, 0x78},
    {Qt::Key_F10, Main, 0x79},
    {Qt::Key_F11, Main, 0x7A},
    {Qt::Key_F12, Main, 0x7B},
    {Qt::Key_F13, Main, 0x7C},
    {Qt::Key_F14, Main, 0x7D},
    {Qt::Key_F15, Main, 0x7E},
    {Qt::Key_F16, Main, 0x7F},
    {Qt::Key_F17, Main, 0x80},
    {Qt::Key_F18, Main, 0x81},
    {Qt::Key_F19, Main, 0x82},
    {Qt::Key_F20, Main, 0x83},
    {Qt::Key_F21, Main, 0x84},
    {Qt::Key_F22, Main, 0x85},
    {Qt::Key_F23, Main, 0x86},
    {Qt::Key_F24, Main, 0x87},

    // Keypad with Num Lock on. With Num Lock off the keypad delivers Home,
    // Up, Clear (keypad 5), Insert, Delete... which fall back to the rows
    // above, as on the other system.
    {Qt::Key_0, KP, 0x60},
    {Qt::Key_1, KP, 0x61},
    {Qt::Key_2, KP, 0x62},
    {Qt::Key_3, KP, 0x63},
    {Qt::Key_4, KP, 0x64},
    {Qt::Key_5, KP, 0x65},
    {Qt::Key_6, KP, 0x66},
    {Qt::Key_7, KP, 0x67},
    {Qt::Key_8, KP, 0x68},
    {Qt::Key_9, KP, 0x69},
    {Qt::Key_Asterisk, KP, Multiply},
    {Qt::Key_Plus, KP, Add},
    {Qt::Key_Comma, KP, Separator},
    {Qt::Key_Minus, KP, Subtract},
    {Qt::Key_Period, KP, Decimal},
    {Qt::Key_Slash, KP, Divide},
    {Qt::Key_Enter, KP, Return},
};

// X11 keycode (evdev + 8) -> virtual-key code, for the keys of a standard
// PC keyboard, by their place on the US layout.
struct KeycodeMapping {
    // The X11 keycode as reported in nativeScanCode(), compared for exact equality.
    quint32 keycode;
    int virtualKey;
};

// The keycode of the extra ISO key left of Z. The three-argument fromQtKey tests for it before
// looking at the Qt key, because that key delivers Qt keys such as Key_Less or Key_Backslash,
// which kTable already gives to other physical keys.
constexpr quint32 IsoExtraKeycode = 94;

// Left and right copies of a key share one code here (Shift at 50 and 62, Control at 37 and 105,
// Menu at 64 and 108, Return at 36 and 104), so the result names the key, not the side. Any
// keycode not listed, including the gaps in the run, gives 0.
constexpr KeycodeMapping kKeycodes[] = {
    {9, Escape},    {10, 0x31},     {11, 0x32},     {12, 0x33},      {13, 0x34},    {14, 0x35},
    {15, 0x36},     {16, 0x37},     {17, 0x38},     {18, 0x39},      {19, 0x30},    {20, OemMinus},
    {21, OemPlus},  {22, Back},     {23, Tab},      {24, 0x51},      {25, 0x57},    {26, 0x45},
    {27, 0x52},     {28, 0x54},     {29, 0x59},     {30, 0x55},      {31, 0x49},    {32, 0x4F},
    {33, 0x50},     {34, Oem4},     {35, Oem6},     {36, Return},    {37, Control}, {38, 0x41},
    {39, 0x53},     {40, 0x44},     {41, 0x46},     {42, 0x47},      {43, 0x48},    {44, 0x4A},
    {45, 0x4B},     {46, 0x4C},     {47, Oem1},     {48, Oem7},      {49, Oem3},    {50, Shift},
    {51, Oem5},     {52, 0x5A},     {53, 0x58},     {54, 0x43},      {55, 0x56},    {56, 0x42},
    {57, 0x4E},     {58, 0x4D},     {59, OemComma}, {60, OemPeriod}, {61, Oem2},    {62, Shift},
    {63, Multiply}, {64, Menu},     {65, Space},    {66, Capital},   {67, 0x70},    {68, 0x71},
    {69, 0x72},     {70, 0x73},     {71, 0x74},     {72, 0x75},      {73, 0x76},    {74, 0x77},
    {75, 0x78},     {76, 0x79},     {77, NumLock},  {78, Scroll},    {79, 0x67},    {80, 0x68},
    {81, 0x69},     {82, Subtract}, {83, 0x64},     {84, 0x65},      {85, 0x66},    {86, Add},
    {87, 0x61},     {88, 0x62},     {89, 0x63},     {90, 0x60},      {91, Decimal}, {IsoExtraKeycode, Oem102},
    {95, 0x7A},     {96, 0x7B},     {104, Return},  {105, Control},  {106, Divide}, {107, Snapshot},
    {108, Menu},    {110, Home},    {111, Up},      {112, Prior},    {113, Left},   {114, Right},
    {115, End},     {116, Down},    {117, Next},    {118, Insert},   {119, Delete}, {127, Pause},
    {133, LWin},    {134, RWin},    {135, Apps},
};

// Scans kTable linearly and returns the first row whose Qt key and keypad flag both match, or
// null. Several Qt keys have two rows, one for each flag (Key_Asterisk, Key_Plus, Key_Enter...),
// which is why the flag must match as well.
const QtKeyMapping* find(int qtKey, bool keypad)
{
    for (const QtKeyMapping& m : kTable) {
        if (m.qtKey == qtKey && m.keypad == keypad)
            return &m;
    }
    return nullptr;
}

} // namespace

// The span refers to the static constexpr table, so it stays valid for the whole run of the
// program.
std::span<const QtKeyMapping> qtKeyTable()
{
    return kTable;
}

// Tries the keypad rows only when Qt::KeypadModifier is set, then falls back to the main rows.
// Keypad 7 with Num Lock off arrives as Key_Home with the modifier; there is no keypad row for it,
// so it takes Home. Shift, Control and Alt are never looked at, so Key_Exclam and Key_1 both give
// the code of the 1 key.
int fromQtKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const QtKeyMapping* m = find(qtKey, true))
            return m->virtualKey;
    }
    // Also reached by keypad keys that have no keypad row. Returns 0 when neither set of rows has
    // the key.
    const QtKeyMapping* m = find(qtKey, false);
    return m ? m->virtualKey : 0;
}

// Scans kKeycodes linearly and returns 0 for any keycode it does not list, including 0.
int fromX11Keycode(quint32 keycode)
{
    for (const KeycodeMapping& m : kKeycodes) {
        if (m.keycode == keycode)
            return m.virtualKey;
    }
    return 0;
}

int fromQtKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 x11Keycode)
{
    // The ISO key wins over whatever Qt key it produced. Key_Less alone would give the comma key's
    // code. The same Key_Less typed as Shift+comma (keycode 59) misses this test and gets that
    // code from kTable instead.
    if (x11Keycode == IsoExtraKeycode)
        return Oem102;
    // The Qt key is tried first. A keycode of 0 means unknown, so a 0 from the table is returned
    // as is rather than looking up keycode 0.
    const int byKey = fromQtKey(qtKey, modifiers);
    if (byKey != 0 || x11Keycode == 0)
        return byKey;
    // Reached only for a Qt key absent from kTable when the keycode is known, such as a national
    // letter. The physical key then gives the code of the key in the same place on the US layout.
    return fromX11Keycode(x11Keycode);
}

int fromKeyEvent(const QKeyEvent& event)
{
    // nativeScanCode() is taken as an X11 keycode only on xcb and on platforms whose name begins
    // with "wayland". Elsewhere 0 is passed, so the Qt key alone decides and the ISO test cannot
    // fire by chance.
    const QString platform = QGuiApplication::platformName();
    const bool x11Keycodes = platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
    return fromQtKey(event.key(), event.modifiers(), x11Keycodes ? event.nativeScanCode() : 0);
}

} // namespace kt::vk
