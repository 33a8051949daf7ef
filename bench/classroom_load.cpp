// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classroom under a lab's load, against a local PostgreSQL server set up
// by scripts/bench-classroom.sh (schema made, connected as its superuser):
//   1. LEARNERS learners, each with their own login, store and sender (the
//      program's OutboxSender over PgServer), record a sentence every
//      INTERVAL ms for SECONDS seconds; then every record must be on the
//      server once, and the time from recording to the server's keeping it
//      is reported (median, p99, max);
//   2. a class of CLASS_SIZE learners with RECORDS records between them is
//      made on the server and the teacher's window (ClassWindow over
//      PgServer) is opened over it, timed.
//   kt_classroom_load HOST LEARNERS SECONDS INTERVAL_MS RECORDS CLASS_SIZE
#include "classroom/pgserver.h"
#include "classroom/sender.h"
#include "progress/classwindow.h"
#include "store/progressstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

using namespace kt;

namespace {

// One password shared by every login made here, the learners' and the teacher's.
const QString kPassword = QStringLiteral("load-test");

// Prepares sql, binds values in order to its '?' placeholders and runs it. On failure it prints
// the first 80 characters of the statement and the driver's error, then returns false; callers
// decide whether to stop.
bool exec(QSqlQuery& q, const QString& sql, const QVariantList& values = {})
{
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql.left(80)), qPrintable(q.lastError().text()));
    return false;
}

// Builds record number i of one learner. The fields cycle with i: i = 7 gives file "VniBai2.txt",
// line "007" and level 1.
store::SentenceRecord sentence(int i)
{
    store::SentenceRecord r;
    r.file = QStringLiteral("VniBai%1.txt").arg(i % 5);
    r.family = QStringLiteral("VNI");
    r.line = QStringLiteral("%1").arg(i % 60, 3, 10, QLatin1Char('0'));
    r.level = i % 3;
    r.method = QStringLiteral("VNI");
    r.charset = QStringLiteral("VNI");
    r.sentence = QStringLiteral("Học hỏi là con đường dẫn đến thành công");
    const QString keys = QStringLiteral("Ho5c ho4<3i la2 con d9uo7ng da64n d9e6n tha2nh co6ng");
    // One key per character of keys, 180 ms apart. The second value is the number of spaces before
    // position k, and the third is store::KeyBackspace for '<' or the character's UTF-16 code.
    for (int k = 0; k < keys.size(); ++k)
        r.keys.push_back({k * 180, int(keys.left(k).count(QLatin1Char(' '))),
                          keys[k] == QLatin1Char('<') ? store::KeyBackspace : int(keys[k].unicode())});
    r.required = int(keys.size()) - 2;
    r.typed = int(keys.size());
    // keys is never empty, so back() is valid; for this string it gives (length - 1) * 180 ms.
    r.elapsedMs = r.keys.back().ms;
    return r;
}

// store is declared before sender, so the sender, which was handed the raw store pointer, is
// destroyed first.
struct Learner {
    std::unique_ptr<store::ProgressStore> store;
    std::unique_ptr<classroom::OutboxSender> sender;
};

} // namespace

// Exits 2 on wrong usage, 1 on a setup or SQL failure, and otherwise 0 only if every sender went
// idle in time.
int main(int argc, char** argv)
{
    // Offscreen platform, so the QApplication needed by ClassWindow runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Seven arguments including the program's name. QString::toInt gives 0 for text that is not a
    // number, without any error.
    if (args.size() != 7) {
        std::fprintf(stderr, "usage: kt_classroom_load HOST LEARNERS SECONDS INTERVAL_MS RECORDS CLASS_SIZE\n");
        return 2;
    }
    const QString host = args[1];
    const int learners = args[2].toInt();
    const int seconds = args[3].toInt();
    const int intervalMs = args[4].toInt();
    const int bigRecords = args[5].toInt();
    // At least 1, because the class size later divides in the SQL 'i % ?' and sets the range
    // generate_series(0, classSize - 1).
    const int classSize = std::max(1, args[6].toInt());

    // A named connection kept apart from Qt's default one. It logs in as the admin role and sets
    // no password.
    QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
    admin.setHostName(host);
    admin.setDatabaseName(QStringLiteral("postgres"));
    admin.setUserName(QStringLiteral("keytrava_admin"));
    if (!admin.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(admin.lastError().text()));
        return 1;
    }
    QSqlQuery q(admin);
    std::printf("Making %d learners' logins...\n", learners);
    std::fflush(stdout);
    // ON CONFLICT DO NOTHING here and in the member inserts lets the benchmark run again against
    // the same database.
    exec(q, QStringLiteral("INSERT INTO keytrava.class(name) VALUES ('load'), ('big') ON CONFLICT DO NOTHING"));
    for (int i = 0; i < learners; ++i) {
        const QString login = QStringLiteral("load_%1").arg(i);
        if (!exec(q, QStringLiteral("SELECT keytrava.set_login(?, ?)"), {login, kPassword})
            || !exec(q, QStringLiteral("INSERT INTO keytrava.member VALUES (?, 'load', false) ON CONFLICT DO NOTHING"),
                     {login}))
            return 1;
    }

    // 1. The lab.
    std::vector<Learner> lab(static_cast<std::size_t>(learners));
    for (int i = 0; i < learners; ++i) {
        classroom::ConnectionSettings s;
        s.host = host;
        s.database = QStringLiteral("postgres");
        s.className = QStringLiteral("load");
        s.login = QStringLiteral("load_%1").arg(i);
        Learner& l = lab[std::size_t(i)];
        l.store = std::make_unique<store::ProgressStore>(QString());
        l.store->setLearner(s.login);
        l.sender = classroom::makeServerSender(l.store.get(), s, kPassword);
    }
    // A lab's computers are switched on over a while, not in one
    // millisecond: one every 10 ms; recording starts once all are connected.
    QElapsedTimer connecting;
    connecting.start();
    for (Learner& l : lab) {
        l.sender->start();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    bool allConnected = true;
    // waitUntilIdle is called before the &&, so every sender is waited on even after one has
    // failed.
    for (Learner& l : lab)
        allConnected = l.sender->waitUntilIdle(120000) && allConnected;
    std::printf("CONNECT learners=%d all_connected=%s seconds=%.1f\n", learners, allConnected ? "yes" : "no",
                connecting.elapsed() / 1000.0);
    std::fflush(stdout);
    std::printf("Recording a sentence per learner every %d ms for %d s...\n", intervalMs, seconds);
    std::fflush(stdout);
    // Each learner starts at a random moment of the first interval.
    std::mt19937 random(26);
    // Pairs of (due time in ms from start, learner index), kept as a min-heap through
    // std::greater. An ascending sort is already a valid min-heap, so the sort builds it.
    std::vector<std::pair<qint64, int>> due;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < learners; ++i)
        due.push_back({std::uniform_int_distribution<int>(0, intervalMs - 1)(random), i});
    std::sort(due.begin(), due.end());
    int recorded = 0;
    std::vector<int> count(std::size_t(learners), 0);
    for (;;) {
        // pop_heap moves the earliest due time to the back. The loop ends at the first one at or
        // beyond the run's length. With 60 s, a 5000 ms interval and an offset of 1200, that
        // learner records at 1200, 6200, ..., 56200 ms: 12 records.
        std::pop_heap(due.begin(), due.end(), std::greater<>());
        auto [atMs, who] = due.back();
        if (atMs >= qint64(seconds) * 1000)
            break;
        // The sleep is measured from the fixed start, so lateness does not build up; when behind
        // schedule it returns at once.
        std::this_thread::sleep_until(start + std::chrono::milliseconds(atMs));
        Learner& l = lab[std::size_t(who)];
        // The learner's own counter picks the record, so its records vary in file, line and level.
        l.store->recordSentence(sentence(count[std::size_t(who)]++));
        ++recorded;
        // The same learner is put back one interval later, at the back, and push_heap restores the
        // heap.
        due.back() = {atMs + intervalMs, who};
        std::push_heap(due.begin(), due.end(), std::greater<>());
    }
    std::printf("Recorded %d sentences; waiting for the senders...\n", recorded);
    std::fflush(stdout);
    QElapsedTimer drain;
    drain.start();
    // Every store is flushed and every sender woken before any wait, so all senders drain together
    // rather than one after another.
    for (Learner& l : lab) {
        l.store->flush();
        l.sender->wake();
    }
    bool allSent = true;
    for (Learner& l : lab)
        allSent = l.sender->waitUntilIdle(std::max(1000, 180000 - int(drain.elapsed()))) && allSent;
    // Destroys every sender and store, in the order set by Learner, before the server is queried.
    lab.clear();
    // The delay of each row is the server's received time in ms minus the row's at_ms. count and
    // count(DISTINCT uid) differ only if a uid was kept more than once.
    exec(q, QStringLiteral("SELECT count(*), count(DISTINCT uid),"
                           " percentile_cont(0.5) WITHIN GROUP (ORDER BY extract(epoch FROM received) * 1000 - at_ms),"
                           " percentile_cont(0.99) WITHIN GROUP (ORDER BY extract(epoch FROM received) * 1000 - at_ms),"
                           " max(extract(epoch FROM received) * 1000 - at_ms)"
                           " FROM keytrava.record WHERE class_name = 'load'"));
    q.next();
    std::printf("LOAD learners=%d recorded=%d kept=%lld distinct=%lld all_sent=%s store_ms_median=%.1f p99=%.1f "
                "max=%.1f\n",
                learners, recorded, q.value(0).toLongLong(), q.value(1).toLongLong(), allSent ? "yes" : "no",
                q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble());
    std::fflush(stdout);

    // 2. A class of a million records and its teacher.
    std::printf("Making a class of %d records...\n", bigRecords);
    std::fflush(stdout);
    // One record's payload as text, put into every generated row through CAST(? AS jsonb).
    const QString payload = QString::fromUtf8(store::sentencePayload(sentence(1), 1));
    // Record i goes to learner 'big_' || (i % classSize) and is dated now - i * 12096000000 /
    // bigRecords, and 12,096,000,000 ms is 20 weeks. With 1,000,000 records, i = 500,000 lands ten
    // weeks back. Speed and accuracy cycle through 100-299 and 80-99.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The records spread over 20 weeks up to now.
    if (!exec(q,
              QStringLiteral("INSERT INTO keytrava.member SELECT 'big_' || i, 'big', false FROM generate_series(0, ?) i"
                             " ON CONFLICT DO NOTHING"),
              {classSize - 1})
        || !exec(q,
                 QStringLiteral(
                     "INSERT INTO keytrava.record(uid, learner, class_name, kind, at_ms, speed, accuracy, payload)"
                     " SELECT gen_random_uuid(), 'big_' || (i % ?), 'big', 'sentence',"
                     " ? - (i::bigint * 12096000000 / ?), 100 + i % 200, 80 + i % 20, CAST(? AS jsonb)"
                     " FROM generate_series(1, ?) i"),
                 {classSize, now, bigRecords, payload, bigRecords})
        || !exec(q, QStringLiteral("SELECT keytrava.set_login('big_teacher', ?)"), {kPassword})
        || !exec(
            q, QStringLiteral("INSERT INTO keytrava.member VALUES ('big_teacher', 'big', true) ON CONFLICT DO NOTHING"))
        || !q.exec(QStringLiteral("ANALYZE keytrava.record")))
        return 1;
    classroom::ConnectionSettings teacher;
    teacher.host = host;
    teacher.database = QStringLiteral("postgres");
    teacher.className = QStringLiteral("big");
    teacher.login = QStringLiteral("big_teacher");
    // Three runs, each timing only the ClassWindow constructor. The window is destroyed at the end
    // of each run, so every run opens afresh. The row count is read after the timer.
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer opening;
        opening.start();
        progress::ClassWindow window(std::make_unique<classroom::PgServer>(teacher, kPassword), QStringLiteral("big"));
        const qint64 ms = opening.elapsed();
        std::printf("TEACHER records=%d learners=%d open_ms=%lld (run %d)\n", bigRecords,
                    int(window.view().rows.size()), ms, run + 1);
        std::fflush(stdout);
    }
    // Releases the query before the connection is closed.
    q = QSqlQuery();
    admin.close();
    return allSent ? 0 : 1;
}
