// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The launcher frmMe and the shell that owns it: captions, hint texts and
// looks, the click entries (through recorded actions), the shared pictures,
// and Exit, which must end the event loop without closing any window.
#include "app/appshell.h"
#include "app/launcherwindow.h"
#include "ui/learnercaption.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <memory>

using kt::LauncherWindow;
using Look = LauncherWindow::Look;

namespace {

// A working window that counts its close reactions.
class WorkingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++closes;
        QWidget::closeEvent(e);
    }
};

// Records every entry's action, with whether the launcher was visible then.
struct Recorder {
    QStringList log;
    QWidget* launcher = nullptr;
    bool withGame = true;
    std::function<void()> onUnloadChooser;

    QString state() const
    {
        return launcher && launcher->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
    }
    std::function<void()> note(const char* what)
    {
        return [this, what] { log << QStringLiteral("%1(%2)").arg(QLatin1String(what), state()); };
    }
    kt::LauncherActions actions()
    {
        kt::LauncherActions a;
        a.endProgram = note("end");
        a.openHelp = note("help");
        a.openLessons = note("lessons");
        a.showChooser = note("chooser");
        a.unloadPractice = note("unloadPractice");
        a.unloadChooser = [this] {
            note("unloadChooser")();
            if (onUnloadChooser)
                onUnloadChooser();
        };
        a.unloadLessons = note("unloadLessons");
        a.showProgress = note("progress");
        a.showCourse = note("course");
        a.chooseLearner = note("learner");
        if (withGame)
            a.showGame = note("game");
        return a;
    }
};

void send(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::NoButton, QPoint at = {5, 5})
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint releaseAt = {5, 5})
{
    send(w, QEvent::MouseButtonPress, button);
    send(w, QEvent::MouseButtonRelease, button, releaseAt);
}

QList<Look> looks(const LauncherWindow& l)
{
    QList<Look> r;
    for (int i = 0; i < 5; ++i)
        r << l.look(i);
    return r;
}

QList<Look> allOf(Look look)
{
    return QList<Look>(5, look);
}

} // namespace

class TestLauncher : public QObject {
    Q_OBJECT

private slots:
    void designAfterLoad()
    {
        Recorder rec;
        LauncherWindow l(rec.actions());
        QCOMPARE(l.objectName(), QStringLiteral("frmMe"));
        QVERIFY(l.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(l.minimumSize(), QSize(431, 384)); // 6465 x 5760 twips
        QCOMPARE(l.maximumSize(), QSize(431, 384));
        const QStringList captions = {QStringLiteral("Thoát"), QStringLiteral("Trợ Giúp"),
                                      QStringLiteral("Bài Hướng dẫn"), QStringLiteral("Thuc Hành"),
                                      QStringLiteral("Trò Chơi")};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(l.findChild<QLabel*>(QStringLiteral("lblCloseCommon_%1").arg(i))->text(), captions[i]);
        QCOMPARE(l.statusText(), QString());
        QCOMPARE(looks(l), allOf(Look::Bump));
        QVERIFY(!l.findChild<QLabel*>(QStringLiteral("imgFing"))->isVisibleTo(&l));
        QVERIFY(l.findChild<QLabel*>(QStringLiteral("Label2"))->isVisibleTo(&l));
        QVERIFY(!l.findChild<QLabel*>(QStringLiteral("Label2"))->text().isEmpty());
        // Left to right the row reads Help, Lessons, Practice, Game, Exit.
        for (int i = 1; i < 5; ++i)
            QVERIFY(l.menuLabel(i)->x() < l.menuLabel((i + 1) % 5)->x());
    }

    void places_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // twips / 15, to the nearest pixel
        QTest::newRow("help") << "lblCloseCommon_1" << QRect(3, 312, 71, 25);
        QTest::newRow("exit") << "lblCloseCommon_0" << QRect(343, 312, 84, 25);
        QTest::newRow("bar") << "imgbar" << QRect(0, 339, 433, 30);
        QTest::newRow("status") << "lblHdCommon" << QRect(0, 344, 433, 25);
        QTest::newRow("credit") << "Label2" << QRect(-8, 370, 441, 17);
        QTest::newRow("finger") << "imgFing" << QRect(448, 304, 32, 32);
        // The progress entry sits above Exit, the five entries where they were.
        QTest::newRow("progress") << "lblProgress" << QRect(343, 284, 84, 25);
        // The course entry sits above the progress entry.
        QTest::newRow("course") << "lblCourse" << QRect(343, 256, 84, 25);
        QTest::newRow("lessons") << "lblCloseCommon_2" << QRect(75, 312, 92, 25);
        QTest::newRow("practice") << "lblCloseCommon_3" << QRect(169, 312, 84, 25);
        QTest::newRow("game") << "lblCloseCommon_4" << QRect(256, 312, 84, 25);
    }
    void places()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Recorder rec;
        LauncherWindow l(rec.actions());
        QCOMPARE(l.findChild<QWidget*>(name)->geometry(), place);
    }

    // Pointing at the progress or the course entry names it on the status
    // line; a click opens its window and leaves the launcher up.
    void progressEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("opened");
        QTest::newRow("progress") << "lblProgress"
                                  << "Tiến bộ"
                                  << "Xem tốc độ, độ chính xác và các dấu bạn hay gõ sai"
                                  << "progress(shown)";
        QTest::newRow("course") << "lblCourse"
                                << "Khoá học"
                                << "Học gõ từng phím, từng dấu, đến khi gõ tiếng Việt thành thạo"
                                << "course(shown)";
    }
    void progressEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(QString, opened);
        Recorder rec;
        LauncherWindow l(rec.actions());
        rec.launcher = &l;
        l.show();
        QLabel* entry = l.findChild<QLabel*>(name);
        QVERIFY(entry);
        QCOMPARE(entry->text(), caption);
        QTest::mouseMove(entry, QPoint(10, 10));
        QCOMPARE(l.statusText(), hint);
        QTest::mouseClick(entry, Qt::LeftButton);
        QCOMPARE(rec.log, QStringList{opened});
        // Nothing else in the menu row reacts to it.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(l.look(i), Look::Bump);
    }

    // The learner entry names who is practising, follows another choice, and
    // a click asks who is; with no learner recorded it is not there.
    void learnerEntry()
    {
        Recorder rec;
        LauncherWindow l(rec.actions());
        rec.launcher = &l;
        l.show();
        QLabel* entry = l.findChild<QLabel*>(QStringLiteral("lblLearner"));
        QVERIFY(entry);
        QCOMPARE(entry, l.learnerLabel());
        QVERIFY(!entry->isVisible());
        kt::ui::LearnerName::instance().set(QStringLiteral("Lan"));
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->text(), QStringLiteral("Học viên: Lan"));
        QTest::mouseMove(entry, QPoint(10, 10));
        QCOMPARE(l.statusText(), QStringLiteral("Ai đang tập? Bấm để đổi sang học viên khác"));
        QTest::mouseClick(entry, Qt::LeftButton);
        QCOMPARE(rec.log, QStringList{QStringLiteral("learner(shown)")});
        kt::ui::LearnerName::instance().set(QStringLiteral("Minh"));
        QCOMPARE(entry->text(), QStringLiteral("Học viên: Minh"));
        // It stands clear of the menu row and of the progress entry.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!entry->geometry().intersects(l.menuLabel(i)->geometry()));
        QVERIFY(!entry->geometry().intersects(l.progressLabel()->geometry()));
        kt::ui::LearnerName::instance().set({});
        QVERIFY(!entry->isVisible());
    }

    void hover_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("hint");
        QTest::newRow("exit") << 0 << "Click kết thúc chương trình";
        QTest::newRow("help") << 1 << "Phần hướng dẫn";
        QTest::newRow("lessons") << 2 << "Chọn xem các bài hướng dẫn cách học";
        QTest::newRow("practice") << 3 << "Bài tập tốc độ gõ phím";
        QTest::newRow("game") << 4 << "Trò chơi click chuột hay Ðánh máy ráp câu tục ngữ VN";
    }
    // Over a label: its hint and its raised look; the others untouched.
    // Back on the bare surface: the default text and all five bumped.
    void hover()
    {
        QFETCH(int, index);
        QFETCH(QString, hint);
        Recorder rec;
        LauncherWindow l(rec.actions());
        const int other = (index + 2) % 5;
        send(l.menuLabel(other), QEvent::MouseMove);
        send(l.menuLabel(index), QEvent::MouseMove);
        QCOMPARE(l.statusText(), hint);
        QList<Look> expected = allOf(Look::Bump);
        expected[index] = expected[other] = Look::Raised;
        QCOMPARE(looks(l), expected);

        // Over the status line: not the bare surface, nothing changes.
        send(&l, QEvent::MouseMove, Qt::NoButton, QPoint(200, 350));
        QCOMPARE(l.statusText(), hint);

        send(&l, QEvent::MouseMove, Qt::NoButton, QPoint(200, 100));
        QCOMPARE(l.statusText(), QStringLiteral("Mời bạn chọn một mục bên dưới"));
        QCOMPARE(looks(l), allOf(Look::Bump));
    }

    void press_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }
    void press()
    {
        QFETCH(int, button);
        Recorder rec;
        LauncherWindow l(rec.actions());
        send(l.menuLabel(3), QEvent::MouseButtonPress, Qt::MouseButton(button));
        QCOMPARE(looks(l), allOf(Look::Raised));
    }

    void clicks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("withGame");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<bool>("visibleAfter");
        QTest::newRow("exit") << 0 << true << QStringList{"end(shown)"} << true;
        QTest::newRow("help stays") << 1 << true << QStringList{"help(shown)"} << true;
        QTest::newRow("lessons, then hide") << 2 << true << QStringList{"lessons(shown)"} << false;
        QTest::newRow("hide, then chooser") << 3 << true << QStringList{"chooser(hidden)"} << false;
        QTest::newRow("game: unload in order, hide, show")
            << 4 << true
            << QStringList{"unloadPractice(shown)", "unloadChooser(shown)", "unloadLessons(shown)", "game(hidden)"}
            << false;
        QTest::newRow("no game window yet: nothing") << 4 << false << QStringList{} << true;
    }
    void clicks()
    {
        QFETCH(int, index);
        QFETCH(bool, withGame);
        Recorder rec;
        rec.withGame = withGame;
        LauncherWindow l(rec.actions());
        rec.launcher = &l;
        l.show();
        click(l.menuLabel(index));
        QTEST(rec.log, "log");
        QTEST(l.isVisible(), "visibleAfter");
    }

    void notAClick_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::newRow("right button") << int(Qt::RightButton) << QPoint(5, 5);
        QTest::newRow("released outside") << int(Qt::LeftButton) << QPoint(-20, 5);
    }
    void notAClick()
    {
        QFETCH(int, button);
        QFETCH(QPoint, releaseAt);
        Recorder rec;
        LauncherWindow l(rec.actions());
        click(l.menuLabel(1), Qt::MouseButton(button), releaseAt);
        QCOMPARE(rec.log, QStringList());
    }

    // The borrowed pictures are drawn without building the launcher; it is
    // made when first shown, captioned, with the same pictures.
    void sharedPicturesLeaveLauncherUnbuilt()
    {
        Recorder rec;
        kt::AppShell shell(rec.actions());
        QVERIFY(!shell.launcher());
        const QPixmap bar = shell.barPicture();
        QVERIFY(!bar.isNull());

        const QCursor finger = shell.fingerCursor();
        QCOMPARE(finger.hotSpot(), QPoint(13, 3));
        const QImage img = finger.pixmap().toImage();
        QCOMPARE(img.size() / img.devicePixelRatio(), QSize(32, 32));
        const qreal r = img.devicePixelRatio();
        QVERIFY(qAlpha(img.pixel(QPoint(13, 4) * r)) > 0); // on the fingertip
        QCOMPARE(qAlpha(img.pixel(QPoint(2, 2) * r)), 0);  // beside it
        QVERIFY(!shell.launcher());

        shell.showLauncher();
        LauncherWindow* l = shell.launcher();
        QVERIFY(l);
        QCOMPARE(l->barPicture().cacheKey(), bar.cacheKey());
        QCOMPARE(l->menuLabel(2)->text(), QStringLiteral("Bài Hướng dẫn"));
        QVERIFY(l->isVisible());
        QCOMPARE(l->statusText(), QString());
        for (QLabel* entry : {l->menuLabel(0), l->menuLabel(4), l->progressLabel()}) {
            QCOMPARE(entry->font().family(), QStringLiteral("Tahoma"));
            QCOMPARE(entry->font().pointSizeF(), 8.25);
            QVERIFY(entry->font().bold());
        }
    }

    // Entry 4 with the chooser loaded: its close reaction shows the launcher,
    // which is hidden again before the game appears.
    void gameEntryHidesLauncherAfterUnloads()
    {
        Recorder rec;
        kt::AppShell shell(rec.actions());
        rec.onUnloadChooser = [&] { shell.showLauncher(); };
        shell.showLauncher();
        rec.launcher = shell.launcher();
        shell.launcher()->hide();
        shell.showLauncher();
        click(shell.launcher()->menuLabel(4));
        QCOMPARE(rec.log.last(), QStringLiteral("game(hidden)"));
        QVERIFY(!shell.launcher()->isVisible());
    }

    // Exit ends the event loop at once; no window is closed on the way, so
    // no close reaction runs and loaded windows are left as they are.
    void exitRunsNoCloseReaction()
    {
        kt::AppShell shell; // the real entries
        WorkingWindow shown;
        WorkingWindow hidden;
        shown.show();
        shell.showLauncher();
        LauncherWindow* l = shell.launcher();

        QEventLoop loop;
        QTimer::singleShot(0, l, [l] { click(l->menuLabel(0)); });
        QTimer guard; // only ends a broken Exit; never reached otherwise
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(99); });
        guard.start(10000);
        QCOMPARE(loop.exec(), 0);

        QCOMPARE(shown.closes + hidden.closes, 0);
        QVERIFY(shown.isVisible());
        QVERIFY(l->isVisible());
    }

    // The program cannot unload the launcher by closing it.
    void closeKeepsLauncher()
    {
        Recorder rec;
        LauncherWindow l(rec.actions());
        l.show();
        QVERIFY(!l.close());
        QVERIFY(l.isVisible());
        QCOMPARE(rec.log, QStringList());
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
