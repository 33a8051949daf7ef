// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of the tab-separated tables under data/ (scripts, the proverb
// bank): any bytes a person's editor may leave in such a file.
//   - a fault is reported as "<file>:<line>: <what>" with a line of the input,
//     and then the table has no rows;
//   - every row has one cell per column, its line inside the input, lines
//     going up; value() gives each cell by its column's name;
//   - a table it accepts, written out again (header, rows, line breaks in
//     cells as "{newline}"), reads back to the same columns and rows;
//   - asking for every column it has gives the same table; asking for one
//     it has not is a fault on the header line.
#include "core/tsvtable.h"
#include "fuzzcheck.h"

#include <QRegularExpression>

using kt::TsvTable;

namespace {

const QString FileName = QStringLiteral("fuzz.tsv");

QString rowText(const TsvTable::Row& row)
{
    return QString::number(row.line) + QLatin1Char(':') + row.cells.join(QLatin1Char('|'));
}

// The cells of every row, each row's cells counted, so that no two tables
// give the same text.
QString rowsText(const TsvTable& t)
{
    QString out;
    for (const TsvTable::Row& row : t.rows()) {
        out += QString::number(row.cells.size());
        for (const QString& cell : row.cells)
            out += QLatin1Char('[') + QString::number(cell.size()) + QLatin1Char(']') + cell;
        out += QLatin1Char('\n');
    }
    return out;
}

// The file a person would write for the table: a BOM (so a first column
// whose name starts with U+FEFF keeps it), the header, one line per row.
QByteArray written(const TsvTable& t)
{
    QString text = t.columns().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const TsvTable::Row& row : t.rows()) {
        QStringList cells = row.cells;
        for (QString& cell : cells)
            cell.replace(QStringLiteral("\r\n"), QStringLiteral("{newline}"));
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// "fuzz.tsv:<n>: <what>" with n a line of the input; returns n.
int checkError(const TsvTable& t, int lines)
{
    static const QRegularExpression form(QStringLiteral("^fuzz\\.tsv:([0-9]+): .+$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(t.error());
    KT_FUZZ_EXPECT(m.hasMatch(), t.error(), QStringLiteral("fuzz.tsv:<line>: <what>"));
    const int line = m.captured(1).toInt();
    KT_FUZZ_EXPECT(line >= 1 && line <= lines, t.error(), QStringLiteral("a line from 1 to %1").arg(lines));
    KT_FUZZ_EXPECT(t.rows().isEmpty(), rowsText(t), QString());
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int lines = int(bytes.count('\n')) + 1;
    const TsvTable t = TsvTable::parse(FileName, bytes, {});
    if (!t.ok()) {
        checkError(t, lines);
        return 0;
    }

    const QStringList& columns = t.columns();
    KT_FUZZ_EXPECT(!columns.isEmpty(), QString(), QStringLiteral("a header"));
    int previous = 0;
    for (const TsvTable::Row& row : t.rows()) {
        KT_FUZZ_EXPECT(row.cells.size() == columns.size(), rowText(row), columns.join(QLatin1Char('|')));
        KT_FUZZ_EXPECT(row.line > previous && row.line <= lines, rowText(row),
                       QStringLiteral("a line after %1 and up to %2").arg(previous).arg(lines));
        previous = row.line;
        for (qsizetype i = 0; i < columns.size(); ++i)
            KT_FUZZ_EQUAL(t.value(row, columns.at(i)), row.cells.at(i));
    }

    const TsvTable again = TsvTable::parse(FileName, written(t), {});
    KT_FUZZ_EXPECT(again.ok(), again.error(), QString());
    KT_FUZZ_EQUAL(again.columns().join(QLatin1Char('|')), columns.join(QLatin1Char('|')));
    KT_FUZZ_EQUAL(rowsText(again), rowsText(t));

    const TsvTable asked = TsvTable::parse(FileName, bytes, columns);
    KT_FUZZ_EXPECT(asked.ok(), asked.error(), QString());
    KT_FUZZ_EQUAL(rowsText(asked), rowsText(t));

    // A column the file lacks: the fault is on the header line, the line
    // before the first row.
    const TsvTable missing = TsvTable::parse(FileName, bytes, QStringList(columns) << QStringLiteral("\t"));
    KT_FUZZ_EXPECT(!missing.ok(), QString(), QStringLiteral("a fault"));
    const int header = checkError(missing, lines);
    if (!t.rows().isEmpty())
        KT_FUZZ_EXPECT(header < t.rows().first().line, missing.error(), rowText(t.rows().first()));
    return 0;
}
