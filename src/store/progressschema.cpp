// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/learnername.h"
#include "store/progressstore.h"
#include "store/progressstore_p.h"

#include <algorithm>
#include <map>

// The store's schema: its steps, what a file of each version holds, and
// bringing an older file up to date.
namespace kt::store {

// The schema, one list of statements per version step.
const std::vector<QStringList>& migrations()
{
    static const std::vector<QStringList> steps = {
        // 0 -> 1: learners, sentences with their key streams, games.
        {
            QStringLiteral("CREATE TABLE learner(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)"),
            QStringLiteral(
                "CREATE TABLE sentence(id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL REFERENCES learner(id),"
                " at_ms INTEGER NOT NULL, session INTEGER NOT NULL, kind INTEGER NOT NULL,"
                " file TEXT NOT NULL, family TEXT NOT NULL, line TEXT NOT NULL, level INTEGER NOT NULL,"
                " method TEXT NOT NULL, charset TEXT NOT NULL, sentence TEXT NOT NULL,"
                " required INTEGER NOT NULL, typed INTEGER NOT NULL, elapsed_ms INTEGER NOT NULL,"
                " misses INTEGER NOT NULL, speed REAL NOT NULL, accuracy REAL NOT NULL,"
                " result TEXT NOT NULL, keys TEXT NOT NULL, key_count INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX sentence_history ON sentence(learner_id, at_ms)"),
            QStringLiteral(
                "CREATE TABLE game(id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL REFERENCES learner(id),"
                " at_ms INTEGER NOT NULL, session INTEGER NOT NULL, mode TEXT NOT NULL, stage INTEGER NOT NULL,"
                " score INTEGER NOT NULL, right_answers INTEGER NOT NULL, wrong_answers INTEGER NOT NULL,"
                " elapsed_ms INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX game_history ON game(learner_id, at_ms)"),
        },
        // 1 -> 2: running totals for the progress window, and the chart index.
        // The totals of sentences recorded before are filled in by
        // backfillTotals().
        {
            QStringLiteral(
                "CREATE INDEX sentence_chart ON sentence(learner_id, file, level, at_ms, session, speed, accuracy)"),
            QStringLiteral(
                "CREATE TABLE exercise_total(learner_id INTEGER NOT NULL, file TEXT NOT NULL, level INTEGER NOT NULL,"
                " count INTEGER NOT NULL, best_speed REAL NOT NULL, best_at INTEGER NOT NULL,"
                " last_speed REAL NOT NULL, last_accuracy REAL NOT NULL, last_at INTEGER NOT NULL,"
                " PRIMARY KEY(learner_id, file, level)) WITHOUT ROWID"),
            QStringLiteral(
                "CREATE TABLE mark_total(learner_id INTEGER NOT NULL, method TEXT NOT NULL, mark INTEGER NOT NULL,"
                " occurrences INTEGER NOT NULL, extra_keys INTEGER NOT NULL, extra_ms INTEGER NOT NULL,"
                " PRIMARY KEY(learner_id, method, mark)) WITHOUT ROWID"),
            QStringLiteral(
                "CREATE TABLE key_total(learner_id INTEGER NOT NULL, method TEXT NOT NULL, key INTEGER NOT NULL,"
                " struck INTEGER NOT NULL, missed INTEGER NOT NULL,"
                " PRIMARY KEY(learner_id, method, key)) WITHOUT ROWID"),
        },
        // 2 -> 3: a learner is found by the key of their name (learnerKey()),
        // so that "Lan" and "lan" are one learner. mergeLearners() joins the
        // learners an older file holds under one key, gives every learner
        // its key and makes it unique; then the totals are counted again,
        // with the extra time of a mark never below nothing.
        {
            QStringLiteral("ALTER TABLE learner ADD COLUMN key TEXT NOT NULL DEFAULT ''"),
        },
        // 3 -> 4: every sentence and game has its own id, made where it was
        // recorded (records kept before get one here), so that the classroom
        // server and a history read back from it keep each record once; the
        // outbox holds what the server has not confirmed yet (outbox.h).
        {
            QStringLiteral("ALTER TABLE sentence ADD COLUMN uid TEXT"),
            QStringLiteral("UPDATE sentence SET uid = lower(hex(randomblob(16))) WHERE uid IS NULL"),
            QStringLiteral("CREATE UNIQUE INDEX sentence_uid ON sentence(uid)"),
            QStringLiteral("ALTER TABLE game ADD COLUMN uid TEXT"),
            QStringLiteral("UPDATE game SET uid = lower(hex(randomblob(16))) WHERE uid IS NULL"),
            QStringLiteral("CREATE UNIQUE INDEX game_uid ON game(uid)"),
            QStringLiteral("CREATE TABLE outbox(id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, kind TEXT NOT NULL,"
                           " learner TEXT NOT NULL, at_ms INTEGER NOT NULL, payload TEXT NOT NULL)"),
        },
        // 4 -> 5: the course: every lesson with its key stream and its own id
        // (sent to the classroom like the other records), and the state of
        // every unit, per learner and method.
        {
            QStringLiteral(
                "CREATE TABLE course_lesson(id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL REFERENCES learner(id),"
                " at_ms INTEGER NOT NULL, session INTEGER NOT NULL, method TEXT NOT NULL, focus TEXT NOT NULL,"
                " text TEXT NOT NULL, required INTEGER NOT NULL, typed INTEGER NOT NULL, erased INTEGER NOT NULL,"
                " elapsed_ms INTEGER NOT NULL, speed REAL NOT NULL, accuracy REAL NOT NULL,"
                " unit_stats TEXT NOT NULL, keys TEXT NOT NULL, key_count INTEGER NOT NULL, uid TEXT NOT NULL)"),
            QStringLiteral("CREATE UNIQUE INDEX course_lesson_uid ON course_lesson(uid)"),
            QStringLiteral("CREATE INDEX course_lesson_history ON course_lesson(learner_id, at_ms)"),
            QStringLiteral("CREATE INDEX course_lesson_method ON course_lesson(learner_id, method, at_ms)"),
            QStringLiteral(
                "CREATE TABLE course_unit(learner_id INTEGER NOT NULL REFERENCES learner(id), method TEXT NOT NULL,"
                " unit TEXT NOT NULL, in_play INTEGER NOT NULL, learned INTEGER NOT NULL,"
                " ms_per_key REAL NOT NULL, accuracy REAL NOT NULL, samples INTEGER NOT NULL, weight REAL NOT NULL,"
                " PRIMARY KEY(learner_id, method, unit)) WITHOUT ROWID"),
        },
    };
    return steps;
}

// The schema version, and whether the file holds any table or index; -1 on
// an error. Reads only.
int ProgressStore::Impl::readVersion(bool* hasSchema, QSqlError* error)
{
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        *error = q.lastError();
        return -1;
    }
    const int version = q.value(0).toInt();
    // Reading the schema touches the first page: a file that is not a
    // database fails here.
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !q.next()) {
        *error = q.lastError();
        return -1;
    }
    *hasSchema = q.value(0).toInt() > 0;
    return version;
}

// Every table the schema of `version` has, with the same columns in the same
// order: a file of that version that this program wrote.
bool ProgressStore::Impl::tablesAsWritten(int version)
{
    const std::map<QString, QStringList> expected = tablesOfVersion(version);
    for (const auto& [table, columns] : expected) {
        if (columnsOf(db(), table) != columns)
            return false;
    }
    return true;
}

QStringList ProgressStore::Impl::columnsOf(const QSqlDatabase& d, const QString& table)
{
    QStringList out;
    QSqlQuery q(d);
    if (q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) {
        while (q.next())
            out << q.value(1).toString();
    }
    return out;
}

// The tables and columns the schema steps make up to `version`, read from a
// database in memory that they are run on.
std::map<QString, QStringList> ProgressStore::Impl::tablesOfVersion(int version)
{
    std::map<QString, QStringList> out;
    const QString name = m_name + QStringLiteral("-schema");
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(QStringLiteral(":memory:"));
        if (d.open()) {
            QSqlQuery q(d);
            for (int v = 0; v < version && v < int(migrations().size()); ++v) {
                for (const QString& sql : migrations()[std::size_t(v)])
                    q.exec(sql);
            }
            QStringList tables;
            if (q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
                while (q.next())
                    tables << q.value(0).toString();
            }
            for (const QString& table : tables)
                out[table] = columnsOf(d, table);
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}
bool ProgressStore::Impl::migrate(int from, QSqlError* error)
{
    if (from >= kSchemaVersion)
        return true;
    QSqlDatabase d = db();
    d.transaction();
    QSqlQuery q(d);
    for (int v = from; v < kSchemaVersion; ++v) {
        for (const QString& sql : migrations()[std::size_t(v)]) {
            if (!q.exec(sql)) {
                *error = q.lastError();
                d.rollback();
                return false;
            }
        }
        if (v == 1 && !backfillTotals(error)) {
            d.rollback();
            return false;
        }
        if (v == 2 && !mergeLearners(error)) {
            d.rollback();
            return false;
        }
    }
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion))) {
        *error = q.lastError();
        d.rollback();
        return false;
    }
    if (!d.commit()) {
        *error = d.lastError();
        return false;
    }
    return true;
}

// The running totals of sentences recorded before they existed.
bool ProgressStore::Impl::backfillTotals(QSqlError* error)
{
    QSqlQuery rows(db());
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT learner_id, kind, file, level, method, sentence, speed, accuracy, at_ms, keys"
                                  " FROM sentence ORDER BY id"))) {
        *error = rows.lastError();
        return false;
    }
    while (rows.next()) {
        SentenceRecord r;
        r.kind = Kind(rows.value(1).toInt());
        r.file = rows.value(2).toString();
        r.level = rows.value(3).toInt();
        r.method = rows.value(4).toString();
        r.sentence = rows.value(5).toString();
        r.atMs = rows.value(8).toLongLong();
        decodeKeys(rows.value(9).toString(), &r.keys);
        if (!addTotals(rows.value(0).toLongLong(), r, rows.value(6).toDouble(), rows.value(7).toDouble(), error))
            return false;
    }
    return true;
}

// Learners whose names differ only in case or spacing become one: the one
// with the most sentences and games (the first made, when even) keeps its
// name and takes the others' sentences and games. Nothing recorded is lost.
bool ProgressStore::Impl::mergeLearners(QSqlError* error)
{
    QSqlQuery q(db());
    const auto run = [&](const QString& sql, const std::vector<QVariant>& values = {}) {
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (q.exec())
            return true;
        *error = q.lastError();
        return false;
    };
    std::map<qint64, int> records;
    for (const char* table : {"sentence", "game"}) {
        if (!run(QStringLiteral("SELECT learner_id, COUNT(*) FROM %1 GROUP BY learner_id").arg(QLatin1String(table))))
            return false;
        while (q.next())
            records[q.value(0).toLongLong()] += q.value(1).toInt();
    }
    struct Learner {
        qint64 id;
        QString name;
    };
    std::map<QString, std::vector<Learner>> byKey;
    if (!run(QStringLiteral("SELECT id, name FROM learner ORDER BY id")))
        return false;
    while (q.next())
        byKey[learnerKey(q.value(1).toString())].push_back({q.value(0).toLongLong(), q.value(1).toString()});
    q.finish();

    for (auto& [key, same] : byKey) {
        const Learner keeper = *std::max_element(same.begin(), same.end(), [&](const Learner& a, const Learner& b) {
            const int ra = records[a.id], rb = records[b.id];
            return ra != rb ? ra < rb : a.id > b.id;
        });
        for (const Learner& other : same) {
            if (other.id == keeper.id)
                continue;
            if (!run(QStringLiteral("UPDATE sentence SET learner_id = ? WHERE learner_id = ?"), {keeper.id, other.id})
                || !run(QStringLiteral("UPDATE game SET learner_id = ? WHERE learner_id = ?"), {keeper.id, other.id})
                || !run(QStringLiteral("DELETE FROM learner WHERE id = ?"), {other.id}))
                return false;
        }
        if (!run(QStringLiteral("UPDATE learner SET name = ?, key = ? WHERE id = ?"),
                 {tidyLearnerName(keeper.name), key, keeper.id}))
            return false;
    }
    m_learnerIds.clear();
    return run(QStringLiteral("CREATE UNIQUE INDEX learner_key ON learner(key)"))
           && run(QStringLiteral("DELETE FROM exercise_total")) && run(QStringLiteral("DELETE FROM mark_total"))
           && run(QStringLiteral("DELETE FROM key_total")) && backfillTotals(error);
}

} // namespace kt::store
