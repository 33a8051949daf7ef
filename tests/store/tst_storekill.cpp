// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A program killed (SIGKILL) while it writes progress never leaves a damaged
// file nor half a sentence behind.
#include "store/records.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <thread>

using namespace kt::store;

class TestStoreKill : public QObject {
    Q_OBJECT

private slots:
    void killedWritersLeaveWholeRows();
};

void TestStoreKill::killedWritersLeaveWholeRows()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    QRandomGenerator random(20261213);
    qint64 lastCount = 0;
    bool sawWal = false;
    const int rounds = 8;
    for (int round = 0; round < rounds; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(KT_STORE_WRITER), {path});
        QVERIFY(writer.waitForStarted(10000));
        // Any moment: while opening, migrating, in the middle of a sentence.
        const int ms = round == 0 ? 5 : int(random.bounded(20, 700));
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        writer.kill(); // SIGKILL
        QVERIFY(writer.waitForFinished(10000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const QString name = QStringLiteral("check%1").arg(round);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
            QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next());
            // Once a writer has got as far as write-ahead logging, the file
            // stays in it (on a busy machine the first writers may be killed
            // before they get there).
            const QString mode = q.value(0).toString();
            QVERIFY2(mode == QLatin1String("wal") || !sawWal, qPrintable(mode));
            sawWal = sawWal || mode == QLatin1String("wal");
            if (!db.tables().contains(QStringLiteral("sentence"))) {
                // Killed before the schema was made: nothing half made either.
                QVERIFY(!db.tables().contains(QStringLiteral("exercise_total")));
                db.close();
                QSqlDatabase::removeDatabase(name);
                continue;
            }
            // Every sentence whole: its key stream decodes to as many keys as
            // it says and as the writer required.
            QVERIFY(q.exec(QStringLiteral("SELECT keys, key_count, required, result FROM sentence")));
            qint64 count = 0;
            while (q.next()) {
                KeyStreamData keys;
                QVERIFY2(decodeKeys(q.value(0).toString(), &keys), qPrintable(q.value(3).toString()));
                QCOMPARE(qint64(keys.size()), q.value(1).toLongLong());
                QCOMPARE(int(keys.size()), q.value(2).toInt());
                ++count;
            }
            // The running totals were written with their sentences.
            QVERIFY(q.exec(QStringLiteral("SELECT COALESCE(SUM(count), 0) FROM exercise_total")) && q.next());
            QCOMPARE(q.value(0).toLongLong(), count);
            QVERIFY(count >= lastCount);
            lastCount = count;
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    QVERIFY2(lastCount > 0, "the writer never got a sentence written");
    qInfo("%lld sentences written over %d killed runs", lastCount, rounds);
}

QTEST_GUILESS_MAIN(TestStoreKill)
#include "tst_storekill.moc"
