// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keyboardmodel.h"

#include <string_view>
#include <vector>

namespace kt::keyboard {

namespace {

// Finger pairs are {left, right} with FingerPair's numbering; a key struck by one hand leaves the
// other at 0, at rest.
constexpr FingerPair LL{5, 0}; // left little
constexpr FingerPair LR{4, 0}; // left ring
constexpr FingerPair LM{3, 0}; // left middle
constexpr FingerPair LI{2, 0}; // left index
constexpr FingerPair RI{0, 2}; // right index
constexpr FingerPair RM{0, 3}; // right middle
constexpr FingerPair RR{0, 4}; // right ring
constexpr FingerPair RL{0, 5}; // right little
// BI gives the keys 6, y and h to both index fingers.
constexpr FingerPair BI{2, 2}; // both index fingers
constexpr FingerPair BT{1, 1}; // both thumbs
// NO is for keys without a finger; fingersForKey() returns it as nothing, the same as for an index
// out of range.
constexpr std::optional<FingerPair> NO;

// Short names for the group bits, or-ed together in each key's groups field.
constexpr unsigned D = Digits, L = Letters, T = Telex, S = Symbols;

// The usual key width and height in twips, which twipsToPixels turns into 33 and 29 pixels. Keys
// in a row step 480 twips, so neighbours overlap by 15 twips, one pixel.
constexpr int W = 495, H = 435;
// Top edges of the five rows; R2 - R1 equals H, and the Enter key's height of 870 (2 * H) covers
// rows 2 and 3.
constexpr int R1 = 1200, R2 = 1635, R3 = 2070, R4 = 2520, R5 = 2970;

// Each entry's index must equal its position: characterKey() and fingersForKey() index the array
// directly, while keysInGroup() collects the index field. Space (47) comes before "/" (48)
// although it sits on row 5.
const CharacterKey kKeys[KeyCount] = {
    {0, "~", "`", "~", 1, {2400, R1, W, H}, NO, 0},
    {1, "1", "1", "!", 1, {2880, R1, W, H}, LL, D | S},
    {2, "2", "2", "@", 1, {3360, R1, W, H}, LR, D | S},
    {3, "3", "3", "#", 1, {3840, R1, W, H}, LM, D | S},
    {4, "4", "4", "$", 1, {4320, R1, W, H}, LI, D | S},
    {5, "5", "5", "%", 1, {4800, R1, W, H}, LI, D | S},
    {6, "6", "6", "^", 1, {5280, R1, W, H}, BI, D | S},
    {7, "7", "7", "&", 1, {5760, R1, W, H}, RI, D | S},
    {8, "8", "8", "*", 1, {6240, R1, W, H}, RM, D | S},
    {9, "9", "9", "(", 1, {6720, R1, W, H}, RR, D | S},
    {10, "0", "0", ")", 1, {7200, R1, W, H}, RL, S},
    {11, "-", "-", "_", 1, {7680, R1, W, H}, NO, S},
    {12, "=", "=", "+", 1, {8160, R1, W, H}, NO, S},
    {13, "\\", "\\", "|", 1, {8640, R1, W, H}, NO, S},
    {14, "<---", nullptr, nullptr, 1, {9120, R1, 520, H}, NO, 0},
    {15, "q", "q", "Q", 2, {3120, R2, W, H}, LL, L},
    {16, "w", "w", "W", 2, {3600, R2, W, H}, LR, L | T},
    {17, "e", "e", "E", 2, {4080, R2, W, H}, LM, L},
    {18, "r", "r", "R", 2, {4560, R2, W, H}, LI, L | T},
    {19, "t", "t", "T", 2, {5040, R2, W, H}, LI, L},
    {20, "y", "y", "Y", 2, {5520, R2, W, H}, BI, L},
    {21, "u", "u", "U", 2, {6000, R2, W, H}, RI, L},
    {22, "i", "i", "I", 2, {6480, R2, W, H}, RM, L},
    {23, "o", "o", "O", 2, {6960, R2, W, H}, RR, L},
    {24, "p", "p", "P", 2, {7440, R2, W, H}, RL, L},
    {25, "[", "[", "{", 2, {7920, R2, W, H}, NO, T | S},
    {26, "]", "]", "}", 2, {8400, R2, W, H}, NO, T | S},
    {27, "a", "a", "A", 3, {3330, R3, 510, H}, LL, L},
    {28, "s", "s", "S", 3, {3840, R3, W, H}, LR, L | T},
    {29, "d", "d", "D", 3, {4320, R3, W, H}, LM, L},
    {30, "f", "f", "F", 3, {4800, R3, W, H}, LI, L | T},
    {31, "g", "g", "G", 3, {5280, R3, W, H}, LI, L},
    {32, "h", "h", "H", 3, {5760, R3, W, H}, BI, L},
    {33, "j", "j", "J", 3, {6240, R3, W, H}, RI, L | T},
    {34, "k", "k", "K", 3, {6720, R3, W, H}, RM, L},
    {35, "l", "l", "L", 3, {7200, R3, W, H}, RL, L},
    {36, ";", ";", ":", 3, {7680, R3, W, H}, NO, S},
    {37, "'", "'", "\"", 3, {8160, R3, W, H}, NO, S},
    {38, "z", "z", "Z", 4, {3600, R4, W, H}, LL, L | T},
    {39, "x", "x", "X", 4, {4080, R4, W, H}, LR, L | T},
    {40, "c", "c", "C", 4, {4560, R4, W, H}, LM, L},
    {41, "v", "v", "V", 4, {5040, R4, W, H}, LI, L},
    {42, "b", "b", "B", 4, {5520, R4, W, H}, LI, L},
    {43, "n", "n", "N", 4, {6000, R4, W, H}, RI, L},
    {44, "m", "m", "M", 4, {6480, R4, W, H}, RM, L},
    {45, ",", ",", "<", 4, {6960, R4, W, H}, NO, S},
    {46, ".", ".", ">", 4, {7440, R4, W, H}, NO, S},
    {47, "", nullptr, nullptr, 5, {4305, R5, 2895, H}, BT, 0},
    {48, "/", "/", "?", 4, {7920, R4, W, H}, NO, S},
};

constexpr const char* Arial = "Arial";

// Keys of a control array share a name and are told apart by index; a single control uses -1, and
// special() returns the first (name, index) match.
const SpecialKey kSpecial[] = {
    {"BtnTab", -1, "tab", 2, {2400, R2, 720, H}, Arial, 9.75, true, true, true},
    {"BtnEnte", -1, "       Enter", 23, {8640, R2, 1005, 870}, Arial, 9.75, true, true, true},
    {"Btncap", -1, "Caps L.", 3, {2400, R3, 930, H}, Arial, 9.75, true, true, true},
    {"BtnShft", 0, "Shift", 4, {2400, R4, 1200, H}, Arial, 9.75, true, true, true},
    {"BtnShft", 1, "Shift", 4, {8400, R4, 1245, H}, Arial, 9.75, true, true, true},
    {"BtnCtrl", 0, "Ctrl", 5, {2400, R5, 645, H}, Arial, 9.75, true, true, true},
    {"Btnwin", 0, "{[]}", 5, {3045, R5, 630, H}, Arial, 12.0, false, false, false},
    {"BtnAlt", 0, "Alt", 5, {3675, R5, 630, H}, Arial, 9.75, true, true, true},
    {"BtnAlt", 1, "Alt", 5, {7200, R5, 630, H}, Arial, 9.75, true, true, true},
    {"Btnwin", 1, "{[]}", 5, {7830, R5, 600, H}, Arial, 12.0, false, false, false},
    {"Btnwin", 2, "{[]}", 5, {8430, R5, 630, H}, Arial, 12.0, false, false, false},
    {"BtnCtrl", 1, "Ctrl", 5, {9045, R5, 600, H}, Arial, 9.75, true, true, true},
};

// Linear search by name and array index, returning null when no entry matches.
const SpecialKey* special(const char* name, int index)
{
    for (const SpecialKey& k : kSpecial)
        if (std::string_view(k.name) == name && k.index == index)
            return &k;
    return nullptr;
}

} // namespace

std::span<const CharacterKey, KeyCount> characterKeys()
{
    return std::span<const CharacterKey, KeyCount>(kKeys);
}

const CharacterKey& characterKey(int index)
{
    // There is no bounds check, so the caller must keep index in 0..48; fingersForKey() is the
    // checked lookup.
    return kKeys[index];
}

std::span<const int> keysInGroup(Group group)
{
    // Each group's list is built once, on the first call, by scanning kKeys in order, so indices
    // come out ascending; Telex gives 16, 18, 25, 26, 28, 30, 33, 38, 39.
    static const auto build = [](Group g) {
        std::vector<int> out;
        for (const CharacterKey& k : kKeys)
            if (k.groups & g)
                out.push_back(k.index);
        return out;
    };
    static const std::vector<int> digits = build(Digits);
    static const std::vector<int> letters = build(Letters);
    static const std::vector<int> telex = build(Telex);
    static const std::vector<int> symbols = build(Symbols);
    // Only single group values match a case; a combination such as Digits | Letters falls through
    // to the empty span below.
    switch (group) {
    case Digits:
        return digits;
    case Letters:
        return letters;
    case Telex:
        return telex;
    case Symbols:
        return symbols;
    }
    return {};
}

std::optional<FingerPair> fingersForKey(int index)
{
    // An index out of range and a key with no finger (NO) both give nothing.
    if (index < 0 || index >= KeyCount)
        return std::nullopt;
    return kKeys[index].fingers;
}

std::span<const SpecialKey> specialKeys()
{
    // All twelve special keys in table order, the three Btnwin keys included.
    return kSpecial;
}

std::span<const SpecialKey* const> resettableSpecialKeys()
{
    // Built once, on the first call. The nine pointers point into kSpecial, so they stay valid;
    // each name and index pair here is in the table, so none is null, and the Btnwin keys are left
    // out.
    static const SpecialKey* const order[] = {
        special("BtnShft", 0), special("BtnShft", 1),  special("BtnTab", -1),
        special("Btncap", -1), special("BtnEnte", -1), special("BtnCtrl", 0),
        special("BtnCtrl", 1), special("BtnAlt", 0),   special("BtnAlt", 1),
    };
    return order;
}

} // namespace kt::keyboard
