// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Single words from a spelling dictionary in the form Debian's hunspell
// packages install (/usr/share/hunspell/vi_VN.dic): an optional first line
// with the word count, then one word a line, perhaps followed by "/" and its
// affix flags, and by a tab or blank and morphological fields.
namespace kt::drills {

// Where Debian's Vietnamese dictionary is (it may be missing).
QString systemDictionaryPath();

// A dictionary file is a few hundred kilobytes; anything larger is refused.
inline constexpr qint64 kMaxDictionaryBytes = 8 * 1024 * 1024;
inline constexpr int kMaxDictionaryWord = 12;

// The plain lower-case Vietnamese words of the file's bytes, each once, in
// file order (NFC): words of letters a-z and the Vietnamese letters only, at
// most kMaxDictionaryWord long. Lines that are not valid UTF-8, names and
// abbreviations (capitals), and anything else are left out.
QStringList dictionaryWords(const QByteArray& bytes);

// The words of the file at `path`; none when it is missing, unreadable or
// too large.
QStringList readDictionary(const QString& path);

// Whether `c` is a lower-case letter of written Vietnamese (a-z with or
// without marks, đ).
bool isVietnameseLetter(QChar c);

} // namespace kt::drills
