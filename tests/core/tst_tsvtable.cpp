// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of the tab-separated tables under data/.
#include "core/tsvtable.h"

#include <QTemporaryDir>
#include <QTest>

using kt::TsvTable;

class TestTsvTable : public QObject {
    Q_OBJECT
private slots:
    void readsCellsAsTheyStand();
    void malformed_data();
    void malformed();
    void unreadableFile();
};

// Comments, blank lines, a BOM and CR LF endings are left out; blanks inside
// and at the ends of cells stay; {newline} becomes CR LF; columns are found by
// name whatever their order.
void TestTsvTable::readsCellsAsTheyStand()
{
    const QByteArray file = "\xEF\xBB\xBF# a comment\r\n"
                            "\n"
                            "b\ta\textra\r\n"
                            " x \tđầu\t\n"
                            "# another\n"
                            "\t line{newline}two \tz";
    const TsvTable t = TsvTable::parse(QStringLiteral("t.tsv"), file, {QStringLiteral("a"), QStringLiteral("b")});
    QVERIFY2(t.ok(), qPrintable(t.error()));
    QCOMPARE(t.rows().size(), 2);
    QCOMPARE(t.rows()[0].line, 4);
    QCOMPARE(t.value(t.rows()[0], u"b"), QStringLiteral(" x "));
    QCOMPARE(t.value(t.rows()[0], u"a"), QString::fromUtf8("đầu"));
    QCOMPARE(t.value(t.rows()[0], u"extra"), QString());
    QCOMPARE(t.rows()[1].line, 6);
    QCOMPARE(t.value(t.rows()[1], u"b"), QString());
    QCOMPARE(t.value(t.rows()[1], u"a"), QStringLiteral(" line\r\ntwo "));
    QVERIFY(t.value(t.rows()[1], u"nosuch").isNull());
}

void TestTsvTable::malformed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // the message after "<file>:"

    QTest::newRow("too few cells") << QByteArray("a\tb\n1\t2\n3\n") << "3: 1 cells where the header names 2 columns";
    QTest::newRow("too many cells") << QByteArray("# c\na\tb\n\n1\t2\t3\n")
                                    << "4: 3 cells where the header names 2 columns";
    QTest::newRow("trailing tabs trimmed away")
        << QByteArray("a\tb\tc\nx\t\t\ny\n") << "3: 1 cells where the header names 3 columns";
    QTest::newRow("missing column") << QByteArray("# c\n\na\tc\n") << "3: no column \"b\"";
    QTest::newRow("repeated column") << QByteArray("a\tb\ta\n") << "1: column names must be distinct and not blank";
    QTest::newRow("no header") << QByteArray("# only a comment\n\n") << "2: no header line naming the columns";
    QTest::newRow("empty file") << QByteArray() << "1: no header line naming the columns";
    QTest::newRow("not UTF-8") << QByteArray("a\tb\n1\t2\n\xC3\x28\t2\n") << "3: not UTF-8 text";
    QTest::newRow("lone CR") << QByteArray("a\tb\n1\r2\t3\n") << "2: a carriage return inside the line";
}

// Every fault names the file and the line it is on, and leaves no rows.
void TestTsvTable::malformed()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const TsvTable t =
        TsvTable::parse(QStringLiteral("scripts/x.tsv"), file, {QStringLiteral("a"), QStringLiteral("b")});
    QVERIFY(!t.ok());
    QCOMPARE(t.error(), QStringLiteral("scripts/x.tsv:") + error);
    QVERIFY(t.rows().isEmpty());
}

void TestTsvTable::unreadableFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.tsv"));
    const TsvTable t = TsvTable::read(path, {QStringLiteral("a")});
    QVERIFY(!t.ok());
    QVERIFY2(t.error().startsWith(path + QLatin1Char(':')), qPrintable(t.error()));
}

QTEST_GUILESS_MAIN(TestTsvTable)
#include "tst_tsvtable.moc"
