// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/memorygiveback.h"

#include "core/intervaltimer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kt {

namespace {

// Quiet time before a give-back: long enough to gather a run of releases,
// short enough that the memory goes back soon after a picture cache or a
// window is dropped.
constexpr int QuietMs = 2000;

int g_giveBacks = 0;

} // namespace

void giveBackFreedMemory()
{
    ++g_giveBacks;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void shareOneHeap()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

int freedMemoryGiveBacks()
{
    return g_giveBacks;
}

void giveBackFreedMemorySoon()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() != app->thread()) {
        QMetaObject::invokeMethod(
            app, [] { giveBackFreedMemorySoon(); }, Qt::QueuedConnection);
        return;
    }
    static QPointer<IntervalTimer> timer;
    if (!timer) {
        timer = new IntervalTimer(app, QuietMs);
        timer->onTick([] {
            timer->stop();
            giveBackFreedMemory();
        });
    }
    // Restarting the count: the give-back waits for the quiet.
    timer->stop();
    timer->start();
}

} // namespace kt
