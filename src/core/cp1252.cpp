// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cp1252.h"

#include <array>

namespace kt {

namespace {

// Bytes 0x80-0x9F; every other byte is the Latin-1 character of its value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

} // namespace

// Only bytes 0x80-0x9F go through the table, at index byte - 0x80; every other byte is the
// character of its own value.
char16_t cp1252Char(unsigned char byte)
{
    return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : char16_t(byte);
}

// Characters of the same value return at once. Others are searched among the 32 table entries: a
// hit at index i gives byte 0x80 + i, and a miss (a lone surrogate half included) gives -1.
int cp1252Byte(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    for (int i = 0; i < int(kHighControls.size()); ++i) {
        if (kHighControls[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

QString decodeCp1252(const QByteArray& bytes)
{
    // There is one character per byte, so the loop overwrites the whole uninitialised buffer.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes)
        *out++ = QChar(cp1252Char(static_cast<unsigned char>(b)));
    return text;
}

QByteArray encodeCp1252(const QString& text, bool* ok)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    bool allMapped = true;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const char16_t ch = text.at(i).unicode();
        const int b = cp1252Byte(ch);
        if (b >= 0) {
            bytes.append(static_cast<char>(b));
            continue;
        }
        // Each unmapped code point still yields exactly one byte, so "a" followed by a surrogate
        // pair gives "a?" with *ok false.
        allMapped = false;
        bytes.append('?');
        // A surrogate pair is one character: one '?' for both halves.
        if (QChar::isHighSurrogate(ch) && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    // ok may be null when the caller only wants the bytes.
    if (ok)
        *ok = allMapped;
    return bytes;
}

} // namespace kt
