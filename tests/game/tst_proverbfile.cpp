// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The proverb bank file: written in Unicode, held as VNI text ending in one
// space; a faulty row is reported with its file and line.
#include "game/proverbbank.h"

#include <QFile>
#include <QTest>

using namespace kt::game;

// Exercises parseBank on the built-in bank and on small hand-written files, both well-formed and
// faulty.
class TestProverbFile : public QObject {
    Q_OBJECT
private slots:
    void builtInBank();
    void readsUnicodeAsVni();
    void malformed_data();
    void malformed();
};

// The bank built into the resources parses without error and matches proverbBank(): 261 entries at
// indexes 0 to 260, and index 261 gives an empty string rather than failing.
void TestProverbFile::builtInBank()
{
    QFile f(QStringLiteral(":/scripts/proverbs.tsv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const BankFile b = parseBank(f.fileName(), f.readAll());
    QVERIFY2(b.error.isEmpty(), qPrintable(b.error));
    QCOMPARE(b.entries, proverbBank());
    QCOMPARE(bankSize(), 261);
    QCOMPARE(bankEntry(0), QStringLiteral("aùo raùch phaûi giöõ laáy leà "));
    QCOMPARE(bankEntry(260), QStringLiteral("baùnh ít ñi, baùnh qui laïi. "));
    QVERIFY(bankEntry(261).isEmpty());
}

void TestProverbFile::readsUnicodeAsVni()
{
    // The "proverb" header names the column and the "#" row is skipped; the Unicode row comes back
    // as VNI text with a single space added, and its space before the comma kept.
    const BankFile b = parseBank(QStringLiteral("p.tsv"), QByteArray("# c\nproverb\nĐược làm vua , thua làm giặc\n"));
    QVERIFY2(b.error.isEmpty(), qPrintable(b.error));
    QCOMPARE(b.entries, QStringList{QStringLiteral("Ñöôïc laøm vua , thua laøm giaëc ")});
}

void TestProverbFile::malformed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const QString spaces = QStringLiteral(": words are separated by single spaces, with no blank at either end");
    QTest::newRow("no column") << QByteArray("saying\nabc\n") << "1: no column \"proverb\"";
    QTest::newRow("trailing blank") << QByteArray("proverb\nmột hai\nba bốn \n") << "3" + spaces;
    QTest::newRow("leading blank") << QByteArray("proverb\n ba bốn\n") << "2" + spaces;
    QTest::newRow("double blank") << QByteArray("proverb\n\n# c\nba  bốn\n") << "4" + spaces;
    QTest::newRow("two cells") << QByteArray("proverb\nba\tbốn\n") << "2: 2 cells where the header names 1 columns";
}

void TestProverbFile::malformed()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const BankFile b = parseBank(QStringLiteral("data/scripts/proverbs.tsv"), file);
    QCOMPARE(b.error, QStringLiteral("data/scripts/proverbs.tsv:") + error);
    // A faulty file yields no entries at all, not the rows read before the fault.
    QVERIFY(b.entries.isEmpty());
}

QTEST_GUILESS_MAIN(TestProverbFile)
#include "tst_proverbfile.moc"
