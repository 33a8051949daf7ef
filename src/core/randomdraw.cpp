// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/randomdraw.h"

#include <cmath>
#include <random>

namespace kt {

namespace {

// Built on the first call only; four draws from std::random_device pass through a seed_seq to seed
// it, and every later draw reuses the same generator.
std::mt19937_64& generator()
{
    static std::mt19937_64 gen = [] {
        std::random_device device;
        std::seed_seq seq{device(), device(), device(), device()};
        return std::mt19937_64(seq);
    }();
    return gen;
}

// Empty until setRandomSource stores a function; while it is non-empty, drawUniform calls it
// instead of the generator.
std::function<double()>& override()
{
    static std::function<double()> source;
    return source;
}

} // namespace

void setRandomSource(std::function<double()> source)
{
    override() = std::move(source);
}

double drawUniform()
{
    if (override())
        return override()();
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(generator());
}

int drawIndex(int n)
{
    if (n <= 0)
        return -1;
    const double r = drawUniform();
    // Example with n = 3: r = 0.5 gives floor(2.5) - 1 = 1 and r = 0.99 gives floor(3.97) - 1 = 2;
    // r = 1.0 would give 3, which the clamp below lowers to 2.
    int index = static_cast<int>(std::floor(1.0 + r * n)) - 1;
    // Guard against a source that returns 1.0 or slightly out of range.
    if (index < 0)
        index = 0;
    if (index >= n)
        index = n - 1;
    return index;
}

} // namespace kt
