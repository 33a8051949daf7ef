// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The store's inside, shared by its writing side (progressstore.cpp) and its
// question side (progressqueries.cpp). Not for use outside src/store.

#include "store/outbox.h"
#include "store/progressstore.h"

#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace kt::store {

inline constexpr int kSchemaVersion = 5;
// The schema, one list of statements per version step (progressschema.cpp).
const std::vector<QStringList>& migrations();

// The course's questions, for ProgressStore::queries() (coursestore.cpp).
std::vector<ProgressStore::NamedQuery> courseQueries();

// Learners are found by learnerKey(): "Lan" and "lan" are one learner.
inline const QString kLearnerId = QStringLiteral("SELECT id FROM learner WHERE key = ?");

// A small queue of work run by one thread, in order.
class WorkQueue {
public:
    WorkQueue() : m_thread([this] { run(); }) {}
    ~WorkQueue()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void post(std::function<void()> task)
    {
        {
            std::lock_guard lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_wake.notify_one();
    }

    template <class F> auto call(F f) -> decltype(f())
    {
        using R = decltype(f());
        std::packaged_task<R()> task(std::move(f));
        std::future<R> result = task.get_future();
        post([&task] { task(); });
        return result.get();
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
                if (m_tasks.empty())
                    return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stop = false;
    std::thread m_thread; // last: starts when the rest is ready
};

// Everything below Impl's public functions runs on the work queue's thread.
class ProgressStore::Impl {
public:
    explicit Impl(const QString& path);

    ~Impl();

    // ---- shared with the caller's thread -------------------------------
    mutable std::mutex m_mutex;
    QString m_problem;
    QString m_aside;
    bool m_noticed = false;
    std::function<void(const QString&)> m_notice;
    QString m_learner;
    // Ready once the file is opened (or set aside); what open() finds out
    // is read only after it.
    std::shared_future<void> m_opened;
    void waitOpened() const
    {
        if (m_opened.valid())
            m_opened.wait();
    }

    WorkQueue m_queue;

    // ---- the queue's thread only ---------------------------------------
    QString m_path;
    QString m_name;
    qint64 m_session = 0;
    bool m_memory = false;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, qint64> m_learnerIds;         // by learnerKey()
    std::vector<SentenceRecord> m_sessionSentences; // with their learners
    std::vector<QString> m_sessionSentenceLearners;
    std::vector<GameRecord> m_sessionGames;
    std::vector<QString> m_sessionGameLearners;
    std::vector<CourseLessonRecord> m_sessionCourse;
    std::vector<QString> m_sessionCourseLearners;

    // Records also go to the outbox (set from any thread), and who is told.
    std::atomic<bool> m_outboxOn{false};
    std::function<void()> m_outboxListener; // under m_mutex
    void tellOutboxListener();

    // Statements prepared once per connection.
    std::map<const QString*, std::unique_ptr<QSqlQuery>> m_prepared;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    QSqlQuery& prepared(const QString& sql);

    void setProblem(const QString& why);

    void open();
    bool takeFile();
    bool openConnection();
    void checkAndMigrate();

    // The schema version, and whether the file holds any table or index;
    // -1 on an error. Reads only.
    int readVersion(bool* hasSchema, QSqlError* error);
    bool tablesAsWritten(int version);
    static QStringList columnsOf(const QSqlDatabase& d, const QString& table);
    std::map<QString, QStringList> tablesOfVersion(int version);
    bool inWalMode();
    bool useWal(QSqlError* error);

    bool migrate(int from, QSqlError* error);

    // The running totals of sentences recorded before they existed.
    bool backfillTotals(QSqlError* error);
    // Learners whose names differ only in case or spacing become one, with
    // all their sentences and games; the totals are counted again.
    bool mergeLearners(QSqlError* error);

    // False when the file is damaged (it is then renamed aside).
    bool checkIntegrity();

    void openMemory();

    void closeConnection();

    void close();

    // The file cannot be used: this session goes on in memory.
    void fallBack(const QString& why);

    void fail(const QSqlError& e);

    // A damaged file (with its log) is renamed aside, never written over.
    void moveAsideAndFallBack();

    void replaySession();

    qint64 learnerId(const QString& name, QSqlError* error);

    // The learner's id for a question; -1 when the learner has nothing yet.
    qint64 existingLearnerId(const QString& name);

    bool addTotals(qint64 learner, const SentenceRecord& r, double speed, double accuracy, QSqlError* error);

    // One sentence, whole or not at all, with its outbox row when the
    // outbox is on and `toOutbox` (a record read back from the server is
    // not sent again). `session` < 0: this run's.
    bool writeSentence(const QString& learnerName, const SentenceRecord& r, QSqlError* error, qint64 session = -1,
                       bool toOutbox = true);

    bool writeGame(const QString& learnerName, const GameRecord& g, QSqlError* error, qint64 session = -1,
                   bool toOutbox = true);

    // Ends the transaction of one record: commits when every step went well,
    // otherwise rolls back (an id made inside it is forgotten). Gives ok.
    bool finishRecord(bool ok, QSqlError* error);
    bool addToOutbox(const QString& uid, const QString& kind, const QString& learner, qint64 atMs,
                     const QByteArray& payload, QSqlError* error);
    // Whether a sentence or game with this id is kept.
    bool hasRecord(const QString& kind, const QString& uid);
    int importRecords(const QString& learner, const std::vector<ServerRecord>& records);

    void addSentence(const QString& learner, const SentenceRecord& r);

    void addGame(const QString& learner, const GameRecord& g);

    // A course lesson and the units' states after it, whole or not at all
    // (coursestore.cpp).
    // A lesson and the units' states after it. A lesson read back from the
    // classroom (toOutbox false) changes the units' states only when it is
    // the newest of its method.
    bool writeCourseLesson(const QString& learnerName, const CourseLessonRecord& r, QSqlError* error,
                           qint64 session = -1, bool toOutbox = true);
    void addCourseLesson(const QString& learner, const CourseLessonRecord& r);

    QString currentLearner() const;

    // Gives the notice once the store has a problem.
    void noticeIfNeeded();

    // Asks a question about the chosen learner and waits for its rows
    // (progressqueries.cpp).
    template <class Map> auto learnerRows(const QString& sql, const std::vector<QVariant>& params, Map map);
};

} // namespace kt::store
