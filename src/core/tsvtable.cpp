// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tsvtable.h"

#include <QFile>
#include <QStringDecoder>

namespace kt {

namespace {

const QString NewlineMark = QStringLiteral("{newline}");

} // namespace

TsvTable TsvTable::parse(const QString& fileName, const QByteArray& utf8, const QStringList& columns)
{
    TsvTable t;
    t.m_fileName = fileName;
    // Every failure goes through here. The rows read so far are dropped and only this first fault
    // is kept, in the errorAt form, before parse returns.
    auto fail = [&t](int line, const QString& what) {
        t.m_rows.clear();
        t.m_error = t.errorAt(line, what);
        return t;
    };

    QByteArrayView rest(utf8);
    // A leading UTF-8 byte-order mark is skipped so it does not become part of the first column
    // name.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    bool haveHeader = false;
    int lineNo = 0;
    while (!rest.isEmpty()) {
        ++lineNo;
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView raw = end < 0 ? rest : rest.first(end);
        // A final line with no LF is still read. A trailing LF leaves rest empty, so it adds no
        // empty line.
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (raw.endsWith('\r'))
            raw.chop(1);
        // A fresh stateless decoder for each line, so a bad byte sequence is reported on the line
        // that holds it.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decode(raw);
        if (decode.hasError())
            return fail(lineNo, QStringLiteral("not UTF-8 text"));
        // A line holding only tabs is kept, as a row of empty cells. A '#' line is skipped even
        // before the header.
        if ((line.trimmed().isEmpty() && !line.contains(QLatin1Char('\t'))) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.contains(QLatin1Char('\r')))
            return fail(lineNo, QStringLiteral("a carriage return inside the line"));
        QStringList cells = line.split(QLatin1Char('\t'));
        if (!haveHeader) {
            haveHeader = true;
            for (const QString& name : cells) {
                // Each name is counted against the whole header, so two equal names fail as soon
                // as the first of them is reached.
                if (name.isEmpty() || cells.count(name) > 1)
                    return fail(lineNo, QStringLiteral("column names must be distinct and not blank"));
            }
            for (const QString& name : columns) {
                if (!cells.contains(name))
                    return fail(lineNo, QStringLiteral("no column \"%1\"").arg(name));
            }
            t.m_columns = cells;
            continue;
        }
        // Example: a header of 3 names and the row "a<TAB>b" gives "2 cells where the header names
        // 3 columns".
        if (cells.size() != t.m_columns.size()) {
            return fail(
                lineNo,
                QStringLiteral("%1 cells where the header names %2 columns").arg(cells.size()).arg(t.m_columns.size()));
        }
        for (QString& cell : cells)
            cell.replace(NewlineMark, QStringLiteral("\r\n"));
        t.m_rows.append({lineNo, cells});
    }
    if (!haveHeader)
        return fail(qMax(lineNo, 1), QStringLiteral("no header line naming the columns"));
    return t;
}

TsvTable TsvTable::read(const QString& path, const QStringList& columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TsvTable t;
        t.m_fileName = path;
        // A file that cannot be opened gets an error with no line number, and no columns.
        t.m_error = path + QStringLiteral(": cannot be read: ") + file.errorString();
        return t;
    }
    return parse(path, file.readAll(), columns);
}

QString TsvTable::value(const Row& row, QStringView column) const
{
    const qsizetype i = m_columns.indexOf(column);
    // The size check covers a Row taken from another table that has fewer cells.
    return i < 0 || i >= row.cells.size() ? QString() : row.cells.at(i);
}

QString TsvTable::errorAt(int line, const QString& what) const
{
    return m_fileName + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ") + what;
}

} // namespace kt
