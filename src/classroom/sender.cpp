// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/sender.h"
#include "classroom/pgserver.h"

#include <algorithm>
#include <chrono>

namespace kt::classroom {

OutboxSender::OutboxSender(store::ProgressStore* store, ServerMaker makeServer, QString className, QString learner,
                           Options options)
    : m_store(store), m_makeServer(std::move(makeServer)), m_className(std::move(className)),
      m_learner(std::move(learner)), m_options(options)
{
}

OutboxSender::OutboxSender(store::ProgressStore* store, ServerMaker makeServer, QString className, QString learner)
    : OutboxSender(store, std::move(makeServer), std::move(className), std::move(learner), Options{})
{
}

OutboxSender::~OutboxSender()
{
    stop();
}

void OutboxSender::start()
{
    if (m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stop = false;
    }
    // A record kept is sent at once, not at the next look.
    m_store->setOutboxListener([this] { wake(); });
    m_thread = std::thread([this] { run(); });
}

void OutboxSender::stop()
{
    if (m_thread.joinable())
        m_store->setOutboxListener({});
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void OutboxSender::wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_wake.notify_all();
}

OutboxSender::Status OutboxSender::status() const
{
    std::lock_guard lock(m_mutex);
    return m_status;
}

bool OutboxSender::waitUntilIdle(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
        return m_status.connected
            && (m_status.teacher || (m_status.waiting == 0 && (m_status.historyRead || !m_options.readHistory)));
    });
}

bool OutboxSender::pause(int ms)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop || m_woken; });
    m_woken = false;
    return !m_stop;
}

void OutboxSender::setStatus(const std::function<void(Status&)>& change)
{
    {
        std::lock_guard lock(m_mutex);
        change(m_status);
    }
    m_changed.notify_all();
}

void OutboxSender::run()
{
    // Made here: the connection belongs to this thread.
    std::unique_ptr<ClassroomServer> server = m_makeServer();
    bool connected = false;
    int retryMs = m_options.firstRetryMs;
    const auto failed = [&](const QString& why) {
        server->disconnect();
        connected = false;
        setStatus([&](Status& s) {
            s.connected = false;
            s.problem = why;
        });
        const int wait = retryMs;
        retryMs = std::min(retryMs * 2, m_options.longestRetryMs);
        return pause(wait);
    };
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                break;
        }
        QString error;
        if (!connected) {
            // The count is shown while the server cannot be reached.
            const int waiting = m_store->outboxCount();
            setStatus([&](Status& s) { s.waiting = waiting; });
            if (!server->connect(&error)) {
                if (!failed(error))
                    break;
                continue;
            }
            bool teacher = false;
            if (!server->teaches(m_className, &teacher, &error)) {
                if (!failed(error))
                    break;
                continue;
            }
            connected = true;
            setStatus([&](Status& s) {
                s.connected = true;
                s.teacher = teacher;
                s.problem.clear();
            });
        }
        if (status().teacher) {
            if (!pause(m_options.longestRetryMs))
                break;
            continue;
        }
        if (m_options.readHistory && !status().historyRead) {
            std::vector<store::ServerRecord> records;
            if (!server->ownRecords(&records, &error)) {
                if (!failed(error))
                    break;
                continue;
            }
            const int added = m_store->importRecords(m_learner, records);
            setStatus([&](Status& s) {
                s.historyRead = true;
                s.historyAdded = added;
            });
        }
        const std::vector<store::OutboxItem> items = m_store->outbox(m_options.batch);
        if (items.empty()) {
            setStatus([&](Status& s) {
                s.waiting = 0;
                s.problem.clear();
            });
            if (!pause(m_options.idleMs))
                break;
            continue;
        }
        if (!server->send(m_className, items, &error)) {
            if (!failed(error))
                break;
            continue;
        }
        std::vector<qint64> ids;
        ids.reserve(items.size());
        for (const store::OutboxItem& item : items)
            ids.push_back(item.id);
        m_store->removeFromOutbox(ids);
        retryMs = m_options.firstRetryMs;
        const int waiting = m_store->outboxCount();
        setStatus([&](Status& s) {
            s.sent += qint64(items.size());
            s.waiting = waiting;
            s.problem.clear();
        });
    }
    server->disconnect();
    server.reset();
}

std::unique_ptr<OutboxSender> makeServerSender(store::ProgressStore* store, const ConnectionSettings& settings,
                                               const QString& password)
{
    store->setOutboxOn(true);
    return std::make_unique<OutboxSender>(
        store, [settings, password] { return std::make_unique<PgServer>(settings, password); }, settings.className,
        store->learner());
}

} // namespace kt::classroom
