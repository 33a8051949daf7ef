// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/vnicodec.h"

#include <array>
#include <cstdint>

namespace kt {

namespace {

// A Vietnamese letter is a row (its vowel with shape, or đ), a tone and a
// case. Tones in the order of the VNI digit keys: none, sắc, huyền, hỏi,
// ngã, nặng.
enum Row : std::uint8_t {
    RowA,
    RowABreve,
    RowACirc,
    RowE,
    RowECirc,
    RowI,
    RowO,
    RowOCirc,
    RowOHorn,
    RowU,
    RowUHorn,
    RowY,
    RowDBar,
    RowCount
};
enum VowelShape : std::uint8_t { NoShape, Circumflex, Breve, Horn };
constexpr int kTones = 6;

const char16_t* const kLowerLetters[RowCount] = {
    u"aáàảãạ", u"ăắằẳẵặ", u"âấầẩẫậ", u"eéèẻẽẹ", u"êếềểễệ", u"iíìỉĩị", u"oóòỏõọ",
    u"ôốồổỗộ", u"ơớờởỡợ", u"uúùủũụ", u"ưứừửữự", u"yýỳỷỹỵ", u"đ",
};
const char16_t* const kUpperLetters[RowCount] = {
    u"AÁÀẢÃẠ", u"ĂẮẰẲẴẶ", u"ÂẤẦẨẪẬ", u"EÉÈẺẼẸ", u"ÊẾỀỂỄỆ", u"IÍÌỈĨỊ", u"OÓÒỎÕỌ",
    u"ÔỐỒỔỖỘ", u"ƠỚỜỞỠỢ", u"UÚÙỦŨỤ", u"ƯỨỪỬỮỰ", u"YÝỲỶỸỴ", u"Đ",
};

constexpr char16_t kBaseLetter[RowCount] = {u'a', u'a', u'a', u'e', u'e', u'i', u'o',
                                            u'o', u'o', u'u', u'u', u'y', u'd'};

// The row a shape turns a bare vowel into, or -1 when the vowel cannot take it.
int applyShape(int row, int shape)
{
    switch (shape) {
    case Circumflex:
        return row == RowA ? RowACirc : row == RowE ? RowECirc : row == RowO ? RowOCirc : -1;
    case Breve:
        return row == RowA ? RowABreve : -1;
    case Horn:
        return row == RowO ? RowOHorn : row == RowU ? RowUHorn : -1;
    default:
        return row;
    }
}

// VNI bytes (lower case; the capital form of each is 0x20 lower).
constexpr std::array<char16_t, kTones> kToneByte = {0, 0xF9, 0xF8, 0xFB, 0xF5, 0xEF};
constexpr std::array<char16_t, kTones> kCircumflexByte = {0xE2, 0xE1, 0xE0, 0xE5, 0xE3, 0xE4};
constexpr std::array<char16_t, kTones> kBreveByte = {0xEA, 0xE9, 0xE8, 0xFA, 0xFC, 0xEB};
constexpr std::array<char16_t, kTones> kIByte = {u'i', 0xED, 0xEC, 0xE6, 0xF3, 0xF2};
constexpr char16_t kUHornByte = 0xF6;
constexpr char16_t kOHornByte = 0xF4;
constexpr char16_t kDBarByte = 0xF1;
constexpr char16_t kYDotByte = 0xEE;

constexpr char16_t kCombiningTone[kTones] = {0, 0x0301, 0x0300, 0x0309, 0x0303, 0x0323};
constexpr char16_t kCombiningCircumflex = 0x0302;
constexpr char16_t kCombiningBreve = 0x0306;
constexpr char16_t kCombiningHorn = 0x031B;

char16_t capitalByte(char16_t b)
{
    return b >= 0xE0 ? char16_t(b - 0x20) : b;
}

struct Mark {
    std::uint8_t shape = NoShape;
    std::uint8_t tone = 0;
    bool valid() const { return shape != NoShape || tone != 0; }
};

// Whether a mark fits a letter, and the letter it makes. Marks keep the
// Unicode meaning of their order: a circumflex or breve placed after a tone
// mark above the letter stacks on top of it and makes no Vietnamese letter,
// while the dot below and the horn go with either order.
bool applyMark(int& row, int& tone, Mark m)
{
    int newRow = row;
    if (m.shape != NoShape) {
        newRow = applyShape(row, m.shape);
        if (newRow < 0)
            return false;
        if (m.shape != Horn && tone != 0 && tone != 5)
            return false;
    }
    if (m.tone != 0 && (tone != 0 || row == RowDBar))
        return false;
    row = newRow;
    if (m.tone != 0)
        tone = m.tone;
    return true;
}

Mark combiningMark(char16_t c)
{
    switch (c) {
    case 0x0301:
    case 0x0341:
        return {NoShape, 1};
    case 0x0300:
    case 0x0340:
        return {NoShape, 2};
    case 0x0309:
        return {NoShape, 3};
    case 0x0303:
        return {NoShape, 4};
    case 0x0323:
        return {NoShape, 5};
    case 0x0302:
        return {Circumflex, 0};
    case 0x0306:
        return {Breve, 0};
    case 0x031B:
        return {Horn, 0};
    default:
        return {};
    }
}

struct Tables {
    // Unicode side: letter -> character, character -> letter (0 = none,
    // else 1 + row * kTones + tone, bit 7 for capitals).
    char16_t letter[RowCount][kTones][2] = {};
    std::array<std::uint8_t, 0x200> latinInfo = {};
    std::array<std::uint8_t, 0x60> vietInfo = {}; // U+1EA0..U+1EFF

    // VNI side: letter -> one or two bytes; byte -> what it means.
    char16_t vni[RowCount][kTones][2][2] = {};
    enum Kind : std::uint8_t { Other, Letter, MarkByte };
    struct ByteInfo {
        Kind kind = Other;
        std::uint8_t row = 0;
        std::uint8_t tone = 0;
        bool upper = false;
        Mark mark;
    };
    std::array<ByteInfo, 256> vniByte = {};

    Tables()
    {
        for (int up = 0; up < 2; ++up) {
            const char16_t* const* rows = up ? kUpperLetters : kLowerLetters;
            for (int row = 0; row < RowCount; ++row) {
                for (int tone = 0; tone < kTones; ++tone) {
                    const char16_t c = rows[row][tone];
                    if (c == 0)
                        break;
                    letter[row][tone][up] = c;
                    const std::uint8_t info = std::uint8_t((1 + row * kTones + tone) | (up ? 0x80 : 0));
                    if (c < 0x200)
                        latinInfo[c] = info;
                    else if (c >= 0x1EA0 && c < 0x1F00)
                        vietInfo[c - 0x1EA0] = info;
                    setVni(row, tone, up != 0);
                }
            }
        }
        for (int tone = 1; tone < kTones; ++tone)
            setMarkByte(kToneByte[tone], {NoShape, std::uint8_t(tone)});
        for (int tone = 0; tone < kTones; ++tone) {
            setMarkByte(kCircumflexByte[tone], {Circumflex, std::uint8_t(tone)});
            setMarkByte(kBreveByte[tone], {Breve, std::uint8_t(tone)});
        }
    }

    void setVni(int row, int tone, bool up)
    {
        const char16_t base = up ? char16_t(kBaseLetter[row] - 0x20) : kBaseLetter[row];
        char16_t first = base;
        char16_t second = 0;
        switch (row) {
        case RowDBar:
            first = kDBarByte;
            break;
        case RowI:
            if (tone != 0)
                first = kIByte[tone];
            break;
        case RowY:
            if (tone == 5)
                first = kYDotByte;
            else
                second = kToneByte[tone];
            break;
        case RowUHorn:
            first = kUHornByte;
            second = kToneByte[tone];
            break;
        case RowOHorn:
            first = kOHornByte;
            second = kToneByte[tone];
            break;
        case RowACirc:
        case RowECirc:
        case RowOCirc:
            second = kCircumflexByte[tone];
            break;
        case RowABreve:
            second = kBreveByte[tone];
            break;
        default:
            second = kToneByte[tone];
            break;
        }
        if (up) {
            first = capitalByte(first);
            second = capitalByte(second);
        }
        vni[row][tone][up][0] = first;
        vni[row][tone][up][1] = second;
        // A letter of its own byte (or a bare vowel) may take a mark byte.
        if (second == 0)
            vniByte[first] = {Letter, std::uint8_t(row), std::uint8_t(tone), up, {}};
    }

    void setMarkByte(char16_t lower, Mark m)
    {
        vniByte[lower] = {MarkByte, 0, 0, false, m};
        vniByte[capitalByte(lower)] = {MarkByte, 0, 0, false, m};
    }

    std::uint8_t info(char16_t c) const
    {
        if (c < 0x200)
            return latinInfo[c];
        if (c >= 0x1EA0 && c < 0x1F00)
            return vietInfo[c - 0x1EA0];
        return 0;
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

void appendCombining(QString& out, Mark m)
{
    // Canonical order: the dot below (class 220) before the marks above.
    if (m.tone == 5)
        out.append(QChar(kCombiningTone[5]));
    if (m.shape == Circumflex)
        out.append(QChar(kCombiningCircumflex));
    else if (m.shape == Breve)
        out.append(QChar(kCombiningBreve));
    else if (m.shape == Horn)
        out.append(QChar(kCombiningHorn));
    if (m.tone != 0 && m.tone != 5)
        out.append(QChar(kCombiningTone[m.tone]));
}

void appendMarkByte(QString& out, Mark m, bool upper)
{
    char16_t b = 0;
    if (m.shape == Circumflex)
        b = kCircumflexByte[0];
    else if (m.shape == Breve)
        b = kBreveByte[0];
    else
        b = kToneByte[m.tone];
    out.append(QChar(upper ? capitalByte(b) : b));
}

void encode(const Tables& t, const QChar* in, qsizetype n, QString& out)
{
    bool upperContext = false;
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = in[i].unicode();
        if (const std::uint8_t info = t.info(c)) {
            int row = ((info & 0x7F) - 1) / kTones;
            int tone = ((info & 0x7F) - 1) % kTones;
            const int up = (info & 0x80) ? 1 : 0;
            ++i;
            while (i < n) {
                const Mark m = combiningMark(in[i].unicode());
                if (!m.valid() || !applyMark(row, tone, m))
                    break;
                ++i;
            }
            out.append(QChar(t.vni[row][tone][up][0]));
            if (const char16_t second = t.vni[row][tone][up][1])
                out.append(QChar(second));
            upperContext = up != 0;
            continue;
        }
        ++i;
        const Mark m = combiningMark(c);
        if (m.valid() && m.shape != Horn) {
            appendMarkByte(out, m, upperContext);
            continue;
        }
        if (c >= 0xC0 && QChar::decompositionTag(char32_t(c)) == QChar::Canonical) {
            // Only a base that VNI holds as itself: ø is VNI's grave byte, so ǿ
            // (ø and an acute) passes unchanged.
            const QString parts = QString(QChar(c)).normalized(QString::NormalizationForm_D);
            const char16_t base = parts.at(0).unicode();
            bool representable = parts.size() > 1 && (base < 0x80 || t.info(base) != 0);
            for (qsizetype k = 1; representable && k < parts.size(); ++k)
                representable = combiningMark(parts.at(k).unicode()).valid();
            if (representable) {
                encode(t, parts.constData(), parts.size(), out);
                upperContext = QChar::isUpper(char32_t(parts.at(0).unicode()));
                continue;
            }
        }
        out.append(QChar(c));
        if (QChar::isLetter(char32_t(c)))
            upperContext = QChar::isUpper(char32_t(c));
    }
}

} // namespace

QString vniToUnicode(const QString& vni)
{
    const Tables& t = tables();
    QString out;
    out.reserve(vni.size());
    // The letter that ends `out` and may still take a mark byte.
    int row = -1;
    int tone = 0;
    int up = 0;
    // Whether `out` holds a combining mark, which may compose with what
    // precedes it (a stray breve after ọ, a horn passed through).
    bool combining = false;
    for (const QChar qc : vni) {
        const char16_t c = qc.unicode();
        if (c < 0x100) {
            const Tables::ByteInfo& b = t.vniByte[c];
            if (b.kind == Tables::Letter) {
                row = b.row;
                tone = b.tone;
                up = b.upper ? 1 : 0;
                out.append(QChar(t.letter[row][tone][up]));
                continue;
            }
            if (b.kind == Tables::MarkByte) {
                if (row >= 0 && applyMark(row, tone, b.mark)) {
                    out[out.size() - 1] = QChar(t.letter[row][tone][up]);
                } else {
                    appendCombining(out, b.mark);
                    combining = true;
                    row = -1;
                }
                continue;
            }
        }
        out.append(qc);
        combining = combining || c >= 0x0300;
        row = -1;
    }
    // Every character below U+0300 is its own composed form.
    return combining ? out.normalized(QString::NormalizationForm_C) : out;
}

QString unicodeToVni(const QString& unicode)
{
    // Texts that differ only in the order or composition of their marks get
    // the same bytes: ề with a dot below is ệ with a grave.
    QString composed;
    const QString* text = &unicode;
    for (const QChar c : unicode) {
        if (c.unicode() >= 0x0300) {
            composed = unicode.normalized(QString::NormalizationForm_C);
            text = &composed;
            break;
        }
    }
    QString out;
    out.reserve(text->size() + text->size() / 2);
    encode(tables(), text->constData(), text->size(), out);
    return out;
}

} // namespace kt
