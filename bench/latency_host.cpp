// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows one typing surface of the program on the X display, with the
// program's own shell and narrator (voice included), for the outside latency
// benchmark: prints one line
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
#include <QElapsedTimer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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

// With KT_LATENCY_TRACE set, prints for every key press the time from its
// arrival in the program to the end of what it set off (its repaint and
// flush included), measured inside the program on the real X server:
//     KEYTRACE <microseconds>
class KeyTrace : public QObject {
public:
    KeyTrace() { m_clock.start(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && e->spontaneous() && !m_pending) {
            m_pending = true;
            m_at = m_clock.nsecsElapsed();
            // Runs after the repaint, which is posted at low priority.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority - 10);
        }
        return QObject::eventFilter(watched, e);
    }
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        m_pending = false;
        std::fprintf(stderr, "KEYTRACE %lld\n", static_cast<long long>((m_clock.nsecsElapsed() - m_at) / 1000));
        return true;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_at = 0;
    bool m_pending = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
