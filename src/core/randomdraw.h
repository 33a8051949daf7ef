// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace kt {

// Draws an index in 0..n-1 as floor(1 + r * n) - 1 with r uniform in [0, 1).
// Returns -1 when n <= 0 (there is nothing to draw).
// All draws come from one generator seeded once per run from the system's
// entropy source, so two draws in quick succession are independent.
int drawIndex(int n);

// The uniform source in [0, 1) behind drawIndex; tests may replace it with a
// fixed sequence. Passing an empty function restores the real generator.
void setRandomSource(std::function<double()> source);
double drawUniform();

} // namespace kt
