// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard reach and screen-reader names: the launcher's entries and the
// lesson menu's entries are reached with Tab and the arrow keys, started
// with Enter or Space, and show a focus mark; every named widget of every
// window of the program has an accessible name.
#include "app/appshell.h"
#include "app/launcherwindow.h"
#include "game/game.h"
#include "lessons/lessons.h"
#include "lessons/lessonswindow.h"
#include "narrator/recordingnarrator.h"
#include "practice/chooserwindow.h"
#include "practice/practice.h"
#include "progress/progress.h"
#include "ui/dialogs.h"
#include "ui/helpviewer.h"
#include "ui/paths.h"
#include "ui/windowcare.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kt;
using kt::lessons::MenuLabel;

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void key(QWidget* w, Qt::Key k)
{
    QTest::keyClick(w, k);
}

} // namespace

class TestReach : public QObject {
    Q_OBJECT

    QStringList m_log;

    LauncherActions recorded()
    {
        LauncherActions a;
        a.endProgram = [this] { m_log << QStringLiteral("end"); };
        a.openHelp = [this] { m_log << QStringLiteral("help"); };
        a.openLessons = [this] { m_log << QStringLiteral("lessons"); };
        a.showChooser = [this] { m_log << QStringLiteral("chooser"); };
        a.showProgress = [this] { m_log << QStringLiteral("progress"); };
        a.showCourse = [this] { m_log << QStringLiteral("course"); };
        return a;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
        QCoreApplication::setApplicationName(QStringLiteral("keytrava-test-reach"));
        paths::setProgramFolder(QStringLiteral(KT_DATA_DIR));
        RecordingNarrator::install();
        dialogs::setResponder([](const dialogs::Request& r) {
            return r.buttons == dialogs::Buttons::Ok ? dialogs::Answer::Ok : dialogs::Answer::No;
        });
        windowcare::install();
    }

    // Tab reaches the entries from left to right; the arrows go round them;
    // Enter and Space start them; the entry with the focus is marked and
    // the status line says what it does.
    void launcherFromTheKeyboard()
    {
        m_log.clear();
        LauncherWindow l(recorded());
        l.show();
        l.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&l));

        key(&l, Qt::Key_Tab);
        QVERIFY(l.menuLabel(1)->hasFocus()); // Help, the leftmost
        QVERIFY(l.isFocusMarked(1));
        QCOMPARE(l.statusText(), QStringLiteral("Phần hướng dẫn"));
        key(l.menuLabel(1), Qt::Key_Tab);
        QVERIFY(l.menuLabel(2)->hasFocus());
        QVERIFY(!l.isFocusMarked(1));
        QVERIFY(l.isFocusMarked(2));

        key(l.menuLabel(2), Qt::Key_Right);
        QVERIFY(l.menuLabel(3)->hasFocus());
        key(l.menuLabel(3), Qt::Key_Left);
        key(l.menuLabel(2), Qt::Key_Left);
        QVERIFY(l.menuLabel(1)->hasFocus());
        key(l.menuLabel(1), Qt::Key_Left); // round to Exit, the rightmost
        QVERIFY(l.menuLabel(0)->hasFocus());
        // The progress entry stands on Exit and comes just before it.
        key(l.menuLabel(0), Qt::Key_Up);
        QVERIFY(l.progressLabel()->hasFocus());
        QVERIFY(l.isFocusMarked(5));
        QCOMPARE(l.statusText(), QStringLiteral("Xem tốc độ, độ chính xác và các dấu bạn hay gõ sai"));
        key(l.progressLabel(), Qt::Key_Return);
        QCOMPARE(m_log, QStringList{QStringLiteral("progress")});
        // The course entry stands on the progress entry and comes before it.
        key(l.progressLabel(), Qt::Key_Up);
        QVERIFY(l.courseLabel()->hasFocus());
        QVERIFY(!l.isFocusMarked(5));
        QVERIFY(l.isFocusMarked(7));
        QCOMPARE(l.statusText(), QStringLiteral("Học gõ từng phím, từng dấu, đến khi gõ tiếng Việt thành thạo"));
        m_log.clear();
        key(l.courseLabel(), Qt::Key_Return);
        QCOMPARE(m_log, QStringList{QStringLiteral("course")});
        key(l.courseLabel(), Qt::Key_Up);
        QVERIFY(l.menuLabel(4)->hasFocus());
        QVERIFY(!l.isFocusMarked(7));
        key(l.menuLabel(4), Qt::Key_Down);
        QVERIFY(l.courseLabel()->hasFocus());
        key(l.courseLabel(), Qt::Key_Down);
        QVERIFY(l.progressLabel()->hasFocus());
        key(l.progressLabel(), Qt::Key_Tab);
        QVERIFY(l.menuLabel(0)->hasFocus());
        m_log.clear();
        key(l.menuLabel(0), Qt::Key_Return);
        QCOMPARE(m_log, QStringList{QStringLiteral("end")});

        // A click does not move the keyboard focus.
        QTest::mouseClick(l.menuLabel(1), Qt::LeftButton);
        QVERIFY(l.menuLabel(0)->hasFocus());
        QCOMPARE(m_log, (QStringList{QStringLiteral("end"), QStringLiteral("help")}));

        key(l.menuLabel(0), Qt::Key_Left);
        key(l.progressLabel(), Qt::Key_Left);
        key(l.menuLabel(4), Qt::Key_Left);
        QVERIFY(l.menuLabel(3)->hasFocus());
        key(l.menuLabel(3), Qt::Key_Space);
        QCOMPARE(m_log.last(), QStringLiteral("chooser"));
        QVERIFY(!l.isVisible()); // the practice entry hides the launcher
    }

    // Escape closes the windows that have no other use for it, as their
    // close box would: the chooser goes and the launcher comes back, the
    // progress and help windows hide, and the launcher, which has no close
    // box, takes it as the window system's close request, its Exit entry.
    void escapeClosesAsCloseWould_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus"); // a widget of the window to hold the focus, or empty
        QTest::addColumn<bool>("staysOnScreen");
        QTest::addColumn<QString>("logged");
        QTest::newRow("chooser") << "frmOpen"
                                 << "txtAddress" << false << "";
        QTest::newRow("progress") << "frmProgress"
                                  << "cboLearner" << false << "";
        QTest::newRow("help") << "frmHelp"
                              << "txtPage" << false << "";
        QTest::newRow("launcher") << "frmMe"
                                  << "" << true << "end";
    }
    void escapeClosesAsCloseWould()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(bool, staysOnScreen);
        QFETCH(QString, logged);
        m_log.clear();
        QTemporaryDir store;
        AppShell shell(recorded());
        Shell::setInstance(&shell);
        QWidget* w = nullptr;
        if (window == QLatin1String("frmOpen")) {
            practice::showChooser();
            w = practice::chooserWindow();
        } else if (window == QLatin1String("frmProgress")) {
            progress::openStore(store.filePath(QStringLiteral("progress.sqlite")));
            progress::showProgress();
            w = progress::progressWindow();
        } else if (window == QLatin1String("frmHelp")) {
            w = HelpViewer::showHelp();
        } else {
            shell.showLauncher();
            w = shell.launcher();
        }
        QVERIFY(w);
        QCOMPARE(w->objectName(), window);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QWidget* target = w;
        if (!focus.isEmpty()) {
            target = w->findChild<QWidget*>(focus);
            QVERIFY(target);
            if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit())
                target = combo->lineEdit();
            target->setFocus();
            QVERIFY(target->hasFocus());
        }
        QTest::keyClick(target, Qt::Key_Escape);
        settle();

        if (window == QLatin1String("frmOpen")) {
            QVERIFY(!practice::chooserWindow()); // unloaded
            QVERIFY(shell.launcher() && shell.launcher()->isVisible());
        } else {
            QCOMPARE(w->isVisible(), staysOnScreen);
        }
        QCOMPARE(m_log.join(QLatin1Char(' ')), logged);

        if (window == QLatin1String("frmProgress"))
            progress::closeStore();
        if (shell.launcher())
            shell.launcher()->hide();
        settle();
        Shell::setInstance(nullptr);
    }

    // The lesson menu: Tab reaches it, the arrows move down and up its
    // entries, Enter starts one as a click does, and the focus is drawn.
    void lessonMenuFromTheKeyboard()
    {
        AppShell shell;
        Shell::setInstance(&shell);
        lessons::showAtStartup();
        auto* w = lessons::lessonsWindow();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        MenuLabel* first = w->menuItem(0);
        QVERIFY(first->focusPolicy() & Qt::TabFocus);
        QVERIFY(!(first->focusPolicy() & Qt::ClickFocus));
        // The free-typing box names every key, Tab included; F10 goes from
        // anywhere in the window to the menu, and Tab goes on from there.
        QWidget* typing = QApplication::focusWidget();
        QVERIFY(typing);
        key(typing, Qt::Key_F10);
        QCOMPARE(QApplication::focusWidget(), first);
        key(first, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != first);

        // Entries in the order they stand, top to bottom: Anykey, then
        // "Theo bai" below it.
        MenuLabel* anykey = w->menuItem(1);
        MenuLabel* follow = w->menuItem(2);
        anykey->setFocus(Qt::TabFocusReason);
        const QImage marked = anykey->grab().toImage();
        key(anykey, Qt::Key_Down);
        QVERIFY(follow->hasFocus());
        QVERIFY(anykey->grab().toImage() != marked); // the mark went with the focus
        key(follow, Qt::Key_Up);
        QVERIFY(anykey->hasFocus());
        MenuLabel* second = anykey;

        const QColor before = second->backColour();
        const int said = RecordingNarrator::log().size();
        key(second, Qt::Key_Return);
        QVERIFY(second->backColour() != before); // chosen, as by a click
        QVERIFY(RecordingNarrator::log().size() > said);

        lessons::unload();
        settle();
        Shell::setInstance(nullptr);
    }

    // Every window of the program, shown as a learner reaches it: each
    // named widget has an accessible name.
    void everyNamedWidgetHasAnAccessibleName()
    {
        AppShell shell;
        Shell::setInstance(&shell);
        lessons::showAtStartup();
        shell.showLauncher();
        HelpViewer::showHelp();
        practice::showChooser();
        QWidget* chooser = practice::chooserWindow();
        QVERIFY(chooser);
        chooser->findChild<QRadioButton*>(QStringLiteral("optFont_0"))->click();
        auto* open = qobject_cast<practice::ChooserWindow*>(chooser);
        open->openFolder(QStringLiteral(KT_DATA_DIR "/Baitap VNI"));
        open->chooseFile(QStringLiteral("Vni01.txt"));
        chooser->findChild<QPushButton*>(QStringLiteral("cmdload"))->click();
        QVERIFY(practice::practiceWindow());

        QStringList windows;
        QStringList missing;
        auto check = [&](QWidget* window) {
            QVERIFY(window);
            QVERIFY(window->isVisible());
            windows << window->objectName();
            QList<QWidget*> widgets{window};
            widgets += window->findChildren<QWidget*>();
            for (QWidget* x : widgets) {
                if ((x != window && x->isWindow()) || x->objectName().isEmpty()
                    || x->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                if (x->accessibleName().isEmpty())
                    missing << window->objectName() + QLatin1Char('/') + x->objectName();
            }
        };
        check(lessons::window());
        check(shell.launcher());
        check(HelpViewer::instance());
        check(practice::practiceWindow());

        practice::unloadPractice();
        practice::unloadChooser();
        lessons::unload();
        settle();
        game::showGame();
        check(game::window());
        QCOMPARE(windows, (QStringList{QStringLiteral("frmDM"), QStringLiteral("frmMe"), QStringLiteral("frmHelp"),
                                       QStringLiteral("frmPractice"), QStringLiteral("frmExtr")}));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));

        practice::showChooser();
        check(practice::chooserWindow());
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));

        game::unload();
        practice::unloadChooser();
        HelpViewer::instance()->hide();
        settle();
        Shell::setInstance(nullptr);
    }
};

QTEST_MAIN(TestReach)
#include "tst_reach.moc"
