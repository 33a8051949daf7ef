// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kt {

// A table of text read from a tab-separated file in UTF-8, the form of the
// scripts and banks under data/ that people edit.
//
// The first line that is neither blank nor a comment names the columns; every
// further such line is one row with exactly one cell per column. A line that
// starts with '#' is a comment; lines of nothing but spaces are left out. Cells are taken as
// they stand, blanks included, except that "{newline}" stands for a line
// break (CR LF), which a cell cannot hold otherwise. A line may end in CR LF.
class TsvTable {
public:
    struct Row {
        int line = 0;      // 1-based line of the file
        QStringList cells; // one per column
    };

    // Reads `utf8`, the contents of the file named `fileName` (the name is
    // used in error messages only). `columns` are the columns the reader
    // needs; the file may have others, in any order.
    static TsvTable parse(const QString& fileName, const QByteArray& utf8, const QStringList& columns);
    // Reads the file or Qt resource at `path`.
    static TsvTable read(const QString& path, const QStringList& columns);

    // Empty when the file was read whole; otherwise "<file>:<line>: <what>"
    // of the first fault, and the table has no rows.
    const QString& error() const { return m_error; }
    bool ok() const { return m_error.isEmpty(); }

    const QString& fileName() const { return m_fileName; }
    // Every column of the header line, in file order.
    const QStringList& columns() const { return m_columns; }
    const QList<Row>& rows() const { return m_rows; }

    // The cell of `row` in the column named `column` (one of the columns
    // asked for); a null string for any other name.
    QString value(const Row& row, QStringView column) const;

    // "<file>:<line>: <what>", the form of every error about a line.
    QString errorAt(int line, const QString& what) const;

private:
    QString m_fileName;
    QStringList m_columns;
    QList<Row> m_rows;
    QString m_error;
};

} // namespace kt
