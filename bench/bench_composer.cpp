// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the built-in input layer's composer: every key sequence of the
// recorded input-method answers (tests/input/unikey_reference.tsv: the words
// of the program's texts and every vowel group with its finals and tones,
// marks right after their letter and after the word, undoing, đ, lone w),
// typed key by key as the input layer types them. Reported per key.
#include "input/vietcomposer.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>

#include <vector>

namespace {

using kt::input::Method;

struct KeySequences {
    std::vector<QString> vni;
    std::vector<QString> telex;
    qint64 vniKeys = 0;
    qint64 telexKeys = 0;

    KeySequences()
    {
        QFile file(QStringLiteral(KT_SOURCE_DIR "/tests/input/unikey_reference.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList cols = line.split(u'\t');
            if (line.startsWith(u'#') || cols.size() != 3)
                continue;
            if (cols[0] == u"vni") {
                vni.push_back(cols[1]);
                vniKeys += cols[1].size();
            } else {
                telex.push_back(cols[1]);
                telexKeys += cols[1].size();
            }
        }
    }
};

const KeySequences& sequences()
{
    static const KeySequences all;
    return all;
}

void typeAll(benchmark::State& state, Method method)
{
    const KeySequences& all = sequences();
    const std::vector<QString>& keys = method == Method::Vni ? all.vni : all.telex;
    if (keys.empty()) {
        state.SkipWithError("no key sequences");
        return;
    }
    kt::input::VietComposer composer(method);
    for (auto _ : state) {
        for (const QString& sequence : keys) {
            composer.reset();
            benchmark::DoNotOptimize(kt::input::typeKeys(composer, sequence));
        }
    }
    const double perRound = double(method == Method::Vni ? all.vniKeys : all.telexKeys);
    state.counters["per_key"] = benchmark::Counter(perRound * double(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ComposeVni(benchmark::State& state)
{
    typeAll(state, Method::Vni);
}
void ComposeTelex(benchmark::State& state)
{
    typeAll(state, Method::Telex);
}

} // namespace

BENCHMARK(ComposeVni)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeTelex)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
