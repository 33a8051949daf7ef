// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every fuzzer of this folder shares: a check that reports the values
// involved and stops the run, and the ways the bytes of an input become text.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kt::fuzz {

// Escapes a text so that every character can be read in a report.
inline QByteArray shown(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            out += char(c.unicode());
        else
            out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0')).toLatin1();
    }
    return out;
}

[[noreturn]] inline void fail(const char* what, const char* file, int line, const QString& a, const QString& b)
{
    std::fprintf(stderr, "%s:%d: property does not hold: %s\n  got:      \"%s\"\n  expected: \"%s\"\n", file, line,
                 what, shown(a).constData(), shown(b).constData());
    std::abort();
}

// Bytes as the UTF-8 text a file or a keyboard could give (bad sequences
// become U+FFFD).
inline QString utf8Text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Every Vietnamese letter, lower then upper case.
inline const QString& vietnameseLetters()
{
    static const QString letters = [] {
        const QString lower = QStringLiteral("aáàảãạăắằẳẵặâấầẩẫậeéèẻẽẹêếềểễệiíìỉĩịoóòỏõọôốồổỗộ"
                                             "ơớờởỡợuúùủũụưứừửữựyýỳỷỹỵđ");
        return lower + lower.toUpper();
    }();
    return letters;
}

} // namespace kt::fuzz

// Checks `cond`; on failure prints `got` and `expected` (QStrings) and aborts.
#define KT_FUZZ_EXPECT(cond, got, expected)                                                                            \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            ::kt::fuzz::fail(#cond, __FILE__, __LINE__, (got), (expected));                                            \
    } while (false)

#define KT_FUZZ_EQUAL(got, expected)                                                                                   \
    do {                                                                                                               \
        const QString ktGot_ = (got);                                                                                  \
        const QString ktExpected_ = (expected);                                                                        \
        if (ktGot_ != ktExpected_)                                                                                     \
            ::kt::fuzz::fail(#got " == " #expected, __FILE__, __LINE__, ktGot_, ktExpected_);                          \
    } while (false)
