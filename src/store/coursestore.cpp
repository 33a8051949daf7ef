// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/outbox.h"
#include "store/progressstore.h"
#include "store/progressstore_p.h"

#include <QDateTime>

// The course's records: writing a lesson with the units' states after it,
// and reading them back.
namespace kt::store {

namespace {

// Sixteen placeholders, bound in this order by writeCourseLesson().
const QString kInsertCourseLesson = QStringLiteral(
    "INSERT INTO course_lesson(learner_id, at_ms, session, method, focus, text, required, typed, erased,"
    " elapsed_ms, speed, accuracy, unit_stats, keys, key_count, uid) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
// One row per learner, method and unit: a new unit is inserted, a known one takes the new values,
// except learned, which through MAX never goes from 1 back to 0.
const QString kUpsertCourseUnit = QStringLiteral(
    "INSERT INTO course_unit(learner_id, method, unit, in_play, learned, ms_per_key, accuracy, samples, weight)"
    " VALUES(?,?,?,?,?,?,?,?,?) ON CONFLICT(learner_id, method, unit) DO UPDATE SET in_play = excluded.in_play,"
    " learned = MAX(learned, excluded.learned), ms_per_key = excluded.ms_per_key, accuracy = excluded.accuracy,"
    " samples = excluded.samples, weight = excluded.weight");
// The newest lesson of this learner and method other than the one being written, so a lesson
// written again is not compared with itself; NULL when there is none.
const QString kNewestCourseLesson =
    QStringLiteral("SELECT MAX(at_ms) FROM course_lesson WHERE learner_id = ? AND method = ? AND uid <> ?");
const QString kCourseUnits = QStringLiteral("SELECT unit, in_play, learned, ms_per_key, accuracy, samples, weight FROM "
                                            "course_unit WHERE learner_id = ? AND method = ?");
const QString kCourseLessons =
    QStringLiteral("SELECT at_ms, method, focus, text, elapsed_ms, speed, accuracy, unit_stats FROM course_lesson"
                   " WHERE learner_id = ? AND method = ? ORDER BY at_ms DESC, id DESC LIMIT ?");

// Text columns are NOT NULL: an empty text is bound as "" (a null QString
// would bind as NULL).
QVariant textValue(const QString& text)
{
    return QVariant(text.isNull() ? QStringLiteral("") : text);
}

} // namespace

// Each course query under a name, with sample values to bind: learner 1, method "VNI" and a limit
// of 200.
std::vector<ProgressStore::NamedQuery> courseQueries()
{
    const QVariant id(qint64(1)), method(QStringLiteral("VNI")), limit(200);
    return {{"course units", kCourseUnits, {id, method}}, {"course lessons", kCourseLessons, {id, method, limit}}};
}

// The lesson row, the units' states and the outbox entry are written in one transaction;
// finishRecord() is given ok, so a failure at any step leaves the whole write to it. A negative
// session means the current one.
bool ProgressStore::Impl::writeCourseLesson(const QString& learnerName, const CourseLessonRecord& record,
                                            QSqlError* error, qint64 session, bool toOutbox)
{
    CourseLessonRecord r = record;
    if (r.uid.isEmpty())
        r.uid = newRecordId();
    if (session < 0)
        session = m_session;
    QSqlDatabase d = db();
    if (!d.transaction()) {
        *error = d.lastError();
        return false;
    }
    // A negative id fails the write: every later step checks ok and is skipped.
    const qint64 learner = learnerId(learnerName, error);
    bool ok = learner >= 0;
    if (ok) {
        QSqlQuery& q = prepared(kInsertCourseLesson);
        for (const QVariant& v :
             {QVariant(learner), QVariant(r.atMs), QVariant(session), textValue(r.method), textValue(r.focus),
              textValue(r.text), QVariant(r.required), QVariant(r.typed), QVariant(r.erased), QVariant(r.elapsedMs),
              QVariant(speedOf(r.required, r.elapsedMs)), QVariant(r.accuracy), textValue(r.unitStats),
              textValue(encodeKeys(r.keys)), QVariant(qint64(r.keys.size())), QVariant(r.uid)})
            q.addBindValue(v);
        ok = q.exec();
        if (!ok)
            *error = q.lastError();
    }
    bool unitsFollow = true;
    // Only for a lesson not going to the outbox.
    if (ok && !toOutbox) {
        // Read back from the classroom: an older lesson than one kept here
        // leaves the units as they are.
        QSqlQuery& q = prepared(kNewestCourseLesson);
        for (const QVariant& v : {QVariant(learner), textValue(r.method), QVariant(r.uid)})
            q.addBindValue(v);
        ok = q.exec();
        if (!ok)
            *error = q.lastError();
        else if (q.next() && !q.value(0).isNull())
            unitsFollow = q.value(0).toLongLong() <= r.atMs;
        q.finish();
    }
    // Stops at the first unit whose upsert fails, keeping that error.
    for (std::size_t i = 0; ok && unitsFollow && i < r.units.size(); ++i) {
        const CourseUnitState& u = r.units[i];
        QSqlQuery& q = prepared(kUpsertCourseUnit);
        for (const QVariant& v : {QVariant(learner), textValue(r.method), textValue(u.unit), QVariant(int(u.inPlay)),
                                  QVariant(int(u.learned)), QVariant(u.msPerKey), QVariant(u.accuracy),
                                  QVariant(u.samples), QVariant(u.weight)})
            q.addBindValue(v);
        ok = q.exec();
        if (!ok)
            *error = q.lastError();
    }
    // Queued for sending only when asked for and when the outbox is on.
    if (ok && toOutbox && m_outboxOn)
        ok = addToOutbox(r.uid, kCourseLessonKind, learnerName, r.atMs, courseLessonPayload(r, session), error);
    return finishRecord(ok, error);
}

void ProgressStore::Impl::addCourseLesson(const QString& learner, const CourseLessonRecord& r)
{
    // Kept in the session's lists before the write, so the lesson stays in memory even when the
    // database write fails.
    m_sessionCourse.push_back(r);
    m_sessionCourseLearners.push_back(learner);
    QSqlError error;
    if (!writeCourseLesson(learner, r, &error))
        fail(error); // in memory from now on, this lesson included
    else
        tellOutboxListener();
}

void ProgressStore::recordCourseLesson(const CourseLessonRecord& record)
{
    CourseLessonRecord r = record;
    // The time is taken here, when the lesson is recorded, not when the queue gets round to
    // writing it.
    if (r.atMs == 0)
        r.atMs = QDateTime::currentMSecsSinceEpoch();
    if (r.uid.isEmpty())
        r.uid = newRecordId(); // the same id if the session is written again in memory
    // The learner is captured now, so a change of learner before the queue runs does not move this
    // lesson to another learner.
    d->m_queue.post([impl = d.get(), learner = learner(), r = std::move(r)] { impl->addCourseLesson(learner, r); });
    d->noticeIfNeeded();
}

std::vector<CourseUnitState> ProgressStore::courseUnits(const QString& method)
{
    d->noticeIfNeeded();
    // Runs on the store's queue and hands back its result.
    return d->m_queue.call([impl = d.get(), method] {
        std::vector<CourseUnitState> out;
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        // No learner id gives an empty list, the same as a learner with no units.
        if (id < 0)
            return out;
        QSqlQuery q(impl->db());
        q.setForwardOnly(true);
        q.prepare(kCourseUnits);
        q.addBindValue(id);
        q.addBindValue(method);
        // A failed query also gives an empty list; the error is not passed on.
        if (!q.exec())
            return out;
        while (q.next()) {
            CourseUnitState u;
            u.unit = q.value(0).toString();
            u.inPlay = q.value(1).toInt() != 0;
            u.learned = q.value(2).toInt() != 0;
            u.msPerKey = q.value(3).toDouble();
            // Read as stored: -1 still means no accuracy yet.
            u.accuracy = q.value(4).toDouble();
            u.samples = q.value(5).toInt();
            u.weight = q.value(6).toDouble();
            out.push_back(u);
        }
        return out;
    });
}

std::vector<CourseLessonRow> ProgressStore::courseLessons(const QString& method, int limit)
{
    d->noticeIfNeeded();
    // At most limit lessons of the method, newest first; lessons at the same time are ordered by
    // id, newest first.
    return d->m_queue.call([impl = d.get(), method, limit] {
        std::vector<CourseLessonRow> out;
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        if (id < 0)
            return out;
        QSqlQuery q(impl->db());
        q.setForwardOnly(true);
        q.prepare(kCourseLessons);
        q.addBindValue(id);
        q.addBindValue(method);
        q.addBindValue(limit);
        if (!q.exec())
            return out;
        while (q.next()) {
            CourseLessonRow row;
            row.atMs = q.value(0).toLongLong();
            row.method = q.value(1).toString();
            row.focus = q.value(2).toString();
            row.text = q.value(3).toString();
            row.elapsedMs = q.value(4).toInt();
            row.speed = q.value(5).toDouble();
            row.accuracy = q.value(6).toDouble();
            row.unitStats = q.value(7).toString();
            out.push_back(std::move(row));
        }
        return out;
    });
}

} // namespace kt::store
