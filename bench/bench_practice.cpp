// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's typing reaction, from a new text in the typing box to
// the updated labels, and the CPU the window uses while the learner reads.
#include "core/vietext.h"
#include "practice/practicetimed.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "ui/dialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <ctime>
#include <memory>

using namespace kt::practice;

namespace {

// "Trăm sông đổ ra bể" and a little more, in VNI text.
const QString kSentence = QStringLiteral("Tra\u00EAm so\u00E2ng \u00F1o\u00E5 ra be\u00E5, nu\u00F8i ca\u00F9 "
                                         "chie\u00E1c la\u00F9 tre\u00E2n so\u00E2ng");

std::unique_ptr<PracticeWindow> makeWindow()
{
    kt::dialogs::setResponder([](const kt::dialogs::Request&) { return kt::dialogs::Answer::Ok; });
    auto window = std::make_unique<PracticeWindow>();
    window->setExerciseLines({QStringLiteral("01 ") + kSentence + QStringLiteral("~hint\u00A7hint")}, FontFamily::Vni);
    window->resetWindow();
    window->setUpForVni(QStringLiteral("/bench/VniBench.txt"));
    window->applyMethodAnswer(kt::dialogs::Answer::Yes);
    window->chooseLevel(0);
    return window;
}

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void runEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// One edit of the typing box (a keystroke as the driver delivers it) through
// the change reaction: sentence overlay, typed count, timers, sample marking.
static void BM_TypingBoxChange(benchmark::State& state)
{
    auto window = makeWindow();
    TypingBox* box = window->typingBox();
    QStringList edits;
    for (qsizetype i = 1; i < kSentence.size(); ++i)
        edits << kSentence.left(i);
    qsizetype at = 0;
    for (auto _ : state) {
        box->setModelText(edits[at]);
        at = (at + 1) % edits.size();
        if (at == 0) {
            state.PauseTiming();
            box->setModelText(QString());
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(window->timed().typedCount());
}
BENCHMARK(BM_TypingBoxChange);

// CPU time used while a sentence is loaded and nobody types, after the
// keystroke scan has had time to finish: the counter is CPU ms per second.
static void BM_IdleWithSentenceLoaded(benchmark::State& state)
{
    auto window = makeWindow();
    runEventLoop(300); // the scan runs and comes to rest
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        runEventLoop(500);
        cpu += processCpuSeconds() - before;
        wall += 0.5;
    }
    state.counters["cpu_ms_per_s"] = 1000.0 * cpu / wall;
    state.counters["scan_resting"] = window->vniScanTimer()->isTicking() ? 0 : 1;
    state.counters["required"] = window->requiredCount();
}
BENCHMARK(BM_IdleWithSentenceLoaded)->Iterations(4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
