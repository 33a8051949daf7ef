// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/requestqueue.h"

namespace kt {

RequestQueue::RequestQueue(StartHandler start, EndHandler abort) : m_start(std::move(start)), m_abort(std::move(abort))
{
}

void RequestQueue::add(NarratorRequest request)
{
    m_waiting.push_back(std::move(request));
    run();
}

void RequestQueue::finish(Ticket ticket)
{
    if (!m_current || ticket != m_ticket)
        return;
    m_current.reset();
    run();
}

void RequestQueue::stop()
{
    m_waiting.clear();
    if (!m_current)
        return;
    const NarratorRequest ended = *m_current;
    m_current.reset();
    ++m_ticket; // a late finish() for the ended request now misses
    if (m_abort)
        m_abort(ended);
}

void RequestQueue::run()
{
    // Starting a request may finish it (and add or stop others) at once;
    // the outer loop picks up whatever comes next.
    if (m_running)
        return;
    m_running = true;
    while (!m_current && !m_waiting.empty()) {
        m_current = std::move(m_waiting.front());
        m_waiting.pop_front();
        const Ticket ticket = ++m_ticket;
        const NarratorRequest request = *m_current;
        if (m_start)
            m_start(request, ticket);
    }
    m_running = false;
}

} // namespace kt
