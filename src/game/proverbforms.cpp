// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/proverbforms.h"

namespace kt::game {

namespace {

// Trailing spaces removed, then the spaced period and comma closed up.
QString closedUp(const QString& entry)
{
    qsizetype end = entry.size();
    // Drops every trailing space, not only the last one: "đi về  " becomes "đi về".
    while (end > 0 && entry.at(end - 1) == u' ')
        --end;
    QString text = entry.left(end);
    // Joins each spaced period or comma to the word before it: "đi , về ." becomes "đi, về.".
    text.replace(QStringLiteral(" ."), QStringLiteral("."));
    text.replace(QStringLiteral(" ,"), QStringLiteral(","));
    return text;
}

} // namespace

std::array<QString, 6> tiles(const QString& entry)
{
    std::array<QString, 6> cut;
    QString rest = entry;
    QString last;
    for (QString& tile : cut) {
        // Once no space is left, `last` keeps the previous token: "a b c d e " gives a, b, c, d,
        // e, e. An entry with no space at all gives six empty tiles.
        const qsizetype space = rest.indexOf(u' ');
        if (space >= 0) {
            last = rest.left(space);
            rest.remove(0, space + 1);
        }
        tile = last;
    }
    return cut;
}

QString clickAnswer(const QString& entry)
{
    return entry;
}

QString typedAnswer(const QString& entry)
{
    QString text = closedUp(entry);
    // Runs after closedUp(), so "ai ?" becomes "ai? ", with a new trailing space; characterCount()
    // does not include this step.
    text.replace(QStringLiteral(" ?"), QStringLiteral("? "));
    return text;
}

int characterCount(const QString& entry)
{
    return static_cast<int>(closedUp(entry).size());
}

QString wrongAnswerEntry(const QString& answerBoxText, const QString& typedAnswer)
{
    return answerBoxText + QStringLiteral("?? * ") + typedAnswer;
}

} // namespace kt::game
