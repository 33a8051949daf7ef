// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Key-to-screen latency from outside the program: sends a key through the
// XTest extension and polls a screen rectangle every 0.2 ms until it differs
// from what it showed before the key; the time from the key to the first
// poll that sees the change is the key's latency.
//
//   kt_xlatency <target> [<target>] [keys] [gap ms]
//   target: <window id>:<x>:<y>:<w>:<h>:<keysym,keysym,...>
//
// With two targets (two windows side by side), the keys go to them in turn,
// ten to one and then ten to the other, each window getting the input focus
// and a moment to settle before its ten: a stall of the machine lasting
// seconds then falls on both alike, and the two can be compared key for key
// over the same stretch of time. `keys` is the count for each target.
//
// Prints one line per key: the target's number (0 or 1), the latency in
// milliseconds ("timeout" after 500 ms), and the time the key was sent on the
// machine's monotonic clock (to be matched with the program's own trace of
// the key's arrival). Each key is released once its change was seen, and the
// next comes after the gap (jittered, so that it does not lock onto a timer
// of the program).
#include "xclient.h"

#include <X11/extensions/XTest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using xbench::nowMs;
using xbench::sleepUntil;

namespace {

struct Target {
    Window window = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<KeyCode> cycle;
    int sent = 0;
};

// "<window>:<x>:<y>:<w>:<h>:<keysym,...>"; false when it is not one.
bool parseTarget(Display* dpy, const std::string& text, Target& target)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (int i = 0; i < 5; ++i) {
        const std::size_t colon = text.find(':', at);
        if (colon == std::string::npos)
            return false;
        fields.push_back(text.substr(at, colon - at));
        at = colon + 1;
    }
    target.window = Window(std::strtoull(fields[0].c_str(), nullptr, 10));
    target.x = std::atoi(fields[1].c_str());
    target.y = std::atoi(fields[2].c_str());
    target.w = std::atoi(fields[3].c_str());
    target.h = std::atoi(fields[4].c_str());
    if (at == text.size())
        return false; // no keys
    while (at <= text.size()) {
        const std::size_t comma = text.find(',', at);
        const std::string name = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const KeySym sym = XStringToKeysym(name.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
        if (!code) {
            std::fprintf(stderr, "no key for '%s'\n", name.c_str());
            return false;
        }
        target.cycle.push_back(code);
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    return target.window && target.w > 0 && target.h > 0;
}

// The window's rectangle on the screen.
bool windowRect(Display* dpy, Window window, int& x, int& y, int& w, int& h)
{
    XWindowAttributes attributes;
    Window child;
    if (!XGetWindowAttributes(dpy, window, &attributes)
        || !XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &x, &y, &child))
        return false;
    w = attributes.width;
    h = attributes.height;
    return true;
}

bool overlaps(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh)
{
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

void focus(Display* dpy, const Target& target, double settleMs)
{
    XSetInputFocus(dpy, target.window, RevertToParent, CurrentTime);
    XSync(dpy, False);
    sleepUntil(nowMs() + settleMs);
}

} // namespace

int main(int argc, char** argv)
{
    Display* dpy = xbench::openDisplay();
    if (!dpy)
        return 1;
    int ev, er, maj, min;
    if (!XTestQueryExtension(dpy, &ev, &er, &maj, &min)) {
        std::fprintf(stderr, "the X server has no XTest extension\n");
        return 1;
    }
    std::vector<Target> targets;
    int arg = 1;
    for (; arg < argc && targets.size() < 2 && std::strchr(argv[arg], ':'); ++arg) {
        Target target;
        if (!parseTarget(dpy, argv[arg], target)) {
            std::fprintf(stderr, "not a target: %s\n", argv[arg]);
            return 2;
        }
        targets.push_back(target);
    }
    if (targets.empty()) {
        std::fprintf(stderr, "usage: %s window:x:y:w:h:keysym,... [window:x:y:w:h:keysym,...] [keys] [gap-ms]\n",
                     argv[0]);
        return 2;
    }
    const int keys = arg < argc ? std::atoi(argv[arg]) : 100;
    const double gap = arg + 1 < argc ? std::atof(argv[arg + 1]) : 60.0;
    constexpr double pollMs = 0.2;
    constexpr double timeoutMs = 500.0;
    constexpr int block = 10;
    constexpr double settleMs = 300;

    // Side by side, neither window may cover what the other one's keys show.
    if (targets.size() == 2) {
        for (int i = 0; i < 2; ++i) {
            const Target& watched = targets[std::size_t(i)];
            int x, y, w, h;
            if (!windowRect(dpy, targets[std::size_t(1 - i)].window, x, y, w, h)) {
                std::fprintf(stderr, "cannot find window %lu\n", targets[std::size_t(1 - i)].window);
                return 1;
            }
            if (overlaps(x, y, w, h, watched.x, watched.y, watched.w, watched.h)) {
                std::fprintf(stderr, "window %lu covers the strip watched for window %lu\n",
                             targets[std::size_t(1 - i)].window, watched.window);
                return 1;
            }
        }
    }

    // Ten keys to each target in turn, until each has had its count.
    std::vector<std::size_t> order;
    for (int first = 0; first < keys; first += block) {
        for (std::size_t t = 0; t < targets.size(); ++t)
            order.insert(order.end(), std::size_t(std::min(block, keys - first)), t);
    }

    std::srand(unsigned(nowMs()));
    std::size_t current = targets.size();
    for (const std::size_t next : order) {
        if (next != current) {
            current = next;
            focus(dpy, targets[current], settleMs);
        }
        Target* target = &targets[current];
        const KeyCode code = target->cycle[std::size_t(target->sent) % target->cycle.size()];
        ++target->sent;
        const std::vector<char> before = xbench::readScreen(dpy, target->x, target->y, target->w, target->h);
        const double t0 = nowMs();
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XFlush(dpy);
        double seen = -1;
        for (int n = 1; nowMs() - t0 < timeoutMs; ++n) {
            sleepUntil(t0 + n * pollMs);
            const double asked = nowMs();
            if (xbench::readScreen(dpy, target->x, target->y, target->w, target->h) != before) {
                seen = asked - t0;
                break;
            }
        }
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        XFlush(dpy);
        if (seen < 0)
            std::printf("%zu timeout %.3f\n", current, t0);
        else
            std::printf("%zu %.3f %.3f\n", current, seen, t0);
        std::fflush(stdout);
        sleepUntil(nowMs() + gap + double(std::rand() % 20));
    }
    XCloseDisplay(dpy);
    return 0;
}
