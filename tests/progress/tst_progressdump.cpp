// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window as a learner sees it, page by page and with a name
// typed and left in the learner box: every named widget's place, font,
// colours and text, compared with the dump kept beside this test. The chart
// module is left out, so that the speed page shows the same label on every
// machine.
#include "progress/progresswindow.h"
#include "progress/speedchartmodule.h"
#include "store/progressstore.h"
#include "store/records.h"
#include "widgetdump.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace kt;

class TestProgressDump : public QObject {
    Q_OBJECT
private slots:
    void pagesStepByStep();
};

void TestProgressDump::pagesStepByStep()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    progress::setSpeedChartModuleFolder(folder.path());
    store::ProgressStore store(folder.filePath(QStringLiteral("progress.sqlite")));
    QVERIFY2(store.kept(), qPrintable(store.problem()));
    store::SentenceRecord r;
    r.file = QStringLiteral("VniHoc.txt");
    r.family = QStringLiteral("VNI");
    r.line = QStringLiteral("01 ");
    r.method = QStringLiteral("VNI");
    r.charset = QStringLiteral("Unicode");
    r.sentence = QStringLiteral("Học hỏi");
    r.required = 11;
    r.typed = 13;
    r.elapsedMs = 6000;
    store.recordSentence(r);
    store.flush();

    progress::ProgressWindow window(&store);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!progress::speedChartProblem().isEmpty());
    // What differs between machines: the folders searched for the chart
    // module (known once the window has looked for it), and the account's
    // name, the first learner's.
    const QList<QPair<QString, QString>> replace = {
        {progress::speedChartProblem(), QStringLiteral("<why>")},
        {QStringLiteral("học viên %1.").arg(store.learner()), QStringLiteral("học viên <learner>.")}};
    QString dump;
    const auto take = [&](const QString& step) {
        dump += QStringLiteral("== %1\n").arg(step) + testsupport::dumpWidgets(&window, replace);
    };
    take(QStringLiteral("speed page"));
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabProgress"));
    QVERIFY(tabs);
    tabs->setCurrentIndex(1);
    take(QStringLiteral("history page"));
    tabs->setCurrentIndex(2);
    take(QStringLiteral("marks page"));
    auto* learner = window.findChild<QComboBox*>(QStringLiteral("cboLearner"));
    QVERIFY(learner);
    learner->lineEdit()->setText(QStringLiteral("Trần Văn Bình"));
    emit learner->lineEdit()->editingFinished();
    take(QStringLiteral("a name typed and left"));

    const QString difference =
        testsupport::compareWithKept(dump, QStringLiteral(KT_SOURCE_DIR "/tests/progress/dumps/progress.dump"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestProgressDump)
#include "tst_progressdump.moc"
