// A random-event run over the real program: the program starts as it does
// for a learner (the lessons window, the launcher, every window it leads
// to), and a driver on the program's own event loop keeps picking a visible
// named widget of a shown window and clicking it, typing into it, pointing
// at it or closing its window, and answers every message box at random.
// Every action is written to the log with the seed, so a run can be
// repeated. A watchdog thread reports a window that stops answering.
//
//   kt_monkey [--seconds N] [--seed S] [--interval MS] [--stall SECONDS] [--log FILE]
//
// Exit code 0: the run ended on time; 3: the program stopped answering.
// Crashes and sanitizer reports end the process on their own.
#include "app/appshell.h"
#include "ui/dialogs.h"
#include "ui/paths.h"
#include "lessons/lessons.h"
#include "narrator/characternarrator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <thread>

#include <pthread.h>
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
        kt::dialogs::setResponder([this](const kt::dialogs::Request& r) { return answer(r); });
    }

    void start()
    {
        m_clock.start();
        m_timer.start();
    }
    bool timeUp() const { return m_clock.elapsed() >= m_durationMs; }

    qint64 actions = 0;
    qint64 boxes = 0;
    int exits = 0;
    QSet<QString> windowsReached;
    QSet<QString> widgetsTouched;

private:
    void note(const QString& what)
    {
        const QString line = QStringLiteral("%1 %2 %3")
                                 .arg(actions)
                                 .arg(m_clock.elapsed() / 1000.0, 0, 'f', 3)
                                 .arg(what);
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
        note(QStringLiteral("box \"%1\" -> %2").arg(r.title.left(40), QLatin1String(names[int(a)])));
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
        static const Qt::Key special[] = {Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Tab,
                                          Qt::Key_Escape, Qt::Key_Up,      Qt::Key_Down,   Qt::Key_Left,
                                          Qt::Key_Right, Qt::Key_Delete,   Qt::Key_Home,   Qt::Key_End,
                                          Qt::Key_F12,   Qt::Key_CapsLock, Qt::Key_Shift,  Qt::Key_PageDown};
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
        note(QStringLiteral("type \"%1\"%2 -> %3").arg(word, shifted ? QStringLiteral(" shift") : QString(),
                                                       target->objectName()));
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
            note(QStringLiteral("time up"));
            QCoreApplication::exit(0);
            return;
        }
        randomAction();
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
        QWidget* window = active && windows.contains(active) && chance(70) ? active : windows.at(pick(int(windows.size())));
        windowsReached.insert(window->objectName());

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
        const QPoint at = target->rect().isEmpty()
            ? QPoint()
            : QPoint(pick(target->width()), pick(target->height()));

        if (kind < 30) {
            QWidget* focus = window->focusWidget();
            pressKey(focus && chance(60) ? focus : target);
        } else if (kind < 42) {
            note(QStringLiteral("move %1/%2 %3,%4").arg(window->objectName(), target->objectName()).arg(at.x()).arg(at.y()));
            QTest::mouseMove(target, at);
        } else if (kind < 48) {
            note(QStringLiteral("double click %1/%2 %3,%4").arg(window->objectName(), target->objectName()).arg(at.x()).arg(at.y()));
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        } else if (kind < 51) {
            note(QStringLiteral("right click %1/%2 %3,%4").arg(window->objectName(), target->objectName()).arg(at.x()).arg(at.y()));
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
            note(QStringLiteral("click %1/%2 %3,%4").arg(window->objectName(), target->objectName()).arg(where.x()).arg(where.y()));
            QTest::mouseClick(target, Qt::LeftButton, {}, where);
        }
    }

    QRandomGenerator m_random;
    qint64 m_durationMs;
    QTextStream& m_log;
    Trail& m_trail;
    std::atomic<qint64>& m_heartbeat;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_behindBox = false;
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
        {QStringLiteral("interval"), QStringLiteral("Milliseconds between actions."), QStringLiteral("MS"), QStringLiteral("10")},
        {QStringLiteral("stall"), QStringLiteral("Seconds without an answer that count as a stall."), QStringLiteral("SECONDS"), QStringLiteral("30")},
        {QStringLiteral("log"), QStringLiteral("Where the actions are written."), QStringLiteral("FILE"), QStringLiteral("monkey.log")},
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
    UrlSink urls;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");

    Trail trail;
    std::atomic<qint64> heartbeat{steadyMs()};
    std::atomic<bool> finished{false};
    Monkey monkey(seed, durationMs, args.value(QStringLiteral("interval")).toInt(), log, trail, heartbeat);

    // The watchdog: when the program's thread has not answered for too long,
    // the last actions are printed and the program's thread is stopped with
    // SIGABRT, so that the sanitizer shows where it hangs.
    const pthread_t programThread = pthread_self();
    std::thread watchdog([&] {
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const qint64 silent = steadyMs() - heartbeat;
            if (!finished && silent > stallMs) {
                std::fprintf(stderr, "MONKEY STALL: the program has not answered for %lld ms (seed %u)\n", silent, seed);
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
    std::fflush(stdout);
    log << "done\n";
    log.flush();
    // Unlike the program, which leaves its windows to the system, the run
    // ends by destroying every window, so that their teardown is checked too.
    kt::dialogs::setResponder({});
    kt::Shell::setInstance(nullptr);
    shell.reset();
    return 0;
}

#include "monkey.moc"
