// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of turning a key event into the lessons window's key reaction: the
// key-code map plus the reaction lookup, and the key-name lookup that follows
// for named keys. Both run on every key the learner presses in free typing.
#include "core/virtualkeys.h"
#include "lessons/keytables.h"

#include <benchmark/benchmark.h>

#include <Qt>

namespace {

// A mix of letters, digits, shifted symbols, named and silent keys.
constexpr int kKeys[] = {
    Qt::Key_Q,     Qt::Key_7,   Qt::Key_Exclam, Qt::Key_Shift,    Qt::Key_Space,
    Qt::Key_Comma, Qt::Key_F16, Qt::Key_Right,  Qt::Key_CapsLock, Qt::Key_Y,
};

void BM_KeyDownLookup(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const int qtKey = kKeys[i++ % std::size(kKeys)];
        const int vk = kt::vk::fromQtKey(qtKey, Qt::NoModifier, 0);
        kt::lessons::KeyReaction r = kt::lessons::reactionForVirtualKey(vk);
        benchmark::DoNotOptimize(r);
        if (r.action == kt::lessons::KeyAction::Named) {
            kt::lessons::NameReaction n = kt::lessons::reactionForKeyName(r.name);
            benchmark::DoNotOptimize(n);
        }
    }
}
BENCHMARK(BM_KeyDownLookup);

} // namespace

BENCHMARK_MAIN();
