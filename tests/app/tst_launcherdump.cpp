// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher as a learner sees it, step by step through the pointer and the
// keyboard on its entries: every named widget's place, font, colours and
// text, compared with the dump kept beside this test. The steps go through
// events only, as the learner's actions do.
#include "app/launcherwindow.h"
#include "ui/learnercaption.h"
#include "widgetdump.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

// One launcher is driven through the steps, and each step adds its snapshot to a single text that
// is compared with the kept dump only at the end, so a failure shows every differing step at once.
class TestLauncherDump : public QObject {
    Q_OBJECT
private slots:
    void entriesStepByStep();

private:
    void take(const QString& step);
    QLabel* entry(const char* name) const;
    void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::NoButton);
    void key(QWidget* w, int code);

    kt::LauncherWindow* m_window = nullptr;
    QString m_dump;
};

// Appends a "== step" heading and the dump of every widget of m_window, which must already be set.
void TestLauncherDump::take(const QString& step)
{
    m_dump += QStringLiteral("== %1\n").arg(step) + kt::testsupport::dumpWidgets(m_window);
}

QLabel* TestLauncherDump::entry(const char* name) const
{
    return m_window->findChild<QLabel*>(QLatin1String(name));
}

void TestLauncherDump::mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button)
{
    const QPoint at(5, 5);
    // Only a press carries its button among the held buttons; a move or release holds none, as
    // after a real press.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void TestLauncherDump::key(QWidget* w, int code)
{
    // Only a key press is sent, straight to `w`, so `w` should be the entry that holds the focus
    // at that step.
    QKeyEvent e(QEvent::KeyPress, code, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void TestLauncherDump::entriesStepByStep()
{
    // LearnerName is one shared instance; clearing it first makes the first snapshot show no
    // learner, whatever was set before.
    kt::ui::LearnerName::instance().set(QString());
    // No actions are given: the dump records places, looks and texts only.
    kt::LauncherWindow window{kt::LauncherActions{}};
    m_window = &window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    take(QStringLiteral("shown, no learner"));
    kt::ui::LearnerName::instance().set(QStringLiteral("Nguyễn Thị Lan"));
    take(QStringLiteral("a learner recorded"));

    mouse(entry("lblCloseCommon_2"), QEvent::MouseMove);
    take(QStringLiteral("pointer on Lessons"));
    mouse(entry("lblCloseCommon_3"), QEvent::MouseButtonPress, Qt::LeftButton);
    take(QStringLiteral("pressed on Practice"));
    mouse(&window, QEvent::MouseMove);
    take(QStringLiteral("pointer on the bare surface"));
    for (const char* side : {"lblProgress", "lblCourse", "lblLearner"}) {
        mouse(entry(side), QEvent::MouseMove);
        take(QStringLiteral("pointer on %1").arg(QLatin1String(side)));
    }
    // Back on the bare surface, the hint and the looks are reset before the keyboard steps begin.
    mouse(&window, QEvent::MouseMove);

    entry("lblLearner")->setFocus(Qt::TabFocusReason);
    take(QStringLiteral("Tab to the learner entry"));
    key(entry("lblLearner"), Qt::Key_Right);
    take(QStringLiteral("Right to Help"));
    // Left from Help reaches the learner entry, and Left again goes round to Exit.
    key(entry("lblCloseCommon_1"), Qt::Key_Left);
    key(entry("lblLearner"), Qt::Key_Left);
    take(QStringLiteral("Left twice, round to Exit"));
    kt::ui::LearnerName::instance().set(QString());
    take(QStringLiteral("no learner again"));

    // An empty difference means the dump matches the kept file; otherwise its text becomes the
    // failure message.
    const QString difference =
        kt::testsupport::compareWithKept(m_dump, QStringLiteral(KT_SOURCE_DIR "/tests/app/dumps/launcher.dump"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestLauncherDump)
#include "tst_launcherdump.moc"
