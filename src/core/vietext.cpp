// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/vietext.h"

#include "core/cp1252.h"

#include <QLatin1String>
#include <QVarLengthArray>

#include <array>
#include <bitset>
#include <cstdint>
#include <utility>

namespace kt {

// Built once on the first call. Each two-character entry is a vowel followed by a mark byte, and
// each one-character entry is a byte that stands alone; VniCounter relies on exactly these two
// shapes.
const std::vector<KeystrokePattern>& vniPatterns()
{
    static const std::vector<KeystrokePattern> patterns = {
        {QStringLiteral("aá"), 1}, // ấ
        {QStringLiteral("aà"), 1}, // ầ
        {QStringLiteral("aå"), 1}, // ẩ
        {QStringLiteral("aã"), 1}, // ẫ
        {QStringLiteral("aä"), 1}, // ậ
        {QStringLiteral("aé"), 1}, // ắ
        {QStringLiteral("aè"), 1}, // ằ
        {QStringLiteral("aú"), 1}, // ẳ
        {QStringLiteral("aü"), 1}, // ẵ
        {QStringLiteral("aë"), 1}, // ặ
        {QStringLiteral("eá"), 1}, // ế
        {QStringLiteral("eà"), 1}, // ề
        {QStringLiteral("eå"), 1}, // ể
        {QStringLiteral("eã"), 1}, // ễ
        {QStringLiteral("eä"), 1}, // ệ
        {QStringLiteral("oá"), 1}, // ố
        {QStringLiteral("oà"), 1}, // ồ
        {QStringLiteral("oå"), 1}, // ổ
        {QStringLiteral("oã"), 1}, // ỗ
        {QStringLiteral("oä"), 1}, // ộ
        {QStringLiteral("ö"), 1},  // ư
        {QStringLiteral("ô"), 1},  // ơ
        {QStringLiteral("ñ"), 1},  // đ
        {QStringLiteral("í"), 1},  // í
        {QStringLiteral("ì"), 1},  // ì
        {QStringLiteral("æ"), 1},  // ỉ
        {QStringLiteral("ó"), 1},  // ĩ
        {QStringLiteral("ò"), 1},  // ị
        {QStringLiteral("î"), 1},  // ỵ
    };
    return patterns;
}

// Built once on the first call. Each entry is either one Latin-1 character or a decimal reference
// "&#N;". UnicodeCounter treats every entry longer than one character as a reference and reads its
// number.
const std::vector<KeystrokePattern>& unicodePatterns()
{
    static const std::vector<KeystrokePattern> patterns = {
        {QStringLiteral("á"), 1},       {QStringLiteral("à"), 1}, {QStringLiteral("ã"), 1}, {QStringLiteral("â"), 1},
        {QStringLiteral("é"), 1},       {QStringLiteral("è"), 1}, {QStringLiteral("ê"), 1}, {QStringLiteral("ó"), 1},
        {QStringLiteral("ò"), 1},       {QStringLiteral("õ"), 1}, {QStringLiteral("ô"), 1}, {QStringLiteral("ú"), 1},
        {QStringLiteral("ù"), 1},       {QStringLiteral("ý"), 1}, {QStringLiteral("í"), 1}, {QStringLiteral("ì"), 1},
        {QStringLiteral("&#273;"), 1},  // (đ)
        {QStringLiteral("&#7843;"), 1}, // (ả)
        {QStringLiteral("&#7841;"), 1}, // (ạ)
        {QStringLiteral("&#259;"), 1},  // (ă)
        {QStringLiteral("&#7867;"), 1}, // (ẻ)
        {QStringLiteral("&#7867;"), 1}, // (ẻ)
        {QStringLiteral("&#7869;"), 1}, // (ẽ)
        {QStringLiteral("&#7865;"), 1}, // (ẹ)
        {QStringLiteral("&#7881;"), 1}, // (ỉ)
        {QStringLiteral("&#297;"), 1},  // (ĩ)
        {QStringLiteral("&#7883;"), 1}, // (ị)
        {QStringLiteral("&#7887;"), 1}, // (ỏ)
        {QStringLiteral("&#7885;"), 1}, // (ọ)
        {QStringLiteral("&#417;"), 1},  // (ơ)
        {QStringLiteral("&#7911;"), 1}, // (ủ)
        {QStringLiteral("&#361;"), 1},  // (ũ)
        {QStringLiteral("&#7909;"), 1}, // (ụ)
        {QStringLiteral("&#7923;"), 1}, // (ỳ)
        {QStringLiteral("&#7927;"), 1}, // (ỷ)
        {QStringLiteral("&#7929;"), 1}, // (ỹ)
        {QStringLiteral("&#7925;"), 1}, // (ỵ)
        {QStringLiteral("&#272;"), 1},  // (Đ)
        {QStringLiteral("&#7845;"), 2}, // (ấ)
        {QStringLiteral("&#7847;"), 2}, // (ầ)
        {QStringLiteral("&#7847;"), 2}, // (ầ)
        {QStringLiteral("&#7849;"), 2}, // (ẩ)
        {QStringLiteral("&#7851;"), 2}, // (ẫ)
        {QStringLiteral("&#7853;"), 2}, // (ậ)
        {QStringLiteral("&#7855;"), 2}, // (ắ)
        {QStringLiteral("&#7857;"), 2}, // (ằ)
        {QStringLiteral("&#7859;"), 2}, // (ẳ)
        {QStringLiteral("&#7861;"), 2}, // (ẵ)
        {QStringLiteral("&#7863;"), 2}, // (ặ)
        {QStringLiteral("&#7871;"), 2}, // (ế)
        {QStringLiteral("&#7873;"), 2}, // (ề)
        {QStringLiteral("&#7875;"), 2}, // (ể)
        {QStringLiteral("&#7877;"), 2}, // (ễ)
        {QStringLiteral("&#7879;"), 2}, // (ệ)
        {QStringLiteral("&#7889;"), 2}, // (ố)
        {QStringLiteral("&#7891;"), 2}, // (ồ)
        {QStringLiteral("&#7893;"), 2}, // (ổ)
        {QStringLiteral("&#7895;"), 2}, // (ỗ)
        {QStringLiteral("&#7897;"), 2}, // (ộ)
        {QStringLiteral("&#7899;"), 2}, // (ớ)
        {QStringLiteral("&#7901;"), 2}, // (ờ)
        {QStringLiteral("&#7903;"), 2}, // (ở)
        {QStringLiteral("&#7905;"), 2}, // (ỡ)
        {QStringLiteral("&#7907;"), 2}, // (ợ)
        {QStringLiteral("&#7913;"), 2}, // (ứ)
        {QStringLiteral("&#7915;"), 2}, // (ừ)
        {QStringLiteral("&#7917;"), 2}, // (ử)
        {QStringLiteral("&#7919;"), 2}, // (ữ)
        {QStringLiteral("&#7921;"), 2}, // (ự)
    };
    return patterns;
}

// Removes only the first occurrence, so a caller that wants every occurrence calls it again until
// it returns 0.
int countPatternOnce(QString& working, const QString& pattern, int cost)
{
    // Without this guard, indexOf would find an empty pattern at position 0 on every call,
    // removing nothing yet returning cost each time.
    if (pattern.isEmpty())
        return 0;
    const qsizetype at = working.indexOf(pattern, 0, Qt::CaseSensitive);
    if (at < 0)
        return 0;
    working.remove(at, pattern.size());
    return cost;
}

// Both required counts are defined by visiting the pattern tables round after
// round and removing what is found. No pattern can overlap another (a letter
// pattern is one character found in no other pattern; a pair is a vowel then
// a mark byte; a reference runs from '&' to ';'), so every removal sequence
// ends with the same text and the same removals. A single pass with a stack
// finds them: a one-character pattern is counted and dropped, a pattern that
// ends at the current character is taken off the top of the stack. The tests
// check this against the literal visiting order.

namespace {

// Keeps up to N characters inline and moves to the heap beyond that, so sentences longer than N
// still work.
template <int N> using CharStack = QVarLengthArray<char16_t, N>;

struct VniCounter {
    // Cost of each one-character pattern, indexed by its Latin-1 byte; 0 means the byte is not a
    // pattern.
    std::array<std::uint8_t, 256> single = {};
    // For each mark byte, the set of vowels (ASCII, masked to 7 bits) that pair with it.
    // requiredKeystrokesVni adds 1 for each pair it matches, which is the cost every VNI pattern
    // has.
    std::array<std::bitset<128>, 256> pairAfter = {}; // [mark byte][vowel]

    // Sorts each VNI pattern by length: one character goes to single, two to pairAfter. No VNI
    // pattern is longer.
    VniCounter()
    {
        for (const KeystrokePattern& p : vniPatterns()) {
            if (p.text.size() == 1)
                single[p.text.at(0).unicode() & 0xFF] = std::uint8_t(p.cost);
            else if (p.text.size() == 2)
                pairAfter[p.text.at(1).unicode() & 0xFF].set(p.text.at(0).unicode() & 0x7F);
        }
    }
};

struct UnicodeCounter {
    std::array<std::uint8_t, 256> single = {};
    // Cost of each reference pattern, indexed by the number N of its "&#N;". Every number in the
    // table is below 8192, so the modulo leaves each index equal to its number.
    std::array<std::uint8_t, 8192> reference = {}; // cost by code point

    UnicodeCounter()
    {
        for (const KeystrokePattern& p : unicodePatterns()) {
            if (p.text.size() == 1) {
                // Every one-character pattern here is a Latin-1 letter, so its low byte indexes it
                // without collision.
                single[p.text.at(0).unicode() & 0xFF] = std::uint8_t(p.cost);
            } else {
                // mid(2, size - 3) cuts the digits out of "&#N;": for "&#259;" it takes the three
                // characters 259. An entry listed twice just stores the same cost again.
                const int value = p.text.mid(2, p.text.size() - 3).toInt();
                reference[std::size_t(value) % reference.size()] = std::uint8_t(p.cost);
            }
        }
    }
};

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

int requiredKeystrokesVni(const QString& vniSentence)
{
    // Built once, on the first call, from vniPatterns().
    static const VniCounter counter;
    // Starts from one keystroke per character; each pattern found adds its cost on top.
    int count = int(vniSentence.size());
    CharStack<256> stack;
    for (const QChar qc : vniSentence) {
        const char16_t c = qc.unicode();
        // Characters above U+00FF are never part of a pattern. They are pushed, so a vowel before
        // one cannot pair with a mark after it.
        if (c < 256) {
            // One-character patterns are checked first and never pushed, so they vanish just as a
            // removal would. For "a", ö, then the mark "á", the ö is counted and dropped, leaving
            // "a" on top, so the mark then pairs with it. The round-based removal finds the same
            // "aá" once ö is gone.
            if (const int cost = counter.single[c]) {
                count += cost;
                continue;
            }
            // A mark pairs only with the character directly below it on the stack, the nearest one
            // not yet removed; the < 128 test keeps the index inside the 128-bit set. Example: "a"
            // then the mark "á" starts at 2, pushes the "a", then pops it and adds 1, giving 3.
            if (!stack.isEmpty() && stack.last() < 128 && counter.pairAfter[c].test(stack.last())) {
                stack.removeLast();
                ++count;
                continue;
            }
        }
        stack.append(c);
    }
    return count;
}

int requiredKeystrokesUnicode(const QString& decoded, const QString& referenceForm)
{
    // Built once, on the first call, from unicodePatterns().
    static const UnicodeCounter counter;
    // The base is the length of the decoded text, not of the reference form, so the characters
    // spelling out a reference are not counted as keystrokes themselves.
    int count = int(decoded.size());
    CharStack<512> stack;
    for (const QChar qc : referenceForm) {
        const char16_t c = qc.unicode();
        // One-character patterns are counted and dropped without being pushed, as in the VNI
        // count.
        if (c < 256) {
            if (const int cost = counter.single[c]) {
                count += cost;
                continue;
            }
        }
        stack.append(c);
        // Only a ';' can end a reference, so the look-back below runs only then.
        if (c != u';')
            continue;
        // Does the stack end in "&#N;" with N one of the patterns?
        qsizetype k = stack.size() - 2;
        int value = 0;
        int scale = 1;
        // Walks back from the character before the ';' over at most five digits (scale 1 to
        // 10000). A longer run leaves a digit at k, which then fails the '#' test.
        while (k >= 0 && isAsciiDigit(stack[k]) && scale <= 10000) {
            value += (stack[k] - u'0') * scale;
            scale *= 10;
            --k;
        }
        const qsizetype digits = stack.size() - 2 - k;
        // Requires "&#" directly before at least one digit. A leading zero is refused because a
        // number written that way is not the exact text of any pattern, so a literal search would
        // not find it.
        if (digits == 0 || k < 1 || stack[k] != u'#' || stack[k - 1] != u'&' || stack[k + 1] == u'0')
            continue;
        // A number outside the table, or one with no cost stored, leaves the reference on the
        // stack as plain text.
        if (value < int(counter.reference.size())) {
            if (const int cost = counter.reference[std::size_t(value)]) {
                count += cost;
                // resize(k - 1) drops the whole "&#N;" from the stack, so the characters on either
                // side become neighbours, as after a removal. Example: for "&#7845;", k ends at
                // the '#', value is 7845 and the cost is 2.
                stack.resize(k - 1);
            }
        }
    }
    return count;
}

int typedKeystrokeCorrection(QChar last)
{
    // Switches on the full UTF-16 code unit, so only these exact Latin-1 characters match;
    // anything else, ASCII letters included, falls to 0.
    switch (last.unicode()) {
    // one-mark bytes: ø ï â û õ ù ê
    case 0xF8:
    case 0xEF:
    case 0xE2:
    case 0xFB:
    case 0xF5:
    case 0xF9:
    case 0xEA:
        return 2;
    // two-mark bytes: é è ú ü ë á à å ã ä
    case 0xE9:
    case 0xE8:
    case 0xFA:
    case 0xFC:
    case 0xEB:
    case 0xE1:
    case 0xE0:
    case 0xE5:
    case 0xE3:
    case 0xE4:
        return 3;
    // letters of their own byte: ö í ì æ ó ò î
    case 0xF6:
    case 0xED:
    case 0xEC:
    case 0xE6:
    case 0xF3:
    case 0xF2:
    case 0xEE:
        return 1;
    default:
        return 0;
    }
}

namespace {

// One named entity: its name without '&' and ';', and the single UTF-16 unit it stands for.
struct NamedEntity {
    QLatin1String name;
    char16_t ch;
};

const std::vector<NamedEntity>& namedEntities()
{
    // Built once on the first call: the fixed list first, then the Latin-1 names appended by
    // position.
    static const std::vector<NamedEntity> entities = [] {
        std::vector<NamedEntity> list = {
            {QLatin1String("amp"), u'&'},      {QLatin1String("lt"), u'<'},       {QLatin1String("gt"), u'>'},
            {QLatin1String("quot"), u'"'},     {QLatin1String("apos"), u'\''},    {QLatin1String("ndash"), 0x2013},
            {QLatin1String("mdash"), 0x2014},  {QLatin1String("lsquo"), 0x2018},  {QLatin1String("rsquo"), 0x2019},
            {QLatin1String("sbquo"), 0x201A},  {QLatin1String("ldquo"), 0x201C},  {QLatin1String("rdquo"), 0x201D},
            {QLatin1String("bdquo"), 0x201E},  {QLatin1String("dagger"), 0x2020}, {QLatin1String("Dagger"), 0x2021},
            {QLatin1String("bull"), 0x2022},   {QLatin1String("hellip"), 0x2026}, {QLatin1String("permil"), 0x2030},
            {QLatin1String("lsaquo"), 0x2039}, {QLatin1String("rsaquo"), 0x203A}, {QLatin1String("euro"), 0x20AC},
            {QLatin1String("trade"), 0x2122},  {QLatin1String("OElig"), 0x0152},  {QLatin1String("oelig"), 0x0153},
            {QLatin1String("Scaron"), 0x0160}, {QLatin1String("scaron"), 0x0161}, {QLatin1String("Yuml"), 0x0178},
            {QLatin1String("fnof"), 0x0192},   {QLatin1String("circ"), 0x02C6},   {QLatin1String("tilde"), 0x02DC},
        };
        // The Latin-1 entities, U+00A0 to U+00FF in order.
        static const char latin1Names[] =
            "nbsp iexcl cent pound curren yen brvbar sect uml copy ordf laquo "
            "not shy reg macr deg plusmn sup2 sup3 acute micro para middot "
            "cedil sup1 ordm raquo frac14 frac12 frac34 iquest Agrave Aacute Acirc Atilde "
            "Auml Aring AElig Ccedil Egrave Eacute Ecirc Euml Igrave Iacute Icirc Iuml "
            "ETH Ntilde Ograve Oacute Ocirc Otilde Ouml times Oslash Ugrave Uacute Ucirc "
            "Uuml Yacute THORN szlig agrave aacute acirc atilde auml aring aelig ccedil "
            "egrave eacute ecirc euml igrave iacute icirc iuml eth ntilde ograve oacute "
            "ocirc otilde ouml divide oslash ugrave uacute ucirc uuml yacute thorn yuml";
        // The views taken from latin1Names stay valid after this lambda returns because the array
        // is static.
        const QLatin1String all(latin1Names);
        char16_t ch = 0xA0;
        qsizetype from = 0;
        while (from < all.size()) {
            qsizetype to = all.indexOf(QLatin1Char(' '), from);
            if (to < 0)
                to = all.size();
            // Each name gets the next code unit in turn: "nbsp" is U+00A0, "iexcl" U+00A1 and so
            // on. A missing or extra name would shift every later one.
            list.push_back({all.mid(from, to - from), ch++});
            from = to + 1;
        }
        return list;
    }();
    return entities;
}

// The white space that decodeReferenceText folds; the no-break space U+00A0 is not among it.
bool isFoldedSpace(char32_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Value of one hexadecimal digit in either case, or -1 for any other character.
int hexValue(char16_t c)
{
    if (isAsciiDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// A character reference at text[i] == '&': its character and its length, or
// a length of 0 when there is none.
std::pair<char32_t, qsizetype> parseReference(QStringView text, qsizetype i)
{
    const qsizetype n = text.size();
    qsizetype j = i + 1;
    // Numeric form: "&#" then decimal digits, or "&#x" or "&#X" then hexadecimal ones.
    if (j < n && text[j] == u'#') {
        ++j;
        const bool hex = j < n && (text[j] == u'x' || text[j] == u'X');
        if (hex)
            ++j;
        const qsizetype digitsFrom = j;
        char32_t value = 0;
        for (; j < n; ++j) {
            const int d =
                hex ? hexValue(text[j].unicode()) : (isAsciiDigit(text[j].unicode()) ? text[j].unicode() - u'0' : -1);
            if (d < 0)
                break;
            // Once the value passes U+10FFFF it stops growing, which rules out overflow. Later
            // digits are still consumed, and the result becomes U+FFFD below.
            if (value <= 0x10FFFF)
                value = value * (hex ? 16 : 10) + char32_t(d);
        }
        // No digits at all, as in "&#;" or "&#x", is not a reference, so the '&' stays as written.
        if (j == digitsFrom)
            return {0, 0};
        // The ';' is optional here: "&#65" at the end of the text still reads as 'A', with a
        // length of 4.
        if (j < n && text[j] == u';')
            ++j;
        // What a browser makes of code points that are not characters.
        if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            value = 0xFFFD;
        else if (value >= 0x80 && value < 0xA0)
            value = cp1252Char(static_cast<unsigned char>(value));
        return {value, j - i};
    }
    // Named form: letters and digits, then a required ';'.
    while (j < n && (isAsciiLetter(text[j].unicode()) || isAsciiDigit(text[j].unicode())))
        ++j;
    if (j == i + 1 || j >= n || text[j] != u';')
        return {0, 0};
    const QStringView name = text.mid(i + 1, j - i - 1);
    // Linear, case-sensitive search: "&AMP;" matches nothing and stays as written, while "&amp;"
    // gives '&' with a length of 5.
    for (const NamedEntity& e : namedEntities()) {
        if (name == e.name)
            return {e.ch, j + 1 - i};
    }
    return {0, 0};
}

bool isBreakingTag(QStringView name)
{
    static const char* const tags[] = {
        "br", "p",  "div", "li", "ul", "ol", "tr",         "td",  "th", "table", "h1",
        "h2", "h3", "h4",  "h5", "h6", "hr", "blockquote", "pre", "dl", "dt",    "dd",
    };
    for (const char* t : tags) {
        // Case-insensitive, so <BR> and <br> both separate words.
        if (name.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Skips the tag, comment or declaration that starts at text[i] == '<'; returns
// the position after it and tells whether it separates words.
qsizetype skipTag(QStringView text, qsizetype i, bool* separates)
{
    const qsizetype n = text.size();
    *separates = false;
    // A comment runs to the next "-->"; an unterminated one swallows the rest of the text.
    if (text.mid(i, 4) == QLatin1String("<!--")) {
        const qsizetype end = text.indexOf(QLatin1String("-->"), i + 4);
        return end < 0 ? n : end + 3;
    }
    qsizetype j = i + 1;
    const bool closing = j < n && text[j] == u'/';
    if (closing)
        ++j;
    // A declaration or processing instruction such as "<!DOCTYPE" or "<?xml" has an empty name
    // here and is skipped up to its '>'.
    const qsizetype nameFrom = j;
    while (j < n && (isAsciiLetter(text[j].unicode()) || isAsciiDigit(text[j].unicode())))
        ++j;
    const QStringView name = text.mid(nameFrom, j - nameFrom);
    // Up to the closing '>', with '>' allowed inside quoted attribute values.
    bool afterEquals = false;
    while (j < n && text[j] != u'>') {
        const char16_t c = text[j].unicode();
        // A quote counts only after '='. Spaces between the '=' and the quote keep afterEquals
        // set, so title = "a>b" is skipped whole.
        if (afterEquals && (c == u'"' || c == u'\'')) {
            const qsizetype close = text.indexOf(QChar(c), j + 1);
            // An unclosed quoted value swallows the rest of the text, as does a tag with no '>'
            // below.
            if (close < 0)
                return n;
            j = close + 1;
            afterEquals = false;
            continue;
        }
        if (c == u'=')
            afterEquals = true;
        else if (!isFoldedSpace(c))
            afterEquals = false;
        ++j;
    }
    if (j >= n)
        return n;
    // Past the '>'. Only a tag closed this way gets its separates flag set, so a cut-off tag never
    // separates words.
    ++j;
    *separates = isBreakingTag(name);
    if (!closing && !name.isEmpty()
        && (name.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0)) {
        // Their content is never shown.
        const QString end = QLatin1String("</") + name.toString();
        // The search for "</script" or "</style" ignores case. The closing tag is then skipped
        // like any other tag, and its separates flag is discarded.
        const qsizetype at = text.indexOf(end, j, Qt::CaseInsensitive);
        if (at < 0)
            return n;
        bool dummy = false;
        return skipTag(text, at, &dummy);
    }
    return j;
}

} // namespace

QString decodeReferenceText(const QString& referenceForm)
{
    const QStringView text(referenceForm);
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    // pendingSpace records a folded run of white space. It is written only before the next visible
    // character, which trims white space at both ends and folds each run to one space.
    bool pendingSpace = false;
    auto put = [&](char32_t c) {
        if (isFoldedSpace(c)) {
            // Set only once something has been written, so white space at the start is dropped.
            pendingSpace = !out.isEmpty();
            return;
        }
        if (pendingSpace) {
            out.append(QLatin1Char(' '));
            pendingSpace = false;
        }
        // Converted after the pending-space check, so a no-break space is written as a space even
        // next to folded white space: "a&nbsp; b" gives "a", two spaces, then "b".
        if (c == 0xA0)
            c = u' ';
        // References above U+FFFF become a surrogate pair. The text's own surrogates arrive one
        // unit at a time and are copied unchanged.
        if (c > 0xFFFF) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            out.append(QChar(char16_t(c)));
        }
    };
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u'&') {
            // When parseReference finds no reference, the '&' falls through to put as a literal
            // character.
            const auto [ch, length] = parseReference(text, i);
            if (length > 0) {
                put(ch);
                i += length;
                continue;
            }
        } else if (c == u'<' && i + 1 < n) {
            const char16_t next = text[i + 1].unicode();
            // A '<' not followed by a letter, '/', '!' or '?', or standing last, is ordinary text,
            // so "a < b" keeps its '<'.
            if (isAsciiLetter(next) || next == u'/' || next == u'!' || next == u'?') {
                bool separates = false;
                i = skipTag(text, i, &separates);
                // Example: "a<br>b" gives "a b", while "a<b>c</b>" gives "ac".
                if (separates)
                    put(u' ');
                continue;
            }
        }
        put(c);
        ++i;
    }
    return out;
}

QString encodeReferenceText(const QString& unicode)
{
    // Every character below U+0300 is its own composed form.
    QString text = unicode;
    for (const QChar c : unicode) {
        if (c.unicode() >= 0x0300) {
            // Only text holding a code unit of U+0300 or above is normalized; any other text is
            // used as it stands.
            text = unicode.normalized(QString::NormalizationForm_C);
            break;
        }
    }
    QString out;
    // Leaves room for some references beyond the text's own length; the string still grows if more
    // are needed.
    out.reserve(text.size() + text.size() / 2);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80 && c < 0xA0) {
            // C1 controls: invisible, and a reference to one reads back as
            // the Windows-1252 character of its number.
            continue;
        }
        // Checked before cp1252Byte, since both characters have a Windows-1252 byte and would
        // otherwise be copied unescaped, then read back as a reference or tag.
        if (c == u'&') {
            out.append(QLatin1String("&amp;"));
        } else if (c == u'<') {
            out.append(QLatin1String("&lt;"));
        } else if (cp1252Byte(c) >= 0) {
            // Any other character with a Windows-1252 byte is written as itself.
            out.append(QChar(c));
        } else {
            char32_t code = c;
            // A valid pair is written as one reference to its code point: U+1F600 gives
            // "&#128512;".
            if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate())
                code = QChar::surrogateToUcs4(c, text.at(++i).unicode());
            else if (QChar::isSurrogate(c))
                code = QChar::ReplacementCharacter;
            // A lone surrogate reaches here as U+FFFD and is written as "&#65533;".
            out.append(QLatin1String("&#"));
            out.append(QString::number(code));
            out.append(QLatin1Char(';'));
        }
    }
    return out;
}

const std::vector<MarkKey>& markKeys()
{
    // Built once on the first call; the VNI keys run 1 to 9 down the rows.
    static const std::vector<MarkKey> keys = {
        {QStringLiteral("sắc"), QStringLiteral("1"), QStringLiteral("s")},
        {QStringLiteral("huyền"), QStringLiteral("2"), QStringLiteral("f")},
        {QStringLiteral("hỏi"), QStringLiteral("3"), QStringLiteral("r")},
        {QStringLiteral("ngã"), QStringLiteral("4"), QStringLiteral("x")},
        {QStringLiteral("nặng"), QStringLiteral("5"), QStringLiteral("j")},
        {QStringLiteral("mũ"), QStringLiteral("6"), QStringLiteral("ee, aa, oo")},
        {QStringLiteral("móc"), QStringLiteral("7"), QStringLiteral("w, ow hay [ ]")},
        {QStringLiteral("trăng"), QStringLiteral("8"), QStringLiteral("aw")},
        {QStringLiteral("đ"), QStringLiteral("9"), QStringLiteral("dd")},
    };
    return keys;
}

} // namespace kt
