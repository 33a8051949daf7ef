// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/server.h"

#include <memory>
#include <mutex>

namespace kt::classroom {

// A classroom server in memory, shared by the logins made on it, with the
// same rules as the real one: a learner keeps records in their classes and
// reads their own, a teacher reads their classes', a record is kept once.
// It can be made unreachable, and can lose its answer after a commit (the
// connection dropped before the confirmation came back).
class MemoryServerState {
public:
    struct Member {
        QString login;
        QString password;
        QString className;
        bool teacher = false;
    };
    struct Kept {
        QString learner;
        QString className;
        store::ServerRecord record;
        qint64 atMs = 0;
        double speed = 0;
        double accuracy = 0;
    };

    void addMember(const Member& m);
    void setReachable(bool reachable);
    // The next `count` sends are committed, and then fail as if the
    // connection dropped before the answer.
    void loseAnswers(int count);
    std::vector<Kept> records() const;
    int sends() const;

private:
    friend class MemoryServer;
    mutable std::mutex m_mutex;
    std::vector<Member> m_members;
    std::vector<Kept> m_records;
    bool m_reachable = true;
    int m_loseAnswers = 0;
    int m_sends = 0;
};

class MemoryServer : public ClassroomServer {
public:
    MemoryServer(std::shared_ptr<MemoryServerState> state, QString login, QString password);

    bool connect(QString* error) override;
    void disconnect() override { m_connected = false; }
    bool send(const QString& className, const std::vector<store::OutboxItem>& items, QString* error) override;
    bool ownRecords(std::vector<store::ServerRecord>* out, QString* error) override;
    bool teaches(const QString& className, bool* teacher, QString* error) override;
    bool classActivity(const QString& className, qint64 weekStartMs, std::vector<LearnerActivity>* out,
                       QString* error) override;
    bool recentSentences(const QString& className, int perLearner, std::map<QString, std::vector<RecentSentence>>* out,
                         QString* error) override;
    bool learnerRecords(const QString& className, const QString& login, std::vector<store::ServerRecord>* out,
                        QString* error) override;

private:
    bool usable(QString* error) const; // with the state's lock held
    bool isMember(const QString& className, bool teacher) const;

    std::shared_ptr<MemoryServerState> m_state;
    QString m_login;
    QString m_password;
    bool m_connected = false;
};

} // namespace kt::classroom
