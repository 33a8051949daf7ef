// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace kt {

// One thing the character is asked to do, in its turn.
struct NarratorRequest {
    enum class Kind { Show, Hide, MoveTo, Play, Speak, Think };
    Kind kind = Kind::Show;
    QString text;         // animation name, or the Speak / Think text
    QPoint position;      // MoveTo target, screen pixels
    bool keyName = false; // Speak: the text names a key
};

// Carries out requests strictly one after another.
//
// Adding a request starts it at once when nothing runs, else it waits its
// turn. The executor is told to begin a request through the start handler and
// reports the end with finish(ticket); a ticket that no longer names the
// running request (it was stopped meanwhile) is ignored, so a late report from
// a voice or timer can never end the wrong request. Requests may finish inside
// the start handler; the queue then moves on without recursion.
class RequestQueue {
public:
    using Ticket = quint64;
    using StartHandler = std::function<void(const NarratorRequest&, Ticket)>;
    using EndHandler = std::function<void(const NarratorRequest&)>;

    // `start` begins a request; `abort` ends the running one early (Stop).
    RequestQueue(StartHandler start, EndHandler abort);

    void add(NarratorRequest request);
    // Ends the request named by `ticket`, then starts the next one.
    void finish(Ticket ticket);
    // Drops the waiting requests and ends the running one.
    void stop();

    bool isIdle() const { return !m_current && m_waiting.empty(); }
    const std::optional<NarratorRequest>& current() const { return m_current; }
    Ticket currentTicket() const { return m_current ? m_ticket : 0; }
    std::size_t waiting() const { return m_waiting.size(); }

private:
    void run();

    StartHandler m_start;
    EndHandler m_abort;
    std::deque<NarratorRequest> m_waiting;
    std::optional<NarratorRequest> m_current;
    Ticket m_ticket = 0;
    bool m_running = false;
};

} // namespace kt
