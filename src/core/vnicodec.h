// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kt {

// The VNI Windows encoding of Vietnamese, converted to and from Unicode.
//
// VNI text is 8-bit text held one byte per character, each byte as its
// Windows-1252 character (byte 0xF9 is held as 'ù'). A marked vowel is its
// base letter followed by one mark byte; nine letters have bytes of their
// own (ư ơ đ í ì ỉ ĩ ị ỵ); capitals use the capital forms of the same bytes
// ("AÙ" is Á, "Ñ" is Đ). There are no VNI fonts on Linux, so VNI text is shown
// by converting it to Unicode; counts and comparisons stay on the VNI text.

// VNI text to precomposed Unicode (NFC), for display. The case of a letter
// decides the case of the result, whatever the case of its mark byte. A mark
// byte that follows no letter it can mark becomes the matching combining mark
// (U+0300 U+0301 U+0302 U+0303 U+0306 U+0309 U+0323) after what precedes it,
// composed with it where Unicode has a composed character: "o" and the byte
// of the breve with the dot below give "ọ" and a combining breve, "u" and the
// circumflex byte give "û".
QString vniToUnicode(const QString& vni);

// Unicode Vietnamese, precomposed or decomposed (combining marks in any
// order), to VNI text. A character with a canonical decomposition into a base
// and marks that VNI has is written as that base and its mark bytes; a
// stray combining mark is written as its mark byte. Everything else that VNI
// cannot hold passes unchanged. Texts that Unicode counts as the same
// (canonically equivalent) give the same bytes, so the display form of VNI
// text made here gives back those bytes.
QString unicodeToVni(const QString& unicode);

} // namespace kt
