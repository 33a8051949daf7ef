// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/proverbbank.h"

#include "core/tsvtable.h"
#include "core/vnicodec.h"

#include <QFile>
#include <QtGlobal>

namespace kt::game {

namespace {

// Built once, on the first call, and kept for the program's life. An unreadable resource or a
// parse fault is logged with qCritical and leaves the bank empty, so bankSize() is then 0 and
// bankEntry() returns empty for every position.
const QStringList& bank()
{
    static const QStringList entries = [] {
        const QString resource = QStringLiteral(":/scripts/proverbs.tsv");
        QFile file(resource);
        BankFile b;
        if (file.open(QIODevice::ReadOnly))
            b = parseBank(resource, file.readAll());
        else
            b.error = resource + QStringLiteral(": cannot be read");
        if (!b.error.isEmpty())
            qCritical("%s", qPrintable(b.error));
        return b.entries;
    }();
    return entries;
}

} // namespace

BankFile parseBank(const QString& fileName, const QByteArray& utf8)
{
    const TsvTable table = TsvTable::parse(fileName, utf8, {QStringLiteral("proverb")});
    BankFile out;
    if (!table.ok()) {
        out.error = table.error();
        return out;
    }
    for (const TsvTable::Row& row : table.rows()) {
        const QString proverb = table.value(row, u"proverb");
        // One bad row discards every entry read so far, so the bank is either whole or empty. A
        // doubled space, as in "Ăn  quả", stops it here.
        if (proverb.isEmpty() || proverb.startsWith(QLatin1Char(' ')) || proverb.endsWith(QLatin1Char(' '))
            || proverb.contains(QLatin1String("  "))) {
            out.entries.clear();
            out.error = table.errorAt(row.line, QStringLiteral("words are separated by single spaces, "
                                                               "with no blank at either end"));
            return out;
        }
        // The trailing space matches clickAnswer(), since each tile click adds its token and one
        // space.
        out.entries.append(unicodeToVni(proverb) + QLatin1Char(' '));
    }
    return out;
}

int bankSize()
{
    return int(bank().size());
}

QString bankEntry(int pos)
{
    // Checked before at() so an out-of-range position returns empty instead of being indexed.
    if (pos < 0 || pos >= bankSize())
        return {};
    return bank().at(pos);
}

QStringList proverbBank()
{
    return bank();
}

} // namespace kt::game
