// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The proverb bank: 261 Vietnamese proverbs and folk-verse lines in their
// fixed fill order, written in Unicode in data/scripts/proverbs.tsv and built
// into the program.
//
// Every entry is VNI text held one byte per character, each byte as its
// Windows-1252 character (see core/vnicodec.h): "aùo" is the word áo. An
// entry's tokens are separated by single spaces and the entry ends with one
// space; a punctuation mark that is a tile of its own stands between spaces.
namespace kt::game {

// Number of entries in the full bank (261).
int bankSize();

// The entry at 0-based position `pos` of the fill order; empty when `pos` is
// outside 0 .. bankSize() - 1.
QString bankEntry(int pos);

// All entries in fill order.
QStringList proverbBank();

// A bank file read: its entries as the program holds them (VNI text ending
// in one space), or the first fault as "<file>:<line>: <what>".
struct BankFile {
    QStringList entries;
    QString error;
};

// Reads a bank file: one column, proverb, in Unicode; words separated by
// single spaces, no blank at either end.
BankFile parseBank(const QString& fileName, const QByteArray& utf8);

} // namespace kt::game
