// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons window as a learner sees it, step by step through every entry
// of its menu: typing along, free typing, a key explained on the clickable
// keyboard and the three demonstrations. Every named widget's place, font,
// colours and text is compared with the dump kept beside this test.
#include "input/inputstate.h"
#include "lessons/demoscript.h"
#include "lessons/keyexplainer.h"
#include "lessons/lessons.h"
#include "lessons/lessonswindow.h"
#include "lessons/markdemo.h"
#include "lessons/overviewdemo.h"
#include "lessons/typealongmode.h"
#include "narrator/recordingnarrator.h"
#include "testshell.h"
#include "ui/dialogs.h"
#include "ui/paths.h"
#include "ui/shell.h"
#include "widgetdump.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace kt;
using namespace kt::lessons;

namespace {

// One key going down and up, with the character it types if any.
void pressKey(QWidget* target, int key, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

} // namespace

class TestLessonsDump : public QObject {
    Q_OBJECT
private slots:
    void windowStepByStep();

private:
    void take(const QString& step);
    LessonsWindow* window() const { return lessonsWindow(); }

    QString m_dump;
};

void TestLessonsDump::take(const QString& step)
{
    const QString dump = testsupport::dumpWidgets(window());
    // Every widget once, under a chain of names of its own.
    const QStringList twice = testsupport::namesGivenTwice(dump);
    QVERIFY2(twice.isEmpty(), qPrintable(step + QStringLiteral(": ") + twice.join(u' ')));
    QVERIFY(dump.count(u'\n') > 10);
    m_dump += QStringLiteral("== %1\n").arg(step) + dump;
}

void TestLessonsDump::windowStepByStep()
{
    testsupport::TestShell shell(Qt::CrossCursor);
    Shell::setInstance(&shell);
    paths::setProgramFolder(QStringLiteral("/opt/keytrava-dump"));
    input::InputState::shared()->restoreDefaults();
    RecordingNarrator::install();
    TypeAlongMode::setBeeper([] {});
    dialogs::setResponder([](const dialogs::Request&) { return dialogs::Answer::Ok; });
    // Every demonstration from its first step, as in a fresh program.
    for (const demo::Script& script : {demo::overviewDemo(), demo::vniDemo(), demo::telexDemo()})
        *script.counter = 0;

    showAtStartup();
    QVERIFY(window());
    take(QStringLiteral("started"));
    openLessons();
    take(QStringLiteral("opened"));

    // Typing along: a sentence key state by key state, a miss, the end and Enter.
    window()->chooseMenuEntry(2);
    take(QStringLiteral("typing along"));
    TypeAlongMode* along = window()->typeAlong();
    for (const char* typed : {"b", "ba", "bạ", "bạn", "bạn "}) {
        along->setTypedText(QString::fromUtf8(typed));
        take(QStringLiteral("typing along: ") + QString::fromUtf8(typed));
    }
    along->setTypedText(QStringLiteral("bạn x"));
    along->setTypedText(QStringLiteral("bạn xx"));
    window()->blinkBackspace();
    take(QStringLiteral("typing along: two misses"));
    along->setTypedText(QString::fromUtf8("bạn bè bên nhau"));
    along->setTypedText(QString::fromUtf8("bạn bè bên nhau."));
    window()->blinkEnter();
    take(QStringLiteral("typing along: finished"));
    along->keyDown(13);
    along->keyPress(13);
    take(QStringLiteral("typing along: Enter"));
    window()->chooseMenuEntry(2);
    take(QStringLiteral("typing along: cleared"));
    along->setTypedText(QStringLiteral("c"));
    window()->blinkSpaceBar();
    take(QStringLiteral("typing along again: c"));

    // Free typing: a letter, a digit, a named key, and typing again.
    window()->chooseMenuEntry(1);
    take(QStringLiteral("free typing"));
    auto* typeAny = window()->findChild<QLineEdit*>(QStringLiteral("txtTypeAny"));
    QVERIFY(typeAny);
    pressKey(typeAny, Qt::Key_A, QStringLiteral("a"));
    take(QStringLiteral("free typing: a"));
    pressKey(typeAny, Qt::Key_5, QStringLiteral("5"));
    take(QStringLiteral("free typing: 5"));
    pressKey(typeAny, Qt::Key_Shift);
    take(QStringLiteral("free typing: Shift"));
    window()->chooseMenuEntry(1);
    take(QStringLiteral("free typing: again"));

    // The clickable keyboard.
    window()->keyExplainer()->characterKeyClicked(30);
    take(QStringLiteral("key clicked: 30"));
    window()->keyExplainer()->specialKeyClicked(SpecialKey::Enter);
    take(QStringLiteral("key clicked: Enter"));
    window()->keyExplainer()->capsLockReaction();
    take(QStringLiteral("Caps Lock"));

    // The lesson list.
    auto* list = window()->findChild<QListWidget*>(QStringLiteral("lsthdd"));
    QVERIFY(list);
    list->setCurrentRow(3);
    take(QStringLiteral("lesson 3"));

    // The demonstrations, started, stepped and stopped from the menu.
    struct Demo {
        const char* name;
        int item;
        void (LessonsWindow::*tick)();
        int steps;
    };
    const Demo demos[] = {{"overview", 0, &LessonsWindow::stepOverviewDemo, 14},
                          {"VNI", 4, &LessonsWindow::stepVniDemo, 18},
                          {"TELEX", 5, &LessonsWindow::stepTelexDemo, 18}};
    for (const Demo& d : demos) {
        const QString name = QString::fromLatin1(d.name);
        window()->chooseMenuEntry(d.item);
        take(name + QStringLiteral(" started"));
        for (int step = 1; step <= d.steps; ++step) {
            (window()->*d.tick)();
            if (step % 3 == 0 || step == d.steps)
                take(name + QStringLiteral(" step %1").arg(step));
        }
        window()->chooseMenuEntry(d.item);
        take(name + QStringLiteral(" stopped"));
    }

    window()->chooseMenuEntry(3);
    QVERIFY(!window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs::setResponder({});
    TypeAlongMode::setBeeper({});
    Shell::setInstance(nullptr);

    const QString difference =
        testsupport::compareWithKept(m_dump, QStringLiteral(KT_SOURCE_DIR "/tests/lessons/dumps/lessons.dump"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestLessonsDump)
#include "tst_lessonsdump.moc"
