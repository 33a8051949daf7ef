// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/keytables.h"

#include "core/virtualkeys.h"

#include <QStringView>

namespace kt {

namespace {

// Wraps a null-terminated UTF-16 literal of the tables below in a QString.
QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

using keyboard::FingerPair;

// Each pair names one finger per hand, numbered 1 to 5 as the finger texts are indexed; 0 is the
// number that fingerText and fingerShown treat as no finger.
constexpr FingerPair LeftLittle{5, 0};
constexpr FingerPair RightIndex{0, 2};
constexpr FingerPair RightMiddle{0, 3};
constexpr FingerPair RightRing{0, 4};
constexpr FingerPair RightLittle{0, 5};
constexpr FingerPair BothThumbs{1, 1};
constexpr FingerPair BothLittle{5, 5};

// ------------------------------------------------------------ explanations

constexpr const char16_t* kDigitTexts[9] = {
    u"VNI:  1 = dấu sắc (như: á , ó...)\r\n-TELEX: s (như: as = á ; os = ó )",
    u"VNI:  2 = dấu huyền (như: à, è...\r\n-TELEX: f (như: af = à ; ef = è...)",
    u"VNI:  3 = dấu hỏi (như: ả, ẻ...)\r\n-TELEX:  r = : ả, ẻ...)",
    u"VNI:  4 = dấu ngã (như: ẽ, ĩ...)\r\n-TELEX:  x ",
    u"VNI:  5 = dấu nặng (như: ạ, ị...)\r\n-TELEX  j ",
    u"VNI:  6 = dấu mũ úp (như: ê, â...)\r\n-TELEX:  gõ lặp lại ở các nguyên âm A,E,O",
    u"VNI:  7 = dấu móc (như: ư, ơ)\r\n-TELEX  w ",
    u"VNI:  8 = dấu traêng (như: ă)\r\n-TELEX:  thêm w sau a (như: trawng sao = trăng sao...)",
    u"VNI:  9 = Dùng để gõ chữ Ð hay đ. \r\n-TELEX: Gõ lặp lại ở ch d (như: ddi ddaau = ",
};

// ------------------------------------------------------------ letters, digits

struct CharacterRow {
    int virtualKey;
    // Index on the on-screen keyboard; it is highlighted and passed to fingersForKey.
    int keyIndex;
    const char16_t* spoken; // respelled for the narrator's English voice
};

// Letter and digit keys. reactionForVirtualKey scans this table first, takes the first row with
// the pressed code and reports a Character action with the respelled text; for example, code 53
// yields key index 5 and "nalm".
constexpr CharacterRow kCharacterRows[] = {
    {65, 27, u"aw"},       // A
    {66, 42, u"bai"},      // B
    {67, 40, u"sai"},      // C
    {68, 29, u"yay"},      // D
    {69, 17, u"air"},      // E
    {70, 30, u"epher"},    // F
    {71, 31, u"jai"},      // G
    {72, 32, u"hahf?"},    // H
    {73, 22, u"e"},        // I
    {74, 33, u"jee"},      // J
    {75, 34, u"kar"},      // K
    {76, 35, u"en-le"},    // L
    {77, 44, u"emmer."},   // M
    {78, 43, u"an-ner."},  // N
    {79, 23, u"or-"},      // O
    {80, 24, u"pai"},      // P
    {81, 15, u"qoo"},      // Q
    {82, 18, u"airrer"},   // R
    {83, 28, u"exser"},    // S
    {84, 19, u"tay"},      // T
    {85, 21, u"oo"},       // U
    {86, 41, u"vai"},      // V
    {87, 16, u"vai-doob"}, // W
    {88, 39, u"it-see-"},  // X
    {89, 20, u"ee-cre"},   // Y
    {90, 38, u"dzack"},    // Z
    {49, 1, u"moet."},     // 1
    {50, 2, u"hi"},        // 2
    {51, 3, u"baw"},       // 3
    {52, 4, u"bown?"},     // 4
    {53, 5, u"nalm"},      // 5
    {54, 6, u"souw-?"},    // 6
    {55, 7, u"baii?"},     // 7
    {56, 8, u"calm?"},     // 8
    {57, 9, u"chin?"},     // 9
    {48, 10, u"njaero"},   // 0
};

// ------------------------------------------------------------ other keys

struct NamedRow {
    // Matched against the pressed code only after kCharacterRows found no row.
    int virtualKey;
    const char16_t* name;
    // Which special keys FreeTypingMode::paintSignalKeys colours green; None colours no key.
    lessons::SignalKeys signal;
    int keyIndex; // highlighted grey, -1 none
    // Copied as is into the reaction; an empty optional shows no fingers, since FreeTypingMode
    // calls showFingers only when it is set.
    std::optional<FingerPair> fingers;
};

using lessons::SignalKeys;
constexpr std::optional<FingerPair> NoFingers;

// Keys other than letters and digits. The name is what FreeTypingMode shows as key name, and Space
// is the only row that also highlights a key, keyboard::KeySpace.
constexpr NamedRow kNamedRows[] = {
    {vk::Back, u"BACK", SignalKeys::Backspace, -1, RightLittle},
    {vk::Return, u"RETURN", SignalKeys::Enter, -1, RightLittle},
    {vk::Shift, u"SHIFT", SignalKeys::Shift, -1, BothLittle},
    {vk::Control, u"CONTROL", SignalKeys::Ctrl, -1, BothLittle},
    {vk::Menu, u"MENU", SignalKeys::Alt, -1, BothLittle},
    {vk::Capital, u"CAPITAL", SignalKeys::CapsLock, -1, LeftLittle},
    {vk::Space, u"SPACE", SignalKeys::None, keyboard::KeySpace, BothThumbs},
    {vk::Prior, u"PAGE UP", SignalKeys::None, -1, RightRing},
    {vk::Next, u"PAGE DOWN", SignalKeys::None, -1, RightRing},
    {vk::End, u"END", SignalKeys::None, -1, RightMiddle},
    {vk::Home, u"HOME", SignalKeys::None, -1, RightMiddle},
    {vk::Left, u"LEFT", SignalKeys::None, -1, RightIndex},
    {vk::Right, u"RIGHT", SignalKeys::None, -1, RightRing},
    {vk::Up, u"UP", SignalKeys::None, -1, RightMiddle},
    {vk::Down, u"DOWN", SignalKeys::None, -1, RightMiddle},
    {vk::Insert, u"INSERT", SignalKeys::None, -1, RightIndex},
    {vk::Delete, u"DELETE", SignalKeys::None, -1, RightIndex},
    {vk::NumLock, u"NUMLOCK", SignalKeys::None, -1, RightIndex},
    {vk::Multiply, u"MULTIPLY", SignalKeys::None, -1, RightRing},
    {vk::Divide, u"DIVIDE", SignalKeys::None, -1, RightRing},
    {vk::Add, u"ADD", SignalKeys::None, -1, RightLittle},
    {vk::Subtract, u"SUBTRACT", SignalKeys::None, -1, RightLittle},
    // Keys that are only named.
    {vk::Cancel, u"CANCEL", SignalKeys::None, -1, NoFingers},
    {vk::Clear, u"CLEAR", SignalKeys::None, -1, NoFingers},
    {vk::Pause, u"PAUSE", SignalKeys::None, -1, NoFingers},
    {vk::Escape, u"ESCAPE", SignalKeys::None, -1, NoFingers},
    {vk::Select, u"SELECT", SignalKeys::None, -1, NoFingers},
    {vk::Print, u"PRINT", SignalKeys::None, -1, NoFingers},
    {vk::Execute, u"EXECUTE", SignalKeys::None, -1, NoFingers},
    {vk::Snapshot, u"SNAPSHOT", SignalKeys::None, -1, NoFingers},
    {vk::Help, u"HELP", SignalKeys::None, -1, NoFingers},
    {vk::Separator, u"SEPARATOR", SignalKeys::None, -1, NoFingers},
    {vk::Decimal, u"DECIMAL", SignalKeys::None, -1, NoFingers},
    {vk::Scroll, u"SCROLL LOCK", SignalKeys::None, -1, NoFingers},
};

// ------------------------------------------------------------ key names

struct ExplainedName {
    const char16_t* name;
    const char16_t* explanation;
};

// Names explained by a fixed text alone. reactionForKeyName checks these after single letters and
// before TAB, RETURN, CAPITAL, BACK and SPACE; a match sets no focus, empties no box and leaves
// Caps Lock alone.
constexpr ExplainedName kExplainedNames[] = {
    {u"SHIFT", u"Nhấn giữ gõ 1 chữ Hoa / Buông ra gõ chữ thường\r\nHold this key to type capital words, release to "
               u"type normal words"},
    {u"CONTROL", u"Phím điều khiển chức năng khác (Open, Copy, Paste...).\r\nThe control key + [letter] works for "
                 u"other funtions (Copy. Paste...)"},
    {u"MENU", u"Phím kết hợp 1 kí tự khác để mở trình đơn của chương trình"},
    {u"INSERT", u"Chèn ký tự vào văn bản\r\nInsert word(s) into the text"},
    {u"HOME", u"Chuyển lên đầu tài liệu\r\nMove cursor to the top page of the document"},
    {u"PAGE UP", u"Lật lên từng trang\r\nMove up page-by-page"},
    {u"DELETE", u"Xóa bỏ một vùng chọn...\r\nDelete a selected words"},
    {u"END", u"Xuống cuối tài liệu.\r\nMove cursor to the bottom page of the document"},
    {u"PAGE DOWN", u"Lật xuống từng trang\r\nMove down page-by-page"},
    {u"UP", u"Di chuyển vạch nháy hướng LÊN. Click [Gõ lại]\r\nMove the cursor up"},
    {u"DOWN", u"Di chuyển vạch nháy hướng XUỐNG. Click nut [Gõ lại]\r\nMove the cursor down"},
    {u"LEFT", u"Di chuyển vạch nháy qua TRÁI\r\nMove cursor to the Left"},
    {u"RIGHT", u"Di chuyển vạch nháy qua PHẢI\r\nMove cursor to the Right"},
    {u"NUMLOCK", u"Thay đổi chức năng bên bàn phím số"},
    {u"ADD", u"Kí hiệu tính CỘNG"},
    {u"SUBTRACT", u"Kí hiệu tính TRỪ"},
    {u"DIVIDE", u"Kí hiệu tính CHIA"},
    {u"MULTIPLY", u"Kí hiệu tính NHÂN"},
};

// Letter sets, upper and lower case alike. Together they hold each of the 26 letters once, so
// every one-letter caption that is a letter gets a text and any other, such as "1", gets none.
constexpr QStringView kUnusedLetters = u"WFJZwfjz";
constexpr QStringView kConsonants = u"BCDGHKLMNPQRSTVXbcdghklmnpqrstvx";
constexpr QStringView kVowels = u"AEIOUYaeiouy";

QString consonantText()
{
    return text(u" Phụ âm \r\n(Consonant)");
}

QString vowelText()
{
    return text(u" Nguyên âm + các phím số để bỏ dấu)\r\nVowel + the number keys for diacritics");
}

// The explanation a letter's caption gets, or nothing when it is no letter.
std::optional<QString> letterExplanation(const QString& caption)
{
    // Captions longer or shorter than one character are no letter, so "ab" and "" give nothing.
    if (caption.size() != 1)
        return std::nullopt;
    if (kUnusedLetters.contains(caption.front()))
        return lessons::describeUnusedLetter();
    if (kConsonants.contains(caption.front()))
        return consonantText();
    if (kVowels.contains(caption.front()))
        return vowelText();
    return std::nullopt;
}

// ------------------------------------------------------------ finger texts

constexpr const char16_t* kLeftFingerTexts[6] = {
    nullptr,
    u" NGÓN CÁI TP (1) hay TT thường dùng để gõ lên thanh SPACE đểtạo một cách giữa từ này với từ khác.\r\n * Nếu "
    u"thuận tay bạn có thể dùng ngón cái tay kia thay phiên nhau.\r\n ** Cũng lưu ý, sau mỗi dấu ngắt câu (dấu phẩy, "
    u"chấm, chấm phẩy...) cũng nên tập thói quen gõ một cách (space)...",
    u" NGÓN TRỎ TT (2) dùng để gõ:\r\n V B - F G (H) - R T Y 4 5 6 \r\n"
    u"Đây là ngón linh hoạt nhất; đôi khi ngón trỏ tay phải có thể gõ thay nó. "
    u"Khi cần, ngón trỏ của hai tay có thể với sang một, hai phím của tay kia, "
    u"nhưng nếu được thì giữ đúng vị trí vẫn tốt hơn.",
    u" NGÓN GIỮA TT (3) dùng để gõ:\r\n E D C 3 \r\n Nên tập di chuyển khung tay theo hướng xiên lên trái đúng chức "
    u"năng ngón trên các hàng phím",
    u" NGÓN ÁP ÚT TT (4) dùng để gõ:\r\n S X W 2",
    u" NGÓN ÚT TT (5) dùng để gõ:\r\n 1 Q A Z  -Ngoài ra còn gõ các phím chức năng:\r\nTab, Capslock(chữ hoa), Shift "
    u"(chữ hoa tạm thời), Ctrl (chức năng khác)",
};

// Indexed by finger 1 to 5, like kLeftFingerTexts; entry 0 is never read, since fingerText returns
// early outside 1 to 5.
constexpr const char16_t* kRightFingerTexts[6] = {
    nullptr,
    u" NGÓN CÁI TP (1) hay TT thường dùng để gõ lên thanh SPACE đểtạo một cách giữa từ này với từ khác.\r\n * Nếu "
    u"thuận tay bạn có thể dùng ngón cái tay kia thay phiên nhau.\r\n ** Cũng lưu ý, sau mỗi dấu ngắt câu (dấu phẩy, "
    u"chấm, chấm phẩy...) cũng nên tập thói quen gõ một cách (space)...",
    u" NGÓN TRỎ TP (2) dùng để gõ : \r\n (B) N M - (H) J K - (Y) U 6 7 \r\n"
    u"Đây là ngón linh hoạt nhất; đôi khi ngón trỏ tay trái có thể gõ thay nó. "
    u"Khi cần (khi bỏ dấu), ngón trỏ của hai tay có thể với sang một, hai phím của tay kia, "
    u"nhưng nếu được thì giữ đúng vị trí vẫn tốt hơn.",
    u" NGÓN GIỮA TP (3) dùng để gõ :\r\n J K - M I - 8 9 \r\n"
    u"Nên tập di chuyển khung tay xiên lên trái và xiên lên phải cho đúng hàng phím, "
    u"vì tay phải phụ trách nhiều phím ký hiệu hơn tay trái rất nhiều.",
    u" NGÓN ÁP ÚT TP (4) dùng để gõ :\r\n K O , . 9",
    u" NGÓN ÚT TP (5) dùng để gõ :\r\n L P số 0 (khi sử dụng các ký tự). \r\n  - Ngoài ra còn gõ các phím chức năng "
    u"khác thuộc về bên phải như:\r\n"
    u" Backspace (xóa ký tự đứng trước con trỏ), Enter (Ðể xuống hàng (trong chương trình này là để XÓA NHANH)), "
    u"Shift (như bên tay trái).\r\n"
    u" Các phím ký hiệu còn lại như ' ? ] \\ + cũng do ngón này gõ.",
};

} // namespace

// ================================================================ key explanations

QString lessons::describeDigitKey(int digit)
{
    // Digits 1 to 9 read kDigitTexts[digit - 1], so 5 reads the fifth text; 0 or any other number
    // gives an empty string.
    if (digit < 1 || digit > 9)
        return {};
    return text(kDigitTexts[digit - 1]);
}

QString lessons::describeSpaceKey()
{
    return text(u"Cho mỗi chữ cách nhau 1 khoảng trắ ng");
}

QString lessons::describeBackspaceKey()
{
    return text(u"Xóa lui từng ký tự");
}

// Reached for the letters W, F, J and Z in either case through letterExplanation.
QString lessons::describeUnusedLetter()
{
    return text(u"Tiếng Việt KHÔNG DÙNG ");
}

namespace lessons {

// ================================================================ key-down

KeyReaction reactionForVirtualKey(int virtualKey)
{
    // The tables are searched in this order, and the first match returns: character rows, named
    // rows, the numpad range, the function-key range and finally Tab. Any other code returns the
    // default reaction.
    KeyReaction r;
    for (const CharacterRow& row : kCharacterRows) {
        if (row.virtualKey != virtualKey)
            continue;
        r.action = KeyAction::Character;
        r.keyIndex = row.keyIndex;
        r.spoken = text(row.spoken);
        // The fingers come from the key's index in the keyboard model, not from this table.
        r.fingers = keyboard::fingersForKey(row.keyIndex);
        // Digits 1 to 9 have their index as their number; "0" has none.
        if (virtualKey >= vk::Digit0 + 1 && virtualKey <= vk::Digit0 + 9)
            r.digit = virtualKey - vk::Digit0;
        return r;
    }
    for (const NamedRow& row : kNamedRows) {
        if (row.virtualKey != virtualKey)
            continue;
        r.action = KeyAction::Named;
        // The name becomes the key name that FreeTypingMode shows; names such as "SHIFT" and
        // "RETURN" are the same strings that reactionForKeyName matches.
        r.name = text(row.name);
        r.signal = row.signal;
        r.keyIndex = row.keyIndex;
        r.fingers = row.fingers;
        return r;
    }
    // Numpad keys are named by their digit: vk::Numpad0 + 7 gives "7". The reaction sets only the
    // action and the name.
    if (virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad0 + 9) {
        r.action = KeyAction::Named;
        r.name = QString::number(virtualKey - vk::Numpad0);
        return r;
    }
    // Sixteen function keys: vk::F1 gives "F1", and vk::F1 + 15 gives "F16".
    if (virtualKey >= vk::F1 && virtualKey <= vk::F1 + 15) {
        r.action = KeyAction::Named;
        r.name = QStringLiteral("F%1").arg(virtualKey - vk::F1 + 1);
        return r;
    }
    // Tab alone answers with a message, which FreeTypingMode shows in a box with an OK button.
    if (virtualKey == vk::Tab) {
        r.action = KeyAction::TabMessage;
        r.message = text(u"Gõ phím SPACE hai cái hay click nút [Gõ lai...]");
    }
    return r;
}

// ================================================================ key names

NameReaction reactionForKeyName(const QString& caption)
{
    // A one-letter caption wins over every other rule. Then come the explained names, and then the
    // five captions below, each with its own mix of explanation, emptied sentence, focus and Caps
    // Lock.
    NameReaction r;
    if (auto letter = letterExplanation(caption)) {
        r.explanation = std::move(letter);
        return r;
    }
    for (const ExplainedName& row : kExplainedNames) {
        if (caption == QStringView(row.name)) {
            r.explanation = text(row.explanation);
            return r;
        }
    }
    // TAB only gives the focus to the free-typing box; with no explanation set, the one shown
    // stays as it is.
    if (caption == QStringView(u"TAB")) {
        r.focusTypingBox = true;
    } else if (caption == QStringView(u"RETURN")) {
        r.explanation = text(u"Dùng khi xuống dòng.\r\nFor a new paragraph");
        r.emptyTypingBox = true;
        r.focusTypingBox = true;
    } else if (caption == QStringView(u"CAPITAL")) {
        r.capsLock = true;
    } else if (caption == QStringView(u"BACK")) {
        r.explanation = describeBackspaceKey();
    } else if (caption == QStringView(u"SPACE")) {
        r.explanation = describeSpaceKey();
        r.emptyTypingBox = true;
    }
    return r;
}

// ================================================================ Caps Lock

QString capsLockLessonText()
{
    // Written into txthdd by capsLockReaction before it toggles the state.
    return text(u"PHÍM CAPS LOCK:\r\n Dùng  Ðể gõ chuỗi chữ HOA.\r\n- Gõ lại để gõ chữ thường...\r\n * This toggle key "
                u"is used to type capital or normal words.");
}

QString capsLockName()
{
    return text(u"Caps Lock");
}

// The explanation for the state the session switched to: true after it switched on, false after it
// switched off.
QString capsLockExplanation(bool switchedToUpperCase)
{
    return switchedToUpperCase ? text(u" Ðể gõ chuỗi chữ HOA\r\n(Capital word)")
                               : text(u" Ðể gõ chuỗi chữ thường.\r\n(Normal word)");
}

// ================================================================ clicks

namespace {

// What a click on a key other than a letter says: its name (none: the
// caption names it) and its explanation, given as text or as the digit whose
// key explanation it takes.
struct SymbolKeyClick {
    int index;
    const char16_t* name;
    // Takes precedence over digit when both are set.
    const char16_t* explanation;
    // The digit whose describeDigitKey text is used; 0 means none.
    int digit;
};

// Each index appears once, so at most one row applies to a click; for example, index 7 gets the
// name "Ampersand" and the explanation of digit 7.
constexpr SymbolKeyClick kSymbolKeyClicks[] = {
    {0, nullptr, u"  ~ (Tilde)= không dùng", 0},
    {1, u"Exclamation point", nullptr, 1},
    {2, nullptr, nullptr, 2},
    {3, nullptr, nullptr, 3},
    {4, nullptr, nullptr, 4},
    {5, nullptr, nullptr, 5},
    {6, nullptr, nullptr, 6},
    {7, u"Ampersand", nullptr, 7},
    {8, nullptr, nullptr, 8},
    {9, u"left parenthesis (", nullptr, 9},
    {10, u"right parenthesis )", u"  0 = không dùng", 0},
    {11, u"hyphen", nullptr, 0},
    {13, u"back slash", u"  Gõ các ký hiệu khác...\r\n(Type other symbols)", 0},
    {25, u"left brace [", nullptr, 0},
    {26, u"right brace ]", nullptr, 0},
    {36, u"semi colon :", nullptr, 0},
    {37, u"apostrophe ", nullptr, 0},
    {45, u"comma ,", nullptr, 0},
    {46, u"period .", nullptr, 0},
    // 12 "=" and 48 "/" are only named by their caption.
};

} // namespace

// An index outside the keyboard returns an empty reaction that does not even focus the box. A
// letter key returns after its letter explanation; other keys take the Backspace or Space defaults
// and then any row of kSymbolKeyClicks, whose name and explanation overwrite them.
ClickReaction reactionForKeyClick(int index)
{
    ClickReaction r;
    if (index < 0 || index >= keyboard::KeyCount)
        return r;
    r.focusTypingBox = true;

    const keyboard::CharacterKey& key = keyboard::characterKey(index);
    // Decided by the key's lower-case caption: a letter key whose caption is "b" gets the
    // consonant text. A letter key without a caption falls through to the rules below.
    if ((key.groups & keyboard::Letters) && key.lowerCaption) {
        r.explanation = letterExplanation(QString::fromUtf8(key.lowerCaption));
        return r;
    }
    // Backspace and Space fall back to these names and texts unless a symbol row for their index
    // replaces them; Space also empties the sentence.
    if (index == keyboard::KeyBackspace) {
        r.name = text(u"BACK");
        r.explanation = describeBackspaceKey();
    } else if (index == keyboard::KeySpace) {
        r.name = text(u"SPACE");
        r.explanation = describeSpaceKey();
        r.emptyTypingBox = true;
    }
    for (const SymbolKeyClick& click : kSymbolKeyClicks) {
        if (click.index != index)
            continue;
        if (click.name)
            r.name = text(click.name);
        if (click.explanation)
            r.explanation = text(click.explanation);
        else if (click.digit)
            r.explanation = describeDigitKey(click.digit);
    }
    return r;
}

// Every SpecialKey has its case. CapsLock sets only the flag, leaving the name and explanation to
// capsLockReaction, and only Tab asks for the focus.
ClickReaction reactionForSpecialKeyClick(SpecialKey key)
{
    ClickReaction r;
    switch (key) {
    case SpecialKey::Tab:
        r.name = text(u"TAB");
        r.explanation = text(u"Chuyển focus hay gióng hàng vào trong(Moving a focus or indient)");
        r.focusTypingBox = true;
        break;
    case SpecialKey::Enter:
        r.name = text(u"Enter hay Return\r\nEnter or Return key");
        r.explanation = text(u"Ðể xuống dòng\r\n(a new line)");
        break;
    case SpecialKey::CapsLock:
        r.capsLock = true;
        break;
    case SpecialKey::Shift:
        r.name = text(u"SHIFT");
        break;
    case SpecialKey::Ctrl:
        r.name = text(u"CONTROL");
        break;
    case SpecialKey::Alt:
        r.name = text(u"MENU");
        break;
    case SpecialKey::Win:
        r.name = text(u"Hinh cua so\r\n(Window symbol)");
        r.explanation = text(u"Mở Start Programs trong Windows");
        break;
    }
    return r;
}

// ================================================================ fingers

QString fingerText(Hand hand, int finger)
{
    // Only fingers 1 to 5 have a text. For 0, which fingerShown returns when no stored picture
    // matches, the empty text makes handPictureChanged return without touching txthdd.
    if (finger < 1 || finger > 5)
        return {};
    return text(hand == Hand::Left ? kLeftFingerTexts[finger] : kRightFingerTexts[finger]);
}

// Tells which finger a hand box shows by matching the shown pixmap's cache key with the keys of
// its stored pictures, indexed by finger.
int fingerShown(qint64 shown, const std::array<qint64, keyboard::HandPictureCount>& stored)
{
    // Key 0 stands for no picture shown and matches nothing.
    if (shown == 0)
        return 0;
    // Compares in the order 5, 2, 3, 4, 1, so if two stored pictures shared a key, the first
    // finger in that order would win; stored[0] is never compared.
    for (int finger : {5, 2, 3, 4, 1}) {
        if (stored[finger] == shown)
            return finger;
    }
    return 0;
}

} // namespace lessons
} // namespace kt
