// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows end only when nothing of theirs is still running: the sequences in
// which a window used to be destroyed under its own reaction or under a
// message box it had opened, played with the real modules inside an event
// loop, with real message boxes and clicks that reach a window behind a box
// (as a test driver can). Run on the sanitizer build these fail loudly on any
// use of a destroyed window.
#include "app/appshell.h"
#include "core/memorygiveback.h"
#include "game/game.h"
#include "game/gamewindow.h"
#include "lessons/lessons.h"
#include "narrator/recordingnarrator.h"
#include "practice/practice.h"
#include "ui/dialogs.h"
#include "ui/paths.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

using kt::RecordingNarrator;

namespace {

void clickEntry(kt::LauncherWindow* l, int index)
{
    QTest::mouseClick(l->menuLabel(index), Qt::LeftButton, {}, QPoint(5, 5));
}

template <typename T = QWidget> T* child(QWidget* window, const char* name)
{
    T* w = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

void postMouse(QWidget* w, QEvent::Type type)
{
    const QPointF at(5, 5);
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QCoreApplication::postEvent(w,
                                new QMouseEvent(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier));
}

// Runs the steps one per turn of an event loop, as a person's clicks arrive,
// then lets the loop run a little longer so that pending work is done.
void playInEventLoop(const QList<std::function<void()>>& steps)
{
    QEventLoop loop;
    int next = 0;
    QTimer stepper;
    stepper.setInterval(20);
    QObject::connect(&stepper, &QTimer::timeout, &loop, [&] {
        if (next < steps.size()) {
            const auto step = steps.at(next++);
            step();
        } else {
            stepper.stop();
            QTimer::singleShot(200, &loop, &QEventLoop::quit);
        }
    });
    stepper.start();
    loop.exec();
}

// While the next real message box is open, runs `action` (a click somewhere
// behind the box), then answers the box if it is still there.
void whileNextBoxIsOpen(std::function<void()> action)
{
    kt::dialogs::setResponder({});
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        QPointer<QMessageBox> guard(box);
        action();
        if (guard)
            guard->done(QMessageBox::Ok);
    });
    poll->start();
}

} // namespace

class TestWindowLifetime : public QObject {
    Q_OBJECT

    std::unique_ptr<kt::AppShell> m_shell;

    void answerBoxesWithOk()
    {
        kt::dialogs::setResponder([](const kt::dialogs::Request& r) {
            return r.buttons == kt::dialogs::Buttons::Ok ? kt::dialogs::Answer::Ok : kt::dialogs::Answer::Yes;
        });
    }

private slots:
    void init()
    {
        kt::paths::setProgramFolder(QStringLiteral(KT_DATA_DIR));
        RecordingNarrator::install();
        answerBoxesWithOk();
        m_shell = std::make_unique<kt::AppShell>();
        kt::Shell::setInstance(m_shell.get());
    }

    void cleanup()
    {
        kt::game::unload();
        kt::lessons::unload();
        kt::practice::unloadPractice();
        kt::practice::unloadChooser();
        playInEventLoop({});
        kt::Shell::setInstance(nullptr);
        m_shell.reset();
        kt::dialogs::setResponder({});
    }

    // Lessons "Thoát", then the launcher's lessons entry; while the notice box
    // of the new lessons window is open, the launcher's game entry unloads
    // that window and the game loads. The lessons window stays whole until
    // its notice box and its Load reaction are over, and then it goes.
    void gameChosenWhileTheLessonsNoticeIsOpen()
    {
        QPointer<QWidget> first;
        QPointer<QWidget> second;
        playInEventLoop({
            [&] {
                kt::lessons::showAtStartup();
                first = kt::lessons::window();
            },
            [&] { QTest::mouseClick(child(first, "lblBH_3"), Qt::LeftButton, {}, QPoint(5, 5)); },
            [&] {
                QVERIFY(m_shell->launcher()->isVisible());
                whileNextBoxIsOpen([&] {
                    second = kt::lessons::window();
                    clickEntry(m_shell->launcher(), 4);
                });
                clickEntry(m_shell->launcher(), 2);
                answerBoxesWithOk();
            },
        });
        QVERIFY(!first);
        QVERIFY(!second);
        QVERIFY(!kt::lessons::window());
        QVERIFY(kt::game::window());
        QVERIFY(kt::game::window()->isVisible());
        QVERIFY(!m_shell->launcher()->isVisible());
    }

    // A quick double click on "Thoát" right after start, while the notice is
    // still open: both clicks wait in the queue, the first unloads the
    // window, the second reaches it while the first is still running.
    void doubleClickOnExitRightAfterStart()
    {
        QPointer<QWidget> lessons;
        playInEventLoop({
            [&] {
                whileNextBoxIsOpen([&] {
                    lessons = kt::lessons::window();
                    QWidget* exit = child(lessons, "lblBH_3");
                    for (int click = 0; click < 2; ++click) {
                        postMouse(exit, click ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress);
                        postMouse(exit, QEvent::MouseButtonRelease);
                    }
                });
                kt::lessons::showAtStartup();
                answerBoxesWithOk();
            },
        });
        QVERIFY(!lessons);
        QVERIFY(!kt::lessons::window());
        QVERIFY(m_shell->launcher()->isVisible());
    }

    // The game window closed while the box of its start button is open: the
    // box is answered, the start reaction ends without starting anything, and
    // only then does the window go.
    void gameClosedWhileItsStartBoxIsOpen_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("click") << 0;
        QTest::newRow("typing") << 1;
    }
    void gameClosedWhileItsStartBoxIsOpen()
    {
        QFETCH(int, mode);
        QPointer<QWidget> game;
        const int giveBacks = kt::freedMemoryGiveBacks();
        playInEventLoop({
            [&] {
                m_shell->showLauncher();
                clickEntry(m_shell->launcher(), 4);
                game = kt::game::window();
            },
            [&] { QTest::mouseClick(child<QRadioButton>(game, mode ? "optChoose_1" : "optChoose_0"), Qt::LeftButton); },
            [&] {
                whileNextBoxIsOpen([&] { QTest::mouseClick(child<QPushButton>(game, "cmdSub_0"), Qt::LeftButton); });
                QTest::mouseClick(child<QPushButton>(game, "CmddStart"), Qt::LeftButton);
                answerBoxesWithOk();
            },
        });
        QVERIFY(!game);
        QVERIFY(!kt::game::window());
        QVERIFY(m_shell->launcher()->isVisible());
        // The window's memory goes back to the system once things are quiet.
        QTRY_VERIFY_WITH_TIMEOUT(kt::freedMemoryGiveBacks() > giveBacks, 5000);
    }
};

QTEST_MAIN(TestWindowLifetime)
#include "tst_windowlifetime.moc"
