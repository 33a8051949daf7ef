// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classroom without a server: libpq's password file, the names the tool
// takes, the records' payloads, and the outbox's sender against the server
// in memory (unreachable, losing answers, refusing a password).
#include "classroom/connection.h"
#include "classroom/memoryserver.h"
#include "classroom/pgpass.h"
#include "classroom/sender.h"
#include "classroom/serverschema.h"
#include "store/progressstore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace kt;
using namespace kt::classroom;

Q_DECLARE_METATYPE(QStringList)

namespace {

// Builds the i-th sentence record used across these tests. Only level (i % 3), elapsedMs (1500 +
// i) and result vary with i, so sentence(4) has level 1, elapsedMs 1504 and result "row 4". atMs
// is left at its default. The keys mix a plain letter, store::KeyBackspace and 0x1ECF, a code
// point beyond Latin-1, so a payload round trip has to carry all three kinds.
store::SentenceRecord sentence(int i)
{
    store::SentenceRecord r;
    r.file = QStringLiteral("VniA.txt");
    r.family = QStringLiteral("VNI");
    r.line = QStringLiteral("001");
    r.level = i % 3;
    r.method = QStringLiteral("TELEX");
    r.charset = QStringLiteral("Unicode");
    r.sentence = QStringLiteral("Học hỏi");
    r.keys = {{0, 0, 'H'}, {100, 0, 'o'}, {250, 0, store::KeyBackspace}, {400, 1, 0x1ECF}};
    r.required = 8;
    r.typed = 9;
    r.elapsedMs = 1500 + i;
    r.misses = 1;
    r.result = QStringLiteral("row %1").arg(i);
    return r;
}

// Builds a course lesson at a given time. Only atMs and the single unit's accuracy vary, which
// lets historyIsReadBackOnce tell two lessons apart by the unit state each one leaves behind.
store::CourseLessonRecord courseLesson(qint64 atMs, double unitAccuracy = 0.8)
{
    store::CourseLessonRecord c;
    c.method = QStringLiteral("VNI");
    c.text = QStringLiteral("ca na");
    c.focus = QStringLiteral("a");
    c.required = 5;
    c.typed = 6;
    c.erased = 1;
    c.elapsedMs = 2100;
    c.accuracy = 95.5;
    c.unitStats = QStringLiteral("a:180:2:2:0");
    c.keys = {{0, 0, 'c'}, {150, 0, 'a'}, {300, 0, ' '}};
    c.units = {{QStringLiteral("a n o h i g c"), true, false, 210.5, unitAccuracy, 40, 12.5}};
    c.atMs = atMs;
    return c;
}

// Sender options shrunk so the tests finish in milliseconds: three records per batch, a 20 ms idle
// look, and retries that start at 10 ms and are capped at 40 ms.
OutboxSender::Options quick()
{
    OutboxSender::Options o;
    // With a batch of three, the eight records of everyRecordArrivesOnce go out as 3 + 3 + 2,
    // which is three sends when no answer is lost.
    o.batch = 3;
    o.idleMs = 20;
    o.firstRetryMs = 10;
    o.longestRetryMs = 40;
    return o;
}

// Collects the server's uids as a multiset, so a record stored twice shows up as a repeated entry
// instead of collapsing into one.
std::multiset<QString> uidsOn(const MemoryServerState& state)
{
    std::multiset<QString> out;
    for (const auto& k : state.records())
        out.insert(k.record.uid);
    return out;
}

} // namespace

class TestClassroom : public QObject {
    Q_OBJECT
private slots:
    void pgPassFieldsAreEscaped_data();
    void pgPassFieldsAreEscaped();
    void pgPassFileIsWrittenForItsOwnerAndMatchedAsLibpqDoes();
    void namesTheToolTakes_data();
    void namesTheToolTakes();
    void settingsKeepNoPassword();
    void payloadsReadBackAsRecorded();
    void malformedPayloadsAreRefused_data();
    void malformedPayloadsAreRefused();

    void everyRecordArrivesOnce_data();
    void everyRecordArrivesOnce();
    void aRefusedLoginKeepsTheOutbox();
    void aRecordKeptIsSentWithoutWaitingForTheNextLook();
    void historyIsReadBackOnce();
};

// Each row pairs a field with its escaped form. Backslashes are doubled and colons escaped
// everywhere, but # is escaped only in first place. In the "both at the ends" row, the text \:x:
// becomes \\\:x\: because the backslash is doubled and both colons gain a backslash.
void TestClassroom::pgPassFieldsAreEscaped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("plain") << "lan"
                           << "lan";
    QTest::newRow("colon") << "a:b"
                           << "a\\:b";
    QTest::newRow("backslash") << "a\\b"
                               << "a\\\\b";
    QTest::newRow("hash first") << "#lab"
                                << "\\#lab";
    QTest::newRow("hash inside") << "a#b"
                                 << "a#b";
    QTest::newRow("both at the ends") << "\\:x:"
                                      << "\\\\\\:x\\:";
    QTest::newRow("Vietnamese") << "mật:khẩu"
                                << "mật\\:khẩu";
}

void TestClassroom::pgPassFieldsAreEscaped()
{
    QFETCH(QString, field);
    QFETCH(QString, escaped);
    // The escaped text fills both the third and the fifth field. A colon left unescaped would add
    // a field and shift the split, and an unescaped backslash would eat the character after it, so
    // both comparisons below would fail.
    QCOMPARE(escapePgPassField(field), escaped);
    // Read back as the fifth field, and as a field before it.
    const std::optional<QStringList> f = splitPgPassLine(QStringLiteral("h:1:%1:u:%1").arg(escapePgPassField(field)));
    QVERIFY(f);
    QCOMPARE((*f)[2], field);
    QCOMPARE((*f)[4], field);
    // And first on its line, where a # would start a comment.
    const std::optional<QStringList> first =
        splitPgPassLine(QStringLiteral("%1:1:d:u:p").arg(escapePgPassField(field)));
    QVERIFY(first);
    QCOMPARE((*first)[0], field);
}

void TestClassroom::pgPassFileIsWrittenForItsOwnerAndMatchedAsLibpqDoes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pgpass"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file already holds a comment, another user's entry and a wildcard entry for admin.
        // The later checks show that storing a password keeps all three.
        f.write("# the school's\nother:5432:db:lan:theirs\n*:*:*:admin:wild\n");
    }
    // The file is set to 0600 before anything is stored or looked up. The end of this test shows
    // that findPgPassword ignores a file that others can read.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const PgPassKey key = pgPassKey(QStringLiteral("/run/pg"), 5433, QStringLiteral("school"), QStringLiteral("lan"));
    QString error;
    // The password holds both a colon and a backslash, so storing it needs escaping and finding it
    // needs unescaping to give back the same text.
    QVERIFY2(storePgPassword(path, key, QStringLiteral("a:b\\c"), &error), qPrintable(error));
    QCOMPARE(findPgPassword(path, key), std::optional<QString>(QStringLiteral("a:b\\c")));
    // Written again: one line for the key, the others kept.
    QVERIFY(storePgPassword(path, key, QStringLiteral("new"), &error));
    QCOMPARE(findPgPassword(path, key), std::optional<QString>(QStringLiteral("new")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // After two stores, "lan:" appears exactly twice: once inside the other host's line and once
    // in the key's own line. The second store therefore replaced the key's line instead of
    // appending a new one.
    QCOMPARE(text.count(QStringLiteral("lan:")), 2);
    QVERIFY(text.contains(QLatin1String("# the school's")) && text.contains(QLatin1String("other:5432:db:lan:theirs")));
    // Mode 0600: the user's read and write bits, nothing for group or others.
    QCOMPARE(QFile::permissions(path) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
    // Defaults as libpq fills them, and the wildcard line.
    QCOMPARE(pgPassKey({}, 0, {}, QStringLiteral("lan")).host, QStringLiteral("localhost"));
    QCOMPARE(pgPassKey({}, 0, {}, QStringLiteral("lan")).database, QStringLiteral("lan"));
    // A key with host x, port 1, database y and user admin matches only the *:*:*:admin line.
    // Another user with the same host, port and database matches nothing, which gives nullopt.
    QCOMPARE(findPgPassword(path, pgPassKey(QStringLiteral("x"), 1, QStringLiteral("y"), QStringLiteral("admin"))),
             std::optional<QString>(QStringLiteral("wild")));
    QCOMPARE(findPgPassword(path, pgPassKey(QStringLiteral("x"), 1, QStringLiteral("y"), QStringLiteral("minh"))),
             std::nullopt);
    // Readable by others: not used, as libpq does not use it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    QCOMPARE(findPgPassword(path, key), std::nullopt);
}

void TestClassroom::namesTheToolTakes_data()
{
    // The role column says whether a name is taken as a login, and the className column whether it
    // is taken as a class name. Lower-case identifiers such as pg_monitor, keytrava_member, names
    // starting with a digit and names holding dots or dashes pass only as class names. Upper case,
    // quotes, spaces, the empty name and 64 characters fail both.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("role");
    QTest::addColumn<bool>("className");
    QTest::newRow("login") << "lan_2" << true << true;
    QTest::newRow("upper case") << "Lan" << false << false;
    QTest::newRow("quote") << "a\"b" << false << false;
    QTest::newRow("space") << "a b" << false << false;
    QTest::newRow("system role") << "pg_monitor" << false << true;
    QTest::newRow("the group") << "keytrava_member" << false << true;
    QTest::newRow("digit first") << "5a" << false << true;
    QTest::newRow("class with a dot") << "lop5.a-2026" << false << true;
    QTest::newRow("too long") << QString(64, QLatin1Char('a')) << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestClassroom::namesTheToolTakes()
{
    QFETCH(QString, name);
    QFETCH(bool, role);
    QFETCH(bool, className);
    QCOMPARE(isRoleName(name), role);
    QCOMPARE(isClassName(name), className);
    // quotedRole wraps an accepted role in double quotes and returns an empty string for every
    // refused name, so an empty result marks a refusal.
    QCOMPARE(quotedRole(name), role ? QLatin1Char('"') + name + QLatin1Char('"') : QString());
}

void TestClassroom::settingsKeepNoPassword()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keytrava.conf"));
    ConnectionSettings s;
    s.host = QStringLiteral("school.lan");
    s.port = 5433;
    s.database = QStringLiteral("keytrava");
    s.className = QStringLiteral("lop5a");
    s.login = QStringLiteral("lan");
    s.sslMode = QStringLiteral("require");
    {
        QSettings settings(path, QSettings::IniFormat);
        saveSettings(settings, s);
    }
    QSettings settings(path, QSettings::IniFormat);
    // The loaded settings must equal every field of the saved ones, sslMode included.
    QCOMPARE(loadSettings(settings), s);
    QVERIFY(s.configured());
    // An sslmode libpq does not know falls back to prefer.
    settings.setValue(QStringLiteral("classroom/sslmode"), QStringLiteral("always"));
    QCOMPARE(loadSettings(settings).sslMode, QStringLiteral("prefer"));
    // Settings left at their defaults do not count as configured.
    QVERIFY(!ConnectionSettings{}.configured());
}

void TestClassroom::payloadsReadBackAsRecorded()
{
    store::SentenceRecord r = sentence(4);
    // atMs is set here because sentence() leaves it at its default, and a large value checks that
    // the time survives as a whole number.
    r.atMs = 1765000000123;
    store::SentenceRecord back;
    qint64 session = 0;
    QString error;
    // The session id travels in the payload beside the record and is returned separately through
    // the session pointer.
    QVERIFY2(store::readSentencePayload(store::sentencePayload(r, 42), &back, &session, &error), qPrintable(error));
    QCOMPARE(session, qint64(42));
    // Every text field of the record is compared after the round trip.
    for (const auto& [a, b] : {std::pair{r.file, back.file},
                               {r.family, back.family},
                               {r.line, back.line},
                               {r.method, back.method},
                               {r.charset, back.charset},
                               {r.sentence, back.sentence},
                               {r.result, back.result}})
        QCOMPARE(b, a);
    QCOMPARE(back.keys, r.keys);
    QCOMPARE(back.atMs, r.atMs);
    QCOMPARE(back.level, r.level);
    QCOMPARE(back.elapsedMs, r.elapsedMs);
    QCOMPARE(back.misses, r.misses);

    // The game payload carries its own session id, 7, which must come back just as 42 did for the
    // sentence.
    store::GameRecord g{QStringLiteral("typing"), 900, 30, 3, 1, 60000, 1765000000999, {}};
    store::GameRecord gb;
    QVERIFY(store::readGamePayload(store::gamePayload(g, 7), &gb, &session, &error));
    QCOMPARE(gb.mode, g.mode);
    QCOMPARE(gb.score, g.score);
    QCOMPARE(gb.atMs, g.atMs);
    QCOMPARE(session, qint64(7));

    const store::CourseLessonRecord c = courseLesson(1765000001000);
    store::CourseLessonRecord cb;
    QVERIFY2(store::readCourseLessonPayload(store::courseLessonPayload(c, 9), &cb, &session, &error),
             qPrintable(error));
    QCOMPARE(session, qint64(9));
    for (const auto& [a, b] :
         {std::pair{c.method, cb.method}, {c.text, cb.text}, {c.focus, cb.focus}, {c.unitStats, cb.unitStats}})
        QCOMPARE(b, a);
    QCOMPARE(cb.keys, c.keys);
    QCOMPARE(cb.atMs, c.atMs);
    QCOMPARE(cb.accuracy, c.accuracy);
    // The unit aggregates are compared as a whole, floating-point fields included.
    QVERIFY(cb.units == c.units);
    // The units array is wrapped in an object, and the second replace adds a closing brace after
    // the array's end. The payload's units then hold an object instead of an array, and the reader
    // must refuse it.
    QByteArray noUnits = store::courseLessonPayload(c, 9);
    noUnits.replace("\"units\":[", "\"units\":{\"x\":[");
    noUnits.replace("]}", "]}}");
    QVERIFY(!store::readCourseLessonPayload(noUnits, &cb, &session, &error));
}

void TestClassroom::malformedPayloadsAreRefused_data()
{
    // Each row names one edit, which is applied in the next function. "{" and "[]" replace the
    // whole payload, while the others rewrite a single field of sentence(1)'s payload.
    QTest::addColumn<QByteArray>("change");
    QTest::newRow("not JSON") << QByteArray("{");
    QTest::newRow("an array") << QByteArray("[]");
    QTest::newRow("level as text") << QByteArray("level");
    QTest::newRow("kind out of range") << QByteArray("kind");
    QTest::newRow("broken keys") << QByteArray("keys");
    QTest::newRow("time not whole") << QByteArray("at_ms");
}

void TestClassroom::malformedPayloadsAreRefused()
{
    QFETCH(QByteArray, change);
    QByteArray json = store::sentencePayload(sentence(1), 1);
    // The level edit matches "level":1 because sentence(1) has level 1 % 3 = 1. The kind edit
    // needs the sentence kind written as 0, and the at_ms edit needs atMs written as 0.
    if (change == "{" || change == "[]")
        json = change;
    else if (change == "level")
        json.replace("\"level\":1", "\"level\":\"1\"");
    else if (change == "kind")
        json.replace("\"kind\":0", "\"kind\":7");
    else if (change == "keys")
        json.replace("\"keys\":\"", "\"keys\":\"x,");
    else
        json.replace("\"at_ms\":0", "\"at_ms\":0.5");
    // If a replace pattern stops matching the serialised form, for instance through a change in
    // spacing or key order, json would equal the untouched payload. This check makes the row fail
    // instead of quietly testing a valid payload.
    QVERIFY(json != store::sentencePayload(sentence(1), 1));
    store::SentenceRecord r;
    qint64 session = 0;
    QString error;
    QVERIFY(!store::readSentencePayload(json, &r, &session, &error));
    // A refusal must also come with a message.
    QVERIFY(!error.isEmpty());
}

void TestClassroom::everyRecordArrivesOnce_data()
{
    // Three rows: a server that answers, one that is unreachable until the test brings it back,
    // and one that loses the answers to two sends.
    QTest::addColumn<bool>("unreachableFirst");
    QTest::addColumn<int>("lostAnswers");
    QTest::newRow("reachable") << false << 0;
    QTest::newRow("unreachable, then back") << true << 0;
    QTest::newRow("answers lost after commit") << false << 2;
}

void TestClassroom::everyRecordArrivesOnce()
{
    QFETCH(bool, unreachableFirst);
    QFETCH(int, lostAnswers);
    // The server state is shared between the test and the factory. Each connection the factory
    // makes is a new MemoryServer over that same state, so records persist across reconnects and
    // retries.
    auto server = std::make_shared<MemoryServerState>();
    server->addMember({QStringLiteral("lan"), QStringLiteral("pw"), QStringLiteral("lop5a"), false});
    server->setReachable(!unreachableFirst);
    // With answers lost, the server keeps a batch but the sender gets no confirmation, so it sends
    // the batch again. The uid checks below then show the server did not store the batch twice.
    server->loseAnswers(lostAnswers);
    store::ProgressStore store(QString{});
    store.setLearner(QStringLiteral("Lan"));
    OutboxSender sender(
        &store,
        [server] { return std::make_unique<MemoryServer>(server, QStringLiteral("lan"), QStringLiteral("pw")); },
        QStringLiteral("lop5a"), store.learner(), quick());
    // The outbox is turned on before anything is recorded, so the seven sentences and the one game
    // all queue. That gives the count of 8 after flush.
    store.setOutboxOn(true);
    for (int i = 0; i < 7; ++i)
        store.recordSentence(sentence(i));
    store.recordGame({QStringLiteral("click"), 900, 12, 3, 1, 30000, 0, {}});
    store.flush();
    QCOMPARE(store.outboxCount(), 8);
    sender.start();
    if (unreachableFirst) {
        // While the server is unreachable, the sender is not idle after 150 ms. All eight records
        // wait, a problem is reported, and the outbox keeps them.
        QVERIFY(!sender.waitUntilIdle(150));
        QCOMPARE(sender.status().waiting, 8);
        QVERIFY(!sender.status().problem.isEmpty());
        QCOMPARE(store.outboxCount(), 8);
        server->setReachable(true);
    }
    QVERIFY(sender.waitUntilIdle(10000));
    QCOMPARE(store.outboxCount(), 0);
    const std::multiset<QString> ids = uidsOn(*server);
    // Eight uids in total and eight distinct ones: every record arrived, and none arrived twice
    // despite the resends.
    QCOMPARE(int(ids.size()), 8);
    QCOMPARE(int(std::set<QString>(ids.begin(), ids.end()).size()), 8);
    if (lostAnswers > 0)
        QVERIFY(server->sends() > 3); // batches of three, two sent again
    // The payloads are the records kept here.
    int sentences = 0;
    for (const auto& k : server->records()) {
        // The server stores the connection's login as the learner, not the learner name set on the
        // store with a capital letter.
        QCOMPARE(k.learner, QStringLiteral("lan"));
        sentences += k.record.kind == store::kSentenceKind ? 1 : 0;
    }
    // Seven of the eight records are sentences. The eighth is the game.
    QCOMPARE(sentences, 7);
}

void TestClassroom::aRefusedLoginKeepsTheOutbox()
{
    auto server = std::make_shared<MemoryServerState>();
    server->addMember({QStringLiteral("lan"), QStringLiteral("pw"), QStringLiteral("lop5a"), false});
    store::ProgressStore store(QString{});
    OutboxSender sender(
        &store,
        [server] { return std::make_unique<MemoryServer>(server, QStringLiteral("lan"), QStringLiteral("wrong")); },
        QStringLiteral("lop5a"), store.learner(), quick());
    store.setOutboxOn(true);
    store.recordSentence(sentence(1));
    store.flush();
    sender.start();
    // With a wrong password the sender does not become idle within 200 ms. Its problem names the
    // password, the one record stays waiting in the outbox, and the server stores nothing.
    QVERIFY(!sender.waitUntilIdle(200));
    QVERIFY(sender.status().problem.contains(QLatin1String("password")));
    QCOMPARE(sender.status().waiting, 1);
    QCOMPARE(store.outboxCount(), 1);
    QVERIFY(server->records().empty());
}

// The sender looks at the outbox once a minute here: a record is sent
// because the store tells it, or the wait runs out first.
void TestClassroom::aRecordKeptIsSentWithoutWaitingForTheNextLook()
{
    // The sender looks only once a minute, so the 20 s timeouts below can pass only if recording a
    // sentence wakes the sender.
    auto server = std::make_shared<MemoryServerState>();
    server->addMember({QStringLiteral("lan"), QStringLiteral("pw"), QStringLiteral("lop5a"), false});
    store::ProgressStore store(QString{});
    OutboxSender::Options options = quick();
    options.idleMs = 60000;
    OutboxSender sender(
        &store,
        [server] { return std::make_unique<MemoryServer>(server, QStringLiteral("lan"), QStringLiteral("pw")); },
        QStringLiteral("lop5a"), store.learner(), options);
    store.setOutboxOn(true);
    sender.start();
    // First the sender becomes idle with an empty outbox, so every later send is started by a new
    // record.
    QVERIFY(sender.waitUntilIdle(10000));
    for (int i = 1; i <= 3; ++i) {
        store.recordSentence(sentence(i));
        // After each record, the test waits until the server holds i records: 1, 2 and then 3.
        QTRY_COMPARE_WITH_TIMEOUT(int(server->records().size()), i, 20000);
    }
    // Stopped: the store tells nobody, and keeps the record for later.
    sender.stop();
    store.recordSentence(sentence(4));
    QCOMPARE(store.outboxCount(), 1);
}

void TestClassroom::historyIsReadBackOnce()
{
    auto server = std::make_shared<MemoryServerState>();
    server->addMember({QStringLiteral("lan"), QStringLiteral("pw"), QStringLiteral("lop5a"), false});
    // One factory is shared by every sender in this test, and all of them log in as the same
    // learner against the same server state.
    const auto lan = [server] {
        return std::make_unique<MemoryServer>(server, QStringLiteral("lan"), QStringLiteral("pw"));
    };
    store::ProgressStore first(QString{});
    first.setLearner(QStringLiteral("Lan"));
    first.setOutboxOn(true);
    for (int i = 0; i < 4; ++i)
        first.recordSentence(sentence(i));
    // Course lessons come back too, and the units stand as after the newest.
    first.recordCourseLesson(courseLesson(1765000002000, 0.5));
    first.recordCourseLesson(courseLesson(1765000001000, 0.9));
    {
        // The inner scope destroys this sender before a second store is made for the same learner.
        OutboxSender sender(&first, lan, QStringLiteral("lop5a"), first.learner(), quick());
        sender.start();
        QVERIFY(sender.waitUntilIdle(10000));
        // The first store sends four sentences and two lessons, six records, and reads none of
        // them back as history.
        QCOMPARE(sender.status().historyAdded, 0); // its own records are kept already
    }
    // A fresh store for the same learner, as on another computer. It has no outbox turned on and
    // starts with nothing.
    store::ProgressStore second(QString{});
    second.setLearner(QStringLiteral("Lan"));
    for (int round = 0; round < 2; ++round) {
        OutboxSender sender(&second, lan, QStringLiteral("lop5a"), second.learner(), quick());
        sender.start();
        QVERIFY(sender.waitUntilIdle(10000));
        // The first round reads all six records back and the second reads none. The history stays
        // at six with nothing queued, so records read back are not sent again.
        QCOMPARE(sender.status().historyAdded, round == 0 ? 6 : 0);
        QCOMPARE(second.historyCount(), 6);
        QCOMPARE(second.outboxCount(), 0); // read back, not sent again
    }
    // The progress window's figures come from what was read back.
    QCOMPARE(second.exerciseResults().size(), first.exerciseResults().size());
    QCOMPARE(second.markTotals().size(), first.markTotals().size());
    // The server still holds only the six records the first store sent.
    QCOMPARE(int(server->records().size()), 6);
    QCOMPARE(second.courseLessons(QStringLiteral("VNI"), 10).size(), std::size_t(2));
    const std::vector<store::CourseUnitState> units = second.courseUnits(QStringLiteral("VNI"));
    QCOMPARE(units.size(), std::size_t(1));
    // The unit state follows the lesson with the latest atMs, so its accuracy is 0.5 and not the
    // 0.9 of the lesson recorded last.
    QCOMPARE(units.front().accuracy, 0.5); // the newest lesson's, whatever the order read back
}

QTEST_GUILESS_MAIN(TestClassroom)
#include "tst_classroom.moc"
