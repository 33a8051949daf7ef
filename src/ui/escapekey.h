// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace kt::ui {

// Escape closes `window` as its close box would. A widget with the focus
// that has a use of its own for the key (an open list, an input method's
// word being composed) keeps it; a key held down closes nothing more.
void closeOnEscape(QWidget* window);

// Escape runs `action` instead (a window whose close box does something
// else than closing, or that has none).
void onEscape(QWidget* window, std::function<void()> action);

} // namespace kt::ui
