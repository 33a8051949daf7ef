// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/intervaltimer.h"

namespace kt {

// A negative interval is clamped to 0, which sync() treats as not running, and sync() starts the
// timer at once when it is enabled with a positive interval.
IntervalTimer::IntervalTimer(QObject* parent, int intervalMs, bool enabled)
    : QObject(parent)
    , m_interval(intervalMs < 0 ? 0 : intervalMs)
    , m_enabled(enabled)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &IntervalTimer::tick);
    sync();
}

void IntervalTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    sync();
}

void IntervalTimer::setInterval(int ms)
{
    if (ms < 0)
        ms = 0;
    if (ms == m_interval)
        return;
    m_interval = ms;
    // sync() only starts a timer that is not active, so stopping it first is what restarts a
    // running count with the new interval; with 0 it stays stopped.
    if (m_timer.isActive())
        m_timer.stop();
    sync();
}

void IntervalTimer::onTick(std::function<void()> handler)
{
    // With this as the context object, the handler is dropped together with the timer.
    connect(this, &IntervalTimer::tick, this, std::move(handler));
}

void IntervalTimer::sync()
{
    const bool shouldRun = m_enabled && m_interval > 0;
    if (shouldRun && !m_timer.isActive()) {
        m_timer.setInterval(m_interval);
        m_timer.start();
    } else if (!shouldRun && m_timer.isActive()) {
        m_timer.stop();
    }
}

} // namespace kt

#include "moc_intervaltimer.cpp"
