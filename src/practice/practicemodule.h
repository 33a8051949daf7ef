// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/practice.h"

// The module's own bookkeeping of its two windows (not for other modules).
namespace kt::practice {

class ChooserWindow;
class PracticeWindow;

namespace detail {

// The practice window, loaded (hidden) first when `load` is true.
PracticeWindow* practice(bool load);
// The chooser, loaded (hidden) first when `load` is true.
ChooserWindow* chooser(bool load);

// A window that is being unloaded drops out of the bookkeeping at once, so
// that no stale instance is reused.
void forgetPractice(const QWidget* window);
void forgetChooser(const QWidget* window);

} // namespace detail
} // namespace kt::practice
