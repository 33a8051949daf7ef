// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's moves between windows with the real modules: start-up in the
// lessons window with the launcher loaded hidden, the launcher on closing a
// working window, the entries, and Exit leaving loaded windows untouched.
#include "app/appshell.h"
#include "lessons/lessons.h"
#include "narrator/recordingnarrator.h"
#include "practice/practice.h"
#include "ui/dialogs.h"
#include "ui/paths.h"

#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>

using kt::RecordingNarrator;

namespace {

void clickEntry(kt::LauncherWindow* l, int index)
{
    QLabel* label = l->menuLabel(index);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
    QCoreApplication::sendEvent(label, &release);
}

// Lets deferred deletions run.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestStartFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::AppShell> m_shell;

private slots:
    void init()
    {
        kt::paths::setProgramFolder(QStringLiteral(KT_DATA_DIR));
        RecordingNarrator::install();
        kt::dialogs::setResponder([](const kt::dialogs::Request&) { return kt::dialogs::Answer::Ok; });
        m_shell = std::make_unique<kt::AppShell>();
        kt::Shell::setInstance(m_shell.get());
    }
    void cleanup()
    {
        kt::lessons::unload();
        kt::practice::unloadPractice();
        kt::practice::unloadChooser();
        settle();
        kt::Shell::setInstance(nullptr);
        m_shell.reset();
        kt::dialogs::setResponder({});
    }

    // At start the launcher is not built (its pictures are borrowed without
    // it); closing the lessons window stops the narrator and brings it up,
    // captioned, with an empty status line.
    void startThenCloseLessons()
    {
        kt::lessons::showAtStartup();
        QVERIFY(kt::lessons::window());
        QVERIFY(kt::lessons::window()->isVisible());
        // Not built before it is shown.
        QVERIFY(!m_shell->launcher());

        RecordingNarrator::log().clear();
        kt::lessons::window()->close();
        settle();
        QVERIFY(!kt::lessons::window());
        QVERIFY(RecordingNarrator::log().contains(QStringLiteral("StopAll")));
        kt::LauncherWindow* l = m_shell->launcher();
        QVERIFY(l);
        QVERIFY(l->isVisible());
        QCOMPARE(l->menuLabel(2)->text(), QStringLiteral("Bài Hướng dẫn"));
        QCOMPARE(l->statusText(), QString());
    }

    void lessonsEntry()
    {
        m_shell->showLauncher();
        clickEntry(m_shell->launcher(), 2);
        QVERIFY(kt::lessons::window());
        QVERIFY(kt::lessons::window()->isVisible());
        QVERIFY(!m_shell->launcher()->isVisible());
    }

    // The chooser's close reaction brings the launcher back.
    void practiceEntryAndBack()
    {
        m_shell->showLauncher();
        clickEntry(m_shell->launcher(), 3);
        QVERIFY(kt::practice::chooserWindow());
        QVERIFY(kt::practice::chooserWindow()->isVisible());
        QVERIFY(!m_shell->launcher()->isVisible());
        kt::practice::chooserWindow()->close();
        settle();
        QVERIFY(m_shell->launcher()->isVisible());
    }

    // Exit with the lessons window loaded and hidden: the loop ends, the
    // window stays loaded, no StopAll, the launcher is not shown again.
    void exitLeavesLoadedWindows()
    {
        kt::lessons::showAtStartup();
        QWidget* lessons = kt::lessons::window();
        lessons->hide();
        m_shell->showLauncher();
        kt::LauncherWindow* l = m_shell->launcher();
        RecordingNarrator::log().clear();

        QEventLoop loop;
        QTimer::singleShot(0, l, [l] { clickEntry(l, 0); });
        QTimer guard; // only ends a broken Exit
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(99); });
        guard.start(10000);
        QCOMPARE(loop.exec(), 0);

        QCOMPARE(kt::lessons::window(), lessons);
        QVERIFY(!RecordingNarrator::log().contains(QStringLiteral("StopAll")));
        QVERIFY(l->isVisible());
    }
};

QTEST_MAIN(TestStartFlow)
#include "tst_startflow.moc"
