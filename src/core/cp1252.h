// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace kt {

// Windows-1252 ("Western European") text, decoded and encoded by an explicit
// table so that the result never depends on which codecs a Qt build carries.
//
// Every byte 0x00-0xFF decodes to one character. The five bytes the code page
// leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) decode to U+0081 U+008D U+008F
// U+0090 U+009D, so any byte sequence survives decode + encode unchanged.
QString decodeCp1252(const QByteArray& bytes);

// Characters outside Windows-1252 become '?' (one per code point, a surrogate
// pair counts as one) and set *ok to false; otherwise *ok is set to true.
QByteArray encodeCp1252(const QString& text, bool* ok = nullptr);

// The Windows-1252 character of one byte, and the byte of one character
// (-1 when the character is not in Windows-1252).
char16_t cp1252Char(unsigned char byte);
int cp1252Byte(char16_t ch);

} // namespace kt
