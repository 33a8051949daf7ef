// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The course: making a lesson (target under 5 ms), the word bank of a method
// (made once a run), and opening the course window on a year of a learner's
// lessons (target under 100 ms; the word bank already made).

#include "course/coursewindow.h"
#include "drills/dictionary.h"
#include "drills/wordsource.h"
#include "history.h"
#include "input/inputstate.h"
#include "store/recorder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace kt;
using namespace kt::course;

namespace {

QString g_folder;

const drills::WordSource& words()
{
    static const drills::WordSource source = drills::programWords(drills::systemDictionaryPath());
    return source;
}

const WordBank& vniBank()
{
    static const WordBank bank(words().words, words().ownWords, input::Method::Vni);
    return bank;
}

void BM_MakeLesson(benchmark::State& state)
{
    const CourseOrder order = readCourseOrder(input::Method::Vni);
    // Half the course in play, the focus the newest unit.
    UnitSet inPlay = 0;
    int focus = -1;
    for (std::size_t i = 0; i < order.rows.size() / 2; ++i) {
        inPlay |= unitBit(order.rows[i].unit);
        focus = order.rows[i].unit;
    }
    std::uint32_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(makeLesson(vniBank(), inPlay, focus, seed++));
}
BENCHMARK(BM_MakeLesson)->Unit(benchmark::kMicrosecond);

void BM_WordBank(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(WordBank(words().words, words().ownWords, input::Method::Telex));
}
BENCHMARK(BM_WordBank)->Unit(benchmark::kMillisecond);

void BM_OpenCourseWindow_Year(benchmark::State& state)
{
    store::ProgressStore store(QDir(g_folder).filePath(QStringLiteral("course-year.sqlite")));
    store.setLearner(QStringLiteral("Lan"));
    const int lessons = test::writeHistory(store, vniBank(), 365, 42);
    state.counters["lessons"] = lessons;
    input::InputState::shared()->setMethod(input::Method::Vni);
    {
        CourseWindow first(&store); // the word bank of the window, made once a run
    }
    for (auto _ : state) {
        CourseWindow window(&store);
        window.show();
        benchmark::DoNotOptimize(window.grab()); // laid out and painted
    }
}
BENCHMARK(BM_OpenCourseWindow_Year)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    g_folder = folder.path();
    qputenv("XDG_CONFIG_HOME", QDir(g_folder).filePath(QStringLiteral("config")).toUtf8());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
