// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace kt::input {

// The character set a typing box holds.
//   Unicode:    precomposed Unicode letters.
//   VniWindows: the 8-bit VNI Windows encoding, each byte as its
//               Windows-1252 character ("baù" for bá).
enum class Charset { Unicode, VniWindows };

// One change of a box's text at the caret: erase characters before the caret,
// then insert text there. Each edit is one text change of the box (one
// textChanged), which the practice window counts as one keystroke.
struct Edit {
    int erase = 0;
    QString insert;
    friend bool operator==(const Edit&, const Edit&) = default;
};

// The edits that turn `oldWord` into `newWord` (both precomposed Unicode; the
// word ends at the caret), done as a keyboard driver does them:
//  - Unicode: the changed letters are replaced in a single edit, so every key
//    gives exactly one new text ("b", "ba", "bạ");
//  - VNI Windows: the driver backs over the changed letters one character at
//    a time and types their new VNI characters one at a time (the keys b a 1
//    give "b", "ba", "b", "ba", "baù").
// Letters before the first changed one are left alone.
std::vector<Edit> planEdits(const QString& oldWord, const QString& newWord, Charset charset);

// The text a box holds after `edits` are applied at the end of `text`.
QString applyEdits(QString text, const std::vector<Edit>& edits);

// Where the word before position `caret` of `text` starts: the run of letters
// and digits ending there (in VNI text the mark bytes are letters too). A
// digit that did not mark anything stays part of the word, so a word such
// as "quu7o" is left alone as a driver leaves it.
qsizetype wordStart(const QString& text, qsizetype caret);

} // namespace kt::input
