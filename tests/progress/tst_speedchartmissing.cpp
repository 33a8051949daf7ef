// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A program whose chart module is missing (a broken installation): the
// progress window says so where the chart would be, and works otherwise.
#include "progress/progresstexts.h"
#include "progress/progresswindow.h"
#include "progress/speedchartmodule.h"
#include "store/progressstore.h"
#include "store/records.h"

#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace kt;

class TestSpeedChartMissing : public QObject {
    Q_OBJECT

private slots:
    void theWindowSaysWhyThereIsNoChart();
};

void TestSpeedChartMissing::theWindowSaysWhyThereIsNoChart()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // An empty folder first; the test program's own folders have no module.
    progress::setSpeedChartModuleFolder(folder.path());
    QVERIFY(!progress::speedChartModule());
    QVERIFY(progress::speedChartModulePath().isEmpty());
    QVERIFY2(progress::speedChartProblem().contains(QStringLiteral("keytrava-speedchart")),
             qPrintable(progress::speedChartProblem()));

    store::ProgressStore store(folder.filePath(QStringLiteral("progress.sqlite")));
    QVERIFY2(store.kept(), qPrintable(store.problem()));
    store::SentenceRecord r;
    r.file = QStringLiteral("VniHoc.txt");
    r.family = QStringLiteral("VNI");
    r.line = QStringLiteral("01 ");
    r.level = 0;
    r.method = QStringLiteral("VNI");
    r.charset = QStringLiteral("Unicode");
    r.sentence = QStringLiteral("Học hỏi");
    r.required = 11;
    r.typed = 11;
    r.elapsedMs = 6000;
    store.recordSentence(r);
    store.flush();

    progress::ProgressWindow window(&store);
    window.show();
    auto* missing = window.findChild<QLabel*>(QStringLiteral("lblChartMissing"));
    QVERIFY(missing);
    QCOMPARE(missing->text(), progress::texts::chartMissing(progress::speedChartProblem()));
    QVERIFY(!window.findChild<QWidget*>(QStringLiteral("chartSpeed")));
    // The rest of the window still reads the store.
    auto* exercises = window.findChild<QComboBox*>(QStringLiteral("cboExercise"));
    QVERIFY(exercises);
    QCOMPARE(exercises->count(), 1);
    window.showSpeed(0, 2);
    window.reload();
    QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("cboPeriod"))->currentIndex(), 2);
}

QTEST_MAIN(TestSpeedChartMissing)
#include "tst_speedchartmissing.moc"
