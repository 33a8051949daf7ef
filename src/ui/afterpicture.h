// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Work that should not hold up a window's first picture: it runs once the
// next window to be exposed has painted and sent its picture to the screen.

#include <functional>

class QObject;

namespace kt::ui {

// Runs `work` on the turn of the event loop after the next expose of any
// window (the exposed window paints and flushes within that expose). Dropped
// if `context` is destroyed first.
void afterNextPicture(QObject* context, std::function<void()> work);

} // namespace kt::ui
