// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chooser and the practice window as a learner sees them, step by step
// through a VNI and a Unicode exercise: every named widget's place, font,
// colours and text, compared with the dump kept beside this test. Each widget
// appears once under its chain of names.
#include "core/cp1252.h"
#include "core/randomdraw.h"
#include "input/input.h"
#include "practice/chooserwindow.h"
#include "practice/practice.h"
#include "practice/practiceaids.h"
#include "practice/practicetimed.h"
#include "practice/practiceuntimed.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "practicetestdata.h"
#include "ui/dialogs.h"
#include "ui/paths.h"
#include "ui/shell.h"
#include "widgetdump.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace kt;
using namespace kt::practice;
using namespace practicetest;

// Each step's dump of every named widget is appended to m_dump, and the whole run is compared with
// the kept dump once, at the end.
class TestPracticeDump : public QObject {
    Q_OBJECT
private slots:
    void windowsStepByStep();

private:
    void take(const QString& step, QWidget* window);
    void hover(QWidget* window, const QString& name);

    // This holds the exercise folders; take replaces its path with <root>, so the dump does not
    // depend on where the folder was made.
    QTemporaryDir m_dir;
    QString m_dump;
};

void TestPracticeDump::take(const QString& step, QWidget* window)
{
    // Both the plain and the native-separator forms of the folder path are replaced, since either
    // form may appear in a widget's text.
    const QString dump =
        testsupport::dumpWidgets(window, {{m_dir.path(), QStringLiteral("<root>")},
                                          {QDir::toNativeSeparators(m_dir.path()), QStringLiteral("<root>")}});
    // Every widget once, under a chain of names of its own.
    const QStringList twice = testsupport::namesGivenTwice(dump);
    // A chain of names seen twice would make lines in the kept dump ambiguous, so the step fails
    // and names the repeats.
    QVERIFY2(twice.isEmpty(), qPrintable(step + QStringLiteral(": ") + twice.join(u' ')));
    // More than ten lines rules out a window that dumped little or nothing.
    QVERIFY(dump.count(u'\n') > 10);
    m_dump += QStringLiteral("== %1\n").arg(step) + dump;
}

// Only an Enter event is sent, with no mouse movement, so whatever the widget shows on hovering is
// caught by the next take.
void TestPracticeDump::hover(QWidget* window, const QString& name)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window->findChild<QWidget*>(name), &enter);
}

void TestPracticeDump::windowsStepByStep()
{
    TestShell shell;
    Shell::setInstance(&shell);
    input::InputState::shared()->restoreDefaults();
    // Random draws from a fixed round, so that every run deals alike.
    int draw = 0;
    // The draws cycle 0.7, 0.1, 0.4, 0.7 and so on; the lambda holds a reference to the local
    // draw, so the source must be cleared before this function returns.
    setRandomSource([&draw] { return QList<double>{0.7, 0.1, 0.4}.at(draw++ % 3); });
    dialogs::setResponder([](const dialogs::Request& request) {
        return request.buttons == dialogs::Buttons::YesNoCancel ? dialogs::Answer::Yes : dialogs::Answer::Ok;
    });
    QVERIFY(m_dir.isValid());
    const QDir root(m_dir.path());
    QVERIFY(root.mkpath(QStringLiteral("Baitap VNI")));
    QVERIFY(root.mkpath(QStringLiteral("Baitap UNI")));
    QFile vni(root.filePath(QStringLiteral("Baitap VNI/Vni1.txt")));
    QVERIFY(vni.open(QIODevice::WriteOnly));
    vni.write(encodeCp1252("01 " + kBan + "~ba1n" + kSection + "bans\r\n02 " + kTot + "~o61" + kSection + "oos\r\n"));
    vni.close();
    QFile uni(root.filePath(QStringLiteral("Baitap UNI/Uni1.txt")));
    QVERIFY(uni.open(QIODevice::WriteOnly));
    uni.write("01 b&#7841;n b&#232;~ba5n be2\xA7"
              "banj bef\r\n02 t&#7889;t~to61t\xA7toost\r\n");
    uni.close();
    paths::setProgramFolder(m_dir.path());
    // The current folder is also set to the temporary folder, so relative paths resolve inside it.
    QDir::setCurrent(m_dir.path());

    showChooser();
    auto* chooser = qobject_cast<ChooserWindow*>(chooserWindow());
    QVERIFY(chooser);
    take(QStringLiteral("chooser"), chooser);
    chooser->chooseFont(0);
    chooser->openFolder(root.filePath(QStringLiteral("Baitap VNI")));
    chooser->chooseFile(QStringLiteral("Vni1.txt"));
    take(QStringLiteral("chooser, VNI file"), chooser);
    chooser->openExercise();

    auto* window = qobject_cast<PracticeWindow*>(practiceWindow());
    QVERIFY(window);
    take(QStringLiteral("practice, VNI opened"), window);
    window->chooseLevel(0);
    // Scanning runs by hand until the scan timer turns itself off; the 10000 cap keeps a timer
    // that never stops from hanging the test.
    for (int i = 0; i < 10000 && window->vniScanTimer()->isEnabled(); ++i)
        window->timed().scanNextVniPattern();
    take(QStringLiteral("level 0"), window);
    window->typingBox()->setModelText(QStringLiteral("ba"));
    // One clock tick and one growth of the allowance bar are driven directly, so the typing dump
    // does not depend on real time passing.
    window->tickClock();
    window->timed().growAllowanceBar();
    take(QStringLiteral("level 0, typing"), window);
    window->typingBox()->setModelText(kBan);
    take(QStringLiteral("level 0, finished"), window);
    window->aids().openKeypad();
    hover(window, QStringLiteral("Label1_2"));
    hover(window, QStringLiteral("imgHelp"));
    hover(window, QStringLiteral("lblHelp"));
    take(QStringLiteral("keypad"), window);
    window->chooseLevel(3);
    take(QStringLiteral("level 3"), window);
    // The random box gets the whole current sentence, which brings level 3 to its finished state.
    window->randomBox()->setModelText(window->sentence());
    take(QStringLiteral("level 3, finished"), window);
    window->untimed().reset();
    take(QStringLiteral("reset"), window);

    showChooser();
    chooser = qobject_cast<ChooserWindow*>(chooserWindow());
    chooser->chooseFont(1);
    chooser->openFolder(root.filePath(QStringLiteral("Baitap UNI")));
    chooser->chooseFile(QStringLiteral("Uni1.txt"));
    take(QStringLiteral("chooser, Unicode file"), chooser);
    chooser->openExercise();
    // The practice window pointer from the VNI run is dumped again after opening the Unicode file.
    take(QStringLiteral("practice, Unicode opened"), window);
    window->chooseLevel(4);
    for (int i = 0; i < 5; ++i)
        window->untimed().loadNextUnicodeStep();
    take(QStringLiteral("level 4"), window);
    window->unicodeBox()->setModelText(window->untimed().unicodeTarget());
    take(QStringLiteral("level 4, finished"), window);
    // Pressing the action button on a finished Unicode drill brings up the report captured next.
    window->pressActionButton();
    take(QStringLiteral("level 4, report"), window);

    unloadPractice();
    unloadChooser();
    // Deferred deletes are run here, so the windows are gone before the responder, the random
    // source and the shell instance are cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs::setResponder({});
    setRandomSource({});
    Shell::setInstance(nullptr);

    // The comparison comes only after every step, so a failure in take stops the test before the
    // kept dump is checked.
    const QString difference = testsupport::compareWithKept(
        m_dump, QStringLiteral(KT_SOURCE_DIR "/tests/practice/dumps/chooser-practice.dump"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestPracticeDump)
#include "tst_practicedump.moc"
