// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows one typing surface of the program on the X display, with the
// program's own shell and narrator (voice included), for the outside latency
// benchmark (the bare box in the screen's bottom right corner, so that it
// can be measured beside a surface): prints one line
//     READY <window id> <x> <y> <width> <height> <keysym>,<keysym>,...
// giving the focus window, the screen rectangle watched for each key's
// change (a strip of the same size for every surface, over the typed line)
// and the cycle of keys, then runs until it is ended.
//
//   kt_latency_host <surface>       (surfaces: see ktbench::surfaceNames)
#include "app/appshell.h"
#include "narrator/characternarrator.h"
#include "surfaces.h"

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <ctime>
#include <map>

namespace {

// The watcher reads its rectangle back from the X server on every poll, and
// a larger read takes longer and holds the server longer: every surface is
// therefore watched through a strip of the same size. It lies over the line
// the text cursor is on, where each key of the cycle shows (or takes away) a
// character, or across the middle of the widget that changes instead (free
// typing lights a key of the on-screen keyboard).
constexpr QSize kStrip(384, 24);

QRect watchedStrip(const ktbench::Surface& s)
{
    const QWidget* w = s.watched;
    const QPoint centre =
        w == s.box ? w->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() : w->rect().center();
    const QWidget* within = w == s.box ? w : w->window();
    const QRect area(within->mapToGlobal(QPoint(0, 0)), within->size());
    QRect strip(QPoint(0, 0), kStrip.boundedTo(area.size()));
    strip.moveCenter(w->mapToGlobal(centre));
    if (strip.right() > area.right())
        strip.moveRight(area.right());
    if (strip.left() < area.left())
        strip.moveLeft(area.left());
    if (strip.bottom() > area.bottom())
        strip.moveBottom(area.bottom());
    if (strip.top() < area.top())
        strip.moveTop(area.top());
    return strip;
}

// Times every event the main thread handles at the outermost level, so that
// a key's trace can tell whether the thread was busy with something else
// (a timer, the narrator's frame, a repaint) between the key being sent and
// its arrival.
class TracingApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct Busy {
        double startMs;
        double ms;
        QString what;
    };
    // The events that ended within the last `windowMs`, each at least 0.05 ms.
    std::vector<Busy> recent(double nowMs, double windowMs) const
    {
        std::vector<Busy> out;
        for (const Busy& b : m_ring) {
            if (!b.what.isEmpty() && b.startMs + b.ms >= nowMs - windowMs && b.ms >= 0.05)
                out.push_back(b);
        }
        return out;
    }
    bool notify(QObject* receiver, QEvent* e) override
    {
        if (m_depth > 0 || !m_tracing)
            return QApplication::notify(receiver, e);
        // Named first: the receiver may be gone once the event is handled.
        QString who = receiver->objectName();
        if (who.isEmpty())
            who = QString::fromLatin1(receiver->metaObject()->className());
        const int type = int(e->type());
        ++m_depth;
        const double start = monotonicMs();
        const bool done = QApplication::notify(receiver, e);
        const double ms = monotonicMs() - start;
        --m_depth;
        if (ms >= 0.05)
            m_ring[m_next++ % m_ring.size()] = Busy{start, ms, QStringLiteral("ev%1:%2").arg(type).arg(who)};
        return done;
    }
    static double monotonicMs()
    {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
    }
    bool m_tracing = false;

private:
    int m_depth = 0;
    std::array<Busy, 64> m_ring{};
    std::size_t m_next = 0;
};

// With KT_LATENCY_TRACE set, prints for every key press the time from its
// arrival in the program to the end of what it set off (its repaint and
// flush included), measured inside the program on the real X server, the
// arrival on the machine's monotonic clock (the X client's clock too), and
// what the event loop delivered in between, by kind and receiver, and what
// kept the thread busy in the 30 ms before the key arrived:
//     KEYTRACE <microseconds> <arrival, ms> <kind:receiver*count,...> <ev<type>:<receiver>@<start ms>/<ms>,...>
// Timers are named by their object (or its class), paints by the widget.
class KeyTrace : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous() && !m_pending) {
            m_pending = true;
            m_arrivalMs = TracingApplication::monotonicMs();
            m_seen.clear();
            m_before.clear();
            for (const auto& b : static_cast<TracingApplication*>(qApp)->recent(m_arrivalMs, 30))
                m_before << QStringLiteral("%1@%2/%3").arg(b.what).arg(b.startMs, 0, 'f', 3).arg(b.ms, 0, 'f', 3);
            // Runs after the repaint, which is posted at low priority.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority - 10);
        } else if (m_pending && watched != this) {
            note(watched, e);
        }
        return QObject::eventFilter(watched, e);
    }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        m_pending = false;
        QStringList seen;
        for (const auto& [what, count] : m_seen)
            seen << QStringLiteral("%1*%2").arg(what).arg(count);
        std::fprintf(stderr, "KEYTRACE %lld %.3f %s %s\n",
                     static_cast<long long>((TracingApplication::monotonicMs() - m_arrivalMs) * 1000), m_arrivalMs,
                     seen.isEmpty() ? "-" : qPrintable(seen.join(QLatin1Char(','))),
                     m_before.isEmpty() ? "-" : qPrintable(m_before.join(QLatin1Char(','))));
        return true;
    }

private:
    void note(QObject* watched, QEvent* e)
    {
        QString kind;
        switch (e->type()) {
        case QEvent::Timer:
            kind = QStringLiteral("timer");
            break;
        case QEvent::Paint:
            kind = QStringLiteral("paint");
            break;
        case QEvent::UpdateRequest:
            kind = QStringLiteral("update");
            break;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethodQuery:
            return; // the key's own
        case QEvent::MetaCall:
            kind = QStringLiteral("call");
            break;
        default:
            kind = QStringLiteral("ev%1").arg(int(e->type()));
        }
        QString who = watched->objectName();
        if (who.isEmpty() && watched->parent() && e->type() == QEvent::Timer)
            who = watched->parent()->objectName();
        if (who.isEmpty())
            who = QString::fromLatin1(watched->metaObject()->className());
        ++m_seen[kind + QLatin1Char(':') + who];
    }

    double m_arrivalMs = 0;
    bool m_pending = false;
    std::map<QString, int> m_seen;
    QStringList m_before; // what the thread was busy with shortly before
};

} // namespace

int main(int argc, char** argv)
{
    TracingApplication app(argc, argv);
    app.m_tracing = qEnvironmentVariableIsSet("KT_LATENCY_TRACE");
    QApplication::setQuitOnLastWindowClosed(false);
    // A blinking text cursor would change the watched region by itself.
    QApplication::setCursorFlashTime(0);
    kt::AppShell shell;
    kt::Shell::setInstance(&shell);
    kt::installCharacterNarrator();

    const QString name = argc >= 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    ktbench::Surface s = ktbench::openSurface(name, false);
    if (!s.box || !s.watched) {
        std::fprintf(stderr, "unknown surface '%s'; one of: %s\n", qPrintable(name),
                     qPrintable(ktbench::surfaceNames().join(QLatin1Char(' '))));
        return 2;
    }
    // The bare box shares the screen with the surface it is compared with:
    // it keeps to the bottom right corner, clear of every surface's line.
    if (name == QLatin1String("bare")) {
        const QRect screen = s.window->screen()->geometry();
        s.window->move(screen.right() - s.window->frameGeometry().width() - 20,
                       screen.bottom() - s.window->frameGeometry().height() - 20);
    }
    KeyTrace trace;
    if (qEnvironmentVariableIsSet("KT_LATENCY_TRACE"))
        app.installEventFilter(&trace);
    // The greeting and the first paints settle before the keys come.
    QTimer::singleShot(1500, [&s] {
        const QRect strip = watchedStrip(s);
        QStringList keys;
        for (const auto& k : s.cycle)
            keys << QString::fromLatin1(k.keysym);
        std::printf("READY %llu %d %d %d %d %s\n", static_cast<unsigned long long>(s.window->winId()), strip.x(),
                    strip.y(), strip.width(), strip.height(), qPrintable(keys.join(QLatin1Char(','))));
        std::fflush(stdout);
    });
    return app.exec();
}
