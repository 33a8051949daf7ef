// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time to the first window of a program, from outside under an X server
// without a window manager: the screen is read before the program starts;
// the program's first top-level window to be mapped is then read back every
// 0.2 ms until it shows anything else than the screen showed there before,
// that is until its first picture has reached the screen.
//
//   kt_xstartup <runs> <program> [arguments...]
//
// Prints one time in milliseconds per run ("timeout" after 10 s). Each run's
// program is ended (SIGTERM, then SIGKILL) before the next starts.
#include "xclient.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using xbench::nowMs;

void sleepMs(double ms)
{
    xbench::sleepUntil(nowMs() + ms);
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // a window may be gone before it is asked about
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        sleepMs(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// One run: milliseconds from the start to the first window's picture, or a
// negative number when none came within the time allowed.
double measure(Display* dpy, char** argv)
{
    const Window root = DefaultRootWindow(dpy);
    const int sw = DisplayWidth(dpy, DefaultScreen(dpy));
    const int sh = DisplayHeight(dpy, DefaultScreen(dpy));
    const std::vector<char> before = xbench::readScreen(dpy, 0, 0, sw, sh);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, True);

    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror("exec");
        _exit(127);
    }
    double seen = -1;
    Window shown = 0;
    while (nowMs() - t0 < 10000 && !shown) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect)
                shown = e.xmap.window;
        }
        if (!shown)
            sleepMs(0.2);
    }
    if (shown) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(dpy, shown, &a) && a.width > 0 && a.height > 0) {
            const int x = std::max(0, a.x), y = std::max(0, a.y);
            const int w = std::min(a.width, sw - x), h = std::min(a.height, sh - y);
            // The same rectangle of the screen as it was before the start.
            std::vector<char> old;
            const std::size_t row = before.size() / std::size_t(sh);
            const std::size_t pixel = row / std::size_t(sw);
            XImage* probe = XGetImage(dpy, root, x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
            if (probe) {
                const std::size_t line = std::size_t(probe->bytes_per_line);
                old.assign(line * std::size_t(h), 0);
                for (int r = 0; r < h; ++r)
                    std::memcpy(old.data() + line * std::size_t(r),
                                before.data() + row * std::size_t(y + r) + pixel * std::size_t(x),
                                std::min(line, pixel * std::size_t(w)));
                XDestroyImage(probe);
            }
            while (nowMs() - t0 < 10000) {
                const double asked = nowMs();
                const std::vector<char> now = xbench::readScreen(dpy, x, y, w, h);
                if (!now.empty() && now != old) {
                    seen = asked - t0;
                    break;
                }
                sleepMs(0.2);
            }
        }
    }
    XSelectInput(dpy, root, NoEventMask);
    endProgram(pid);
    XSync(dpy, True);
    return seen;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s runs program [arguments...]\n", argv[0]);
        return 2;
    }
    Display* dpy = xbench::openDisplay();
    if (!dpy)
        return 1;
    XSetErrorHandler(ignoreErrors);
    const int runs = std::atoi(argv[1]);
    for (int i = 0; i < runs; ++i) {
        const double ms = measure(dpy, argv + 2);
        if (ms < 0)
            std::printf("timeout\n");
        else
            std::printf("%.1f\n", ms);
        std::fflush(stdout);
        sleepMs(300);
    }
    XCloseDisplay(dpy);
    return 0;
}
