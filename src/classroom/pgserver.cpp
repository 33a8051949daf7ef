// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/pgserver.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace kt::classroom {

namespace {

// Counts the connections made by every PgServer in the process; it is atomic because each sender
// connects from its own thread, and the count keeps the Qt connection names apart.
std::atomic<int> g_connections{0};

// The positional placeholders are uid, class, kind, time, speed, accuracy and payload. ON CONFLICT
// (uid) DO NOTHING means a batch sent again after an uncertain commit inserts only the records the
// server does not yet hold.
const QString kInsert =
    QStringLiteral("INSERT INTO keytrava.record(uid, class_name, kind, at_ms, speed, accuracy, payload)"
                   " VALUES(CAST(? AS uuid), ?, ?, ?, ?, ?, CAST(? AS jsonb)) ON CONFLICT (uid) DO NOTHING");

// Prefers the server's own message. When that is empty, for example when the driver failed before
// reaching the server, it falls back to Qt's text.
QString reason(const QSqlError& e)
{
    const QString text = e.databaseText().trimmed();
    return text.isEmpty() ? e.text().trimmed() : text;
}

// Binds `values` in order to the query's ? placeholders and runs the query; `error` must point
// somewhere, because it is written on failure.
bool run(QSqlQuery& q, const std::vector<QVariant>& values, QString* error)
{
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    *error = reason(q.lastError());
    return false;
}

// Maps columns 0 to 2 of each row (uid, kind, payload text) to a ServerRecord, keeping the payload
// as UTF-8 bytes.
std::vector<store::ServerRecord> readRecords(QSqlQuery& q)
{
    std::vector<store::ServerRecord> out;
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString().toUtf8()});
    return out;
}

} // namespace

bool postgresDriverAvailable()
{
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"));
}

// Only stores the settings; nothing reaches the network until connect().
PgServer::PgServer(ConnectionSettings settings, QString password)
    : m_settings(std::move(settings))
    , m_password(std::move(password))
{
}

PgServer::~PgServer()
{
    disconnect();
}

bool PgServer::connect(QString* error)
{
    // A second connect() first drops the earlier connection, so one object holds at most one
    // connection name.
    disconnect();
    if (!postgresDriverAvailable()) {
        *error = QStringLiteral("QPSQL driver not installed");
        return false;
    }
    // The first connection in the process is named "kt-classroom-1" and the next "kt-classroom-2",
    // so two PgServers never share a name.
    m_name = QStringLiteral("kt-classroom-%1").arg(++g_connections);
    bool opened = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        if (!m_settings.host.isEmpty())
            db.setHostName(m_settings.host);
        if (m_settings.port > 0)
            db.setPort(m_settings.port);
        if (!m_settings.database.isEmpty())
            db.setDatabaseName(m_settings.database);
        if (!m_settings.login.isEmpty())
            db.setUserName(m_settings.login);
        if (!m_password.isEmpty())
            db.setPassword(m_password);
        // A mode that isSslMode refuses is replaced by "prefer".
        const QString sslMode = isSslMode(m_settings.sslMode) ? m_settings.sslMode : QStringLiteral("prefer");
        // libpq reads connect_timeout in seconds, so an unreachable host fails after about five
        // seconds instead of holding the thread.
        db.setConnectOptions(QStringLiteral("sslmode=%1;connect_timeout=5;application_name=keytrava").arg(sslMode));
        opened = db.open();
        if (!opened)
            *error = reason(db.lastError());
    }
    // The handle above is gone before the connection is removed.
    if (!opened)
        disconnect();
    return opened;
}

void PgServer::disconnect()
{
    // Returns at once when never connected or already disconnected, so the destructor and repeated
    // calls do nothing more.
    if (m_name.isEmpty())
        return;
    {
        // Passing false fetches the handle without trying to open it.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    // Qt expects no QSqlDatabase handle for this name to be alive here, which is why the handle
    // above lives in its own scope.
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

bool PgServer::send(const QString& className, const std::vector<store::OutboxItem>& items, QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (!db.isOpen()) {
        *error = QStringLiteral("not connected");
        return false;
    }
    // Every item goes into one transaction, so either the whole batch is committed or none of it
    // is.
    if (!db.transaction()) {
        *error = reason(db.lastError());
        return false;
    }
    bool ok = true;
    {
        // The statement is prepared once and then run for each item with newly bound values.
        QSqlQuery q(db);
        q.prepare(kInsert);
        for (const store::OutboxItem& item : items) {
            // Speed and accuracy, when the kind has them, for the teacher's
            // questions; everything else stays in the payload.
            const QJsonObject o = QJsonDocument::fromJson(item.payload).object();
            const QJsonValue speed = o.value(QLatin1String("speed"));
            const QJsonValue accuracy = o.value(QLatin1String("accuracy"));
            // A value that is not a JSON number is bound as a typed null double, which is SQL
            // NULL. For example, {"speed": 240} fills speed and leaves accuracy NULL.
            ok = run(q,
                     {item.uid, className, item.kind, item.atMs,
                      speed.isDouble() ? QVariant(speed.toDouble()) : QVariant(QMetaType::fromType<double>()),
                      accuracy.isDouble() ? QVariant(accuracy.toDouble()) : QVariant(QMetaType::fromType<double>()),
                      QString::fromUtf8(item.payload)},
                     error);
            if (!ok)
                break;
        }
    }
    if (ok && !db.commit()) {
        *error = reason(db.lastError());
        ok = false;
    }
    // Rolls back after a failed insert or a failed commit, so the caller can send the same items
    // again.
    if (!ok)
        db.rollback();
    return ok;
}

bool PgServer::ownRecords(std::vector<store::ServerRecord>* out, QString* error)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    // Selects the login's rows from every class, matched by session_user on the server. Rows are
    // ordered by time, and by uid when times are equal, so the order stays fixed.
    q.prepare(QStringLiteral("SELECT uid::text, kind, payload::text FROM keytrava.record WHERE learner = session_user"
                             " ORDER BY at_ms, uid"));
    if (!run(q, {}, error))
        return false;
    *out = readRecords(q);
    return true;
}

bool PgServer::teaches(const QString& className, bool* teacher, QString* error)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    // True only when this login has a teacher row in this class; a learner row gives false.
    q.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM keytrava.member WHERE role = session_user"
                             " AND class_name = ? AND teacher)"));
    // An empty result also counts as not teaching.
    if (!run(q, {className}, error))
        return false;
    *teacher = q.next() && q.value(0).toBool();
    return true;
}

bool PgServer::classActivity(const QString& className, qint64 weekStartMs, std::vector<LearnerActivity>* out,
                             QString* error)
{
    // The week's figures from the class index; the last record of each
    // learner from their own index.
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    // The left joins keep every non-teacher member. A member with no records this week gets 0 for
    // count, speed and accuracy, and one with no records at all gets 0 as the last time. Example:
    // this week's speeds 200 and 300 give count 2 and speed 250; avg skips NULL speeds.
    q.prepare(QStringLiteral(
        "SELECT m.role, coalesce(w.n, 0), coalesce(w.speed, 0), coalesce(w.accuracy, 0), coalesce(l.at_ms, 0)"
        " FROM keytrava.member m"
        " LEFT JOIN (SELECT learner, count(*) AS n, avg(speed) AS speed, avg(accuracy) AS accuracy"
        "   FROM keytrava.record WHERE class_name = ? AND at_ms >= ? GROUP BY learner) w ON w.learner = m.role"
        " LEFT JOIN LATERAL (SELECT at_ms FROM keytrava.record r WHERE r.learner = m.role AND r.class_name = "
        "m.class_name"
        "   ORDER BY at_ms DESC LIMIT 1) l ON true"
        " WHERE m.class_name = ? AND NOT m.teacher ORDER BY m.role"));
    // Values are bound in placeholder order: the class and the week start for the weekly subquery,
    // then the class for the member filter.
    if (!run(q, {className, weekStartMs, className}, error))
        return false;
    // The list is cleared only after the query succeeds, so a failure leaves the old contents.
    out->clear();
    while (q.next())
        out->push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble(),
                        q.value(4).toLongLong()});
    return true;
}

bool PgServer::recentSentences(const QString& className, int perLearner,
                               std::map<QString, std::vector<RecentSentence>>* out, QString* error)
{
    // Only the fields the analysis reads, not the whole payloads.
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    // The lateral subquery takes each learner's newest `perLearner` sentence records. The CROSS
    // JOIN drops learners who have none, so they get no key in the map. ->> yields text, and a
    // missing field is read back as an empty string.
    q.prepare(QStringLiteral(
        "SELECT m.role, r.payload->>'sentence', r.payload->>'method', r.payload->>'keys' FROM keytrava.member m"
        " CROSS JOIN LATERAL (SELECT payload FROM keytrava.record x WHERE x.learner = m.role"
        "   AND x.class_name = m.class_name AND x.kind = 'sentence' ORDER BY at_ms DESC LIMIT ?) r"
        " WHERE m.class_name = ? AND NOT m.teacher"));
    // The LIMIT placeholder comes first in the text, so perLearner is bound before the class.
    if (!run(q, {perLearner, className}, error))
        return false;
    out->clear();
    // operator[] creates a learner's vector on that learner's first row.
    while (q.next())
        (*out)[q.value(0).toString()].push_back({q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
    return true;
}

// Asks for any learner's rows; the server's row policies decide which of them this login may read.
bool PgServer::learnerRecords(const QString& className, const QString& login, std::vector<store::ServerRecord>* out,
                              QString* error)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    // Oldest first, with uid breaking ties.
    q.prepare(QStringLiteral("SELECT uid::text, kind, payload::text FROM keytrava.record WHERE learner = ?"
                             " AND class_name = ? ORDER BY at_ms, uid"));
    if (!run(q, {login, className}, error))
        return false;
    *out = readRecords(q);
    return true;
}

} // namespace kt::classroom
