// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the outside benchmarks' X clients share: a monotonic clock in
// milliseconds, sleeping until a time on it, opening the display and reading
// a rectangle of the screen back.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <ctime>
#include <vector>

namespace xbench {

inline double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

inline void sleepUntil(double ms)
{
    const double t = ms * 1e-3;
    timespec ts{};
    ts.tv_sec = time_t(t);
    ts.tv_nsec = long((t - double(ts.tv_sec)) * 1e9);
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
}

inline Display* openDisplay()
{
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        std::fprintf(stderr, "no X display\n");
    return dpy;
}

// The pixels of a rectangle of the root window as the server holds them;
// empty when it cannot be read.
inline std::vector<char> readScreen(Display* dpy, int x, int y, int w, int h)
{
    XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!img)
        return {};
    std::vector<char> bytes(img->data, img->data + std::size_t(img->bytes_per_line) * std::size_t(img->height));
    XDestroyImage(img);
    return bytes;
}

} // namespace xbench
