// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classroom against a real PostgreSQL server: a throwaway cluster made
// by scripts/pg-test-cluster.sh (a CTest fixture), set up with
// keytrava-classroom; computers are classroom_client processes, each with
// its own home. Without PostgreSQL (or Qt's driver) every case skips.
#include "classroom/pgserver.h"
#include "classroom/serverschema.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

using namespace kt;
using namespace kt::classroom;

namespace {

// Every member and record in these tests belongs to this one class.
const QString kClass = QStringLiteral("lop5a");
// Passwords with the characters libpq's password file escapes.
const QString kLanPassword = QStringLiteral("la:n\\pa:ss");
// This password puts two backslashes right before a colon. Escaping must double each backslash and
// still escape the colon that follows.
const QString kMinhPassword = QStringLiteral("minh\\\\:x");
const QString kTeacherPassword = QStringLiteral("co:ha");

// A computer: its own home and XDG folders.
class Computer {
public:
    // The current test fails if the temporary home could not be made.
    Computer() { QVERIFY(m_home.isValid()); }

    QProcessEnvironment environment() const
    {
        // The runner's own PG* variables are removed, so the client connects only with its saved
        // settings and the password file under its own home. PGPASSFILE is removed too, so libpq's
        // default file under HOME applies.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"PGHOST", "PGPORT", "PGUSER", "PGDATABASE", "PGPASSWORD", "PGPASSFILE"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
        return env;
    }
    // This is the client's progress database under XDG_DATA_HOME, the file that sentenceIds and
    // outboxCount read.
    QString storePath() const { return m_home.filePath(QStringLiteral("data/keytrava/keytrava/progress.sqlite")); }

    // Runs the client; its output, and its exit code in `code`.
    QString run(const QStringList& args, int* code = nullptr, const QByteArray& input = {}) const
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        // KT_CLASSROOM_CLIENT is the path of the client program, given at build time.
        p.start(QStringLiteral(KT_CLASSROOM_CLIENT), args);
        // Input such as a password goes to the client's stdin. The write channel is then closed,
        // so a client reading stdin sees its end.
        if (!input.isEmpty())
            p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(120000);
        if (code)
            *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        // Stdout and stderr are joined and trimmed, so checks such as "history=5" or "password"
        // find the text on either stream.
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    }

    // The ids of the sentences this computer keeps.
    std::set<QString> sentenceIds() const
    {
        std::set<QString> out;
        // The connection name is made from this object's address, so two Computers peeking at the
        // same time do not share a Qt connection.
        const QString name = QStringLiteral("peek-%1").arg(quintptr(this));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(storePath());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            // If the store cannot be opened, the set comes back empty.
            if (db.open()) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("SELECT uid FROM sentence"));
                while (q.next())
                    out.insert(q.value(0).toString());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return out;
    }

    int outboxCount() const
    {
        // -1 is returned when the store cannot be opened or the query fails, which tells an
        // unreadable store apart from an empty outbox.
        int count = -1;
        const QString name = QStringLiteral("peek-outbox-%1").arg(quintptr(this));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(storePath());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT COUNT(*) FROM outbox")) && q.next())
                    count = q.value(0).toInt();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return count;
    }

private:
    // The temporary home, with its settings, password file and progress store, is removed along
    // with the Computer.
    QTemporaryDir m_home;
};

} // namespace

class TestClassroomServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    // QtTest runs these slots in the order declared, and each case builds on the server state left
    // by earlier ones. The counts 5 and 4, and the total of 9, come from the first case.
    void recordsFromTwoComputersArriveOnceEach();
    void learnersReadOnlyTheirOwnRecordsAndTeachersTheirClass();
    void noRecordIsChangedOrDeleted();
    void historyFollowsTheLearnerToAnotherComputer();
    void serverStoppedBeforeAndWhileSending();
    void aSenderKilledMidSendLosesNothing();
    void aWrongPasswordKeepsRecordsWaiting();

private:
    QString admin(const QStringList& args, const QByteArray& input = {}, int* code = nullptr);
    // psql as `login` (with its password); the single value printed.
    QString psql(const QString& login, const QString& password, const QString& sql);
    void cluster(const char* command);
    Computer* setUp(const QString& login, const QString& password);
    // The server's records of a learner, by id, as the cluster's owner sees them.
    std::multiset<QString> serverIds(const QString& learner);
    ConnectionSettings as(const QString& login) const;

    QString m_host;
    QString m_state;
    std::vector<std::unique_ptr<Computer>> m_computers;
};

QString TestClassroomServer::admin(const QStringList& args, const QByteArray& input, int* code)
{
    // The tool runs as keytrava_admin against the postgres database on the cluster's host, with no
    // password given. Passwords for new members reach the tool through stdin.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), m_host);
    env.insert(QStringLiteral("PGUSER"), QStringLiteral("keytrava_admin"));
    env.insert(QStringLiteral("PGDATABASE"), QStringLiteral("postgres"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KT_CLASSROOM_TOOL), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (code)
        *code = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// psql's -X skips any startup file, and -A with -t and -q prints bare values, so a single query
// prints just its value. Errors go to stderr and are returned too, which lets callers match
// "permission denied".
QString TestClassroomServer::psql(const QString& login, const QString& password, const QString& sql)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), m_host);
    env.insert(QStringLiteral("PGUSER"), login);
    env.insert(QStringLiteral("PGDATABASE"), QStringLiteral("postgres"));
    // An empty password leaves PGPASSWORD unset.
    if (!password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), password);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("psql"), {QStringLiteral("-XAtq"), QStringLiteral("-c"), sql});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

void TestClassroomServer::cluster(const char* command)
{
    QProcess p;
    // The fixture script gets the command, such as pause or resume, and the state file's path.
    p.start(QStringLiteral("bash"),
            {QStringLiteral(KT_SOURCE_DIR "/scripts/pg-test-cluster.sh"), QLatin1String(command), m_state});
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
}

// Settings for a member of the test class on the cluster's default port and the postgres database.
// The password is passed to PgServer separately.
ConnectionSettings TestClassroomServer::as(const QString& login) const
{
    ConnectionSettings s;
    s.host = m_host;
    s.port = 5432;
    s.database = QStringLiteral("postgres");
    s.className = kClass;
    s.login = login;
    return s;
}

// Each call makes a new Computer and runs the client's setup with host, port, database, class and
// login. The password goes on stdin with a newline. A nonzero exit is only logged, and m_computers
// owns the Computer until cleanupTestCase.
Computer* TestClassroomServer::setUp(const QString& login, const QString& password)
{
    m_computers.push_back(std::make_unique<Computer>());
    Computer* c = m_computers.back().get();
    int code = -1;
    const QString out =
        c->run({QStringLiteral("setup"), m_host, QStringLiteral("5432"), QStringLiteral("postgres"), kClass, login},
               &code, password.toUtf8() + '\n');
    if (code != 0)
        qWarning("%s", qPrintable(out));
    return c;
}

std::multiset<QString> TestClassroomServer::serverIds(const QString& learner)
{
    // The server's uids are read as text with their dashes removed, and only sentence records
    // count. The learner name is put into the SQL as given.
    const QString out = psql(QStringLiteral("keytrava_admin"), {},
                             QStringLiteral("SELECT replace(uid::text, '-', '') FROM keytrava.record"
                                            " WHERE learner = '%1' AND kind = 'sentence'")
                                 .arg(learner));
    std::multiset<QString> ids;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ids.insert(line.trimmed());
    return ids;
}

namespace {

// Local ids are brought to the server's form: dashes removed and lower case, so "AB-CD" becomes
// "abcd". The id is taken by value, so the input set is not changed.
std::multiset<QString> plain(const std::set<QString>& ids)
{
    std::multiset<QString> out;
    for (QString id : ids)
        out.insert(id.remove(QLatin1Char('-')).toLower());
    return out;
}

} // namespace

void TestClassroomServer::initTestCase()
{
    // KT_PG_STATE names a file whose contents are the cluster's host. Without it, every case
    // skips.
    m_state = qEnvironmentVariable("KT_PG_STATE");
    QFile state(m_state);
    if (m_state.isEmpty() || !state.open(QIODevice::ReadOnly))
        QSKIP("No PostgreSQL test cluster (PostgreSQL is not installed, or the fixture did not run)");
    m_host = QString::fromUtf8(state.readAll()).trimmed();
    if (!postgresDriverAvailable())
        QSKIP("Qt's PostgreSQL driver is not installed (Debian: libqt6sql6-psql)");
    int code = -1;
    QString out = admin({QStringLiteral("init")}, {}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    // Running init a second time must also succeed and report that the schema is up to date.
    out = admin({QStringLiteral("init")}, {}, &code);
    QVERIFY2(code == 0 && out.contains(QLatin1String("up to date")), qPrintable(out));
    out = admin({QStringLiteral("add-class"), kClass}, {}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    // Two learners and one teacher join the class, each with a password read from stdin.
    for (const auto& [login, password, role] : {std::tuple{QStringLiteral("lan"), kLanPassword, "add-learner"},
                                                std::tuple{QStringLiteral("minh"), kMinhPassword, "add-learner"},
                                                std::tuple{QStringLiteral("co_ha"), kTeacherPassword, "add-teacher"}}) {
        out = admin({QLatin1String(role), login, kClass}, password.toUtf8() + '\n', &code);
        QVERIFY2(code == 0, qPrintable(out));
    }
    // Names the tool does not take, and roles it does not touch.
    for (const char* name :
         {"Lan", "x\"; DROP TABLE keytrava.record; --", "pg_lan", "keytrava_admin", "keytrava_member"}) {
        // Each refused name must make the tool exit nonzero: upper case, SQL text in a name, a pg_
        // prefix, and the two roles the tool manages itself.
        out = admin({QStringLiteral("add-learner"), QLatin1String(name), kClass}, "pw\n", &code);
        QVERIFY2(code != 0, name);
    }
    // After the refused names, the member table still holds only the three added above.
    QCOMPARE(psql(QStringLiteral("keytrava_admin"), {}, QStringLiteral("SELECT count(*) FROM keytrava.member")),
             QStringLiteral("3"));
}

void TestClassroomServer::cleanupTestCase()
{
    // Destroying the Computers removes their temporary homes.
    m_computers.clear();
}

void TestClassroomServer::recordsFromTwoComputersArriveOnceEach()
{
    Computer* a = setUp(QStringLiteral("lan"), kLanPassword);
    Computer* b = setUp(QStringLiteral("minh"), kMinhPassword);
    int code = -1;
    // The first computer records five sentences and the second records four.
    a->run({QStringLiteral("record"), QStringLiteral("5"), QStringLiteral("a")}, &code);
    QCOMPARE(code, 0);
    b->run({QStringLiteral("record"), QStringLiteral("4"), QStringLiteral("b")}, &code);
    QCOMPARE(code, 0);
    QCOMPARE(a->outboxCount(), 5);
    for (Computer* c : {a, b}) {
        // The second run finds nothing left to send: nothing arrives twice.
        for (int round = 0; round < 2; ++round) {
            const QString out = c->run({QStringLiteral("send"), QStringLiteral("30")}, &code);
            QVERIFY2(code == 0, qPrintable(out));
        }
        QCOMPARE(c->outboxCount(), 0);
    }
    // Multiset equality means every sentence kept locally is on the server exactly once, and the
    // server holds no other sentence of that learner.
    QCOMPARE(serverIds(QStringLiteral("lan")), plain(a->sentenceIds()));
    QCOMPARE(serverIds(QStringLiteral("minh")), plain(b->sentenceIds()));
    QCOMPARE(int(serverIds(QStringLiteral("lan")).size()), 5);
    QCOMPARE(int(serverIds(QStringLiteral("minh")).size()), 4);
}

void TestClassroomServer::learnersReadOnlyTheirOwnRecordsAndTeachersTheirClass()
{
    // Through the program's own connection.
    PgServer lan(as(QStringLiteral("lan")), kLanPassword);
    QString error;
    QVERIFY2(lan.connect(&error), qPrintable(error));
    std::vector<store::ServerRecord> records;
    // The learner reads her own five records. Asking for another learner's records succeeds but
    // returns none, and teaches() reports that she does not teach the class.
    QVERIFY2(lan.ownRecords(&records, &error), qPrintable(error));
    QCOMPARE(int(records.size()), 5);
    QVERIFY(lan.learnerRecords(kClass, QStringLiteral("minh"), &records, &error));
    QVERIFY(records.empty());
    bool teacher = true;
    QVERIFY(lan.teaches(kClass, &teacher, &error));
    QVERIFY(!teacher);

    PgServer coHa(as(QStringLiteral("co_ha")), kTeacherPassword);
    QVERIFY2(coHa.connect(&error), qPrintable(error));
    QVERIFY(coHa.teaches(kClass, &teacher, &error));
    QVERIFY(teacher);
    std::vector<LearnerActivity> activity;
    // Activity is listed by login, the first learner before the second, with their five and four
    // records counted.
    QVERIFY2(coHa.classActivity(kClass, 0, &activity, &error), qPrintable(error));
    QCOMPARE(int(activity.size()), 2);
    QCOMPARE(activity[0].login, QStringLiteral("lan"));
    QCOMPARE(activity[0].weekCount, 5);
    QCOMPARE(activity[1].login, QStringLiteral("minh"));
    QCOMPARE(activity[1].weekCount, 4);
    QVERIFY(activity[1].weekSpeed > 0 && activity[1].lastMs > 0);
    QVERIFY(coHa.learnerRecords(kClass, QStringLiteral("minh"), &records, &error));
    QCOMPARE(int(records.size()), 4);
    std::map<QString, std::vector<RecentSentence>> recent;
    // At most three recent sentences come back per learner, so five and four both give three.
    QVERIFY2(coHa.recentSentences(kClass, 3, &recent, &error), qPrintable(error));
    QCOMPARE(int(recent[QStringLiteral("lan")].size()), 3);
    QCOMPARE(int(recent[QStringLiteral("minh")].size()), 3);
    // The teacher keeps no records of their own in the class.
    store::OutboxItem item{1, store::newRecordId(), store::kSentenceKind, QStringLiteral("co_ha"), 1, "{}"};
    QVERIFY(!coHa.send(kClass, {item}, &error));

    // And with the learner's role in psql.
    const QString count = QStringLiteral("SELECT count(*) FROM keytrava.record WHERE learner = '%1'");
    QCOMPARE(psql(QStringLiteral("lan"), kLanPassword, count.arg(QStringLiteral("minh"))), QStringLiteral("0"));
    QCOMPARE(psql(QStringLiteral("lan"), kLanPassword, count.arg(QStringLiteral("lan"))), QStringLiteral("5"));
    // Taking the group's role changes nothing: still her own four of nine.
    QCOMPARE(psql(QStringLiteral("minh"), kMinhPassword,
                  QStringLiteral("SET ROLE keytrava_member; SELECT count(*) FROM keytrava.record")),
             QStringLiteral("4"));
    QCOMPARE(psql(QStringLiteral("co_ha"), kTeacherPassword, QStringLiteral("SELECT count(*) FROM keytrava.record")),
             QStringLiteral("9"));
    // A learner cannot write a record in another's name.
    const QString forged =
        psql(QStringLiteral("lan"), kLanPassword,
             QStringLiteral("INSERT INTO keytrava.record(uid, learner, class_name, kind, at_ms, payload)"
                            " VALUES (gen_random_uuid(), 'minh', 'lop5a', 'sentence', 1, '{}')"));
    // Inserting a record in another learner's name fails with a row-level security error.
    QVERIFY2(forged.contains(QLatin1String("row-level security")), qPrintable(forged));
}

void TestClassroomServer::noRecordIsChangedOrDeleted()
{
    const QStringList changes = {QStringLiteral("UPDATE keytrava.record SET speed = 999"),
                                 QStringLiteral("DELETE FROM keytrava.record")};
    for (const QString& sql : changes) {
        // Learners and the teacher get "permission denied" for UPDATE and DELETE. The owner
        // reaches further and gets an error containing "never changed".
        QVERIFY(psql(QStringLiteral("lan"), kLanPassword, sql).contains(QLatin1String("permission denied")));
        QVERIFY(psql(QStringLiteral("co_ha"), kTeacherPassword, sql).contains(QLatin1String("permission denied")));
        // Not even by the database's owner.
        QVERIFY(psql(QStringLiteral("keytrava_admin"), {}, sql).contains(QLatin1String("never changed")));
    }
    // All nine records remain after every attempt.
    QCOMPARE(psql(QStringLiteral("keytrava_admin"), {}, QStringLiteral("SELECT count(*) FROM keytrava.record")),
             QStringLiteral("9"));
}

void TestClassroomServer::historyFollowsTheLearnerToAnotherComputer()
{
    // A second computer for the first learner starts with no history. Its first send reads her
    // five records back.
    Computer* other = setUp(QStringLiteral("lan"), kLanPassword);
    int code = -1;
    QCOMPARE(other->run({QStringLiteral("history")}, &code), QStringLiteral("0"));
    const QString out = other->run({QStringLiteral("send"), QStringLiteral("30")}, &code);
    QVERIFY2(code == 0 && out.contains(QLatin1String("history=5")), qPrintable(out));
    QCOMPARE(other->run({QStringLiteral("history")}, &code), QStringLiteral("5"));
    // Read again at the next start: nothing twice, and nothing sent back.
    QVERIFY(other->run({QStringLiteral("send"), QStringLiteral("30")}, &code).contains(QLatin1String("history=0")));
    QCOMPARE(other->run({QStringLiteral("history")}, &code), QStringLiteral("5"));
    QCOMPARE(int(serverIds(QStringLiteral("lan")).size()), 5);
}

void TestClassroomServer::serverStoppedBeforeAndWhileSending()
{
    Computer* c = setUp(QStringLiteral("minh"), kMinhPassword);
    int code = -1;
    // With the cluster paused, six records are kept. A send given 3 ends with exit code 3 and
    // reports six waiting. After resume, a send given 60 succeeds.
    cluster("pause");
    c->run({QStringLiteral("record"), QStringLiteral("6"), QStringLiteral("down")}, &code);
    QCOMPARE(code, 0);
    QString out = c->run({QStringLiteral("send"), QStringLiteral("3")}, &code);
    QVERIFY2(code == 3 && out.contains(QLatin1String("waiting=6")), qPrintable(out));
    cluster("resume");
    out = c->run({QStringLiteral("send"), QStringLiteral("60")}, &code);
    QVERIFY2(code == 0, qPrintable(out));

    // Stopped while a computer records and sends, then started again.
    QProcess loop;
    loop.setProcessEnvironment(c->environment());
    // The loop client records and sends until it is killed. Once its first output appears, the
    // cluster is paused for 1.5 s while the client is still running, then resumed.
    loop.start(QStringLiteral(KT_CLASSROOM_CLIENT), {QStringLiteral("loop"), QStringLiteral("restart")});
    QVERIFY(loop.waitForReadyRead(30000));
    QTest::qWait(300);
    cluster("pause");
    QTest::qWait(1500);
    cluster("resume");
    QTest::qWait(300);
    loop.kill();
    loop.waitForFinished();
    out = c->run({QStringLiteral("send"), QStringLiteral("90")}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    const std::multiset<QString> local = plain(c->sentenceIds());
    // Local sentences exceed six: the six sent above, the history read back and whatever the loop
    // recorded.
    QVERIFY(local.size() > 6);
    // What this computer keeps (with the four of Minh's first computer,
    // read back) is on the server once each, and nothing else of Minh's.
    QCOMPARE(serverIds(QStringLiteral("minh")), local);
}

void TestClassroomServer::aSenderKilledMidSendLosesNothing()
{
    Computer* c = setUp(QStringLiteral("lan"), kLanPassword);
    int code = -1;
    // The first send on this computer reads back the learner's five records.
    QVERIFY(c->run({QStringLiteral("send"), QStringLiteral("30")}, &code).contains(QLatin1String("history=5")));
    for (int round = 0; round < 3; ++round) {
        QProcess loop;
        loop.setProcessEnvironment(c->environment());
        loop.start(QStringLiteral(KT_CLASSROOM_CLIENT), {QStringLiteral("loop"), QStringLiteral("kill%1").arg(round)});
        // Killed once it has confirmed records, while it keeps sending.
        bool sending = false;
        // Each round waits up to 100 × 300 ms for output showing sent=1 or more, so the kill comes
        // after some records were confirmed.
        for (int wait = 0; wait < 100 && !sending; ++wait) {
            loop.waitForReadyRead(300);
            const QString out = QString::fromUtf8(loop.readAllStandardOutput());
            sending = out.contains(QRegularExpression(QStringLiteral("sent=[1-9]")));
        }
        QVERIFY(sending);
        // The kill comes 37, 74 and then 111 ms after that, so it lands at a different point of
        // sending each round.
        QTest::qWait(37 * (round + 1));
        loop.kill(); // SIGKILL
        loop.waitForFinished();
    }
    // A final send after the three kills must empty the outbox.
    const QString out = c->run({QStringLiteral("send"), QStringLiteral("90")}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QCOMPARE(c->outboxCount(), 0);
    const std::multiset<QString> local = plain(c->sentenceIds());
    const std::multiset<QString> onServer = serverIds(QStringLiteral("lan"));
    // Everything this computer keeps (its own and the history) is on the
    // server once, and the server holds nothing else of Lan's.
    QCOMPARE(onServer, local);
}

void TestClassroomServer::aWrongPasswordKeepsRecordsWaiting()
{
    // Setup takes a wrong password for the second learner.
    Computer* c = setUp(QStringLiteral("minh"), QStringLiteral("not minh's"));
    int code = -1;
    c->run({QStringLiteral("record"), QStringLiteral("3"), QStringLiteral("wrong")}, &code);
    // The send given 3 exits with 3, leaves three records waiting and names the password. All
    // three records stay in the outbox.
    QString out = c->run({QStringLiteral("send"), QStringLiteral("3")}, &code);
    QVERIFY2(code == 3 && out.contains(QLatin1String("waiting=3")) && out.contains(QLatin1String("password")),
             qPrintable(out));
    QCOMPARE(c->outboxCount(), 3);
    // The right password, entered again.
    c->run({QStringLiteral("setup"), m_host, QStringLiteral("5432"), QStringLiteral("postgres"), kClass,
            QStringLiteral("minh")},
           &code, kMinhPassword.toUtf8() + '\n');
    out = c->run({QStringLiteral("send"), QStringLiteral("30")}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    const std::multiset<QString> onServer = serverIds(QStringLiteral("minh"));
    // Every sentence kept locally, whether recorded here or read back as history, is on the server
    // exactly once.
    for (const QString& id : plain(c->sentenceIds()))
        QCOMPARE(int(onServer.count(id)), 1);
}

QTEST_GUILESS_MAIN(TestClassroomServer)
#include "tst_classroomserver.moc"
