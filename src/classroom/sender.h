// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/connection.h"
#include "classroom/server.h"
#include "store/progressstore.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kt::classroom {

// Sends the store's outbox to the classroom server from a thread of its
// own, which makes its own server connection. A batch leaves the outbox
// only after the server has committed it; when the server cannot be
// reached (or refuses the login) the sender waits, longer each time up to
// a limit, and tries again, so practice never waits for it. After the first
// connection it reads the login's records back into the store once, so that
// a learner's history follows them to another computer. A teacher's login
// sends nothing and reads nothing back: it only finds out that it teaches.
class OutboxSender {
public:
    using ServerMaker = std::function<std::unique_ptr<ClassroomServer>()>;

    struct Options {
        int batch = 200;         // records per transaction
        int idleMs = 2000;       // looks at the outbox this often when nothing is waiting
        int firstRetryMs = 1000; // after a failure; doubled each time
        int longestRetryMs = 60000;
        bool readHistory = true;
    };

    struct Status {
        int waiting = 0; // records in the outbox, as last counted
        bool connected = false;
        QString problem; // the server's last reason, until a send succeeds
        qint64 sent = 0; // records confirmed by this sender
        bool historyRead = false;
        int historyAdded = 0; // records the history added to the store
        bool teacher = false; // the login teaches the class: it sends nothing
    };

    // `learner`: the store's learner that records read back belong to.
    OutboxSender(store::ProgressStore* store, ServerMaker makeServer, QString className, QString learner,
                 Options options);
    OutboxSender(store::ProgressStore* store, ServerMaker makeServer, QString className, QString learner);
    ~OutboxSender(); // stops

    // Starts the thread; the store tells the sender of every record kept.
    void start();
    void stop();
    // Something waits: look at the outbox now.
    void wake();
    Status status() const;
    // Waits until the outbox is empty (and the history read, when asked
    // for), at most `timeoutMs`; true when it is.
    bool waitUntilIdle(int timeoutMs);

private:
    struct Line;
    // Where a step of the sender's round leads: on to the next step, back to
    // the start of the round, or to the end of the thread.
    enum class Step { Next, Again, Stop };

    void run();
    Step connectIfNeeded(Line& line);
    Step readHistoryOnce(Line& line);
    Step sendBatch(Line& line);
    Step failed(Line& line, const QString& why);
    // Sleeps until woken, stopped or `ms` passed; false when stopped.
    bool pause(int ms);
    void setStatus(const std::function<void(Status&)>& change);

    store::ProgressStore* m_store;
    ServerMaker m_makeServer;
    QString m_className;
    QString m_learner;
    Options m_options;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_changed;
    bool m_stop = false;
    bool m_woken = false;
    Status m_status;
    std::thread m_thread;
};

// A sender to the PostgreSQL server of `settings` (the password from
// libpq's password file, or `password` when given), for the store's
// learner; the store's outbox is turned on. Not started.
std::unique_ptr<OutboxSender> makeServerSender(store::ProgressStore* store, const ConnectionSettings& settings,
                                               const QString& password = {});

} // namespace kt::classroom
