// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drills made for a learner: what the progress window's cmdDrill costs, in
// its parts: reading the word sources (the program's texts and the
// Vietnamese dictionary), weighing 2,000 typed sentences, and choosing and
// checking the lines of a drill.
#include "core/keyhints.h"
#include "drills/dictionary.h"
#include "drills/drillmaker.h"
#include "drills/weakness.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

using namespace kt;

namespace {

// 2,000 sentences over 20 sessions: VNI keys 150 ms apart, a wrong tone
// struck again on every ngã word.
std::vector<store::TypedSentence> history()
{
    const QStringList sentences = {QStringLiteral("Trăm sông đổ ra bể, nuôi cá chiếc lá trên sông"),
                                   QStringLiteral("Mẹ nghĩ mãi về những ngày đã qua"),
                                   QStringLiteral("Con đường làng quanh co chạy giữa hai hàng tre xanh")};
    std::vector<store::TypedSentence> out;
    for (int i = 0; i < 2000; ++i) {
        store::TypedSentence t;
        t.session = i / 100;
        t.method = QStringLiteral("VNI");
        t.sentence = sentences.at(i % sentences.size());
        const QStringList words = t.sentence.split(QLatin1Char(' '));
        int ms = 0;
        for (int w = 0; w < words.size(); ++w) {
            QString keys = vniKeystrokes(words[w]);
            if (keys.contains(QLatin1Char('4')))
                keys.replace(QLatin1Char('4'), QStringLiteral("3\b4"));
            for (const QChar c : keys + QLatin1Char(' '))
                t.keys.push_back(
                    store::KeyEvent{ms += 150, w, c == QLatin1Char('\b') ? store::KeyBackspace : c.unicode()});
        }
        out.push_back(std::move(t));
    }
    return out;
}

void BM_ProgramWords(benchmark::State& state)
{
    const QString dictionary = state.range(0) ? drills::systemDictionaryPath() : QString();
    if (state.range(0) && !QFile::exists(dictionary)) {
        state.SkipWithError("hunspell-vi is not installed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(drills::programWords(dictionary));
}
BENCHMARK(BM_ProgramWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AssessWeakness(benchmark::State& state)
{
    const auto h = history();
    for (auto _ : state)
        benchmark::DoNotOptimize(drills::assessWeakness(h, QStringLiteral("VNI")));
}
BENCHMARK(BM_AssessWeakness)->Unit(benchmark::kMillisecond);

void BM_MakeDrill(benchmark::State& state)
{
    const drills::WordSource source = drills::programWords(state.range(0) ? drills::systemDictionaryPath() : QString());
    const drills::Weakness weakness = drills::assessWeakness(history(), QStringLiteral("VNI"));
    quint32 seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(drills::makeDrill(weakness, source, 20, ++seed));
}
BENCHMARK(BM_MakeDrill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
