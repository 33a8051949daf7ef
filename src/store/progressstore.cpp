// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/progressstore.h"

#include "core/memorygiveback.h"
#include "store/learnername.h"
#include "store/progressstore_p.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>

namespace kt::store {

namespace {

// SQLite's primary result codes that matter here.
enum SqliteCode { Busy = 5, Locked = 6, ReadOnly = 8, IoErr = 10, Corrupt = 11, Full = 13, CantOpen = 14, NotADb = 26 };

// Gives the primary result code of a failed SQLite call by parsing the driver's native error text
// and keeping its low eight bits. For example, an extended code 266 becomes 266 & 0xff = 10
// (IoErr). If the text is not a number, as with the error that useWal builds itself, the result is
// -1, and fail() then treats the error as a general failure.
int codeOf(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

// Only these two codes make fail() rename the file aside instead of simply falling back to memory.
bool damageCode(int code)
{
    return code == Corrupt || code == NotADb;
}

// The 21 placeholders must stay in the same order as the bind list in writeSentence. COALESCE
// turns a bound NULL for a text field into an empty string.
const QString kInsertSentence = QStringLiteral(
    "INSERT INTO sentence(learner_id, at_ms, session, kind, file, family, line, level, method, charset, sentence,"
    " required, typed, elapsed_ms, misses, speed, accuracy, result, keys, key_count, uid)"
    " VALUES(?,?,?,?,COALESCE(?,''),COALESCE(?,''),COALESCE(?,''),?,COALESCE(?,''),COALESCE(?,''),COALESCE(?,''),"
    " ?,?,?,?,?,?,COALESCE(?,''),COALESCE(?,''),?,?)");
const QString kInsertOutbox =
    QStringLiteral("INSERT INTO outbox(uid, kind, learner, at_ms, payload) VALUES(?,?,?,?,?)");
// The first row for a learner, file and level starts with count 1. On a conflict, SQLite evaluates
// every SET expression against the old row, so best_at is compared with the old best_speed.
// Example: a stored best of 40 and a new speed of 45 give best_at the new time and best_speed 45.
// The last_* columns take the new values only when the incoming time is not older, so an imported
// earlier record cannot replace the latest result.
const QString kUpsertExercise = QStringLiteral(
    "INSERT INTO exercise_total(learner_id, file, level, count, best_speed, best_at, last_speed, last_accuracy, "
    "last_at)"
    " VALUES(?,COALESCE(?,''),?,1,?,?,?,?,?) ON CONFLICT(learner_id, file, level) DO UPDATE SET count = count + 1,"
    " best_at = CASE WHEN excluded.best_speed > best_speed THEN excluded.best_at ELSE best_at END,"
    " best_speed = MAX(best_speed, excluded.best_speed),"
    " last_speed = CASE WHEN excluded.last_at >= last_at THEN excluded.last_speed ELSE last_speed END,"
    " last_accuracy = CASE WHEN excluded.last_at >= last_at THEN excluded.last_accuracy ELSE last_accuracy END,"
    " last_at = MAX(last_at, excluded.last_at)");
// On a conflict, all three counters add the incoming amounts rather than replace them.
const QString kUpsertMark = QStringLiteral(
    "INSERT INTO mark_total(learner_id, method, mark, occurrences, extra_keys, extra_ms) "
    "VALUES(?,COALESCE(?,''),?,?,?,?)"
    " ON CONFLICT(learner_id, method, mark) DO UPDATE SET occurrences = occurrences + excluded.occurrences,"
    " extra_keys = extra_keys + excluded.extra_keys, extra_ms = extra_ms + excluded.extra_ms");
const QString kUpsertKey =
    QStringLiteral("INSERT INTO key_total(learner_id, method, key, struck, missed) VALUES(?,COALESCE(?,''),?,?,?)"
                   " ON CONFLICT(learner_id, method, key) DO UPDATE SET struck = struck + excluded.struck,"
                   " missed = missed + excluded.missed");

// These are the messages shown to the learner. notKept wraps each reason in the one notice that
// setProblem stores.
struct Texts {
    static QString notKept(const QString& why)
    {
        return QStringLiteral(
                   "Tiến bộ của bạn trong lần này sẽ không được lưu lại: %1\n"
                   "Những câu bạn gõ lần này vẫn hiện trong cửa sổ \"Tiến bộ\" cho đến khi bạn thoát chương trình.")
            .arg(why);
    }
    // An empty aside means the rename failed, so no kept file name is given.
    static QString damaged(const QString& aside)
    {
        return aside.isEmpty() ? QStringLiteral("tệp ghi tiến bộ bị hỏng.")
                               : QStringLiteral("tệp ghi tiến bộ bị hỏng; tệp cũ được giữ lại với tên %1.")
                                     .arg(QDir::toNativeSeparators(aside));
    }
    static QString locked()
    {
        return QStringLiteral("một cửa sổ Keytrava khác đang mở và đang ghi tiến bộ vào cùng tệp.");
    }
    static QString unwritable(const QString& folder)
    {
        return QStringLiteral("không ghi được vào thư mục %1.").arg(QDir::toNativeSeparators(folder));
    }
    static QString foreign()
    {
        return QStringLiteral("tệp ghi tiến bộ chứa dữ liệu không phải của Keytrava; tệp được để nguyên.");
    }
    static QString newer()
    {
        return QStringLiteral("tệp ghi tiến bộ do một phiên bản Keytrava mới hơn tạo ra; tệp được để nguyên.");
    }
    static QString failed(const QString& error)
    {
        return QStringLiteral("không ghi được tệp tiến bộ (%1).").arg(error);
    }
};

// The counter is pre-incremented, so each Impl gets its own connection name, ending in 1, 2 and so
// on. Qt keys its connections by that name.
std::atomic<int> g_connections{0};
// This pointer is set by setProgressStore, and the destructor clears it only while it still points
// at the store being destroyed.
ProgressStore* g_store = nullptr;

} // namespace

// Records written without an explicit session take m_session, the creation time in milliseconds.
// m_learner starts as the system learner name.
ProgressStore::Impl::Impl(const QString& path) : m_path(path)
{
    m_name = QStringLiteral("kt-progress-%1").arg(++g_connections);
    m_session = QDateTime::currentMSecsSinceEpoch();
    m_learner = defaultLearner();
    // The file is opened on the queue's thread while the program goes on to
    // its first window; everything asked of the store later is queued
    // behind the opening.
    auto opening = std::make_shared<std::packaged_task<void()>>([this] { open(); });
    // The shared future becomes ready once open() has run on the queue thread.
    m_opened = opening->get_future().share();
    m_queue.post([opening] { (*opening)(); });
}

ProgressStore::Impl::~Impl()
{
    // The call is queued behind every write already posted, so those writes finish before the
    // connection and the file lock are released.
    m_queue.call([this] { close(); });
}

// Prepared queries are cached by the address of the SQL string, not by its text. Only the
// file-level constants, which have stable addresses, reuse an entry; an equal string in another
// object would prepare a second query. closeConnection empties the cache, so no query outlives its
// connection.
QSqlQuery& ProgressStore::Impl::prepared(const QString& sql)
{
    std::unique_ptr<QSqlQuery>& q = m_prepared[&sql];
    if (!q) {
        q = std::make_unique<QSqlQuery>(db());
        q->prepare(sql);
    }
    return *q;
}

// The first reason wins. Failures that follow a fallback, or a replay into memory, do not replace
// the notice the learner will see.
void ProgressStore::Impl::setProblem(const QString& why)
{
    std::lock_guard lock(m_mutex);
    if (m_problem.isEmpty())
        m_problem = Texts::notKept(why);
}

// An empty path gives a memory-only store with no problem recorded. The && chain stops at the
// first step that fails, because each failing step has already fallen back to memory.
void ProgressStore::Impl::open()
{
    if (m_path.isEmpty()) {
        openMemory();
        return;
    }
    if (takeFile() && openConnection())
        checkAndMigrate();
}

// The folder made and the file locked for this program alone; otherwise the
// store falls back to memory and says why.
bool ProgressStore::Impl::takeFile()
{
    const QFileInfo info(m_path);
    const QString folder = info.absolutePath();
    // mkpath also creates any missing parent folders.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
        fallBack(Texts::unwritable(folder));
        return false;
    }
    // The lock file sits beside the database and keeps two running programs from writing the same
    // file.
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    // A timeout of 0 means no waiting: if another process holds the lock, this fails at once.
    if (!m_lock->tryLock(0)) {
        // LockFailedError means the lock is held by someone else. Any other error, such as a
        // permission failure, is reported as an unwritable folder.
        const bool held = m_lock->error() == QLockFile::LockFailedError;
        m_lock.reset();
        fallBack(held ? Texts::locked() : Texts::unwritable(folder));
        return false;
    }
    // A database that exists but is read-only is refused here, before SQLite opens it.
    if (info.exists() && !info.isWritable()) {
        fallBack(Texts::unwritable(folder));
        return false;
    }
    return true;
}

bool ProgressStore::Impl::openConnection()
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    d.setDatabaseName(m_path);
    // With this setting, SQLite retries a locked database for up to 2000 ms before it reports
    // Busy; fail() then reports that the file is in use.
    d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!d.open()) {
        // The error is copied before closeConnection removes the connection it came from.
        const QSqlError e = d.lastError();
        closeConnection();
        fail(e);
        return false;
    }
    return true;
}

// Nothing is written before the file is known to be ours and sound: a newer
// or foreign file is left exactly as it was, a damaged one is renamed aside
// as it was.
void ProgressStore::Impl::checkAndMigrate()
{
    QSqlError error;
    bool hasSchema = false;
    // readVersion reports failure as a negative number and fills error, and hasSchema tells
    // whether any tables exist.
    const int version = readVersion(&hasSchema, &error);
    if (version < 0) {
        fail(error);
        return;
    }
    if (version > kSchemaVersion) {
        closeConnection();
        fallBack(Texts::newer());
        return;
    }
    // A file with tables but no version, or with tables that do not match its version, belongs to
    // something else and is left untouched.
    if ((version == 0 && hasSchema) || (version > 0 && !tablesAsWritten(version))) {
        closeConnection();
        fallBack(Texts::foreign());
        return;
    }
    bool checked = false;
    // A full check runs before anything is written, that is, when a migration or the switch to WAL
    // is due. Example: a file already at kSchemaVersion and in WAL mode skips it here. The check
    // is then posted for after startup, and if it finds damage there, it renames the file and
    // replays the session into memory.
    if (version < kSchemaVersion || !inWalMode()) {
        if (!checkIntegrity())
            return;
        checked = true;
    }
    if (!migrate(version, &error) || !useWal(&error)) {
        fail(error);
        return;
    }
    // A deeper look for damage, after the program has started.
    if (!checked)
        m_queue.post([this] { checkIntegrity(); });
}

bool ProgressStore::Impl::inWalMode()
{
    QSqlQuery q(db());
    return q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next()
           && q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

// The write-ahead log and the connection's settings.
bool ProgressStore::Impl::useWal(QSqlError* error)
{
    QSqlQuery q(db());
    // Setting the journal mode returns the mode that is now in effect, which can differ from the
    // one asked for.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()) {
        *error = q.lastError();
        return false;
    }
    // An in-memory database reports its own journal mode, never "wal", so the mismatch counts as
    // an error only for a file. The error built here has no native code, so fail() reports it as a
    // general failure.
    if (q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0 && !m_memory) {
        *error = QSqlError(QString(), QStringLiteral("journal_mode"), QSqlError::UnknownError);
        return false;
    }
    // The results of these two settings are not checked.
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    return true;
}

// False when the file is damaged (it is then renamed aside).
bool ProgressStore::Impl::checkIntegrity()
{
    // A memory store is always treated as sound.
    if (m_memory)
        return true;
    QSqlQuery q(db());
    // quick_check returns a single "ok" row when it finds no damage.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
        const QSqlError e = q.lastError();
        // The statement is released before fail() or the rename closes the connection and moves
        // the file.
        q = QSqlQuery();
        fail(e);
        return false;
    }
    if (q.value(0).toString() != QLatin1String("ok")) {
        q = QSqlQuery();
        moveAsideAndFallBack();
        return false;
    }
    // The check read every page of the file into the connection's cache; a
    // learner's writes need only a few of them.
    q.exec(QStringLiteral("PRAGMA shrink_memory"));
    giveBackFreedMemorySoon();
    return true;
}

void ProgressStore::Impl::openMemory()
{
    // The in-memory database reuses m_name, so any connection already under that name is removed
    // first. With m_memory set, fail() ignores later errors.
    closeConnection();
    m_memory = true;
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    d.setDatabaseName(QStringLiteral(":memory:"));
    d.open();
    QSqlError ignored;
    // Migrating from version 0 builds the full schema in memory. Errors here are dropped, since
    // there is nowhere further to fall back to.
    migrate(0, &ignored);
    useWal(&ignored);
}

void ProgressStore::Impl::closeConnection()
{
    // The cached queries belong to the connection, so they are dropped before it closes.
    m_prepared.clear();
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase d = db();
            d.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
}

void ProgressStore::Impl::close()
{
    closeConnection();
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

// The file cannot be used: this session goes on in memory.
void ProgressStore::Impl::fallBack(const QString& why)
{
    setProblem(why);
    closeConnection();
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    openMemory();
    replaySession();
}

void ProgressStore::Impl::fail(const QSqlError& e)
{
    // Once the store is in memory, errors are ignored. This keeps fallBack, replaySession and fail
    // from calling one another without end.
    if (m_memory)
        return;
    const int code = codeOf(e);
    if (damageCode(code)) {
        moveAsideAndFallBack();
        return;
    }
    // Busy and Locked mean another writer holds the file. ReadOnly and CantOpen point at the
    // folder, and any other code shows the driver's own error text.
    if (code == Busy || code == Locked) {
        fallBack(Texts::locked());
        return;
    }
    if (code == ReadOnly || code == CantOpen)
        fallBack(Texts::unwritable(QFileInfo(m_path).absolutePath()));
    else
        fallBack(Texts::failed(e.text()));
}

// A damaged file (with its log) is renamed aside, never written over.
void ProgressStore::Impl::moveAsideAndFallBack()
{
    closeConnection();
    // The kept name is the path plus ".damaged-" and a timestamp accurate to the second. If that
    // name is taken, "-2", "-3" and so on are added until a free one is found.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    bool moved = QFile::rename(m_path, aside);
    if (moved) {
        // The -wal and -shm files follow the database under the same new name. This keeps the
        // damaged file's log from being applied to the fresh file created at m_path.
        for (const char* suffix : {"-wal", "-shm"}) {
            const QString part = m_path + QLatin1String(suffix);
            if (QFile::exists(part))
                QFile::rename(part, aside + QLatin1String(suffix));
        }
        // m_aside is written under the mutex because keptAside() reads it from the caller's
        // thread.
        std::lock_guard lock(m_mutex);
        m_aside = aside;
    }
    fallBack(Texts::damaged(moved ? aside : QString()));
}

void ProgressStore::Impl::replaySession()
{
    QSqlError ignored;
    // The learner vectors run parallel to the record vectors, so index i pairs each record with
    // the learner it was made under. Sentences are replayed first, then games, then course
    // lessons, not in time order. Replayed records keep their uids.
    for (std::size_t i = 0; i < m_sessionSentences.size(); ++i)
        writeSentence(m_sessionSentenceLearners[i], m_sessionSentences[i], &ignored);
    for (std::size_t i = 0; i < m_sessionGames.size(); ++i)
        writeGame(m_sessionGameLearners[i], m_sessionGames[i], &ignored);
    for (std::size_t i = 0; i < m_sessionCourse.size(); ++i)
        writeCourseLesson(m_sessionCourseLearners[i], m_sessionCourse[i], &ignored);
}

qint64 ProgressStore::Impl::learnerId(const QString& name, QSqlError* error)
{
    // Learner rows are created on demand inside the caller's transaction. If that transaction
    // rolls back, finishRecord clears the id cache.
    const qint64 known = existingLearnerId(name);
    if (known >= 0)
        return known;
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO learner(name, key) VALUES(?, ?)"));
    // The row stores the tidied name for display, and learnerKey(name) is the key used for both
    // the lookup and the cache.
    q.addBindValue(tidyLearnerName(name));
    q.addBindValue(learnerKey(name));
    if (!q.exec()) {
        *error = q.lastError();
        return -1;
    }
    const qint64 id = q.lastInsertId().toLongLong();
    m_learnerIds[learnerKey(name)] = id;
    return id;
}

// The learner's id for a question; -1 when the learner has nothing yet.
qint64 ProgressStore::Impl::existingLearnerId(const QString& name)
{
    // A found id is cached. -1 is not cached, so a learner who is missing is looked up again the
    // next time.
    const QString key = learnerKey(name);
    const auto it = m_learnerIds.find(key);
    if (it != m_learnerIds.end())
        return it->second;
    QSqlQuery q(db());
    q.prepare(kLearnerId);
    q.addBindValue(key);
    if (q.exec() && q.next()) {
        const qint64 id = q.value(0).toLongLong();
        m_learnerIds[key] = id;
        return id;
    }
    return -1;
}

bool ProgressStore::Impl::addTotals(qint64 learner, const SentenceRecord& r, double speed, double accuracy,
                                    QSqlError* error)
{
    // Only practice sentences tied to a file add to exercise_total. Speed and time are each bound
    // twice, once for the best_* columns and once for the last_* columns.
    if (r.kind == Kind::Practice && !r.file.isEmpty()) {
        QSqlQuery& q = prepared(kUpsertExercise);
        for (const QVariant& v : {QVariant(learner), QVariant(r.file), QVariant(r.level), QVariant(speed),
                                  QVariant(r.atMs), QVariant(speed), QVariant(accuracy), QVariant(r.atMs)})
            q.addBindValue(v);
        if (!q.exec()) {
            *error = q.lastError();
            return false;
        }
    }
    // A sentence without keystrokes still counts toward the exercise row above, but adds no mark
    // or key totals.
    if (r.keys.empty())
        return true;
    const SentenceAnalysis a = analyseSentence(r.sentence, r.method, r.keys);
    for (int m = 0; m < MarkCount; ++m) {
        const MarkCost& c = a.marks[std::size_t(m)];
        // Marks that never occurred are skipped, so no zero rows are written.
        if (c.occurrences == 0)
            continue;
        QSqlQuery& q = prepared(kUpsertMark);
        for (const QVariant& v : {QVariant(learner), QVariant(r.method), QVariant(m), QVariant(c.occurrences),
                                  QVariant(c.extraKeys), QVariant(c.extraMs)})
            q.addBindValue(v);
        if (!q.exec()) {
            *error = q.lastError();
            return false;
        }
    }
    // Key rows come from the struck map, and a key's missed count is 0 when missed has no entry
    // for it. A key that appears only in missed is not written.
    for (const auto& [key, struck] : a.struck) {
        const auto miss = a.missed.find(key);
        QSqlQuery& q = prepared(kUpsertKey);
        for (const QVariant& v : {QVariant(learner), QVariant(r.method), QVariant(key), QVariant(struck),
                                  QVariant(miss == a.missed.end() ? 0 : miss->second)})
            q.addBindValue(v);
        if (!q.exec()) {
            *error = q.lastError();
            return false;
        }
    }
    return true;
}

bool ProgressStore::Impl::addToOutbox(const QString& uid, const QString& kind, const QString& learner, qint64 atMs,
                                      const QByteArray& payload, QSqlError* error)
{
    QSqlQuery& q = prepared(kInsertOutbox);
    // The learner is stored tidied, and the payload is stored as UTF-8 text.
    for (const QVariant& v : {QVariant(uid), QVariant(kind), QVariant(tidyLearnerName(learner)), QVariant(atMs),
                              QVariant(QString::fromUtf8(payload))})
        q.addBindValue(v);
    if (q.exec())
        return true;
    *error = q.lastError();
    return false;
}

// One sentence, whole or not at all.
bool ProgressStore::Impl::writeSentence(const QString& learnerName, const SentenceRecord& record, QSqlError* error,
                                        qint64 session, bool toOutbox)
{
    // The record is copied so that a uid can be filled in without changing the caller's record. A
    // negative session means the current session; imports pass the session read from their
    // payload.
    SentenceRecord r = record;
    if (r.uid.isEmpty())
        r.uid = newRecordId();
    if (session < 0)
        session = m_session;
    QSqlDatabase d = db();
    if (!d.transaction()) {
        *error = d.lastError();
        return false;
    }
    // The learner row is made inside the same transaction, so a failed sentence also takes back a
    // learner row created for it.
    const qint64 learner = learnerId(learnerName, error);
    const double speed = speedOf(r.required, r.elapsedMs);
    const double accuracy = accuracyOf(r);
    bool ok = learner >= 0;
    if (ok) {
        QSqlQuery& q = prepared(kInsertSentence);
        for (const QVariant& v : {QVariant(learner),
                                  QVariant(r.atMs),
                                  QVariant(session),
                                  QVariant(int(r.kind)),
                                  QVariant(r.file),
                                  QVariant(r.family),
                                  QVariant(r.line),
                                  QVariant(r.level),
                                  QVariant(r.method),
                                  QVariant(r.charset),
                                  QVariant(r.sentence),
                                  QVariant(r.required),
                                  QVariant(r.typed),
                                  QVariant(r.elapsedMs),
                                  QVariant(r.misses),
                                  QVariant(speed),
                                  QVariant(accuracy),
                                  QVariant(r.result),
                                  QVariant(encodeKeys(r.keys)),
                                  QVariant(qint64(r.keys.size())),
                                  QVariant(r.uid)})
            q.addBindValue(v);
        ok = q.exec();
        if (!ok)
            *error = q.lastError();
    }
    ok = ok && addTotals(learner, r, speed, accuracy, error);
    // Imported records pass toOutbox as false, so records taken from the server are not queued to
    // be sent back.
    if (ok && toOutbox && m_outboxOn)
        ok = addToOutbox(r.uid, kSentenceKind, learnerName, r.atMs, sentencePayload(r, session), error);
    // finishRecord commits or rolls back the whole transaction, so a failure leaves no partial
    // sentence or totals.
    return finishRecord(ok, error);
}

bool ProgressStore::Impl::writeGame(const QString& learnerName, const GameRecord& game, QSqlError* error,
                                    qint64 session, bool toOutbox)
{
    // Games add no totals. Unlike sentences, the insert is prepared afresh on each call.
    GameRecord g = game;
    if (g.uid.isEmpty())
        g.uid = newRecordId();
    if (session < 0)
        session = m_session;
    QSqlDatabase d = db();
    d.transaction();
    const qint64 learner = learnerId(learnerName, error);
    bool ok = learner >= 0;
    if (ok) {
        QSqlQuery q(d);
        q.prepare(QStringLiteral("INSERT INTO game(learner_id, at_ms, session, mode, stage, score, right_answers,"
                                 " wrong_answers, elapsed_ms, uid) VALUES(?,?,?,COALESCE(?,''),?,?,?,?,?,?)"));
        for (const QVariant& v :
             {QVariant(learner), QVariant(g.atMs), QVariant(session), QVariant(g.mode), QVariant(g.stage),
              QVariant(g.score), QVariant(g.right), QVariant(g.wrong), QVariant(g.elapsedMs), QVariant(g.uid)})
            q.addBindValue(v);
        ok = q.exec();
        if (!ok)
            *error = q.lastError();
    }
    if (ok && toOutbox && m_outboxOn)
        ok = addToOutbox(g.uid, kGameKind, learnerName, g.atMs, gamePayload(g, session), error);
    return finishRecord(ok, error);
}

bool ProgressStore::Impl::finishRecord(bool ok, QSqlError* error)
{
    QSqlDatabase d = db();
    // A commit is tried only when every step succeeded, and a failed commit is handled like any
    // other failure.
    if (ok && !d.commit()) {
        *error = d.lastError();
        ok = false;
    }
    if (!ok) {
        d.rollback();
        m_learnerIds.clear(); // an id made in the rolled-back transaction is gone
    }
    return ok;
}

void ProgressStore::Impl::addSentence(const QString& learner, const SentenceRecord& r)
{
    // The record joins the session list before the write, so the replay that fail() triggers
    // writes it again into memory.
    m_sessionSentences.push_back(r);
    m_sessionSentenceLearners.push_back(learner);
    QSqlError error;
    if (!writeSentence(learner, r, &error))
        fail(error); // in memory from now on, this sentence included
    else
        tellOutboxListener();
}

void ProgressStore::Impl::addGame(const QString& learner, const GameRecord& g)
{
    m_sessionGames.push_back(g);
    m_sessionGameLearners.push_back(learner);
    QSqlError error;
    if (!writeGame(learner, g, &error))
        fail(error);
    else
        tellOutboxListener();
}

void ProgressStore::Impl::tellOutboxListener()
{
    if (!m_outboxOn)
        return;
    // The listener is copied under the lock and called outside it, on the queue thread. It can
    // therefore call setOutboxListener without deadlocking.
    std::function<void()> listener;
    {
        std::lock_guard lock(m_mutex);
        listener = m_outboxListener;
    }
    if (listener)
        listener();
}

QString ProgressStore::Impl::currentLearner() const
{
    std::lock_guard lock(m_mutex);
    return m_learner;
}

// Gives the notice once the store has a problem.
void ProgressStore::Impl::noticeIfNeeded()
{
    // The problem text is set on the queue thread, while this runs on the caller's thread after
    // posting. A problem caused by the record just posted may therefore be shown only on a later
    // call. m_noticed limits the notice to one showing.
    std::function<void(const QString&)> notice;
    QString text;
    {
        std::lock_guard lock(m_mutex);
        if (m_problem.isEmpty() || m_noticed || !m_notice)
            return;
        m_noticed = true;
        notice = m_notice;
        text = m_problem;
    }
    notice(text);
}

// ---------------------------------------------------------------------------

ProgressStore::ProgressStore(const QString& path) : d(std::make_unique<Impl>(path)) {}

// The Impl, destroyed after this body runs, closes the connection on the queue.
ProgressStore::~ProgressStore()
{
    if (g_store == this)
        g_store = nullptr;
}

QString ProgressStore::defaultPath()
{
    // The file lives in the platform's per-application data folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("progress.sqlite"));
}

int ProgressStore::schemaVersion()
{
    return kSchemaVersion;
}

QString ProgressStore::defaultLearner()
{
    return systemLearnerName();
}

QString ProgressStore::problem() const
{
    d->waitOpened();
    // m_problem and m_aside are written on the queue thread, so they are read under the same
    // mutex.
    std::lock_guard lock(d->m_mutex);
    return d->m_problem;
}

QString ProgressStore::keptAside() const
{
    d->waitOpened();
    std::lock_guard lock(d->m_mutex);
    return d->m_aside;
}

void ProgressStore::setNotice(std::function<void(const QString&)> notice)
{
    {
        std::lock_guard lock(d->m_mutex);
        d->m_notice = std::move(notice);
    }
}

QString ProgressStore::path() const
{
    return d->m_path;
}

QString ProgressStore::learner() const
{
    return d->currentLearner();
}

void ProgressStore::setLearner(const QString& name)
{
    // An empty name after tidying is ignored.
    const QString n = tidyLearnerName(name);
    if (n.isEmpty())
        return;
    {
        // The name changes at once on the caller's thread, so every record posted after this call
        // is made under it.
        std::lock_guard lock(d->m_mutex);
        d->m_learner = n;
    }
    // The learner row is created in its own queued transaction. On failure, the ids cache is
    // cleared, as in finishRecord, because a rolled-back id no longer exists.
    d->m_queue.post([impl = d.get(), n] {
        QSqlError error;
        QSqlDatabase db = impl->db();
        db.transaction();
        if (impl->learnerId(n, &error) < 0) {
            db.rollback();
            impl->m_learnerIds.clear();
            impl->fail(error);
            return;
        }
        if (!db.commit())
            impl->fail(db.lastError());
    });
}

void ProgressStore::recordSentence(const SentenceRecord& record)
{
    SentenceRecord r = record;
    // An atMs of 0 means "now", stamped when the record is posted rather than when it is written.
    if (r.atMs == 0)
        r.atMs = QDateTime::currentMSecsSinceEpoch();
    if (r.uid.isEmpty())
        r.uid = newRecordId(); // the same id if the session is written again in memory
    // The learner is captured at posting time, so a later setLearner does not move this record to
    // another learner.
    d->m_queue.post([impl = d.get(), learner = learner(), r = std::move(r)] { impl->addSentence(learner, r); });
    d->noticeIfNeeded();
}

void ProgressStore::recordGame(const GameRecord& record)
{
    GameRecord g = record;
    if (g.atMs == 0)
        g.atMs = QDateTime::currentMSecsSinceEpoch();
    if (g.uid.isEmpty())
        g.uid = newRecordId();
    d->m_queue.post([impl = d.get(), learner = learner(), g] { impl->addGame(learner, g); });
    d->noticeIfNeeded();
}

void ProgressStore::flush()
{
    // The call runs an empty task behind everything already posted, so flush returns only after
    // all pending writes have run.
    d->m_queue.call([] { return 0; });
    d->noticeIfNeeded();
}

// ---- the classroom's outbox ------------------------------------------------

bool ProgressStore::Impl::hasRecord(const QString& kind, const QString& uid)
{
    QSqlQuery q(db());
    // Any kind other than game or course lesson is looked up in the sentence table. importRecords
    // filters out unknown kinds before it gets here.
    q.prepare(kind == kGameKind           ? QStringLiteral("SELECT 1 FROM game WHERE uid = ?")
              : kind == kCourseLessonKind ? QStringLiteral("SELECT 1 FROM course_lesson WHERE uid = ?")
                                          : QStringLiteral("SELECT 1 FROM sentence WHERE uid = ?"));
    q.addBindValue(uid);
    return q.exec() && q.next();
}

int ProgressStore::Impl::importRecords(const QString& learner, const std::vector<ServerRecord>& records)
{
    int added = 0;
    for (const ServerRecord& record : records) {
        // Records of an unknown kind, with a malformed uid, or already stored under their uid are
        // skipped. Importing the same batch twice therefore adds nothing the second time.
        if ((record.kind != kSentenceKind && record.kind != kGameKind && record.kind != kCourseLessonKind)
            || !isRecordId(record.uid) || hasRecord(record.kind, record.uid))
            continue;
        QString why;
        qint64 session = 0;
        QSqlError error;
        bool ok = false;
        if (record.kind == kSentenceKind) {
            SentenceRecord r;
            r.uid = record.uid;
            // A payload that cannot be read skips that record only.
            if (!readSentencePayload(record.payload, &r, &session, &why))
                continue;
            ok = writeSentence(learner, r, &error, session, false);
        } else if (record.kind == kCourseLessonKind) {
            CourseLessonRecord c;
            c.uid = record.uid;
            if (!readCourseLessonPayload(record.payload, &c, &session, &why))
                continue;
            ok = writeCourseLesson(learner, c, &error, session, false);
        } else {
            GameRecord g;
            g.uid = record.uid;
            if (!readGamePayload(record.payload, &g, &session, &why))
                continue;
            ok = writeGame(learner, g, &error, session, false);
        }
        // The first write failure moves the store to memory and stops the import; the return value
        // counts only records written before it. Example: three records, one already present and
        // one with a bad payload, give 1.
        if (!ok) {
            fail(error);
            break;
        }
        ++added;
    }
    return added;
}

void ProgressStore::setOutboxOn(bool on)
{
    // The flag is read on the queue thread, by writeSentence, writeGame and tellOutboxListener.
    d->m_outboxOn = on;
}

void ProgressStore::setOutboxListener(std::function<void()> listener)
{
    std::lock_guard lock(d->m_mutex);
    d->m_outboxListener = std::move(listener);
}

std::vector<OutboxItem> ProgressStore::outbox(int limit)
{
    return d->m_queue.call([impl = d.get(), limit] {
        std::vector<OutboxItem> out;
        QSqlQuery q(impl->db());
        // Items come oldest first, by id, with at most limit of them. A query error gives an empty
        // list.
        q.prepare(QStringLiteral("SELECT id, uid, kind, learner, at_ms, payload FROM outbox ORDER BY id LIMIT ?"));
        q.addBindValue(limit);
        if (!q.exec())
            return out;
        while (q.next())
            out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toLongLong(), q.value(5).toString().toUtf8()});
        return out;
    });
}

int ProgressStore::outboxCount()
{
    return d->m_queue.call([impl = d.get()] {
        QSqlQuery q(impl->db());
        // A failed query counts as 0.
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM outbox")) && q.next() ? q.value(0).toInt() : 0;
    });
}

void ProgressStore::removeFromOutbox(const std::vector<qint64>& ids)
{
    // All deletions share one transaction, so a failure keeps every id. An id that is no longer
    // present deletes nothing and is not an error.
    d->m_queue.call([impl = d.get(), &ids] {
        QSqlDatabase db = impl->db();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM outbox WHERE id = ?"));
        for (const qint64 id : ids) {
            q.addBindValue(id);
            if (!q.exec()) {
                const QSqlError e = q.lastError();
                db.rollback();
                impl->fail(e);
                return 0;
            }
        }
        if (!db.commit())
            impl->fail(db.lastError());
        return 0;
    });
}

int ProgressStore::importRecords(const QString& learner, const std::vector<ServerRecord>& records)
{
    // records is captured by reference because call returns the lambda's result, which it can only
    // do after the lambda has run.
    return d->m_queue.call([impl = d.get(), learner, &records] { return impl->importRecords(learner, records); });
}

// This gives the store last set by setProgressStore, or nullptr once that store has been
// destroyed.
ProgressStore* progressStore()
{
    return g_store;
}

void setProgressStore(ProgressStore* store)
{
    g_store = store;
}

} // namespace kt::store
