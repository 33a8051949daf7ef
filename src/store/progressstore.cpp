#include "store/progressstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace kt::store {

namespace {

constexpr int kSchemaVersion = 2;

// SQLite's primary result codes that matter here.
enum SqliteCode { Busy = 5, Locked = 6, ReadOnly = 8, IoErr = 10, Corrupt = 11, Full = 13, CantOpen = 14, NotADb = 26 };

int codeOf(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

bool damageCode(int code)
{
    return code == Corrupt || code == NotADb;
}

// The schema, one list of statements per version step.
const std::vector<QStringList>& migrations()
{
    static const std::vector<QStringList> steps = {
        // 0 -> 1: learners, sentences with their key streams, games.
        {
            QStringLiteral("CREATE TABLE learner(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)"),
            QStringLiteral("CREATE TABLE sentence(id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL REFERENCES learner(id),"
                           " at_ms INTEGER NOT NULL, session INTEGER NOT NULL, kind INTEGER NOT NULL,"
                           " file TEXT NOT NULL, family TEXT NOT NULL, line TEXT NOT NULL, level INTEGER NOT NULL,"
                           " method TEXT NOT NULL, charset TEXT NOT NULL, sentence TEXT NOT NULL,"
                           " required INTEGER NOT NULL, typed INTEGER NOT NULL, elapsed_ms INTEGER NOT NULL,"
                           " misses INTEGER NOT NULL, speed REAL NOT NULL, accuracy REAL NOT NULL,"
                           " result TEXT NOT NULL, keys TEXT NOT NULL, key_count INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX sentence_history ON sentence(learner_id, at_ms)"),
            QStringLiteral("CREATE TABLE game(id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL REFERENCES learner(id),"
                           " at_ms INTEGER NOT NULL, session INTEGER NOT NULL, mode TEXT NOT NULL, stage INTEGER NOT NULL,"
                           " score INTEGER NOT NULL, right_answers INTEGER NOT NULL, wrong_answers INTEGER NOT NULL,"
                           " elapsed_ms INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX game_history ON game(learner_id, at_ms)"),
        },
        // 1 -> 2: running totals for the progress window, and the chart index.
        // The totals of sentences recorded before are filled in by
        // backfillTotals().
        {
            QStringLiteral("CREATE INDEX sentence_chart ON sentence(learner_id, file, level, at_ms, session, speed, accuracy)"),
            QStringLiteral("CREATE TABLE exercise_total(learner_id INTEGER NOT NULL, file TEXT NOT NULL, level INTEGER NOT NULL,"
                           " count INTEGER NOT NULL, best_speed REAL NOT NULL, best_at INTEGER NOT NULL,"
                           " last_speed REAL NOT NULL, last_accuracy REAL NOT NULL, last_at INTEGER NOT NULL,"
                           " PRIMARY KEY(learner_id, file, level)) WITHOUT ROWID"),
            QStringLiteral("CREATE TABLE mark_total(learner_id INTEGER NOT NULL, method TEXT NOT NULL, mark INTEGER NOT NULL,"
                           " occurrences INTEGER NOT NULL, extra_keys INTEGER NOT NULL, extra_ms INTEGER NOT NULL,"
                           " PRIMARY KEY(learner_id, method, mark)) WITHOUT ROWID"),
            QStringLiteral("CREATE TABLE key_total(learner_id INTEGER NOT NULL, method TEXT NOT NULL, key INTEGER NOT NULL,"
                           " struck INTEGER NOT NULL, missed INTEGER NOT NULL,"
                           " PRIMARY KEY(learner_id, method, key)) WITHOUT ROWID"),
        },
    };
    return steps;
}

const QString kInsertSentence = QStringLiteral(
    "INSERT INTO sentence(learner_id, at_ms, session, kind, file, family, line, level, method, charset, sentence,"
    " required, typed, elapsed_ms, misses, speed, accuracy, result, keys, key_count)"
    " VALUES(?,?,?,?,COALESCE(?,''),COALESCE(?,''),COALESCE(?,''),?,COALESCE(?,''),COALESCE(?,''),COALESCE(?,''),"
    " ?,?,?,?,?,?,COALESCE(?,''),COALESCE(?,''),?)");
const QString kUpsertExercise = QStringLiteral(
    "INSERT INTO exercise_total(learner_id, file, level, count, best_speed, best_at, last_speed, last_accuracy, last_at)"
    " VALUES(?,COALESCE(?,''),?,1,?,?,?,?,?) ON CONFLICT(learner_id, file, level) DO UPDATE SET count = count + 1,"
    " best_at = CASE WHEN excluded.best_speed > best_speed THEN excluded.best_at ELSE best_at END,"
    " best_speed = MAX(best_speed, excluded.best_speed),"
    " last_speed = CASE WHEN excluded.last_at >= last_at THEN excluded.last_speed ELSE last_speed END,"
    " last_accuracy = CASE WHEN excluded.last_at >= last_at THEN excluded.last_accuracy ELSE last_accuracy END,"
    " last_at = MAX(last_at, excluded.last_at)");
const QString kUpsertMark = QStringLiteral(
    "INSERT INTO mark_total(learner_id, method, mark, occurrences, extra_keys, extra_ms) VALUES(?,COALESCE(?,''),?,?,?,?)"
    " ON CONFLICT(learner_id, method, mark) DO UPDATE SET occurrences = occurrences + excluded.occurrences,"
    " extra_keys = extra_keys + excluded.extra_keys, extra_ms = extra_ms + excluded.extra_ms");
const QString kUpsertKey = QStringLiteral(
    "INSERT INTO key_total(learner_id, method, key, struck, missed) VALUES(?,COALESCE(?,''),?,?,?)"
    " ON CONFLICT(learner_id, method, key) DO UPDATE SET struck = struck + excluded.struck,"
    " missed = missed + excluded.missed");

const QString kHistory = QStringLiteral(
    "SELECT at_ms, kind, file, line, level, method, speed, accuracy, sentence FROM sentence"
    " WHERE learner_id = ? ORDER BY at_ms DESC, id DESC LIMIT ? OFFSET ?");
const QString kHistoryCount = QStringLiteral("SELECT COUNT(*) FROM sentence WHERE learner_id = ?");
const QString kExercises = QStringLiteral(
    "SELECT file, level, count, best_speed, best_at, last_speed, last_accuracy, last_at FROM exercise_total"
    " WHERE learner_id = ? ORDER BY last_at DESC");
// %1: the period key of a row.
const QString kSpeedSeries = QStringLiteral(
    "SELECT MIN(at_ms), AVG(speed), AVG(accuracy), COUNT(*), %1 AS period FROM sentence"
    " WHERE learner_id = ? AND file = ? AND level = ? GROUP BY period ORDER BY period DESC LIMIT ?");
const QString kMarks = QStringLiteral(
    "SELECT method, mark, occurrences, extra_keys, extra_ms FROM mark_total WHERE learner_id = ?");
const QString kKeys = QStringLiteral(
    "SELECT method, key, struck, missed FROM key_total WHERE learner_id = ?");
const QString kGames = QStringLiteral(
    "SELECT at_ms, mode, stage, score, right_answers, wrong_answers, elapsed_ms FROM game"
    " WHERE learner_id = ? ORDER BY at_ms DESC LIMIT ?");
const QString kLearners = QStringLiteral("SELECT name FROM learner ORDER BY name");
const QString kLearnerId = QStringLiteral("SELECT id FROM learner WHERE name = ?");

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
    return QStringLiteral("session");
}

qint64 localOffsetMs()
{
    return qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
}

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

    template <class F>
    auto call(F f) -> decltype(f())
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
    std::thread m_thread;   // last: starts when the rest is ready
};

struct Texts {
    static QString notKept(const QString& why)
    {
        return QStringLiteral("Tiến bộ của bạn trong lần này sẽ không được lưu lại: %1\n"
                              "Những câu bạn gõ lần này vẫn hiện trong cửa sổ \"Tiến bộ\" cho đến khi bạn thoát chương trình.")
            .arg(why);
    }
    static QString damaged(const QString& aside)
    {
        return aside.isEmpty()
            ? QStringLiteral("tệp ghi tiến bộ bị hỏng.")
            : QStringLiteral("tệp ghi tiến bộ bị hỏng; tệp cũ được giữ lại với tên %1.").arg(QDir::toNativeSeparators(aside));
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

std::atomic<int> g_connections{0};
ProgressStore* g_store = nullptr;

} // namespace

// Everything below Impl's public functions runs on the work queue's thread.
class ProgressStore::Impl {
public:
    explicit Impl(const QString& path) : m_path(path)
    {
        m_name = QStringLiteral("kt-progress-%1").arg(++g_connections);
        m_session = QDateTime::currentMSecsSinceEpoch();
        m_learner = defaultLearner();
        m_queue.call([this] { open(); });
    }

    ~Impl()
    {
        m_queue.call([this] { close(); });
    }

    // ---- shared with the caller's thread -------------------------------
    mutable std::mutex m_mutex;
    QString m_problem;
    QString m_aside;
    bool m_noticed = false;
    std::function<void(const QString&)> m_notice;
    QString m_learner;

    WorkQueue m_queue;

    // ---- the queue's thread only ---------------------------------------
    QString m_path;
    QString m_name;
    qint64 m_session = 0;
    bool m_memory = false;
    std::unique_ptr<QLockFile> m_lock;
    std::map<QString, qint64> m_learnerIds;
    std::vector<SentenceRecord> m_sessionSentences;   // with their learners
    std::vector<QString> m_sessionSentenceLearners;
    std::vector<GameRecord> m_sessionGames;
    std::vector<QString> m_sessionGameLearners;

    // Statements prepared once per connection.
    std::map<const QString*, std::unique_ptr<QSqlQuery>> m_prepared;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    QSqlQuery& prepared(const QString& sql)
    {
        std::unique_ptr<QSqlQuery>& q = m_prepared[&sql];
        if (!q) {
            q = std::make_unique<QSqlQuery>(db());
            q->prepare(sql);
        }
        return *q;
    }

    void setProblem(const QString& why)
    {
        std::lock_guard lock(m_mutex);
        if (m_problem.isEmpty())
            m_problem = Texts::notKept(why);
    }

    void open()
    {
        if (m_path.isEmpty()) {
            openMemory();
            return;
        }
        const QFileInfo info(m_path);
        const QString folder = info.absolutePath();
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isWritable()) {
            fallBack(Texts::unwritable(folder));
            return;
        }
        m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
        m_lock->setStaleLockTime(0);
        if (!m_lock->tryLock(0)) {
            const bool held = m_lock->error() == QLockFile::LockFailedError;
            m_lock.reset();
            fallBack(held ? Texts::locked() : Texts::unwritable(folder));
            return;
        }
        if (info.exists() && !info.isWritable()) {
            fallBack(Texts::unwritable(folder));
            return;
        }
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            d.setDatabaseName(m_path);
            d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
            if (!d.open()) {
                const QSqlError e = d.lastError();
                closeConnection();
                fail(e);
                return;
            }
        }
        // Nothing is written before the file is known to be ours and sound:
        // a newer or foreign file is left exactly as it was, a damaged one
        // is renamed aside as it was.
        QSqlError error;
        bool hasSchema = false;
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
        if ((version == 0 && hasSchema) || (version > 0 && !tablesAsWritten(version))) {
            closeConnection();
            fallBack(Texts::foreign());
            return;
        }
        bool checked = false;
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

    // The schema version, and whether the file holds any table or index;
    // -1 on an error. Reads only.
    int readVersion(bool* hasSchema, QSqlError* error)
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

    // Every table the schema of `version` has, with the same columns in
    // the same order: a file of that version that this program wrote.
    bool tablesAsWritten(int version)
    {
        const std::map<QString, QStringList>& expected = tablesOfVersion(version);
        for (const auto& [table, columns] : expected) {
            if (columnsOf(db(), table) != columns)
                return false;
        }
        return true;
    }

    static QStringList columnsOf(const QSqlDatabase& d, const QString& table)
    {
        QStringList out;
        QSqlQuery q(d);
        if (q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table))) {
            while (q.next())
                out << q.value(1).toString();
        }
        return out;
    }

    // The tables and columns the schema steps make up to `version`, read
    // from a database in memory that they are run on.
    std::map<QString, QStringList> tablesOfVersion(int version)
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

    bool inWalMode()
    {
        QSqlQuery q(db());
        return q.exec(QStringLiteral("PRAGMA journal_mode")) && q.next()
            && q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
    }

    // The write-ahead log and the connection's settings.
    bool useWal(QSqlError* error)
    {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next()) {
            *error = q.lastError();
            return false;
        }
        if (q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0 && !m_memory) {
            *error = QSqlError(QString(), QStringLiteral("journal_mode"), QSqlError::UnknownError);
            return false;
        }
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
        return true;
    }

    bool migrate(int from, QSqlError* error)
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
    bool backfillTotals(QSqlError* error)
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

    // False when the file is damaged (it is then renamed aside).
    bool checkIntegrity()
    {
        if (m_memory)
            return true;
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
            const QSqlError e = q.lastError();
            q = QSqlQuery();
            fail(e);
            return false;
        }
        if (q.value(0).toString() != QLatin1String("ok")) {
            q = QSqlQuery();
            moveAsideAndFallBack();
            return false;
        }
        return true;
    }

    void openMemory()
    {
        closeConnection();
        m_memory = true;
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        d.setDatabaseName(QStringLiteral(":memory:"));
        d.open();
        QSqlError ignored;
        migrate(0, &ignored);
        useWal(&ignored);
    }

    void closeConnection()
    {
        m_prepared.clear();
        if (QSqlDatabase::contains(m_name)) {
            {
                QSqlDatabase d = db();
                d.close();
            }
            QSqlDatabase::removeDatabase(m_name);
        }
    }

    void close()
    {
        closeConnection();
        if (m_lock)
            m_lock->unlock();
        m_lock.reset();
    }

    // The file cannot be used: this session goes on in memory.
    void fallBack(const QString& why)
    {
        setProblem(why);
        closeConnection();
        if (m_lock)
            m_lock->unlock();
        m_lock.reset();
        openMemory();
        replaySession();
    }

    void fail(const QSqlError& e)
    {
        if (m_memory)
            return;
        const int code = codeOf(e);
        if (damageCode(code)) {
            moveAsideAndFallBack();
            return;
        }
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
    void moveAsideAndFallBack()
    {
        closeConnection();
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString aside = m_path + QStringLiteral(".damaged-") + stamp;
        for (int n = 2; QFile::exists(aside); ++n)
            aside = m_path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
        bool moved = QFile::rename(m_path, aside);
        if (moved) {
            for (const char* suffix : {"-wal", "-shm"}) {
                const QString part = m_path + QLatin1String(suffix);
                if (QFile::exists(part))
                    QFile::rename(part, aside + QLatin1String(suffix));
            }
            std::lock_guard lock(m_mutex);
            m_aside = aside;
        }
        fallBack(Texts::damaged(moved ? aside : QString()));
    }

    void replaySession()
    {
        QSqlError ignored;
        for (std::size_t i = 0; i < m_sessionSentences.size(); ++i)
            writeSentence(m_sessionSentenceLearners[i], m_sessionSentences[i], &ignored);
        for (std::size_t i = 0; i < m_sessionGames.size(); ++i)
            writeGame(m_sessionGameLearners[i], m_sessionGames[i], &ignored);
    }

    qint64 learnerId(const QString& name, QSqlError* error)
    {
        const auto it = m_learnerIds.find(name);
        if (it != m_learnerIds.end())
            return it->second;
        QSqlQuery q(db());
        q.prepare(kLearnerId);
        q.addBindValue(name);
        if (q.exec() && q.next()) {
            const qint64 id = q.value(0).toLongLong();
            m_learnerIds[name] = id;
            return id;
        }
        q.prepare(QStringLiteral("INSERT INTO learner(name) VALUES(?)"));
        q.addBindValue(name);
        if (!q.exec()) {
            *error = q.lastError();
            return -1;
        }
        const qint64 id = q.lastInsertId().toLongLong();
        m_learnerIds[name] = id;
        return id;
    }

    // The learner's id for a question; -1 when the learner has nothing yet.
    qint64 existingLearnerId(const QString& name)
    {
        const auto it = m_learnerIds.find(name);
        if (it != m_learnerIds.end())
            return it->second;
        QSqlQuery q(db());
        q.prepare(kLearnerId);
        q.addBindValue(name);
        if (q.exec() && q.next()) {
            const qint64 id = q.value(0).toLongLong();
            m_learnerIds[name] = id;
            return id;
        }
        return -1;
    }

    bool addTotals(qint64 learner, const SentenceRecord& r, double speed, double accuracy, QSqlError* error)
    {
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
        if (r.keys.empty())
            return true;
        const SentenceAnalysis a = analyseSentence(r.sentence, r.method, r.keys);
        for (int m = 0; m < MarkCount; ++m) {
            const MarkCost& c = a.marks[std::size_t(m)];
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

    // One sentence, whole or not at all.
    bool writeSentence(const QString& learnerName, const SentenceRecord& r, QSqlError* error)
    {
        QSqlDatabase d = db();
        if (!d.transaction()) {
            *error = d.lastError();
            return false;
        }
        const qint64 learner = learnerId(learnerName, error);
        const double speed = speedOf(r.required, r.elapsedMs);
        const double accuracy = accuracyOf(r);
        bool ok = learner >= 0;
        if (ok) {
            QSqlQuery& q = prepared(kInsertSentence);
            for (const QVariant& v : {QVariant(learner), QVariant(r.atMs), QVariant(m_session), QVariant(int(r.kind)),
                                      QVariant(r.file), QVariant(r.family), QVariant(r.line), QVariant(r.level),
                                      QVariant(r.method), QVariant(r.charset), QVariant(r.sentence), QVariant(r.required),
                                      QVariant(r.typed), QVariant(r.elapsedMs), QVariant(r.misses), QVariant(speed),
                                      QVariant(accuracy), QVariant(r.result), QVariant(encodeKeys(r.keys)),
                                      QVariant(qint64(r.keys.size()))})
                q.addBindValue(v);
            ok = q.exec();
            if (!ok)
                *error = q.lastError();
        }
        ok = ok && addTotals(learner, r, speed, accuracy, error);
        if (ok && !d.commit()) {
            *error = d.lastError();
            ok = false;
        }
        if (!ok) {
            d.rollback();
            m_learnerIds.clear();   // an id made in the rolled-back transaction is gone
        }
        return ok;
    }

    bool writeGame(const QString& learnerName, const GameRecord& g, QSqlError* error)
    {
        QSqlDatabase d = db();
        d.transaction();
        const qint64 learner = learnerId(learnerName, error);
        bool ok = learner >= 0;
        if (ok) {
            QSqlQuery q(d);
            q.prepare(QStringLiteral("INSERT INTO game(learner_id, at_ms, session, mode, stage, score, right_answers,"
                                     " wrong_answers, elapsed_ms) VALUES(?,?,?,COALESCE(?,''),?,?,?,?,?)"));
            for (const QVariant& v : {QVariant(learner), QVariant(g.atMs), QVariant(m_session), QVariant(g.mode),
                                      QVariant(g.stage), QVariant(g.score), QVariant(g.right), QVariant(g.wrong),
                                      QVariant(g.elapsedMs)})
                q.addBindValue(v);
            ok = q.exec();
            if (!ok)
                *error = q.lastError();
        }
        if (ok && !d.commit()) {
            *error = d.lastError();
            ok = false;
        }
        if (!ok) {
            d.rollback();
            m_learnerIds.clear();
        }
        return ok;
    }

    void addSentence(const QString& learner, const SentenceRecord& r)
    {
        m_sessionSentences.push_back(r);
        m_sessionSentenceLearners.push_back(learner);
        QSqlError error;
        if (!writeSentence(learner, r, &error))
            fail(error);   // in memory from now on, this sentence included
    }

    void addGame(const QString& learner, const GameRecord& g)
    {
        m_sessionGames.push_back(g);
        m_sessionGameLearners.push_back(learner);
        QSqlError error;
        if (!writeGame(learner, g, &error))
            fail(error);
    }

    QString currentLearner() const
    {
        std::lock_guard lock(m_mutex);
        return m_learner;
    }

    // Gives the notice once the store has a problem.
    void noticeIfNeeded()
    {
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
};

// ---------------------------------------------------------------------------

ProgressStore::ProgressStore(const QString& path) : d(std::make_unique<Impl>(path)) {}

ProgressStore::~ProgressStore()
{
    if (g_store == this)
        g_store = nullptr;
}

QString ProgressStore::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("progress.sqlite"));
}

int ProgressStore::schemaVersion()
{
    return kSchemaVersion;
}

QString ProgressStore::defaultLearner()
{
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    if (name.isEmpty())
        name = QDir::home().dirName();
    return name.isEmpty() ? QStringLiteral("learner") : name;
}

QString ProgressStore::problem() const
{
    std::lock_guard lock(d->m_mutex);
    return d->m_problem;
}

QString ProgressStore::keptAside() const
{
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
    const QString n = name.trimmed();
    if (n.isEmpty())
        return;
    {
        std::lock_guard lock(d->m_mutex);
        d->m_learner = n;
    }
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
    if (!names.contains(current))
        names << current;
    return names;
}

void ProgressStore::recordSentence(const SentenceRecord& record)
{
    SentenceRecord r = record;
    if (r.atMs == 0)
        r.atMs = QDateTime::currentMSecsSinceEpoch();
    d->m_queue.post([impl = d.get(), learner = learner(), r = std::move(r)] { impl->addSentence(learner, r); });
    d->noticeIfNeeded();
}

void ProgressStore::recordGame(const GameRecord& record)
{
    GameRecord g = record;
    if (g.atMs == 0)
        g.atMs = QDateTime::currentMSecsSinceEpoch();
    d->m_queue.post([impl = d.get(), learner = learner(), g] { impl->addGame(learner, g); });
    d->noticeIfNeeded();
}

void ProgressStore::flush()
{
    d->m_queue.call([] { return 0; });
    d->noticeIfNeeded();
}

std::vector<HistoryRow> ProgressStore::history(int limit, int offset)
{
    d->noticeIfNeeded();
    return d->m_queue.call([impl = d.get(), limit, offset] {
        std::vector<HistoryRow> out;
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        if (id < 0)
            return out;
        QSqlQuery q(impl->db());
        q.setForwardOnly(true);
        q.prepare(kHistory);
        q.addBindValue(id);
        q.addBindValue(limit);
        q.addBindValue(offset);
        if (!q.exec())
            return out;
        while (q.next()) {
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
            out.push_back(std::move(r));
        }
        return out;
    });
}

int ProgressStore::historyCount()
{
    d->noticeIfNeeded();
    return d->m_queue.call([impl = d.get()] {
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        if (id < 0)
            return 0;
        QSqlQuery q(impl->db());
        q.prepare(kHistoryCount);
        q.addBindValue(id);
        return q.exec() && q.next() ? q.value(0).toInt() : 0;
    });
}

std::vector<ExerciseResult> ProgressStore::exerciseResults()
{
    return d->m_queue.call([impl = d.get()] {
        std::vector<ExerciseResult> out;
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        if (id < 0)
            return out;
        QSqlQuery q(impl->db());
        q.setForwardOnly(true);
        q.prepare(kExercises);
        q.addBindValue(id);
        if (!q.exec())
            return out;
        while (q.next()) {
            ExerciseResult r;
            r.file = q.value(0).toString();
            r.level = q.value(1).toInt();
            r.count = q.value(2).toInt();
            r.bestSpeed = q.value(3).toDouble();
            r.bestAtMs = q.value(4).toLongLong();
            r.lastSpeed = q.value(5).toDouble();
            r.lastAccuracy = q.value(6).toDouble();
            r.lastAtMs = q.value(7).toLongLong();
            out.push_back(std::move(r));
        }
        return out;
    });
}

std::vector<SpeedPoint> ProgressStore::speedSeries(const QString& file, int level, Period period, int maxPoints)
{
    return d->m_queue.call([impl = d.get(), file, level, period, maxPoints] {
        std::vector<SpeedPoint> out;
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        if (id < 0)
            return out;
        QSqlQuery q(impl->db());
        q.setForwardOnly(true);
        q.prepare(kSpeedSeries.arg(periodExpression(period, localOffsetMs())));
        q.addBindValue(id);
        q.addBindValue(file);
        q.addBindValue(level);
        q.addBindValue(maxPoints);
        if (!q.exec())
            return out;
        while (q.next())
            out.push_back(SpeedPoint{q.value(0).toLongLong(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toInt()});
        std::reverse(out.begin(), out.end());
        return out;
    });
}

std::vector<MarkTotal> ProgressStore::markTotals()
{
    return d->m_queue.call([impl = d.get()] {
        std::vector<MarkTotal> out;
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        if (id < 0)
            return out;
        QSqlQuery q(impl->db());
        q.prepare(kMarks);
        q.addBindValue(id);
        if (!q.exec())
            return out;
        while (q.next()) {
            const int mark = q.value(1).toInt();
            if (mark < 0 || mark >= MarkCount)
                continue;
            out.push_back(MarkTotal{q.value(0).toString(), Mark(mark), q.value(2).toInt(), q.value(3).toInt(),
                                    q.value(4).toLongLong()});
        }
        return out;
    });
}

std::vector<KeyTotal> ProgressStore::keyTotals()
{
    return d->m_queue.call([impl = d.get()] {
        std::vector<KeyTotal> out;
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        if (id < 0)
            return out;
        QSqlQuery q(impl->db());
        q.prepare(kKeys);
        q.addBindValue(id);
        if (!q.exec())
            return out;
        while (q.next())
            out.push_back(KeyTotal{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()});
        return out;
    });
}

std::vector<GameRow> ProgressStore::games(int limit)
{
    return d->m_queue.call([impl = d.get(), limit] {
        std::vector<GameRow> out;
        const qint64 id = impl->existingLearnerId(impl->currentLearner());
        if (id < 0)
            return out;
        QSqlQuery q(impl->db());
        q.prepare(kGames);
        q.addBindValue(id);
        q.addBindValue(limit);
        if (!q.exec())
            return out;
        while (q.next()) {
            GameRow r;
            r.atMs = q.value(0).toLongLong();
            r.game.atMs = r.atMs;
            r.game.mode = q.value(1).toString();
            r.game.stage = q.value(2).toInt();
            r.game.score = q.value(3).toInt();
            r.game.right = q.value(4).toInt();
            r.game.wrong = q.value(5).toInt();
            r.game.elapsedMs = q.value(6).toInt();
            out.push_back(r);
        }
        return out;
    });
}

std::vector<ProgressStore::NamedQuery> ProgressStore::queries()
{
    const QVariant id(qint64(1)), file(QStringLiteral("VniTest.txt")), level(0), limit(200), offset(0);
    std::vector<NamedQuery> out = {
        {"history", kHistory, {id, limit, offset}},
        {"history count", kHistoryCount, {id}},
        {"best and last", kExercises, {id}},
        {"marks", kMarks, {id}},
        {"keys", kKeys, {id}},
        {"games", kGames, {id, limit}},
        {"learners", kLearners, {}},
        {"learner id", kLearnerId, {QStringLiteral("an")}},
    };
    for (Period p : {Period::Session, Period::Day, Period::Week})
        out.push_back({"speed series", kSpeedSeries.arg(periodExpression(p, 25200000)), {id, file, level, limit}});
    return out;
}

QStringList ProgressStore::queryPlan(const NamedQuery& query)
{
    return d->m_queue.call([impl = d.get(), query] {
        QStringList out;
        QSqlQuery q(impl->db());
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + query.sql);
        for (const QVariant& v : query.sample)
            q.addBindValue(v);
        if (!q.exec())
            return QStringList{QStringLiteral("ERROR ") + q.lastError().text()};
        while (q.next())
            out << q.value(3).toString();
        return out;
    });
}

ProgressStore* progressStore()
{
    return g_store;
}

void setProgressStore(ProgressStore* store)
{
    g_store = store;
}

} // namespace kt::store
