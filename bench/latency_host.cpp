// Shows one typing surface of the program on the X display, with the
// program's own shell and narrator (voice included), for the outside latency
// benchmark: prints one line
//     READY <window id> <x> <y> <width> <height> <keysym>,<keysym>,...
// giving the focus window, the screen rectangle that every key of the cycle
// repaints and the cycle of keys, then runs until it is ended.
//
//   kt_latency_host <surface>       (surfaces: see ktbench::surfaceNames)
#include "app/appshell.h"
#include "narrator/characternarrator.h"
#include "surfaces.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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
    // The greeting and the first paints settle before the keys come.
    QTimer::singleShot(1500, [&s] {
        QWidget* w = s.watched;
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        QStringList keys;
        for (const auto& k : s.cycle)
            keys << QString::fromLatin1(k.keysym);
        std::printf("READY %llu %d %d %d %d %s\n", static_cast<unsigned long long>(s.window->winId()), at.x(),
                    at.y(), w->width(), w->height(), qPrintable(keys.join(QLatin1Char(','))));
        std::fflush(stdout);
    });
    return app.exec();
}
