// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Key-to-screen latency from outside the program: sends a key through the
// XTest extension and polls a screen rectangle every 0.2 ms until it differs
// from what it showed before the key; the time from the key to the first
// poll that sees the change is the key's latency.
//
//   kt_xlatency <window id> <x> <y> <w> <h> <keysym,keysym,...> [keys] [gap ms]
//
// Prints one latency in milliseconds per line ("timeout" after 500 ms),
// followed by the time the key was sent on the machine's monotonic clock (to
// be matched with the program's own trace of the key's arrival). The
// window gets the input focus first; each key is released once its change
// was seen, and the next comes after the gap (jittered, so that it does not
// lock onto a timer of the program).
#include "xclient.h"

#include <X11/extensions/XTest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using xbench::nowMs;
using xbench::sleepUntil;

int main(int argc, char** argv)
{
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s window x y w h keysym,... [keys] [gap-ms]\n", argv[0]);
        return 2;
    }
    Display* dpy = xbench::openDisplay();
    if (!dpy)
        return 1;
    int ev, er, maj, min;
    if (!XTestQueryExtension(dpy, &ev, &er, &maj, &min)) {
        std::fprintf(stderr, "the X server has no XTest extension\n");
        return 1;
    }
    const Window window = Window(std::strtoull(argv[1], nullptr, 10));
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), w = std::atoi(argv[4]), h = std::atoi(argv[5]);
    std::vector<KeyCode> cycle;
    {
        std::string list = argv[6];
        std::size_t at = 0;
        while (at <= list.size()) {
            const std::size_t comma = list.find(',', at);
            const std::string name = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            const KeySym sym = XStringToKeysym(name.c_str());
            const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
            if (!code) {
                std::fprintf(stderr, "no key for '%s'\n", name.c_str());
                return 2;
            }
            cycle.push_back(code);
            if (comma == std::string::npos)
                break;
            at = comma + 1;
        }
    }
    const int keys = argc >= 8 ? std::atoi(argv[7]) : 100;
    const double gap = argc >= 9 ? std::atof(argv[8]) : 60.0;
    constexpr double pollMs = 0.2;
    constexpr double timeoutMs = 500.0;

    XSetInputFocus(dpy, window, RevertToParent, CurrentTime);
    XSync(dpy, False);
    sleepUntil(nowMs() + 300);

    std::srand(unsigned(nowMs()));
    for (int i = 0; i < keys; ++i) {
        const KeyCode code = cycle[std::size_t(i) % cycle.size()];
        const std::vector<char> before = xbench::readScreen(dpy, x, y, w, h);
        const double t0 = nowMs();
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XFlush(dpy);
        double seen = -1;
        for (int n = 1; nowMs() - t0 < timeoutMs; ++n) {
            sleepUntil(t0 + n * pollMs);
            const double asked = nowMs();
            if (xbench::readScreen(dpy, x, y, w, h) != before) {
                seen = asked - t0;
                break;
            }
        }
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XFlush(dpy);
        if (seen < 0)
            std::printf("timeout %.3f\n", t0);
        else
            std::printf("%.3f %.3f\n", seen, t0);
        std::fflush(stdout);
        sleepUntil(nowMs() + gap + double(std::rand() % 20));
    }
    XCloseDisplay(dpy);
    return 0;
}
