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
    : m_store(store)
    , m_makeServer(std::move(makeServer))
    , m_className(std::move(className))
    , m_learner(std::move(learner))
    , m_options(options)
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

// The connection of the sender's thread, whether it stands, and the wait
// before the next try after a failure.
struct OutboxSender::Line {
    std::unique_ptr<ClassroomServer> server;
    bool connected = false;
    int retryMs = 0;
};

void OutboxSender::run()
{
    // Made here: the connection belongs to this thread.
    Line line{m_makeServer(), false, m_options.firstRetryMs};
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                break;
        }
        Step step = connectIfNeeded(line);
        // A teacher's records are not sent: the line is only kept.
        if (step == Step::Next && status().teacher)
            step = pause(m_options.longestRetryMs) ? Step::Again : Step::Stop;
        if (step == Step::Next)
            step = readHistoryOnce(line);
        if (step == Step::Next)
            step = sendBatch(line);
        if (step == Step::Stop)
            break;
    }
    line.server->disconnect();
    line.server.reset();
}

// The line is dropped; the next try waits twice as long as the last, up to
// the longest wait.
OutboxSender::Step OutboxSender::failed(Line& line, const QString& why)
{
    line.server->disconnect();
    line.connected = false;
    setStatus([&](Status& s) {
        s.connected = false;
        s.problem = why;
    });
    const int wait = line.retryMs;
    line.retryMs = std::min(line.retryMs * 2, m_options.longestRetryMs);
    return pause(wait) ? Step::Again : Step::Stop;
}

OutboxSender::Step OutboxSender::connectIfNeeded(Line& line)
{
    if (line.connected)
        return Step::Next;
    // The count is shown while the server cannot be reached.
    const int waiting = m_store->outboxCount();
    setStatus([&](Status& s) { s.waiting = waiting; });
    QString error;
    if (!line.server->connect(&error))
        return failed(line, error);
    bool teacher = false;
    if (!line.server->teaches(m_className, &teacher, &error))
        return failed(line, error);
    line.connected = true;
    setStatus([&](Status& s) {
        s.connected = true;
        s.teacher = teacher;
        s.problem.clear();
    });
    return Step::Next;
}

// The learner's own records on the server, read into the store once.
OutboxSender::Step OutboxSender::readHistoryOnce(Line& line)
{
    if (!m_options.readHistory || status().historyRead)
        return Step::Next;
    std::vector<store::ServerRecord> records;
    QString error;
    if (!line.server->ownRecords(&records, &error))
        return failed(line, error);
    const int added = m_store->importRecords(m_learner, records);
    setStatus([&](Status& s) {
        s.historyRead = true;
        s.historyAdded = added;
    });
    return Step::Next;
}

// One batch of the outbox sent and taken out of it; with nothing waiting,
// the sender idles.
OutboxSender::Step OutboxSender::sendBatch(Line& line)
{
    const std::vector<store::OutboxItem> items = m_store->outbox(m_options.batch);
    if (items.empty()) {
        setStatus([&](Status& s) {
            s.waiting = 0;
            s.problem.clear();
        });
        return pause(m_options.idleMs) ? Step::Again : Step::Stop;
    }
    QString error;
    if (!line.server->send(m_className, items, &error))
        return failed(line, error);
    std::vector<qint64> ids;
    ids.reserve(items.size());
    for (const store::OutboxItem& item : items)
        ids.push_back(item.id);
    m_store->removeFromOutbox(ids);
    line.retryMs = m_options.firstRetryMs;
    const int waiting = m_store->outboxCount();
    setStatus([&](Status& s) {
        s.sent += qint64(items.size());
        s.waiting = waiting;
        s.problem.clear();
    });
    return Step::Again;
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
