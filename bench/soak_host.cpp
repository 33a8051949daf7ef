// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the program busy for the memory soak of scripts/bench-startup.sh:
// typing along and timed practice in turn, with the program's own shell and
// narrator (voice included), each surface opened afresh at every turn and
// typed into at about eight keys a second. The script reads the process's
// resident memory from outside; a window, picture or record left behind at
// every turn shows as growth.
//
//   kt_soak_host [seconds per turn]
//
// Prints "TURN <n> <surface>" as each turn begins.
#include "app/appshell.h"
#include "narrator/characternarrator.h"
#include "surfaces.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    kt::AppShell shell;
    kt::Shell::setInstance(&shell);
    kt::installCharacterNarrator();

    const int turnMs = 1000 * (argc >= 2 ? std::max(5, std::atoi(argv[1])) : 120);
    const QStringList surfaces = {QStringLiteral("typealong"), QStringLiteral("practice-timed")};
    ktbench::Surface current;
    int turn = 0;
    std::size_t key = 0;

    QTimer keys;
    keys.setInterval(125);
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (current.box && !current.cycle.empty())
            ktbench::sendKey(current, current.cycle[key++ % current.cycle.size()]);
    });
    const auto nextTurn = [&] {
        keys.stop();
        if (current.close)
            current.close();
        current = {};
        const QString name = surfaces[turn % surfaces.size()];
        std::printf("TURN %d %s\n", turn++, qPrintable(name));
        std::fflush(stdout);
        current = ktbench::openSurface(name, false);
        key = 0;
        keys.start();
    };
    QTimer turns;
    turns.setInterval(turnMs);
    QObject::connect(&turns, &QTimer::timeout, nextTurn);
    QTimer::singleShot(0, [&] {
        nextTurn();
        turns.start();
    });
    return app.exec();
}
