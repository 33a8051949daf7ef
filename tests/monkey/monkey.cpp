// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A random-event run over the real program: the program starts as it does
// for a learner (the lessons window, the launcher, every window it leads
// to), and a driver on the program's own event loop keeps picking a visible
// named widget of a shown window and clicking it, typing into it, pointing
// at it or closing its window, and answers every message box at random.
// Now and then it walks a learner's way to a window that random clicks
// rarely reach (the launcher, the chooser, a shipped exercise folder and
// file, the method question, a level and a line, into the practice window;
// the progress window; the game), by the same widgets a learner uses, and
// then stays a while in that window at random.
// Every action is written to the log with the seed, so a run can be
// repeated. A watchdog thread reports a window that stops answering.
//
//   kt_monkey [--seconds N] [--seed S] [--interval MS] [--stall SECONDS] [--log FILE]
//
// Exit code 0: the run ended on time; 3: the program stopped answering.
// Crashes and sanitizer reports end the process on their own.
#include "app/appsettings.h"
#include "app/appshell.h"
#include "core/learnerfolder.h"
#include "input/inputstate.h"
#include "lessons/lessons.h"
#include "narrator/characternarrator.h"
#include "progress/progress.h"
#include "ui/dialogs.h"
#include "ui/paths.h"
#include "ui/windowcare.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The last actions, kept for a report when the program stops answering.
// Written by the program's thread, read by the watchdog only after it has
// seen the program stop.
struct Trail {
    std::deque<std::string> lines;
    void add(const QString& line)
    {
        lines.push_back(line.toStdString());
        if (lines.size() > 40)
            lines.pop_front();
    }
};

// Opening a file with the desktop's editor is noted, not done.
class UrlSink : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl&) { ++opened; }
};

class Monkey : public QObject {
    Q_OBJECT
public:
    Monkey(quint32 seed, qint64 durationMs, int intervalMs, QTextStream& log, Trail& trail,
           std::atomic<qint64>& heartbeat)
        : m_random(seed)
        , m_durationMs(durationMs)
        , m_log(log)
        , m_trail(trail)
        , m_heartbeat(heartbeat)
    {
        m_timer.setInterval(intervalMs);
        connect(&m_timer, &QTimer::timeout, this, &Monkey::act);
        // A dialog of its own (a file dialog) runs its own event loop inside
        // an action, where the action's timer does not tick: a second timer
        // answers it.
        m_modalTimer.setInterval(intervalMs * 5);
        connect(&m_modalTimer, &QTimer::timeout, this, &Monkey::answerModal);
        kt::dialogs::setResponder([this](const kt::dialogs::Request& r) { return answer(r); });
    }

    void start()
    {
        m_clock.start();
        m_timer.start();
        m_modalTimer.start();
    }
    bool timeUp() const { return m_clock.elapsed() >= m_durationMs; }

    qint64 actions = 0;
    qint64 boxes = 0;
    int exits = 0;
    QSet<QString> windowsReached;
    QSet<QString> widgetsTouched;
    QMap<QString, qint64> actionsPerWindow; // by the window's objectName
    QMap<QString, qint64> routesWalked;     // by the window a walk ended in

    // "frmMe 120, frmOpen 45, ..."
    QString perWindow() const
    {
        QStringList parts;
        for (auto it = actionsPerWindow.begin(); it != actionsPerWindow.end(); ++it)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        return parts.join(QStringLiteral(", "));
    }
    QString walks() const
    {
        QStringList parts;
        for (auto it = routesWalked.begin(); it != routesWalked.end(); ++it)
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        return parts.isEmpty() ? QStringLiteral("none") : parts.join(QStringLiteral(", "));
    }

private:
    void note(const QString& what)
    {
        const QString line =
            QStringLiteral("%1 %2 %3").arg(actions).arg(m_clock.elapsed() / 1000.0, 0, 'f', 3).arg(what);
        m_log << line << '\n';
        m_log.flush();
        m_trail.add(line);
    }

    int pick(int n) { return n > 0 ? int(m_random.bounded(quint32(n))) : 0; }
    bool chance(int percent) { return pick(100) < percent; }

    kt::dialogs::Answer answer(const kt::dialogs::Request& r)
    {
        using kt::dialogs::Answer;
        using kt::dialogs::Buttons;
        ++boxes;
        Answer a = Answer::Ok;
        if (r.buttons == Buttons::YesNo)
            a = chance(50) ? Answer::Yes : Answer::No;
        else if (r.buttons == Buttons::YesNoCancel)
            a = std::array{Answer::Yes, Answer::No, Answer::Cancel}[std::size_t(pick(3))];
        static const char* names[] = {"Ok", "Yes", "No", "Cancel"};
        note(QStringLiteral("box \"%1\" \"%2\" -> %3")
                 .arg(r.title.left(40), r.text.left(40).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                      QLatin1String(names[int(a)])));
        m_heartbeat = steadyMs();
        // Now and then something behind the open box is clicked first, as a
        // test driver (or a window the box does not block) can.
        if (!m_behindBox && chance(25)) {
            m_behindBox = true;
            note(QStringLiteral("behind the box:"));
            randomAction();
            m_behindBox = false;
        }
        return a;
    }

    QList<QWidget*> shownWindows() const
    {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !w->objectName().isEmpty() && !qobject_cast<QMenu*>(w))
                out << w;
        }
        return out;
    }

    static QList<QWidget*> namedWidgets(QWidget* window)
    {
        QList<QWidget*> out;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QString name = w->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !w->isVisible())
                continue;
            out << w;
        }
        return out;
    }

    // A key of the kinds a learner presses: letters, VNI and TELEX marks,
    // digits, the editing and moving keys, F12 (the Vietnamese switch).
    void pressKey(QWidget* target)
    {
        static const Qt::Key special[] = {Qt::Key_Space,  Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Tab,
                                          Qt::Key_Escape, Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Left,
                                          Qt::Key_Right,  Qt::Key_Delete,    Qt::Key_Home,   Qt::Key_End,
                                          Qt::Key_F12,    Qt::Key_CapsLock,  Qt::Key_Shift,  Qt::Key_PageDown};
        static const QString printable = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 .,;'[]-=/~");
        QPointer<QWidget> guard(target);
        if (chance(30)) {
            const Qt::Key key = special[pick(int(std::size(special)))];
            note(QStringLiteral("key %1 -> %2").arg(int(key), 0, 16).arg(target->objectName()));
            QTest::keyClick(target, key);
            return;
        }
        const int n = 1 + pick(6);
        QString word;
        for (int i = 0; i < n; ++i)
            word += printable.at(pick(int(printable.size())));
        const bool shifted = chance(10);
        note(QStringLiteral("type \"%1\"%2 -> %3")
                 .arg(word, shifted ? QStringLiteral(" shift") : QString(), target->objectName()));
        for (QChar c : word) {
            if (!guard)
                return;
            QTest::keyClick(guard.data(), c.toLatin1(), shifted ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    void act()
    {
        m_heartbeat = steadyMs();
        if (timeUp()) {
            m_timer.stop();
            m_modalTimer.stop();
            note(QStringLiteral("time up"));
            QCoreApplication::exit(0);
            return;
        }
        if (!m_route.active() && !QApplication::activePopupWidget() && chance(2))
            startRoute();
        if (m_route.active()) {
            ++actions;
            routeStep();
            return;
        }
        randomAction();
    }

    // A modal dialog that is not a message box: closed with Escape, or for a
    // file dialog, now and then a new file's name typed in full and Enter.
    // (Message boxes go through the responder and never open.)
    void answerModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        m_heartbeat = steadyMs();
        ++boxes;
        ++actionsPerWindow[modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                         : modal->objectName()];
        auto* files = qobject_cast<QFileDialog*>(modal);
        auto* name = files ? files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (name && name->isVisible() && chance(50) && !exportFolder.isEmpty()) {
            // A name of its own each time: no question about writing over.
            const QString path = QDir(exportFolder).filePath(QStringLiteral("monkey-%1.csv").arg(++m_exports));
            note(QStringLiteral("file dialog: \"%1\" Enter").arg(path));
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
            return;
        }
        note(QStringLiteral("dialog %1: Escape").arg(QString::fromLatin1(modal->metaObject()->className())));
        QTest::keyClick(modal, Qt::Key_Escape);
    }

public:
    QString exportFolder; // where a file dialog's answers go

private:
    // ---- walks along a learner's way --------------------------------------

    enum class Goal { Practice, Progress, Game };
    struct Route {
        Goal goal = Goal::Practice;
        int step = 0;    // 0: not walking
        int waited = 0;  // ticks spent waiting for the current step
        int steps = 0;   // actions taken on this walk
        bool vni = true; // the font family chosen in the chooser
        bool active() const { return step > 0; }
    };

    static QWidget* shownWindow(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->objectName() == name)
                return w;
        }
        return nullptr;
    }

    // A shown, enabled widget of the window by name.
    template <class W = QWidget> static W* usable(QWidget* window, const QString& name)
    {
        if (!window)
            return nullptr;
        W* w = window->findChild<W*>(name);
        return w && w->isVisible() && w->isEnabled() ? w : nullptr;
    }

    void startRoute()
    {
        const int r = pick(100);
        m_route = Route();
        m_route.goal = r < 70 ? Goal::Practice : r < 85 ? Goal::Progress : Goal::Game;
        m_route.step = 1;
        m_route.vni = chance(50);
        static const char* goals[] = {"practice", "progress", "game"};
        note(QStringLiteral("walk to %1 (%2)")
                 .arg(QLatin1String(goals[int(m_route.goal)]),
                      m_route.vni ? QStringLiteral("VNI") : QStringLiteral("Unicode")));
    }

    void endRoute(const QString& why)
    {
        note(QStringLiteral("walk ends: %1").arg(why));
        m_route = Route();
    }

    // The walk has reached its window: the run stays there a while.
    void arrive(const QString& window, int stay)
    {
        ++routesWalked[window];
        m_stayIn = window;
        m_stayFor = stay;
        endRoute(QStringLiteral("in %1, staying %2 actions").arg(window).arg(stay));
    }

    void counted(QWidget* window) { ++actionsPerWindow[window ? window->objectName() : QStringLiteral("(none)")]; }

    void clickOn(QWidget* window, QWidget* target, const QPoint& at, bool twice = false)
    {
        counted(window);
        note(QStringLiteral("walk: %1 %2/%3 %4,%5")
                 .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"), window->objectName(),
                      target->objectName().isEmpty() ? target->parentWidget()->objectName() : target->objectName())
                 .arg(at.x())
                 .arg(at.y()));
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    // Waits a few ticks for something the window fills in the background.
    void waitOr(const QString& what)
    {
        if (++m_route.waited > 300)
            endRoute(QStringLiteral("gave up waiting for ") + what);
    }

    void next()
    {
        ++m_route.step;
        m_route.waited = 0;
    }

    // One action of the walk.
    void routeStep()
    {
        if (++m_route.steps > 400) {
            endRoute(QStringLiteral("too long"));
            return;
        }
        QWidget* launcher = shownWindow(QStringLiteral("frmMe"));
        QPointer<QWidget> chooser = shownWindow(QStringLiteral("frmOpen"));
        QWidget* practice = shownWindow(QStringLiteral("frmPractice"));

        switch (m_route.step) {
        case 1: {
            // To the launcher: a practice walk already in the practice window
            // goes back to the chooser by "Mở Bài "; otherwise every other
            // window is closed, as each shows the launcher when it closes.
            if (m_route.goal == Goal::Practice && chooser) {
                m_route.step = 3;
                return routeStep();
            }
            if (m_route.goal == Goal::Practice && practice && chance(50)) {
                if (auto* open = usable(practice, QStringLiteral("cmdOpen"))) {
                    clickOn(practice, open, open->rect().center());
                    return;
                }
            }
            if (launcher) {
                next();
                return routeStep();
            }
            for (QWidget* w : shownWindows()) {
                if (w->objectName() != QLatin1String("frmMe")) {
                    counted(w);
                    note(QStringLiteral("walk: close %1").arg(w->objectName()));
                    w->close();
                    return;
                }
            }
            note(QStringLiteral("walk: no window shown: launcher"));
            if (kt::Shell* shell = kt::Shell::instance())
                shell->showLauncher();
            return;
        }
        case 2: {
            // The launcher's entry.
            if (!launcher) {
                m_route.step = 1;
                return;
            }
            const QString entry = m_route.goal == Goal::Practice ? QStringLiteral("lblCloseCommon_3")
                                  : m_route.goal == Goal::Game   ? QStringLiteral("lblCloseCommon_4")
                                                                 : QStringLiteral("lblProgress");
            auto* label = usable(launcher, entry);
            if (!label)
                return endRoute(QStringLiteral("no launcher entry ") + entry);
            clickOn(launcher, label, label->rect().center());
            if (m_route.goal == Goal::Progress) {
                if (shownWindow(QStringLiteral("frmProgress")))
                    return arrive(QStringLiteral("frmProgress"), 20 + pick(60));
                return endRoute(QStringLiteral("the progress window did not open"));
            }
            if (m_route.goal == Goal::Game) {
                if (shownWindow(QStringLiteral("frmExtr")))
                    return arrive(QStringLiteral("frmExtr"), 50 + pick(150));
                return endRoute(QStringLiteral("the game did not open"));
            }
            next();
            return;
        }
        case 3: {
            // The chooser: the font family.
            if (!chooser)
                return endRoute(QStringLiteral("the chooser is not shown"));
            auto* option = usable(chooser, m_route.vni ? QStringLiteral("optFont_0") : QStringLiteral("optFont_1"));
            if (!option)
                return endRoute(QStringLiteral("no font option"));
            clickOn(chooser, option, QPoint(8, option->height() / 2));
            next();
            return;
        }
        case 4: {
            // The shipped exercise folder of the family, opened with a double
            // click in the folder list unless the file list shows it already.
            if (!chooser)
                return endRoute(QStringLiteral("the chooser closed"));
            auto* tree = usable<QTreeView>(chooser, QStringLiteral("TreeDir"));
            auto* files = chooser->findChild<QListView*>(QStringLiteral("FileFlb"));
            auto* dirs = tree ? qobject_cast<QFileSystemModel*>(tree->model()) : nullptr;
            auto* fileModel = files ? qobject_cast<QFileSystemModel*>(files->model()) : nullptr;
            if (!tree || !dirs || !fileModel)
                return endRoute(QStringLiteral("no folder list"));
            const QString folder =
                QDir(kt::paths::programFolder())
                    .filePath(QLatin1String(m_route.vni ? kt::VniExerciseFolder : kt::UnicodeExerciseFolder));
            if (QDir(fileModel->filePath(files->rootIndex())) == QDir(folder)) {
                next();
                return routeStep();
            }
            const QModelIndex entry = dirs->index(folder);
            if (!entry.isValid())
                return waitOr(QStringLiteral("the folder list"));
            // The tree is opened down to the folder, as the arrows do.
            for (QModelIndex up = entry.parent(); up.isValid(); up = up.parent())
                tree->expand(up);
            tree->scrollTo(entry);
            const QRect place = tree->visualRect(entry);
            if (place.isEmpty())
                return waitOr(QStringLiteral("the folder entry"));
            clickOn(chooser, tree->viewport(), place.center(), true);
            return; // the next tick checks that the file list shows it
        }
        case 5: {
            // A file of the family: clicked, then opened by a double click or
            // by the Open button.
            if (!chooser)
                return endRoute(QStringLiteral("the chooser closed"));
            auto* files = usable<QListView>(chooser, QStringLiteral("FileFlb"));
            auto* model = files ? qobject_cast<QFileSystemModel*>(files->model()) : nullptr;
            if (!files || !model)
                return endRoute(QStringLiteral("no file list"));
            const QModelIndex root = files->rootIndex();
            QList<QModelIndex> candidates;
            for (int row = 0; row < model->rowCount(root); ++row) {
                const QModelIndex i = model->index(row, 0, root);
                if (model->fileName(i).startsWith(m_route.vni ? QLatin1String("Vni") : QLatin1String("Uni")))
                    candidates << i;
            }
            if (candidates.isEmpty())
                return waitOr(QStringLiteral("the exercise files"));
            const QModelIndex file = candidates.at(pick(int(candidates.size())));
            files->scrollTo(file);
            QPointer<QListView> list = files;
            clickOn(chooser, files->viewport(), files->visualRect(file).center());
            if (!chooser || !list || !shownWindow(QStringLiteral("frmOpen")))
                return endRoute(QStringLiteral("the chooser closed"));
            if (auto* open = usable(chooser, QStringLiteral("cmdload")); open && chance(50)) {
                clickOn(chooser, open, open->rect().center());
            } else {
                files->scrollTo(file);
                clickOn(chooser, files->viewport(), files->visualRect(file).center(), true);
            }
            // The method question has been answered by now.
            if (!shownWindow(QStringLiteral("frmPractice")))
                return endRoute(QStringLiteral("the practice window is not shown"));
            next();
            return;
        }
        case 6: {
            // A level.
            if (!practice)
                return endRoute(QStringLiteral("the practice window closed"));
            QList<QWidget*> levels;
            for (int i = 0; i < 5; ++i) {
                if (auto* level = usable(practice, QStringLiteral("optTrinhdo_%1").arg(i)))
                    levels << level;
            }
            if (levels.isEmpty())
                return endRoute(QStringLiteral("no level to choose"));
            QWidget* level = levels.at(pick(int(levels.size())));
            clickOn(practice, level, QPoint(8, level->height() / 2));
            next();
            return;
        }
        case 7: {
            // A line of the list, then the run stays in the window.
            if (!practice)
                return endRoute(QStringLiteral("the practice window closed"));
            auto* list = usable<QListWidget>(practice, QStringLiteral("lstItem"));
            if (list && list->count() > 0) {
                QListWidgetItem* item = list->item(pick(list->count()));
                list->scrollToItem(item);
                clickOn(practice, list->viewport(), list->visualItemRect(item).center());
            }
            return arrive(QStringLiteral("frmPractice"), 100 + pick(300));
        }
        default:
            return endRoute(QStringLiteral("lost"));
        }
    }

    // The text of the method's hint, typed as it stands: the keys a learner
    // reads off the window.
    void typeHint(QWidget* window, QWidget* box)
    {
        auto* hint = window->findChild<QLabel*>(QStringLiteral("lblVN"));
        const QString keys = hint ? hint->text().left(80) : QString();
        if (keys.isEmpty())
            return pressKey(box);
        note(QStringLiteral("type the hint \"%1\" -> %2").arg(keys, box->objectName()));
        QPointer<QWidget> guard(box);
        for (QChar c : keys) {
            if (!guard || !guard->isVisible())
                return;
            if (c.unicode() < 0x80)
                QTest::keyClick(guard.data(), c.toLatin1());
        }
    }

    void randomAction()
    {
        ++actions;

        // A popup menu takes the next action: an entry or Escape.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            auto* menu = qobject_cast<QMenu*>(popup);
            const QList<QAction*> entries = menu ? menu->actions() : QList<QAction*>();
            if (menu && !entries.isEmpty() && chance(50)) {
                QAction* a = entries.at(pick(int(entries.size())));
                note(QStringLiteral("menu entry \"%1\"").arg(a->text()));
                if (!a->isSeparator() && a->isEnabled()) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            note(QStringLiteral("menu escape"));
            QTest::keyClick(popup, Qt::Key_Escape);
            return;
        }

        const QList<QWidget*> windows = shownWindows();
        if (windows.isEmpty()) {
            note(QStringLiteral("no window shown: launcher"));
            if (kt::Shell* shell = kt::Shell::instance())
                shell->showLauncher();
            return;
        }
        QWidget* active = QApplication::activeWindow();
        QWidget* window =
            active && windows.contains(active) && chance(70) ? active : windows.at(pick(int(windows.size())));
        // After a walk the run stays in the window it reached, while it is shown.
        if (m_stayFor > 0) {
            --m_stayFor;
            if (QWidget* stay = shownWindow(m_stayIn); stay && !chance(5))
                window = stay;
        }
        windowsReached.insert(window->objectName());
        counted(window);

        const int kind = pick(100);
        if (kind < 3) {
            note(QStringLiteral("close %1").arg(window->objectName()));
            window->close();
            return;
        }
        if (kind < 5) {
            const QSize s(400 + pick(900), 300 + pick(700));
            note(QStringLiteral("resize %1 %2x%3").arg(window->objectName()).arg(s.width()).arg(s.height()));
            window->resize(s);
            return;
        }

        const QList<QWidget*> widgets = namedWidgets(window);
        QWidget* target = widgets.isEmpty() ? window : widgets.at(pick(int(widgets.size())));
        widgetsTouched.insert(window->objectName() + QLatin1Char('/') + target->objectName());
        const QPoint at = target->rect().isEmpty() ? QPoint() : QPoint(pick(target->width()), pick(target->height()));

        if (kind < 30) {
            QWidget* focus = window->focusWidget();
            if (window->objectName() == QLatin1String("frmPractice") && chance(60)) {
                // The shown typing box, as a learner types into it.
                for (const char* name : {"txtTH", "txtTHRan", "txtTHUni"}) {
                    if (auto* box = usable(window, QLatin1String(name))) {
                        if (chance(25))
                            typeHint(window, box);
                        else
                            pressKey(box);
                        return;
                    }
                }
            }
            pressKey(focus && chance(60) ? focus : target);
        } else if (kind < 42) {
            note(QStringLiteral("move %1/%2 %3,%4")
                     .arg(window->objectName(), target->objectName())
                     .arg(at.x())
                     .arg(at.y()));
            QTest::mouseMove(target, at);
        } else if (kind < 48) {
            note(QStringLiteral("double click %1/%2 %3,%4")
                     .arg(window->objectName(), target->objectName())
                     .arg(at.x())
                     .arg(at.y()));
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        } else if (kind < 51) {
            note(QStringLiteral("right click %1/%2 %3,%4")
                     .arg(window->objectName(), target->objectName())
                     .arg(at.x())
                     .arg(at.y()));
            QTest::mouseClick(target, Qt::RightButton, {}, at);
        } else {
            // A list box item where there is one, else anywhere on the widget.
            QPoint where = at;
            if (auto* list = qobject_cast<QListWidget*>(target); list && list->count() > 0) {
                QListWidgetItem* item = list->item(pick(list->count()));
                list->scrollToItem(item);
                where = list->visualItemRect(item).center();
                target = list->viewport();
            }
            note(QStringLiteral("click %1/%2 %3,%4")
                     .arg(window->objectName(), target->objectName())
                     .arg(where.x())
                     .arg(where.y()));
            QTest::mouseClick(target, Qt::LeftButton, {}, where);
        }
    }

    QRandomGenerator m_random;
    qint64 m_durationMs;
    QTextStream& m_log;
    Trail& m_trail;
    std::atomic<qint64>& m_heartbeat;
    QTimer m_timer;
    QTimer m_modalTimer;
    int m_exports = 0;
    QElapsedTimer m_clock;
    bool m_behindBox = false;
    Route m_route;
    QString m_stayIn;
    int m_stayFor = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("keytrava"));
    QApplication::setOrganizationName(QStringLiteral("keytrava"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gorvani - Keytrava"));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser args;
    args.addOptions({
        {QStringLiteral("seconds"), QStringLiteral("How long to run."), QStringLiteral("N"), QStringLiteral("60")},
        {QStringLiteral("seed"), QStringLiteral("Random seed (default: from the clock)."), QStringLiteral("S")},
        {QStringLiteral("interval"), QStringLiteral("Milliseconds between actions."), QStringLiteral("MS"),
         QStringLiteral("10")},
        {QStringLiteral("stall"), QStringLiteral("Seconds without an answer that count as a stall."),
         QStringLiteral("SECONDS"), QStringLiteral("30")},
        {QStringLiteral("log"), QStringLiteral("Where the actions are written."), QStringLiteral("FILE"),
         QStringLiteral("monkey.log")},
        {QStringLiteral("data"), QStringLiteral("The program folder (help, exercise folders)."), QStringLiteral("DIR")},
    });
    args.process(app);
    const quint32 seed = args.isSet(QStringLiteral("seed")) ? args.value(QStringLiteral("seed")).toUInt()
                                                            : quint32(QDateTime::currentMSecsSinceEpoch());
    const qint64 durationMs = qint64(args.value(QStringLiteral("seconds")).toDouble() * 1000);
    const qint64 stallMs = qint64(args.value(QStringLiteral("stall")).toDouble() * 1000);
    if (args.isSet(QStringLiteral("data"))) {
        kt::paths::setProgramFolder(args.value(QStringLiteral("data")));
        QDir::setCurrent(args.value(QStringLiteral("data")));
    }

    QFile logFile(args.value(QStringLiteral("log")));
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "monkey: cannot write %s\n", qPrintable(logFile.fileName()));
        return 2;
    }
    QTextStream log(&logFile);
    log << "seed " << seed << '\n';
    std::printf("monkey: seed %u, %lld s, log %s\n", seed, durationMs / 1000, qPrintable(logFile.fileName()));
    std::fflush(stdout);

    auto shell = std::make_unique<kt::AppShell>();
    kt::Shell::setInstance(shell.get());
    // The character is drawn but does not speak.
    kt::setNarratorFactory([] {
        kt::CharacterOptions options;
        options.voice = false;
        return std::make_unique<kt::CharacterNarrator>(options);
    });
    // The rest of the program's start-up: kept settings, the indicator's
    // menu, window care and the progress store (under the run's own XDG
    // folders, see scripts/monkey.sh).
    kt::keepInputSettings(kt::input::InputState::shared());
    kt::extendIndicatorMenu();
    kt::windowcare::install();
    kt::progress::openStore();
    UrlSink urls;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");

    Trail trail;
    std::atomic<qint64> heartbeat{steadyMs()};
    std::atomic<bool> finished{false};
    Monkey monkey(seed, durationMs, args.value(QStringLiteral("interval")).toInt(), log, trail, heartbeat);
    monkey.exportFolder = QFileInfo(logFile.fileName()).absoluteDir().filePath(QStringLiteral("exports"));
    QDir(monkey.exportFolder).removeRecursively();
    QDir().mkpath(monkey.exportFolder);

    // The watchdog: when the program's thread has not answered for too long,
    // the last actions are printed and the program's thread is stopped with
    // SIGABRT, so that the sanitizer shows where it hangs.
    const pthread_t programThread = pthread_self();
    std::thread watchdog([&] {
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const qint64 silent = steadyMs() - heartbeat;
            if (!finished && silent > stallMs) {
                std::fprintf(stderr, "MONKEY STALL: the program has not answered for %lld ms (seed %u)\n", silent,
                             seed);
                for (const std::string& line : trail.lines)
                    std::fprintf(stderr, "  %s\n", line.c_str());
                std::fflush(stderr);
                pthread_kill(programThread, SIGABRT);
                std::this_thread::sleep_for(std::chrono::seconds(5));
                _exit(3);
            }
        }
    });

    // The program starts as it does for a learner, from its event loop.
    QTimer::singleShot(0, [&monkey] {
        kt::lessons::showAtStartup();
        monkey.start();
    });
    QElapsedTimer wall;
    wall.start();
    // The launcher's Exit ends the event loop; the run then goes on from the
    // launcher until its time is up.
    while (true) {
        app.exec();
        heartbeat = steadyMs();
        if (monkey.timeUp())
            break;
        ++monkey.exits;
        log << "exit: back to the launcher\n";
        shell->showLauncher();
    }
    finished = true;
    watchdog.join();

    QStringList reached(monkey.windowsReached.begin(), monkey.windowsReached.end());
    reached.sort();
    std::printf("monkey: %lld actions, %lld message boxes answered, %d exits, %d files opened, "
                "%lld widgets touched, %lld s\n",
                monkey.actions, monkey.boxes, monkey.exits, urls.opened, qint64(monkey.widgetsTouched.size()),
                wall.elapsed() / 1000);
    std::printf("monkey: windows reached: %s\n", qPrintable(reached.join(QLatin1Char(' '))));
    std::printf("monkey: actions per window: %s\n", qPrintable(monkey.perWindow()));
    std::printf("monkey: walks that reached their window: %s\n", qPrintable(monkey.walks()));
    std::fflush(stdout);
    log << "actions per window: " << monkey.perWindow() << '\n';
    log << "walks that reached their window: " << monkey.walks() << '\n';
    log << "done\n";
    log.flush();
    // Unlike the program, which leaves its windows to the system, the run
    // ends by destroying every window, so that their teardown is checked too.
    kt::dialogs::setResponder({});
    kt::progress::closeStore();
    kt::Shell::setInstance(nullptr);
    shell.reset();
    return 0;
}

#include "monkey.moc"
