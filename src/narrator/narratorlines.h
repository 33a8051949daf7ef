// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kt {

// What a narrator request names: a whole line, or a key (a caption such as
// "b" or "5", or a key name such as "SHIFT" or "F12").
enum class LineKind { Line, Key };

// The narrator's lines in another language, keyed by the exact text the
// program asks the narrator to say (speech tags, blanks and line breaks
// included), read from a table of tab-separated rows:
//
//   english <TAB> vietnamese <TAB> kind [<TAB> note]
//
// The first row names the columns (english and vietnamese are needed, kind
// and note may be left out; the order is free). Empty rows and rows that
// begin with "#" are skipped. A field between double quotes keeps its blanks
// at both ends (and a "#" at its start); "¶" stands for a line break
// (CR LF). Kinds:
//  - line: a whole line;
//  - key: a key's name; its english text may hold one placeholder, {n} for
//    a number or {L} for a capital letter, that its vietnamese text repeats:
//    "F{n}" <TAB> "F {n}" names F12 "F mười hai";
//  - number: the words numbers are built from: "0" to "9", "10", and
//    "tens" (the tens after twenty: mươi), "unit1" (one after twenty: mốt),
//    "unit5" (five after ten: lăm).
class NarratorLines {
public:
    struct Problem {
        QString file;
        int line = 0;
        QString message;
        QString toString() const; // "file:line: message"
    };

    // Reads a table; rows that are malformed are left out and listed in
    // problems(). `name` is what problems call the file.
    static NarratorLines parse(const QString& text, const QString& name);
    static NarratorLines load(const QString& path);

    // The Vietnamese table built into the program, read once; its problems
    // go to the warning log.
    static const NarratorLines& vietnamese();

    // The rendition of `english`, or nothing when the table has none. A key
    // request looks among the keys first and the lines second, a line
    // request the other way round; then the key patterns are tried. A text
    // with nothing to say (empty or blanks) is its own rendition.
    std::optional<QString> render(const QString& english, LineKind kind) const;

    // A number (decimal digits) in words; nothing for other texts or when a
    // word is missing from the table.
    std::optional<QString> number(const QString& digits) const;

    // The english texts of the rows of one kind ("line", "key", "number"),
    // in table order.
    QStringList english(const QString& kind) const;

    const QList<Problem>& problems() const { return m_problems; }
    bool isEmpty() const { return m_rows.isEmpty(); }

private:
    struct Row {
        QString kind;
        QString english;
        QString vietnamese;
    };
    static QString rowProblem(const Row& r);
    std::optional<QString> exact(const QString& kind, const QString& english) const;
    std::optional<QString> pattern(const QString& english) const;

    QList<Row> m_rows;
    QHash<QString, qsizetype> m_index; // kind + '\n' + english -> row
    QList<Problem> m_problems;
};

} // namespace kt
