// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace kt {

// A timer that ticks every interval milliseconds while it is enabled.
//
// Unlike a bare QTimer, "enabled" and "interval" are two separate settings:
//  - an interval of 0 means no ticks at all, even while enabled;
//  - enabling a timer that is already enabled, or setting the interval it
//    already has, does not restart the count towards the next tick;
//  - changing the interval of an enabled timer restarts the count with the
//    new interval.
// Windows name their timers after the behaviour they drive; tests call the
// window's tick handler directly instead of waiting.
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    explicit IntervalTimer(QObject* parent = nullptr, int intervalMs = 0, bool enabled = false);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    int interval() const { return m_interval; }
    void setInterval(int ms);

    // True while the timer would actually produce ticks.
    bool isTicking() const { return m_timer.isActive(); }
    // Milliseconds left until the next tick, or -1 while not ticking.
    int remainingTime() const { return m_timer.remainingTime(); }

    // Calls `handler` on every tick (a convenience over the signal).
    void onTick(std::function<void()> handler);

signals:
    void tick();

private:
    void sync();

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};

} // namespace kt
