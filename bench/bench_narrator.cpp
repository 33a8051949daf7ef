// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One frame of the narrator character while it talks, waves or flies: the
// pose of the moment, its picture, the window's outline and the repaint, on
// the UI thread that also answers the keys. Runs on any platform; under X11
// (QT_QPA_PLATFORM=xcb on a display, e.g. Xvfb) it includes the shape mask
// that cuts the window to the figure.
//
//   bench_narrator [--benchmark_filter=...]
#include "narrator/characternarrator.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

qint64 g_now = 0;

std::unique_ptr<kt::CharacterNarrator> shownNarrator()
{
    kt::CharacterOptions options;
    options.visual = true;
    options.voice = false;
    options.clock = [] { return g_now; };
    auto n = std::make_unique<kt::CharacterNarrator>(std::move(options));
    n->moveTo(100, 200);
    n->show();
    QCoreApplication::sendPostedEvents();
    // Painting starts once the platform has shown the window.
    if (QWidget* w = n->characterWindow())
        (void)QTest::qWaitForWindowExposed(w);
    return n;
}

void flush(QWidget* w)
{
    QCoreApplication::sendPostedEvents();
    if (w && w->isVisible()) {
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(w, &update);
    }
}

// One frame and its repaint, in a function of its own so that a profiler
// can count frames alone (valgrind --tool=callgrind --toggle-collect=*oneFrame*).
[[gnu::noinline]] void oneFrame(kt::CharacterNarrator& n, QWidget* w)
{
    g_now += 40;
    n.advanceFrame();
    flush(w);
}

// Frames of one request, started again whenever it ends.
void frames(benchmark::State& state, const std::function<void(kt::CharacterNarrator&)>& request)
{
    auto n = shownNarrator();
    QWidget* w = n->characterWindow();
    request(*n);
    for (auto _ : state) {
        oneFrame(*n, w);
        if (!n->frameTimer().isTicking()) {
            state.PauseTiming();
            n->stop();
            request(*n);
            state.ResumeTiming();
        }
    }
    n->stopAll();
}

void BM_Talking(benchmark::State& state)
{
    // A long line: the beak moves on every frame, nothing else does.
    const QString line =
        QStringLiteral("Welcome! Put your fingers on the home row and type along with me. ").repeated(6);
    frames(state, [&](kt::CharacterNarrator& n) { n.speak(line); });
}
BENCHMARK(BM_Talking)->Unit(benchmark::kMicrosecond);

void BM_Greeting(benchmark::State& state)
{
    frames(state, [](kt::CharacterNarrator& n) { n.play(QStringLiteral("Greet")); });
}
BENCHMARK(BM_Greeting)->Unit(benchmark::kMicrosecond);

void BM_Flying(benchmark::State& state)
{
    bool right = false;
    frames(state, [&](kt::CharacterNarrator& n) {
        right = !right;
        n.moveTo(right ? 600 : 100, 200);
    });
}
BENCHMARK(BM_Flying)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
