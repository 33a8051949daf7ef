// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>
#include <QString>

#include <array>
#include <optional>
#include <span>

// The on-screen keyboard of the lessons window as plain data: the 49
// character keys, the special keys, the colours and the finger of every key.
// Places and sizes are in twips within the window's design size.
namespace kt::keyboard {

inline constexpr int KeyCount = 49;
inline constexpr int TwipsPerPixel = 15;

// Device-independent pixels for a length in twips (rounded to nearest).
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

// Well-known key indices.
inline constexpr int KeyTilde = 0;
inline constexpr int KeyBackspace = 14;
inline constexpr int KeySpace = 47;

// Key groups painted together by the lesson modes.
enum Group : unsigned {
    Digits = 1u << 0,  // HighlightDigitKeys
    Letters = 1u << 1, // HighlightLetterKeys
    Telex = 1u << 2,   // HighlightTelexKeys
    Symbols = 1u << 3, // HighlightSymbolKeys
};

// Finger numbers: 0 hand at rest, 1 thumb, 2 index, 3 middle, 4 ring, 5 little.
struct FingerPair {
    int left = 0;
    int right = 0;
    friend constexpr bool operator==(FingerPair, FingerPair) = default;
};

struct Rect {
    int left, top, width, height; // twips
};

struct CharacterKey {
    int index;
    const char* startCaption; // UTF-8
    const char* lowerCaption; // null: the key keeps its caption
    const char* upperCaption; // null: the key keeps its caption
    int row;                  // 1 = number row ... 5 = space row
    Rect place;
    std::optional<FingerPair> fingers;
    unsigned groups;
};

// The character keys in index order (index 47 is the Space bar, 48 is "/").
std::span<const CharacterKey, KeyCount> characterKeys();
const CharacterKey& characterKey(int index); // index must be 0..48

// Indices of the keys of one group, ascending.
std::span<const int> keysInGroup(Group group);

// The (left, right) finger pair that strikes the key, or nothing.
std::optional<FingerPair> fingersForKey(int index);

struct SpecialKey {
    const char* name; // control name, e.g. "BtnShft"
    int index;        // index within its control array, -1 for a single control
    const char* caption;
    int row; // 23 for the Enter key spanning rows 2 and 3
    Rect place;
    const char* fontFamily;
    double pointSize;
    bool bold;
    bool italic;
    bool colourable; // false for the Btnwin keys, which no operation paints
};

std::span<const SpecialKey> specialKeys();
// The special keys that ResetKeyboard whitens, in that order.
std::span<const SpecialKey* const> resettableSpecialKeys();

// Font of the character keys.
inline constexpr const char* KeyFontFamily = "Arial";
inline constexpr double KeyFontPointSize = 12.0;

// Dark keyboard body behind the keys (Shape4).
inline constexpr Rect KeyboardBody{2520, 1320, 7190, 2150};

// Hand picture boxes.
inline constexpr Rect LeftHandPlace{2400, 3600, 555, 720};
inline constexpr Rect RightHandPlace{9000, 3600, 555, 720};
inline constexpr int HandPictureCount = 6;

namespace colour {
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb HighlightGrey = qRgb(192, 192, 192);
inline constexpr QRgb SignalGreen = qRgb(128, 255, 128);
inline constexpr QRgb BlinkCyan = qRgb(192, 255, 255);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb LessonCream = qRgb(253, 255, 236);
inline constexpr QRgb KeyboardBody = qRgb(128, 128, 128);
inline constexpr QRgb HandBackground = qRgb(242, 243, 253);
} // namespace colour

// Caps Lock state texts kept in lblHide.
inline constexpr const char* CapsLower = "1";
inline constexpr const char* CapsUpper = "0";

} // namespace kt::keyboard
