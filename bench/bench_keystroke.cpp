// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CPU per keystroke on every typing surface, from the key press to the
// repainted window (offscreen backing store): the key events through the
// input layer and the surface's reactions, everything they post, and the
// paint of the regions they marked dirty. A bare QLineEdit is the yardstick.
//
// Counters per key: paints (paint events), widgets (distinct widgets
// painted) and area (painted px^2).
//
//   bench_keystroke [--census [surface] [rounds]]   per-widget paint census
//   bench_keystroke --grab <surface> <file.png>    the window, typed into
//   bench_keystroke --ticks <surface> <ms>         what the timers repaint
#include "app/appshell.h"
#include "surfaces.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QVariant>

#include <cstdio>
#include <cstring>

namespace {

void BM_Keystroke(benchmark::State& state, const QString& name)
{
    ktbench::Surface s = ktbench::openSurface(name, true);
    if (!s.box) {
        state.SkipWithError("surface did not open");
        return;
    }
    const auto& cycle = s.cycle;
    // One round to warm caches, then one counted round for the paints.
    for (const auto& k : cycle) {
        ktbench::sendKey(s, k);
        ktbench::flushPosted();
    }
    {
        ktbench::PaintCensus census;
        for (int round = 0; round < 4; ++round) {
            for (const auto& k : cycle) {
                ktbench::sendKey(s, k);
                ktbench::flushPosted();
            }
        }
        const double keys = 4.0 * double(cycle.size());
        state.counters["paints"] = census.paints() / keys;
        state.counters["widgets"] = double(census.perWidget().size());
        state.counters["area"] = double(census.area()) / keys;
    }
    std::size_t at = 0;
    for (auto _ : state) {
        ktbench::sendKey(s, cycle[at]);
        ktbench::flushPosted();
        at = (at + 1) % cycle.size();
    }
    // Leave the surface where it began before closing it.
    while (at != 0) {
        ktbench::sendKey(s, cycle[at]);
        ktbench::flushPosted();
        at = (at + 1) % cycle.size();
    }
    if (s.close)
        s.close();
    ktbench::flushPosted();
}

// The keys of the census, in a function of their own so that a profiler can
// count them alone (valgrind --tool=callgrind --toggle-collect=*typeRounds*).
[[gnu::noinline]] void typeRounds(const ktbench::Surface& s, int rounds, bool verbose)
{
    for (int r = 0; r < rounds; ++r) {
        for (const auto& k : s.cycle) {
            ktbench::sendKey(s, k);
            ktbench::flushPosted();
            if (verbose) {
                const QVariant text = s.box->property(s.box->inherits("QPlainTextEdit") ? "plainText" : "text");
                std::fprintf(stderr, "-- after %s: \"%s\"\n", k.keysym, qPrintable(text.toString()));
            }
        }
    }
}

int census(const QString& only, int rounds)
{
    for (const QString& name : ktbench::surfaceNames()) {
        if (!only.isEmpty() && name != only)
            continue;
        ktbench::Surface s = ktbench::openSurface(name, true);
        if (!s.box) {
            std::printf("%s: did not open\n", qPrintable(name));
            continue;
        }
        for (const auto& k : s.cycle) {
            ktbench::sendKey(s, k);
            ktbench::flushPosted();
        }
        ktbench::PaintCensus c;
        c.verbose = qEnvironmentVariableIsSet("KT_CENSUS_VERBOSE");
        typeRounds(s, rounds, c.verbose);
        std::printf("== %s: %s\n", qPrintable(name), qPrintable(c.report(rounds * int(s.cycle.size()))));
        if (s.close)
            s.close();
        ktbench::flushPosted();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    kt::AppShell shell;
    kt::Shell::setInstance(&shell);

    if (argc >= 4 && std::strcmp(argv[1], "--grab") == 0) {
        // --grab <surface> <file.png>: the surface's window after one round
        // of its keys, to compare how builds draw it.
        ktbench::Surface s = ktbench::openSurface(QString::fromLocal8Bit(argv[2]), false);
        for (const auto& k : s.cycle) {
            if (k.qtKey == Qt::Key_Backspace)
                break;
            ktbench::sendKey(s, k);
            ktbench::flushPosted();
        }
        const bool saved = s.window && s.window->grab().save(QString::fromLocal8Bit(argv[3]));
        if (s.close)
            s.close();
        kt::Shell::setInstance(nullptr);
        return saved ? 0 : 1;
    }
    if (argc >= 4 && std::strcmp(argv[1], "--ticks") == 0) {
        // --ticks <surface> <ms>: what the timers repaint while the learner
        // pauses after the first key (clocks, bars, blinkers).
        ktbench::Surface s = ktbench::openSurface(QString::fromLocal8Bit(argv[2]), true);
        if (!s.box)
            return 1;
        ktbench::sendKey(s, s.cycle.front());
        ktbench::flushPosted();
        QTest::qWait(50);
        ktbench::PaintCensus c;
        c.verbose = qEnvironmentVariableIsSet("KT_CENSUS_VERBOSE");
        QTest::qWait(std::atoi(argv[3]));
        std::printf("== %s, %s ms of timer ticks: %s\n", argv[2], argv[3], qPrintable(c.report(0)));
        if (s.close)
            s.close();
        kt::Shell::setInstance(nullptr);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--census") == 0) {
        const QString only = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
        const int rounds = argc >= 4 ? std::atoi(argv[3]) : 10;
        const int code = census(only, rounds);
        kt::Shell::setInstance(nullptr);
        return code;
    }

    for (const QString& name : ktbench::surfaceNames()) {
        benchmark::RegisterBenchmark(("BM_Keystroke/" + name.toStdString()).c_str(), [name](benchmark::State& st) {
            BM_Keystroke(st, name);
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kt::Shell::setInstance(nullptr);
    return 0;
}
