// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding the program's data: the order of the folders searched (next to
// the program, ../share/keytrava, the XDG data folders), what counts as
// holding the data, and the message that names every folder tried.
#include "ui/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPaths : public QObject {
    Q_OBJECT

private slots:
    void searchOrder()
    {
        const QStringList folders = kt::paths::candidateFolders(
            QStringLiteral("/opt/kt/bin"), {QStringLiteral("/home/a/.local/share"), QStringLiteral("/usr/share/"),
                                            QStringLiteral(""), QStringLiteral("/usr/share")});
        QCOMPARE(folders,
                 QStringList({QStringLiteral("/opt/kt/bin"), QStringLiteral("/opt/kt/share/keytrava"),
                              QStringLiteral("/home/a/.local/share/keytrava"), QStringLiteral("/usr/share/keytrava")}));
        // A build tree: the program's folder first.
        QCOMPARE(kt::paths::candidateFolders(QStringLiteral("/src/build"), {}).first(), QStringLiteral("/src/build"));
    }

    void holdsDataByItsHelpIndex()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Baitap VNI")));
        QVERIFY(!kt::paths::holdsData(dir.path()));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("help")));
        QFile index(dir.filePath(QStringLiteral("help/index.html")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.close();
        QVERIFY(kt::paths::holdsData(dir.path()));
    }

    // The test program has no data beside it nor in the (empty) XDG data
    // folders: the message names every folder tried; an override finds it.
    void missingDataNamesTheFolders()
    {
        QTemporaryDir empty;
        qputenv("XDG_DATA_HOME", empty.filePath(QStringLiteral("home")).toUtf8());
        qputenv("XDG_DATA_DIRS", empty.filePath(QStringLiteral("dirs")).toUtf8());
        QVERIFY(!kt::paths::dataFound());
        const QString message = kt::paths::missingDataMessage();
        QCOMPARE(kt::paths::searchedFolders().size(), 4);
        for (const QString& folder : kt::paths::searchedFolders())
            QVERIFY2(message.contains(QDir::toNativeSeparators(folder)), qPrintable(folder));
        QVERIFY(message.contains(QStringLiteral("help/index.html")));

        kt::paths::setProgramFolder(QStringLiteral(KT_DATA_DIR));
        QVERIFY(kt::paths::dataFound());
        QVERIFY(kt::paths::missingDataMessage().isEmpty());
        QCOMPARE(kt::paths::programFile(QStringLiteral("help/index.html")),
                 QStringLiteral(KT_DATA_DIR "/help/index.html"));
        kt::paths::setProgramFolder({});
    }
};

QTEST_MAIN(TestPaths)
#include "tst_paths.moc"
