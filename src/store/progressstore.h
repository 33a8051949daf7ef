// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/keyanalysis.h"
#include "store/outbox.h"
#include "store/recorder.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace kt::store {

struct HistoryRow {
    qint64 atMs = 0;
    Kind kind = Kind::Practice;
    QString file;
    QString line;
    int level = -1;
    QString method;
    double speed = 0;    // keystrokes per minute
    double accuracy = 0; // percent
    QString sentence;
};

// The best and the last result of one exercise file at one level.
struct ExerciseResult {
    QString file;
    int level = 0;
    int count = 0;
    double bestSpeed = 0;
    qint64 bestAtMs = 0;
    double lastSpeed = 0;
    double lastAccuracy = 0;
    qint64 lastAtMs = 0;
};

enum class Period { Session, Day, Week };

struct SpeedPoint {
    qint64 startMs = 0;  // the first sentence of the period
    double speed = 0;    // mean keystrokes per minute
    double accuracy = 0; // mean percent
    int count = 0;
};

struct MarkTotal {
    QString method;
    Mark mark = Mark::Sac;
    int occurrences = 0;
    int extraKeys = 0;
    qint64 extraMs = 0;
};

struct KeyTotal {
    QString method;
    int key = 0; // keyOfCode()
    int struck = 0;
    int missed = 0;
};

// A finished sentence that kept its keys, as the weakness model reads it.
struct TypedSentence {
    qint64 atMs = 0;
    qint64 session = 0; // the start of the program run it was typed in (ms)
    QString method;     // "VNI" or "TELEX"
    QString family;     // the exercise file's: "VNI", "UNI", or empty (typing along)
    QString sentence;   // Unicode
    KeyStreamData keys;
};

struct GameRow {
    qint64 atMs = 0;
    GameRecord game;
};

// The learner's progress, kept in an SQLite file (write-ahead log, schema
// version in user_version). All database work runs on the store's own
// thread with its own connection: recording returns at once, questions wait
// for their answer.
//
// When the file cannot be used (damaged, held by another running copy of
// the program, a folder that cannot be written, made by a newer version,
// holding tables this program did not make) or stops working, the store
// keeps this session's records in a database in memory instead, and
// problem() says why, once, through the notice. Nothing is written to a
// file before it is known to be sound and this program's: a damaged file is
// renamed aside as it was, any other file it will not use is left as it was.
class ProgressStore : public Recorder {
public:
    // `path` empty: in memory from the start (tests, and nothing to say).
    explicit ProgressStore(const QString& path);
    ~ProgressStore() override; // writes what is pending first

    // The file under the XDG data folder.
    static QString defaultPath();
    // The newest schema version this program writes.
    static int schemaVersion();
    // The account's full name, else its login name: the learner until one
    // is chosen.
    static QString defaultLearner();

    // The reason progress is not kept on disk, or an empty string.
    QString problem() const;
    bool kept() const { return problem().isEmpty(); }
    // Called (on the caller's thread, once) when problem() becomes non-empty,
    // at the next recording or question after it does.
    void setNotice(std::function<void(const QString&)> notice);
    // Where a damaged file was kept, or an empty string.
    QString keptAside() const;

    // Learners are told apart without regard to case or spacing (see
    // learnername.h): "lan" records for "Lan" when the store knows "Lan".
    QString learner() const;
    void setLearner(const QString& name); // creates the learner if new
    // The learners kept, and the chosen one if it has nothing kept yet.
    QStringList learners();

    void recordSentence(const SentenceRecord& record) override;
    void recordGame(const GameRecord& record) override;
    void recordCourseLesson(const CourseLessonRecord& record) override;
    // Waits until everything recorded is written.
    void flush();

    // The chosen learner's history, newest first.
    std::vector<HistoryRow> history(int limit, int offset = 0);
    int historyCount();
    std::vector<ExerciseResult> exerciseResults();
    std::vector<SpeedPoint> speedSeries(const QString& file, int level, Period period, int maxPoints = 200);
    std::vector<MarkTotal> markTotals();
    std::vector<KeyTotal> keyTotals();
    std::vector<GameRow> games(int limit);
    // The chosen learner's sentences that kept their keys, newest first.
    std::vector<TypedSentence> typedSentences(int limit);
    // The chosen learner's course in `method` ("VNI" or "TELEX"): the units'
    // states as the last lesson left them (none before the first lesson),
    // and the lessons, newest first.
    std::vector<CourseUnitState> courseUnits(const QString& method);
    std::vector<CourseLessonRow> courseLessons(const QString& method, int limit);

    // The same for `learner` from the store file at `path`, read on the
    // caller's thread without the file's lock and without writing to it, so
    // that a tool can read while the program runs. A missing file or learner
    // has no sentences; a file that cannot be read sets `error`.
    static std::vector<TypedSentence> readTypedSentences(const QString& path, const QString& learner, int limit,
                                                         QString* error);

    // The questions the window asks, by name, with sample values for their
    // parameters (the test that checks every one uses an index).
    struct NamedQuery {
        const char* name;
        QString sql;
        std::vector<QVariant> sample;
    };
    static std::vector<NamedQuery> queries();
    // Runs EXPLAIN QUERY PLAN on the store's connection; one line per step.
    QStringList queryPlan(const NamedQuery& query);

    // ---- the classroom (store/outbox.h) ----
    // These may be called from any thread; a problem they meet is noticed
    // at the next recording or question of the program's own thread.
    // Every record from now on also goes to the outbox, in the transaction
    // that keeps it.
    void setOutboxOn(bool on);
    // Called on the store's thread after a record with its outbox row is
    // kept (empty: nobody is told).
    void setOutboxListener(std::function<void()> listener);
    // The oldest records waiting to be sent, and how many wait.
    std::vector<OutboxItem> outbox(int limit);
    int outboxCount();
    // Records the server has confirmed leave the outbox.
    void removeFromOutbox(const std::vector<qint64>& ids);
    // Records read back from the server for `learner`: each kept once (by
    // its id), not sent again; kinds this program does not know and
    // malformed payloads are passed over. Returns how many were new.
    int importRecords(const QString& learner, const std::vector<ServerRecord>& records);

    // The file's path ("" in memory).
    QString path() const;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

// The program's store (null until installed), for the progress window.
ProgressStore* progressStore();
void setProgressStore(ProgressStore* store);

} // namespace kt::store
