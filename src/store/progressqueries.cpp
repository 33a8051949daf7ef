// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/learnername.h"
#include "store/progressstore.h"
#include "store/progressstore_p.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <optional>
#include <type_traits>

// The questions the progress window asks of the store.
namespace kt::store {

namespace {

// Ties on at_ms are broken by id, so a page boundary falls in the same place each time. history()
// always binds an offset of 0 and pages the merged result itself.
const QString kHistory =
    QStringLiteral("SELECT at_ms, kind, file, line, level, method, speed, accuracy, sentence FROM sentence"
                   " WHERE learner_id = ? ORDER BY at_ms DESC, id DESC LIMIT ? OFFSET ?");
const QString kHistoryCount = QStringLiteral("SELECT COUNT(*) FROM sentence WHERE learner_id = ?");
// One row per exercise file and level, read from the running totals rather than counted from the
// sentences.
const QString kExercises = QStringLiteral(
    "SELECT file, level, count, best_speed, best_at, last_speed, last_accuracy, last_at FROM exercise_total"
    " WHERE learner_id = ? ORDER BY last_at DESC");
// %1: the period key of a row.
const QString kSpeedSeries =
    QStringLiteral("SELECT MIN(at_ms), AVG(speed), AVG(accuracy), COUNT(*), %1 AS period FROM sentence"
                   " WHERE learner_id = ? AND file = ? AND level = ? GROUP BY period ORDER BY period DESC LIMIT ?");
// The course lessons in the history (their focus unit as the line, their
// text as the sentence), the course of each method among the results (its
// method as the file), and its speed series; at kCourseLevel.
const QString kCourseHistory =
    QStringLiteral("SELECT at_ms, 2, '', focus, -2, method, speed, accuracy, text FROM course_lesson"
                   " WHERE learner_id = ? ORDER BY at_ms DESC, id DESC LIMIT ?");
const QString kCourseCount = QStringLiteral("SELECT COUNT(*) FROM course_lesson WHERE learner_id = ?");
// Yields the same eight columns as kExercises, with the method as the file and -2 as the level.
// The best time comes from the fastest lesson of the method; the last speed and accuracy come from
// its most recent lesson; both are found by a subquery for each method.
const QString kCourseResults =
    QStringLiteral("SELECT c.method, -2, COUNT(*), MAX(c.speed),"
                   " (SELECT b.at_ms FROM course_lesson b WHERE b.learner_id = c.learner_id AND b.method = c.method"
                   " ORDER BY b.speed DESC LIMIT 1),"
                   " (SELECT l.speed FROM course_lesson l WHERE l.learner_id = c.learner_id AND l.method = c.method"
                   " ORDER BY l.at_ms DESC LIMIT 1),"
                   " (SELECT l.accuracy FROM course_lesson l WHERE l.learner_id = c.learner_id AND l.method = c.method"
                   " ORDER BY l.at_ms DESC LIMIT 1),"
                   " MAX(c.at_ms) FROM course_lesson c WHERE c.learner_id = ? GROUP BY c.method");
// This takes the same four parameters as kSpeedSeries (learner, file, level, limit). The level is
// only compared with -2, so any other level gives no rows.
const QString kCourseSeries =
    QStringLiteral("SELECT MIN(at_ms), AVG(speed), AVG(accuracy), COUNT(*), %1 AS period FROM course_lesson"
                   " WHERE learner_id = ? AND method = ? AND ? = -2 GROUP BY period ORDER BY period DESC LIMIT ?");
const QString kMarks =
    QStringLiteral("SELECT method, mark, occurrences, extra_keys, extra_ms FROM mark_total WHERE learner_id = ?");
const QString kKeys = QStringLiteral("SELECT method, key, struck, missed FROM key_total WHERE learner_id = ?");
const QString kGames =
    QStringLiteral("SELECT at_ms, mode, stage, score, right_answers, wrong_answers, elapsed_ms FROM game"
                   " WHERE learner_id = ? ORDER BY at_ms DESC LIMIT ?");
// key_count > 0 leaves out sentences recorded without a key stream.
const QString kTyped = QStringLiteral("SELECT at_ms, session, method, sentence, keys, family FROM sentence"
                                      " WHERE learner_id = ? AND key_count > 0 ORDER BY at_ms DESC, id DESC LIMIT ?");
const QString kLearners = QStringLiteral("SELECT name FROM learner ORDER BY name");

// Day adds the local offset before dividing by 86400000 ms, so days break at local midnight. With
// a 7 h offset (25200000), at_ms 61200000 gives (61200000 + 25200000) / 86400000 = 1, which is day
// 1. In Week, day 0 gives (0 + 3) / 7 = 0 and day 4, a Monday, gives 7 / 7 = 1.
QString periodExpression(Period period, qint64 offsetMs)
{
    switch (period) {
    case Period::Session:
        return QStringLiteral("session");
    case Period::Day:
        return QStringLiteral("((at_ms + %1) / 86400000)").arg(offsetMs);
    case Period::Week:
        // Day 0 was a Thursday: weeks begin on Mondays.
        return QStringLiteral("(((at_ms + %1) / 86400000 + 3) / 7)").arg(offsetMs);
    }
    // Any Period value not covered above falls back to grouping by session.
    return QStringLiteral("session");
}

qint64 localOffsetMs()
{
    // The current offset is applied to every row, including rows recorded under another offset.
    return qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
}

std::optional<TypedSentence> typedFrom(const QSqlQuery& q)
{
    TypedSentence t;
    t.atMs = q.value(0).toLongLong();
    t.session = q.value(1).toLongLong();
    t.method = q.value(2).toString();
    t.sentence = q.value(3).toString();
    t.family = q.value(5).toString();
    // A stream damaged in the file keeps the keys before the damage.
    decodeKeys(q.value(4).toString(), &t.keys);
    // A row whose stream yields no keys at all is dropped.
    if (t.keys.empty())
        return std::nullopt;
    return t;
}

// Numbers the reader connections, so each readTypedSentences() call gets its own connection name
// even when calls run at the same time.
std::atomic<int> g_readers{0};

} // namespace

// One question about the chosen learner, asked on the store's thread: the
// learner's id is bound first, then `params`; every row of the answer
// becomes what `map` makes of it (std::nullopt leaves the row out). A
// learner with nothing recorded yet, or a question that fails, has no rows.
template <class Map>
auto ProgressStore::Impl::learnerRows(const QString& sql, const std::vector<QVariant>& params, Map map)
{
    using Row = typename std::invoke_result_t<Map, const QSqlQuery&>::value_type;
    // `sql`, `params` and `map` are captured by reference, so they must outlive the call.
    return m_queue.call([impl = this, &sql, &params, &map] {
        std::vector<Row> out;
        // The learner is looked up on the store's thread for each question; an unknown learner
        // returns an empty vector without running the SQL.
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        if (id < 0)
            return out;
        QSqlQuery q(impl->db());
        q.setForwardOnly(true);
        q.prepare(sql);
        // The learner id is always the first placeholder, so every question here starts with
        // learner_id = ?.
        q.addBindValue(id);
        for (const QVariant& v : params)
            q.addBindValue(v);
        // A failed query is not reported; it gives the rows collected so far, which is none.
        if (!q.exec())
            return out;
        while (q.next()) {
            if (std::optional<Row> row = map(q))
                out.push_back(std::move(*row));
        }
        return out;
    });
}

QStringList ProgressStore::learners()
{
    d->noticeIfNeeded();
    QStringList names = d->m_queue.call([impl = d.get()] {
        QStringList out;
        QSqlQuery q(impl->db());
        if (q.exec(kLearners)) {
            while (q.next())
                out << q.value(0).toString();
        }
        return out;
    });
    const QString current = learner();
    // The current learner is matched by key and appended at the end when absent, so a learner with
    // nothing saved yet is still listed, though out of name order.
    if (std::none_of(names.cbegin(), names.cend(), [&](const QString& n) { return sameLearner(n, current); }))
        names << current;
    return names;
}

std::vector<HistoryRow> ProgressStore::history(int limit, int offset)
{
    d->noticeIfNeeded();
    // Sentences and course lessons, each newest first, merged.
    const auto row = [](const QSqlQuery& q) {
        HistoryRow r;
        r.atMs = q.value(0).toLongLong();
        r.kind = Kind(q.value(1).toInt());
        r.file = q.value(2).toString();
        r.line = q.value(3).toString();
        r.level = q.value(4).toInt();
        r.method = q.value(5).toString();
        r.speed = q.value(6).toDouble();
        r.accuracy = q.value(7).toDouble();
        r.sentence = q.value(8).toString();
        return std::optional(std::move(r));
    };
    // Each source fetches its newest limit + offset rows, and the requested page lies within the
    // first upTo rows of the merge. Example: limit 20 and offset 40 fetch 60 from each source; the
    // merge holds up to 120 rows; the slice returned is [40, 60).
    const int upTo = std::max(0, limit) + std::max(0, offset);
    const std::vector<HistoryRow> sentences = d->learnerRows(kHistory, {upTo, 0}, row);
    const std::vector<HistoryRow> lessons = d->learnerRows(kCourseHistory, {upTo}, row);
    std::vector<HistoryRow> all;
    // std::merge needs both inputs ordered by the same comparator, and both are newest first. When
    // times are equal, the sentence comes before the lesson.
    std::merge(sentences.begin(), sentences.end(), lessons.begin(), lessons.end(), std::back_inserter(all),
               [](const HistoryRow& a, const HistoryRow& b) { return a.atMs > b.atMs; });
    // Negative arguments count as 0, and both ends are clamped to the merged size.
    const auto from = std::min(all.size(), std::size_t(std::max(0, offset)));
    const auto to = std::min(all.size(), from + std::size_t(std::max(0, limit)));
    return std::vector<HistoryRow>(all.begin() + std::ptrdiff_t(from), all.begin() + std::ptrdiff_t(to));
}

int ProgressStore::historyCount()
{
    d->noticeIfNeeded();
    int total = 0;
    for (const QString* sql : {&kHistoryCount, &kCourseCount}) {
        const std::vector<int> count =
            d->learnerRows(*sql, {}, [](const QSqlQuery& q) { return std::optional(q.value(0).toInt()); });
        // A learner with no id gives an empty result, which counts as 0.
        total += count.empty() ? 0 : count.front();
    }
    return total;
}

std::vector<ExerciseResult> ProgressStore::exerciseResults()
{
    const auto result = [](const QSqlQuery& q) {
        ExerciseResult r;
        r.file = q.value(0).toString();
        r.level = q.value(1).toInt();
        r.count = q.value(2).toInt();
        r.bestSpeed = q.value(3).toDouble();
        r.bestAtMs = q.value(4).toLongLong();
        r.lastSpeed = q.value(5).toDouble();
        r.lastAccuracy = q.value(6).toDouble();
        r.lastAtMs = q.value(7).toLongLong();
        return std::optional(std::move(r));
    };
    // The exercises and the course of each method, the last practised first.
    std::vector<ExerciseResult> out = d->learnerRows(kExercises, {}, result);
    // Course rows are appended after the exercises. stable_sort then keeps SQL order among equal
    // last times, with exercises ahead of courses.
    for (ExerciseResult& r : d->learnerRows(kCourseResults, {}, result))
        out.push_back(std::move(r));
    std::stable_sort(out.begin(), out.end(),
                     [](const ExerciseResult& a, const ExerciseResult& b) { return a.lastAtMs > b.lastAtMs; });
    return out;
}

std::vector<SpeedPoint> ProgressStore::speedSeries(const QString& file, int level, Period period, int maxPoints)
{
    // The course's level picks the lesson table; every other level reads sentences.
    const QString& series = level == kCourseLevel ? kCourseSeries : kSpeedSeries;
    std::vector<SpeedPoint> out = d->learnerRows(
        series.arg(periodExpression(period, localOffsetMs())), {file, level, maxPoints}, [](const QSqlQuery& q) {
            return std::optional(
                SpeedPoint{q.value(0).toLongLong(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toInt()});
        });
    // The query keeps the newest maxPoints periods, newest first. Reversing puts them oldest
    // first. Each point is timed by the earliest record of its period.
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<MarkTotal> ProgressStore::markTotals()
{
    return d->learnerRows(kMarks, {}, [](const QSqlQuery& q) -> std::optional<MarkTotal> {
        const int mark = q.value(1).toInt();
        // A stored mark outside 0..MarkCount-1 is skipped rather than cast to Mark.
        if (mark < 0 || mark >= MarkCount)
            return std::nullopt;
        return MarkTotal{q.value(0).toString(), Mark(mark), q.value(2).toInt(), q.value(3).toInt(),
                         q.value(4).toLongLong()};
    });
}

std::vector<KeyTotal> ProgressStore::keyTotals()
{
    return d->learnerRows(kKeys, {}, [](const QSqlQuery& q) {
        return std::optional(
            KeyTotal{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
    });
}

std::vector<GameRow> ProgressStore::games(int limit)
{
    return d->learnerRows(kGames, {limit}, [](const QSqlQuery& q) {
        GameRow r;
        r.atMs = q.value(0).toLongLong();
        // The game record carries the same time as the row.
        r.game.atMs = r.atMs;
        r.game.mode = q.value(1).toString();
        r.game.stage = q.value(2).toInt();
        r.game.score = q.value(3).toInt();
        r.game.right = q.value(4).toInt();
        r.game.wrong = q.value(5).toInt();
        r.game.elapsedMs = q.value(6).toInt();
        return std::optional(std::move(r));
    });
}

std::vector<TypedSentence> ProgressStore::typedSentences(int limit)
{
    d->noticeIfNeeded();
    return d->learnerRows(kTyped, {limit}, typedFrom);
}

std::vector<TypedSentence> ProgressStore::readTypedSentences(const QString& path, const QString& learner, int limit,
                                                             QString* error)
{
    std::vector<TypedSentence> out;
    error->clear();
    // A path that is not an existing file gives no rows and no error.
    if (!QFileInfo(path).isFile())
        return out;
    const QString name = QStringLiteral("kt-progress-reader-%1").arg(++g_readers);
    {
        // The handle lives in an inner scope, so no QSqlDatabase copy is alive when
        // removeDatabase() runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // The file is opened read-only. A lock held by another writer is waited on for up to 2000
        // ms before the open or query fails.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            // Matched here rather than by the key column, which a file the
            // program has not yet brought up to date does not have.
            qint64 id = -1;
            if (!q.exec(QStringLiteral("SELECT id, name FROM learner ORDER BY id"))) {
                *error = q.lastError().text();
            } else {
                // Learners are scanned in id order; the first name with the same key as `learner`
                // is taken, and the scan stops there.
                while (id < 0 && q.next()) {
                    if (sameLearner(q.value(1).toString(), learner))
                        id = q.value(0).toLongLong();
                }
            }
            if (id >= 0) {
                // The learner query is finished before the same QSqlQuery is prepared again.
                q.finish();
                q.prepare(kTyped);
                q.addBindValue(id);
                q.addBindValue(limit);
                // After a failed exec, next() yields nothing; the error then empties the result
                // below.
                if (!q.exec())
                    *error = q.lastError().text();
                while (q.next()) {
                    if (std::optional<TypedSentence> t = typedFrom(q))
                        out.push_back(std::move(*t));
                }
            }
            q.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Any error, whether on open, on the learner lookup or on the sentence query, discards every
    // row collected.
    if (!error->isEmpty())
        out.clear();
    return out;
}

std::vector<ProgressStore::NamedQuery> ProgressStore::queries()
{
    // These are sample values to bind, so that each plan can be asked for without a chosen
    // learner.
    const QVariant id(qint64(1)), file(QStringLiteral("VniTest.txt")), level(0), limit(200), offset(0);
    std::vector<NamedQuery> out = {
        {"history", kHistory, {id, limit, offset}},
        {"history count", kHistoryCount, {id}},
        {"best and last", kExercises, {id}},
        {"marks", kMarks, {id}},
        {"keys", kKeys, {id}},
        {"games", kGames, {id, limit}},
        {"typed sentences", kTyped, {id, limit}},
        {"learners", kLearners, {}},
        {"learner id", kLearnerId, {learnerKey(QStringLiteral("An"))}},
        {"course history", kCourseHistory, {id, limit}},
        {"course count", kCourseCount, {id}},
        {"course results", kCourseResults, {id}},
    };
    for (Period p : {Period::Session, Period::Day, Period::Week}) {
        // Each period expression is planned for both series, with a fixed 7 h offset (25200000
        // ms).
        out.push_back({"speed series", kSpeedSeries.arg(periodExpression(p, 25200000)), {id, file, level, limit}});
        out.push_back({"course series",
                       kCourseSeries.arg(periodExpression(p, 25200000)),
                       {id, QStringLiteral("VNI"), kCourseLevel, limit}});
    }
    for (NamedQuery& q : courseQueries())
        out.push_back(std::move(q));
    return out;
}

QStringList ProgressStore::queryPlan(const NamedQuery& query)
{
    // `query` is captured by value for the lambda.
    return d->m_queue.call([impl = d.get(), query] {
        QStringList out;
        QSqlQuery q(impl->db());
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + query.sql);
        for (const QVariant& v : query.sample)
            q.addBindValue(v);
        // A failure gives a single line, the error text prefixed with "ERROR ".
        if (!q.exec())
            return QStringList{QStringLiteral("ERROR ") + q.lastError().text()};
        while (q.next())
            out << q.value(3).toString();
        return out;
    });
}

} // namespace kt::store
