// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/memoryserver.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <set>

namespace kt::classroom {

// Each setter takes the shared mutex because several MemoryServer logins may use one state from
// different threads.
void MemoryServerState::addMember(const Member& m)
{
    std::lock_guard lock(m_mutex);
    m_members.push_back(m);
}

void MemoryServerState::setReachable(bool reachable)
{
    std::lock_guard lock(m_mutex);
    m_reachable = reachable;
}

void MemoryServerState::loseAnswers(int count)
{
    std::lock_guard lock(m_mutex);
    m_loseAnswers = count;
}

// Returns a copy taken under the lock, so the caller can inspect it while sends continue.
std::vector<MemoryServerState::Kept> MemoryServerState::records() const
{
    std::lock_guard lock(m_mutex);
    return m_records;
}

int MemoryServerState::sends() const
{
    std::lock_guard lock(m_mutex);
    return m_sends;
}

MemoryServer::MemoryServer(std::shared_ptr<MemoryServerState> state, QString login, QString password)
    : m_state(std::move(state))
    , m_login(std::move(login))
    , m_password(std::move(password))
{
}

// Both checks are needed: a server made unreachable after a successful connect fails every call,
// even though m_connected is still true. The caller must already hold the state's mutex.
bool MemoryServer::usable(QString* error) const
{
    if (!m_state->m_reachable) {
        *error = QStringLiteral("server unreachable");
        return false;
    }
    if (!m_connected) {
        *error = QStringLiteral("not connected");
        return false;
    }
    return true;
}

// Takes no lock itself; every caller holds the state's mutex. A learner and a teacher entry are
// separate members, so teacher must match exactly.
bool MemoryServer::isMember(const QString& className, bool teacher) const
{
    return std::any_of(m_state->m_members.begin(), m_state->m_members.end(), [&](const MemoryServerState::Member& m) {
        return m.login == m_login && m.className == className && m.teacher == teacher;
    });
}

bool MemoryServer::connect(QString* error)
{
    std::lock_guard lock(m_state->m_mutex);
    // Cleared first, so a failed reconnect leaves this login disconnected instead of keeping an
    // older success.
    m_connected = false;
    if (!m_state->m_reachable) {
        *error = QStringLiteral("server unreachable");
        return false;
    }
    // The password may match any member entry for this login, whichever class that entry names.
    const bool known =
        std::any_of(m_state->m_members.begin(), m_state->m_members.end(),
                    [&](const MemoryServerState::Member& m) { return m.login == m_login && m.password == m_password; });
    if (!known) {
        *error = QStringLiteral("password authentication failed for user \"%1\"").arg(m_login);
        return false;
    }
    m_connected = true;
    return true;
}

bool MemoryServer::send(const QString& className, const std::vector<store::OutboxItem>& items, QString* error)
{
    std::lock_guard lock(m_state->m_mutex);
    if (!usable(error))
        return false;
    if (!isMember(className, false)) {
        *error = QStringLiteral("new row violates row-level security policy");
        return false;
    }
    // Counted before the items are examined, so a send whose items were all kept already still
    // counts as one send.
    ++m_state->m_sends;
    // Records are kept once per uid: an item whose uid is already stored is skipped without error.
    // A resend after a lost answer therefore adds nothing twice.
    for (const store::OutboxItem& item : items) {
        const bool kept = std::any_of(m_state->m_records.begin(), m_state->m_records.end(),
                                      [&](const MemoryServerState::Kept& k) { return k.record.uid == item.uid; });
        if (kept)
            continue;
        // Speed and accuracy come from the JSON payload; a missing key or a payload that is not a
        // JSON object gives 0 for both.
        const QJsonObject o = QJsonDocument::fromJson(item.payload).object();
        m_state->m_records.push_back({m_login,
                                      className,
                                      {item.uid, item.kind, item.payload},
                                      item.atMs,
                                      o.value(QLatin1String("speed")).toDouble(),
                                      o.value(QLatin1String("accuracy")).toDouble()});
    }
    // The records above stay committed, but the caller sees a failure and a dropped connection.
    // Example: after loseAnswers(1), sending A and B keeps both and returns false; sending them
    // again adds nothing and returns true, and sends() is 2.
    if (m_state->m_loseAnswers > 0) {
        --m_state->m_loseAnswers;
        m_connected = false;
        *error = QStringLiteral("server closed the connection unexpectedly");
        return false;
    }
    return true;
}

// Gathers this login's records from every class and orders them by time; stable_sort keeps records
// with the same time in the order they were stored.
bool MemoryServer::ownRecords(std::vector<store::ServerRecord>* out, QString* error)
{
    std::lock_guard lock(m_state->m_mutex);
    if (!usable(error))
        return false;
    std::vector<MemoryServerState::Kept> mine;
    for (const auto& k : m_state->m_records) {
        if (k.learner == m_login)
            mine.push_back(k);
    }
    std::stable_sort(mine.begin(), mine.end(), [](const auto& a, const auto& b) { return a.atMs < b.atMs; });
    out->clear();
    for (const auto& k : mine)
        out->push_back(k.record);
    return true;
}

bool MemoryServer::teaches(const QString& className, bool* teacher, QString* error)
{
    std::lock_guard lock(m_state->m_mutex);
    if (!usable(error))
        return false;
    *teacher = isMember(className, true);
    return true;
}

bool MemoryServer::classActivity(const QString& className, qint64 weekStartMs, std::vector<LearnerActivity>* out,
                                 QString* error)
{
    std::lock_guard lock(m_state->m_mutex);
    if (!usable(error))
        return false;
    out->clear();
    // A login that does not teach the class gets an empty list and true, not an error.
    if (!isMember(className, true))
        return true;
    // A std::set gives each learner once, in login order. A learner with no records still appears,
    // with weekCount 0 and lastMs at its initial value. Teachers of the class are left out.
    std::set<QString> learners;
    for (const auto& m : m_state->m_members) {
        if (m.className == className && !m.teacher)
            learners.insert(m.login);
    }
    for (const QString& login : learners) {
        LearnerActivity a;
        a.login = login;
        for (const auto& k : m_state->m_records) {
            if (k.learner != login || k.className != className)
                continue;
            a.lastMs = std::max(a.lastMs, k.atMs);
            // A record made exactly at weekStartMs counts in the week. lastMs is updated for every
            // record, including older ones.
            if (k.atMs >= weekStartMs) {
                ++a.weekCount;
                a.weekSpeed += k.speed;
                a.weekAccuracy += k.accuracy;
            }
        }
        // Turns the sums into means: two records this week with speeds 30 and 40 give a weekSpeed
        // of 35. With no records this week, the division is skipped.
        if (a.weekCount > 0) {
            a.weekSpeed /= a.weekCount;
            a.weekAccuracy /= a.weekCount;
        }
        out->push_back(a);
    }
    return true;
}

bool MemoryServer::recentSentences(const QString& className, int perLearner,
                                   std::map<QString, std::vector<RecentSentence>>* out, QString* error)
{
    std::lock_guard lock(m_state->m_mutex);
    if (!usable(error))
        return false;
    out->clear();
    if (!isMember(className, true))
        return true;
    // The walk runs from the back because records are appended as they arrive, so each learner's
    // list fills newest first. With perLearner 2 and three sentences, only the last two are
    // returned, the newest first.
    for (auto it = m_state->m_records.rbegin(); it != m_state->m_records.rend(); ++it) {
        if (it->className != className || it->record.kind != store::kSentenceKind)
            continue;
        // operator[] creates the learner's entry before the size check, so when perLearner is 0 or
        // less each learner who has a sentence appears with an empty list.
        auto& list = (*out)[it->learner];
        if (int(list.size()) >= perLearner)
            continue;
        const QJsonObject o = QJsonDocument::fromJson(it->record.payload).object();
        list.push_back({o.value(QLatin1String("sentence")).toString(), o.value(QLatin1String("method")).toString(),
                        o.value(QLatin1String("keys")).toString()});
    }
    return true;
}

bool MemoryServer::learnerRecords(const QString& className, const QString& login, std::vector<store::ServerRecord>* out,
                                  QString* error)
{
    std::lock_guard lock(m_state->m_mutex);
    if (!usable(error))
        return false;
    out->clear();
    // A login may read its own records, and a teacher of the class may read any learner's. Anyone
    // else gets an empty list and true. The records are returned in the order they were stored.
    const bool allowed = login == m_login || isMember(className, true);
    for (const auto& k : m_state->m_records) {
        if (allowed && k.learner == login && k.className == className)
            out->push_back(k.record);
    }
    return true;
}

} // namespace kt::classroom
