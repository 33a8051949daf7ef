// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress store: what it keeps and reads back, its schema steps, what
// the key streams say about marks and keys, and the files it cannot use.
#include "store/keyanalysis.h"
#include "store/learnername.h"
#include "store/progressstore.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace kt::store;

namespace {

// Keys typed as one string; '<' is Backspace. Each key 100 ms after the
// one before, except where `slow` says how long the learner paused first.
KeyStreamData typeKeys(const QString& keys, std::map<int, int> slow = {})
{
    // Builds the stream one event per character of `keys`, tracking both the time and the text as
    // it would stand after each key.
    KeyStreamData out;
    // `ms` only ever grows; `word` is recounted for each key from the spaces still in `text`, so
    // erasing a space lowers it again.
    int ms = 0, word = 0;
    QString text;
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        // The first key stays at 0 ms. Every later key adds 100 ms, or the pause given for its
        // index in `slow`.
        if (i > 0)
            ms += slow.count(i) ? slow[i] : 100;
        // Counted before the key is added, so a space belongs to the word it ends. In "a b" the
        // space gets word 0 and 'b' gets word 1.
        word = int(text.count(QLatin1Char(' ')));
        if (c == QLatin1Char('<')) {
            // A Backspace carries the word of the text it erases from, then removes the last
            // character.
            out.push_back(KeyEvent{ms, word, KeyBackspace});
            text.chop(1);
        } else {
            out.push_back(KeyEvent{ms, word, int(c.unicode())});
            text += c;
        }
    }
    return out;
}

// Makes a record of one try at `sentence` typed as `keys`, with fixed family, line and charset so
// that only file, level, method and time vary between tests.
SentenceRecord practised(const QString& file, int level, const QString& sentence, const QString& keys, qint64 atMs,
                         const QString& method = QStringLiteral("VNI"))
{
    SentenceRecord r;
    r.file = file;
    r.family = QStringLiteral("VNI");
    r.line = QStringLiteral("001");
    r.level = level;
    r.method = method;
    r.charset = QStringLiteral("VNI");
    r.sentence = sentence;
    r.keys = typeKeys(keys);
    // `required` is the sum of the per-word counts. `typed` counts every event, Backspaces
    // included.
    r.required = 0;
    for (int n : requiredKeysPerWord(sentence, method))
        r.required += n;
    r.typed = int(r.keys.size());
    // The first key is at 0 ms, so the last key's time is the whole duration. "Ho5c ho3i" has nine
    // keys, so it comes to 800 ms. No keys gives 0.
    r.elapsedMs = r.keys.empty() ? 0 : r.keys.back().ms;
    r.atMs = atMs;
    return r;
}

QString pragma(const QString& path, const QString& name)
{
    QString value;
    {
        // The inner block ends the lifetimes of `db` and `q` before the connection is removed, so
        // no handle still uses it when `removeDatabase` runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA ") + name) && q.next())
                value = q.value(0).toString();
        }
        db.close();
    }
    // Removing the name after each call lets the next call add "peek" afresh.
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return value;
}

// Used to prove a file kept every byte. A file that cannot be opened reads as an empty array.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One day in milliseconds: 24 × 60 × 60 × 1000.
const qint64 kDay = 86400000;
const qint64 kStart = 1'780'000'000'000; // a fixed moment in 2026

} // namespace

// QtTest runs each private slot as a test. A slot ending in `_data` supplies the rows its namesake
// runs once each.
class TestStore : public QObject {
    Q_OBJECT

private slots:
    void keyStreamsEncodeAndDecode();
    void analysisChargesEachMarkItsWord_data();
    void analysisChargesEachMarkItsWord();
    void analysisFindsMissedKeys();
    void markTimeIsNeverNegative_data();
    void markTimeIsNeverNegative();

    void learnerNamesMatchWithoutCase_data();
    void learnerNamesMatchWithoutCase();
    void theDefaultLearnerIsTheAccountsName_data();
    void theDefaultLearnerIsTheAccountsName();

    void keepsWhatIsRecordedAcrossRuns();
    void learnersKeepTheirOwnHistory();
    void oneLearnerWhateverTheCase();
    void learnersOfOneNameInAnOldFileBecomeOne();
    void speedSeriesGroupsByPeriod();
    void typedSentencesAreReadAlsoWhileTheStoreIsOpen();
    void oldFilesAreMigrated();
    void everyQueryUsesAnIndex();

    void unusableFiles_data();
    void unusableFiles();
    void damageInsideTheFileIsFoundAfterOpening();
    void aFileHeldByAnotherCopyIsLeftAlone();
    void filesNotOursAreLeftAlone_data();
    void filesNotOursAreLeftAlone();
};

// Encoding and decoding must give back the same events, and decoding must reject malformed text.
void TestStore::keyStreamsEncodeAndDecode()
{
    // Covers a Backspace, a code point outside Latin-1 (0x1EA1) and word indexes up to 2.
    const KeyStreamData keys = {{0, 0, 'H'}, {120, 0, 'o'}, {300, 1, KeyBackspace}, {4000, 2, 0x1EA1}};
    KeyStreamData back;
    QVERIFY(decodeKeys(encodeKeys(keys), &back));
    QCOMPARE(back, keys);
    // An empty string is a valid, empty stream. `back` still holds the four events here, so
    // decoding must clear it.
    QVERIFY(decodeKeys(QString(), &back));
    QVERIFY(back.empty());
    // Rejected in turn: a triple one field short, a field that is not a number, a trailing
    // separator, and a negative time.
    for (const char* bad : {"1,2", "1,2,x", "1,2,3;", "-1,0,97"})
        QVERIFY2(!decodeKeys(QString::fromLatin1(bad), &back), bad);
}

// The same mistake typed with two input methods, so that the analysis gives both the same charges.
void TestStore::analysisChargesEachMarkItsWord_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("keys");
    // "Học hỏi ban": the hỏi word costs two extra keys (a wrong mark key
    // erased and typed again), the nặng word none.
    QTest::newRow("VNI") << "VNI"
                         << "Ho5c ho4<3i ban";
    // In the TELEX row, j gives the nặng mark; x is struck, erased, and r typed for hỏi.
    QTest::newRow("TELEX") << "TELEX"
                           << "Hojc hox<ri ban";
}

// Checks that extra keys and extra time go to the mark of the word they were spent on, not to
// neighbouring words.
void TestStore::analysisChargesEachMarkItsWord()
{
    QFETCH(QString, method);
    QFETCH(QString, keys);
    const QString sentence = QStringLiteral("Học hỏi ban");
    // These counts match "Ho5c " and "ho3i " with the space after each word, and "ban" with none.
    QCOMPARE(requiredKeysPerWord(sentence, method), (std::vector<int>{5, 5, 3}));
    // The learner pauses 900 ms before the wrong mark key; the plain word
    // sets the pace (100 ms a key).
    const SentenceAnalysis a = analyseSentence(sentence, method, typeKeys(keys, {{7, 900}}));
    // `marks` is indexed by the Mark value, with a slot for every mark, including marks that never
    // occur.
    const MarkCost hoi = a.marks[std::size_t(Mark::Hoi)];
    const MarkCost nang = a.marks[std::size_t(Mark::Nang)];
    QCOMPARE(hoi.occurrences, 1);
    QCOMPARE(hoi.extraKeys, 2);
    QCOMPARE(nang.occurrences, 1);
    QCOMPARE(nang.extraKeys, 0);
    // The hỏi word's seven keys (h, o, 4, Backspace, 3, i and the space) add gaps of
    // 100+100+900+100+100+100+100 = 1500 ms. Its five required keys at the 100 ms pace come to 500
    // ms, leaving 1000 ms extra.
    QCOMPARE(hoi.extraMs, 1500 - 5 * 100);
    // The first word's first key has no time before it: four timed keys at
    // the pace, nothing extra.
    QCOMPARE(nang.extraMs, 400 - 4 * 100);
    // A mark absent from the sentence keeps zero occurrences.
    QCOMPARE(a.marks[std::size_t(Mark::Nga)].occurrences, 0);
}

// A word with a mark typed as fast as the plain words, or faster, costs no
// extra time: never less than none (it once showed -75 ms for sắc).
void TestStore::markTimeIsNeverNegative_data()
{
    // Each row names the one marked word's mark and the extra time expected for it. The keys are
    // written with pause markers that the test strips out.
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("extraMs");
    // "ba" sets the pace at 100 ms a key; "có" after it at 100 ms too.
    QTest::newRow("marked word at the pace") << "ba có"
                                             << "ba co1" << int(Mark::Sac) << 0;
    // Here the marked word comes first, so its first key has no time before it. It must still come
    // out at zero, not below.
    QTest::newRow("marked word first, at the pace") << "có ba"
                                                    << "co1 ba" << int(Mark::Sac) << 0;
    // The plain word is slow (300 ms a key), the marked one quick.
    QTest::newRow("marked word faster than the pace") << "ban có"
                                                      << "b!a!n! co1" << int(Mark::Sac) << 0;
    // A pause of 900 ms inside the marked word: 800 ms beyond the pace.
    QTest::newRow("marked word slower") << "ba có"
                                        << "ba co?1" << int(Mark::Sac) << 800;
}

// Turns the pause markers into a `typeKeys` pause map, then checks the one marked word's extra
// time.
void TestStore::markTimeIsNeverNegative()
{
    QFETCH(QString, sentence);
    QFETCH(QString, keys);
    // '!' puts 300 ms before the next key, '?' 900 ms.
    std::map<int, int> slow;
    QString plain;
    // At a marker, `plain.size()` is the index of the next kept key, so the pause lands before
    // that key. In "ba co?1" the '1' is index 5 and comes 900 ms after 'o', which is 800 ms beyond
    // the pace.
    for (const QChar c : keys) {
        if (c == QLatin1Char('!'))
            slow[int(plain.size())] = 300;
        else if (c == QLatin1Char('?'))
            slow[int(plain.size())] = 900;
        else
            plain += c;
    }
    const SentenceAnalysis a = analyseSentence(sentence, QStringLiteral("VNI"), typeKeys(plain, slow));
    QFETCH(int, mark);
    const MarkCost cost = a.marks[std::size_t(mark)];
    // Every row holds exactly one marked word.
    QCOMPARE(cost.occurrences, 1);
    QTEST(cost.extraMs, "extraMs");
}

// Names that differ only in case, spacing or Unicode composition must match. A different mark or
// an extra letter must not.
void TestStore::learnerNamesMatchWithoutCase_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("case") << "Lan"
                          << "lan" << true;
    QTest::newRow("capitals") << "LAN"
                              << "lan" << true;
    QTest::newRow("spaces") << "  Lan   Anh "
                            << "lan anh" << true;
    QTest::newRow("đ") << "Đức"
                       << "đức" << true;
    // The same letters composed by another input method.
    QTest::newRow("decomposed") << QString::fromUtf8("Đức").normalized(QString::NormalizationForm_D) << "ĐỨC" << true;
    // Lân differs from Lan by a circumflex only, so matching keeps the letter marks.
    QTest::newRow("another tone") << "Lan"
                                  << "Lân" << false;
    // A name that begins with another name is still another name.
    QTest::newRow("another name") << "Lan"
                                  << "Lang" << false;
}

void TestStore::learnerNamesMatchWithoutCase()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // Both argument orders are checked, so the comparison must be symmetric.
    QCOMPARE(sameLearner(a, b), same);
    QCOMPARE(sameLearner(b, a), same);
    // A name typed in another case finds the name as kept.
    QCOMPARE(matchLearner(b, {QStringLiteral("Minh"), a}), same ? a : tidyLearnerName(b));
}

// The account's full-name field may carry more comma-separated parts. The login is the fallback.
void TestStore::theDefaultLearnerIsTheAccountsName_data()
{
    QTest::addColumn<QString>("gecos");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("name");
    // Only the part before the first comma is the name.
    QTest::newRow("full name with rooms and phones") << "Nguyễn Thị Lan,Phòng 2,,"
                                                     << "lan"
                                                     << "Nguyễn Thị Lan";
    // Inner runs of spaces collapse to one, and outer spaces go.
    QTest::newRow("full name alone") << "Trần  Minh "
                                     << "minh"
                                     << "Trần Minh";
    QTest::newRow("no full name") << ""
                                  << "hoa"
                                  << "hoa";
    // A field of commas alone leaves an empty name, so the login is used.
    QTest::newRow("only commas") << ",,,"
                                 << "hoa"
                                 << "hoa";
}

void TestStore::theDefaultLearnerIsTheAccountsName()
{
    QFETCH(QString, gecos);
    QFETCH(QString, login);
    QTEST(accountLearnerName(gecos, login), "name");
}

// Checks the marks found in single words, and the per-key counts of missed and struck keys.
void TestStore::analysisFindsMissedKeys()
{
    // In both expectations the tone comes first, then the letter marks: horn, and bar on đ.
    QCOMPARE(marksOf(QStringLiteral("đường")), (std::vector<Mark>{Mark::Huyen, Mark::Horn, Mark::Bar}));
    QCOMPARE(marksOf(QStringLiteral("Ấn")), (std::vector<Mark>{Mark::Sac, Mark::Circumflex}));
    QVERIFY(marksOf(QStringLiteral("ban")).empty());
    // "ca" typed as "cs<a": s was struck by mistake, a was the key missed.
    const SentenceAnalysis a =
        analyseSentence(QStringLiteral("ca"), QStringLiteral("VNI"), typeKeys(QStringLiteral("Cs<a")));
    QCOMPARE(a.missed.size(), std::size_t(1));
    QCOMPARE(a.missed.at('a'), 1);
    QCOMPARE(a.struck.at('c'), 1); // upper case counts for its key
    QCOMPARE(a.struck.at('s'), 1);
    SentenceRecord r;
    r.keys = typeKeys(QStringLiteral("Cs<a"));
    // Only the one Backspace counts as erased.
    QCOMPARE(erasedKeys(r.keys), 1);
    // The expected accuracy is two of three, about 66.7 %.
    QCOMPARE(accuracyOf(r), 100.0 * 2 / 3);
}

// Records two tries and a game, closes the store, then reopens the file and checks that every
// reading of it survived.
void TestStore::keepsWhatIsRecordedAcrossRuns()
{
    QTemporaryDir dir;
    // None of the folders above the file exist yet; the store must create them to report `kept()`.
    const QString path = dir.filePath(QStringLiteral("deep/folder/progress.sqlite"));
    {
        ProgressStore store(path);
        QVERIFY2(store.kept(), qPrintable(store.problem()));
        store.setLearner(QStringLiteral("Lan"));
        store.recordSentence(practised(QStringLiteral("VniBai1.txt"), 0, QStringLiteral("Học hỏi"),
                                       QStringLiteral("Ho5c ho4<3i"), kStart));
        store.recordSentence(practised(QStringLiteral("VniBai1.txt"), 0, QStringLiteral("Học hỏi"),
                                       QStringLiteral("Ho5c ho3i"), kStart + 1000));
        GameRecord g;
        g.mode = QStringLiteral("click");
        g.score = 40;
        g.right = 4;
        g.wrong = 1;
        g.elapsedMs = 60000;
        store.recordGame(g);
    }
    // The file must be left in write-ahead-log mode and marked with the current schema version.
    QCOMPARE(pragma(path, QStringLiteral("journal_mode")), QStringLiteral("wal"));
    QCOMPARE(pragma(path, QStringLiteral("user_version")).toInt(), ProgressStore::schemaVersion());

    ProgressStore store(path);
    QVERIFY(store.kept());
    store.setLearner(QStringLiteral("Lan"));
    // `history` takes a row limit. Asking for 10 here returns the only two rows.
    const std::vector<HistoryRow> rows = store.history(10);
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(rows[0].atMs, kStart + 1000); // newest first
    QCOMPARE(rows[0].accuracy, 100.0);
    // The first try erased a key, so its accuracy falls below 100.
    QVERIFY(rows[1].accuracy < 100.0);
    QCOMPARE(rows[0].file, QStringLiteral("VniBai1.txt"));
    QCOMPARE(rows[0].sentence, QStringLiteral("Học hỏi"));
    QCOMPARE(store.historyCount(), 2);

    const std::vector<ExerciseResult> results = store.exerciseResults();
    QCOMPARE(results.size(), std::size_t(1));
    QCOMPARE(results[0].count, 2);
    QCOMPARE(results[0].lastAtMs, kStart + 1000);
    // The second try needed fewer keys in less time: it is the best too.
    QCOMPARE(results[0].bestAtMs, kStart + 1000);
    // The best try's speed is never below the last try's.
    QVERIFY(results[0].bestSpeed >= results[0].lastSpeed);

    // Starts at -1, so a missing hỏi total for VNI fails the comparison below.
    int hoiExtra = -1;
    for (const MarkTotal& m : store.markTotals()) {
        if (m.mark == Mark::Hoi && m.method == QLatin1String("VNI")) {
            // Both tries had the hỏi word, but only the first typed a wrong mark key. Its two
            // extra keys are the whole total.
            QCOMPARE(m.occurrences, 2);
            hoiExtra = m.extraKeys;
        }
    }
    QCOMPARE(hoiExtra, 2);
    bool missed3 = false;
    for (const KeyTotal& k : store.keyTotals())
        missed3 = missed3 || (k.key == '3' && k.missed == 1);
    QVERIFY(missed3);
    QCOMPARE(store.games(10).size(), std::size_t(1));
    QCOMPARE(store.games(10)[0].game.score, 40);
}

// Every read follows the learner currently set. Switching learners switches which rows are
// counted.
void TestStore::learnersKeepTheirOwnHistory()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("p.sqlite")));
    // Before any `setLearner`, the store uses the default learner.
    QCOMPARE(store.learner(), ProgressStore::defaultLearner());
    store.setLearner(QStringLiteral("Minh"));
    store.recordSentence(practised(QStringLiteral("VniA.txt"), 1, QStringLiteral("ba"), QStringLiteral("ba"), kStart));
    store.setLearner(QStringLiteral("Hoa"));
    store.recordSentence(practised(QStringLiteral("VniB.txt"), 2, QStringLiteral("ca"), QStringLiteral("ca"), kStart));
    store.recordSentence(
        practised(QStringLiteral("VniB.txt"), 2, QStringLiteral("ca"), QStringLiteral("ca"), kStart + 1));
    QCOMPARE(store.historyCount(), 2);
    QCOMPARE(store.history(10)[0].file, QStringLiteral("VniB.txt"));
    store.setLearner(QStringLiteral("Minh"));
    // Minh has only the one sentence recorded under his name.
    QCOMPARE(store.historyCount(), 1);
    QCOMPARE(store.exerciseResults()[0].file, QStringLiteral("VniA.txt"));
    QVERIFY(store.learners().contains(QStringLiteral("Hoa")));
    // A name with nothing recorded reads as empty rather than failing.
    store.setLearner(QStringLiteral("Nobody yet"));
    QCOMPARE(store.historyCount(), 0);
    QVERIFY(store.history(10).empty());
}

// "lan" typed on another day is the "Lan" the store keeps: one learner,
// one history, one name in the list.
void TestStore::oneLearnerWhateverTheCase()
{
    // Writes under "Lan" and then "lan ", closes, and reopens with "LAN" to check they are one
    // learner throughout.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.sqlite"));
    {
        ProgressStore store(path);
        store.setLearner(QStringLiteral("Lan"));
        store.recordSentence(
            practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), kStart));
        // Differs from "Lan" in case and has a trailing space, yet must reach the same learner.
        store.setLearner(QStringLiteral("lan "));
        store.recordSentence(
            practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ca"), QStringLiteral("ca"), kStart + 1));
        QCOMPARE(store.historyCount(), 2);
    }
    ProgressStore store(path);
    store.setLearner(QStringLiteral("LAN"));
    QCOMPARE(store.historyCount(), 2);
    // Both sentences fall in one exercise total, so both were stored under one learner.
    QCOMPARE(store.exerciseResults().at(0).count, 2);
    store.setLearner(QStringLiteral("Lan"));
    // Only the first spelling is kept in the list.
    QCOMPARE(store.learners(), QStringList{QStringLiteral("Lan")});
    QString error;
    // The static reader, with no open store, matches the name without case too.
    QCOMPARE(ProgressStore::readTypedSentences(path, QStringLiteral("lAN"), 10, &error).size(), std::size_t(2));
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A file written before names were matched without case may hold "Lan" and
// "lan" as two learners. Opened, they become one, named as the one with
// more work kept, and nothing recorded is lost: sentences, games, totals.
void TestStore::learnersOfOneNameInAnOldFileBecomeOne()
{
    // Writes a current file, rolls it back to schema 2 with a duplicate "lan", then reopens it so
    // the store must migrate and merge.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.sqlite"));
    {
        ProgressStore store(path);
        store.setLearner(QStringLiteral("Lan"));
        store.recordSentence(
            practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("Học hỏi"), QStringLiteral("Ho5c ho4<3i"), kStart));
        store.recordSentence(
            practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), kStart + 1));
        store.setLearner(QStringLiteral("Minh"));
        store.recordSentence(
            practised(QStringLiteral("VniB.txt"), 1, QStringLiteral("ca"), QStringLiteral("ca"), kStart + 2));
    }
    {
        // Back to the schema before: no key (nor record ids and outbox),
        // and a second "lan" with a sentence of Minh's and a game.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Besides dropping the newer tables, columns and indexes, the statements move Minh's only
        // sentence (file VniB.txt) to 'lan' and add a game for 'lan'.
        for (const char* sql :
             {"DROP TABLE course_lesson", "DROP TABLE course_unit", "DROP TABLE outbox", "DROP INDEX sentence_uid",
              "ALTER TABLE sentence DROP COLUMN uid", "DROP INDEX game_uid", "ALTER TABLE game DROP COLUMN uid",
              "DROP INDEX learner_key", "ALTER TABLE learner DROP COLUMN key",
              "INSERT INTO learner(name) VALUES('lan')",
              "UPDATE sentence SET learner_id = (SELECT id FROM learner WHERE name = 'lan')"
              " WHERE file = 'VniB.txt'",
              "INSERT INTO game VALUES(NULL, (SELECT id FROM learner WHERE name = 'lan'), 1, 1, 'click',"
              " 0, 30, 3, 0, 60000)",
              "PRAGMA user_version=2"})
            QVERIFY2(q.exec(QString::fromLatin1(sql)),
                     qPrintable(QString::fromLatin1(sql) + QLatin1Char(' ') + q.lastError().text()));
        db.close();
    }
    // `db` has left scope with the block, so the connection can be removed.
    QSqlDatabase::removeDatabase(QStringLiteral("older"));

    ProgressStore store(path);
    QVERIFY2(store.kept(), qPrintable(store.problem()));
    // Opening migrated and merged the learners. Any spelling of the name now reaches the merged
    // learner.
    store.setLearner(QStringLiteral("lan"));
    store.flush();
    QCOMPARE(pragma(path, QStringLiteral("user_version")).toInt(), ProgressStore::schemaVersion());
    // "Lan" had two sentences against one for "lan", so "Lan" is the name kept. Minh's entry
    // remains.
    QCOMPARE(store.learners(), (QStringList{QStringLiteral("Lan"), QStringLiteral("Minh")}));
    // Lan's two sentences plus the one moved from Minh.
    QCOMPARE(store.historyCount(), 3);
    QCOMPARE(store.games(10).size(), std::size_t(1));
    // The totals are counted again from the sentences.
    QCOMPARE(store.exerciseResults().size(), std::size_t(2));
    int hoiExtra = -1;
    for (const MarkTotal& m : store.markTotals())
        hoiExtra = m.mark == Mark::Hoi ? m.extraKeys : hoiExtra;
    // Recomputed from the kept keys of the hỏi sentence, the total is again two extra keys.
    QCOMPARE(hoiExtra, 2);
    store.setLearner(QStringLiteral("Minh"));
    // Minh's sentence was moved to "lan" in the rolled-back file, so Minh has nothing left.
    QCOMPARE(store.historyCount(), 0);
}

// A tool reads a learner's key streams from the file the program holds
// open, without its lock and without writing; sentences without keys are
// left out, newest first.
void TestStore::typedSentencesAreReadAlsoWhileTheStoreIsOpen()
{
    // Records sentences for two learners, then reads them through the static reader while the
    // store is open and again after it closes. The bytes are compared to prove the reader writes
    // nothing.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.sqlite"));
    {
        ProgressStore store(path);
        store.setLearner(QStringLiteral("Minh"));
        store.recordSentence(
            practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("bã"), QStringLiteral("ba4"), kStart));
        // An empty key string gives a sentence with no keys, which the readers must leave out.
        store.recordSentence(
            practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("cá"), QStringLiteral(""), kStart + 1));
        // Recorded with the TELEX method. `practised` still gives it family VNI, and the test
        // expects that family back.
        store.recordSentence(practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("dạ"), QStringLiteral("da5"),
                                       kStart + 2, QStringLiteral("TELEX")));
        store.setLearner(QStringLiteral("Hoa"));
        store.recordSentence(
            practised(QStringLiteral("VniB.txt"), 0, QStringLiteral("ê"), QStringLiteral("e6"), kStart));
        store.setLearner(QStringLiteral("Minh"));
        // Flushed so that the rows are written before the file is compared and read from another
        // connection.
        store.flush();

        const std::vector<TypedSentence> own = store.typedSentences(10);
        // Of Minh's three sentences, the one without keys is left out.
        QCOMPARE(own.size(), std::size_t(2));
        QCOMPARE(own[0].sentence, QStringLiteral("dạ"));
        QCOMPARE(own[0].method, QStringLiteral("TELEX"));
        QCOMPARE(own[0].family, QStringLiteral("VNI"));
        QCOMPARE(own[1].keys, typeKeys(QStringLiteral("ba4")));

        // Snapshot taken before the reads, so any write by the reader would show as a difference.
        const QByteArray before = readAll(path);
        QString error;
        const std::vector<TypedSentence> read =
            ProgressStore::readTypedSentences(path, QStringLiteral("Minh"), 10, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(read.size(), own.size());
        QCOMPARE(read[1].sentence, QStringLiteral("bã"));
        QCOMPARE(read[0].atMs, kStart + 2);
        // The limit of 1 caps Hoa's result at one sentence.
        QCOMPARE(ProgressStore::readTypedSentences(path, QStringLiteral("Hoa"), 1, &error).size(), std::size_t(1));
        QVERIFY(ProgressStore::readTypedSentences(path, QStringLiteral("Nobody"), 10, &error).empty());
        // A path that does not exist gives no rows and no error, and must not create the file.
        QVERIFY(ProgressStore::readTypedSentences(dir.filePath(QStringLiteral("none.sqlite")), QStringLiteral("Minh"),
                                                  10, &error)
                    .empty());
        // `error` was shared by the three calls above, and none of them set it.
        QVERIFY(error.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.sqlite"))));
        QCOMPARE(readAll(path), before);
    }
    // Also once the program has closed the file.
    QString error;
    QCOMPARE(ProgressStore::readTypedSentences(path, QStringLiteral("Minh"), 10, &error).size(), std::size_t(2));
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // 4096 bytes of 'x' form no valid database file. Reading it must report an error and leave the
    // bytes alone.
    const QString garbage = dir.filePath(QStringLiteral("garbage.sqlite"));
    QFile g(garbage);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write(QByteArray(4096, 'x'));
    g.close();
    QVERIFY(ProgressStore::readTypedSentences(garbage, QStringLiteral("Minh"), 10, &error).empty());
    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(garbage), QByteArray(4096, 'x'));
}

// Records six sentences on three consecutive days and one a week later, then checks how
// `speedSeries` groups them by day, week and session.
void TestStore::speedSeriesGroupsByPeriod()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("p.sqlite")));
    // Three days, two sentences a day, at noon local time; one other file.
    const qint64 noon = QDateTime(QDate(2026, 3, 2), QTime(12, 0)).toMSecsSinceEpoch(); // a Monday
    for (int day = 0; day < 3; ++day) {
        for (int i = 0; i < 2; ++i)
            store.recordSentence(practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"),
                                           noon + day * kDay + i));
    }
    // A sentence in another file, not counted in the VniA.txt series.
    store.recordSentence(practised(QStringLiteral("VniB.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), noon));
    store.recordSentence(
        practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), noon + 7 * kDay));
    const std::vector<SpeedPoint> days = store.speedSeries(QStringLiteral("VniA.txt"), 0, Period::Day);
    // Three days with two sentences each, plus the day a week later.
    QCOMPARE(days.size(), std::size_t(4));
    QCOMPARE(days[0].count, 2);
    // The first point starts at the time of its first sentence, noon, not at midnight.
    QCOMPARE(days[0].startMs, noon); // oldest first
    QCOMPARE(days[3].count, 1);
    const std::vector<SpeedPoint> weeks = store.speedSeries(QStringLiteral("VniA.txt"), 0, Period::Week);
    QCOMPARE(weeks.size(), std::size_t(2));
    // The first week holds the six sentences from Monday to Wednesday. The second holds the one a
    // week later.
    QCOMPARE(weeks[0].count, 6);
    // All seven were recorded by one open store, and they form a single session point.
    QCOMPARE(store.speedSeries(QStringLiteral("VniA.txt"), 0, Period::Session).size(), std::size_t(1));
    // The last argument caps the number of points at 2.
    QCOMPARE(store.speedSeries(QStringLiteral("VniA.txt"), 0, Period::Day, 2).size(), std::size_t(2));
    // Nothing was recorded at level 1.
    QCOMPARE(store.speedSeries(QStringLiteral("VniA.txt"), 1, Period::Day).size(), std::size_t(0));
}

// Builds a file by hand in the first schema and checks that opening it upgrades the file in place,
// keeping the sentence and its totals.
void TestStore::oldFilesAreMigrated()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    {
        // A file as the first schema left it, with one sentence.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The first schema: learner, sentence and game tables with their history indexes, one
        // learner, WAL mode and user_version 1.
        for (const char* sql :
             {"PRAGMA journal_mode=WAL", "CREATE TABLE learner(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)",
              "CREATE TABLE sentence(id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL REFERENCES learner(id),"
              " at_ms INTEGER NOT NULL, session INTEGER NOT NULL, kind INTEGER NOT NULL,"
              " file TEXT NOT NULL, family TEXT NOT NULL, line TEXT NOT NULL, level INTEGER NOT NULL,"
              " method TEXT NOT NULL, charset TEXT NOT NULL, sentence TEXT NOT NULL,"
              " required INTEGER NOT NULL, typed INTEGER NOT NULL, elapsed_ms INTEGER NOT NULL,"
              " misses INTEGER NOT NULL, speed REAL NOT NULL, accuracy REAL NOT NULL,"
              " result TEXT NOT NULL, keys TEXT NOT NULL, key_count INTEGER NOT NULL)",
              "CREATE INDEX sentence_history ON sentence(learner_id, at_ms)",
              "CREATE TABLE game(id INTEGER PRIMARY KEY, learner_id INTEGER NOT NULL REFERENCES learner(id),"
              " at_ms INTEGER NOT NULL, session INTEGER NOT NULL, mode TEXT NOT NULL, stage INTEGER NOT NULL,"
              " score INTEGER NOT NULL, right_answers INTEGER NOT NULL, wrong_answers INTEGER NOT NULL,"
              " elapsed_ms INTEGER NOT NULL)",
              "CREATE INDEX game_history ON game(learner_id, at_ms)", "INSERT INTO learner(name) VALUES('Lan')",
              "PRAGMA user_version=1"})
            QVERIFY2(q.exec(QString::fromLatin1(sql)), sql);
        q.prepare(
            QStringLiteral("INSERT INTO sentence "
                           "VALUES(NULL,1,?,1,0,'VniOld.txt','VNI','007',1,'VNI','VNI',?,9,11,3000,1,180,80,'',?,?)"));
        const KeyStreamData keys = typeKeys(QStringLiteral("Ho5c ho4<3i"));
        q.addBindValue(kStart);
        q.addBindValue(QStringLiteral("Học hỏi"));
        q.addBindValue(encodeKeys(keys));
        q.addBindValue(int(keys.size()));
        QVERIFY(q.exec());
        db.close();
    }
    // Called after `db` has left scope, so the named connection is free to go.
    QSqlDatabase::removeDatabase(QStringLiteral("old"));

    ProgressStore store(path);
    QVERIFY2(store.kept(), qPrintable(store.problem()));
    store.setLearner(QStringLiteral("Lan"));
    store.flush();
    // Opening the file raised its version to the current schema.
    QCOMPARE(pragma(path, QStringLiteral("user_version")).toInt(), ProgressStore::schemaVersion());
    QCOMPARE(store.historyCount(), 1);
    const std::vector<ExerciseResult> results = store.exerciseResults();
    QCOMPARE(results.size(), std::size_t(1));
    QCOMPARE(results[0].file, QStringLiteral("VniOld.txt"));
    // The stored speed of 180 comes through as the best speed unchanged.
    QCOMPARE(results[0].bestSpeed, 180.0);
    bool hoi = false;
    for (const MarkTotal& m : store.markTotals())
        hoi = hoi || (m.mark == Mark::Hoi && m.extraKeys == 2);
    QVERIFY(hoi);
}

// Asks SQLite for the plan of every named query and rejects any plan that reads a whole table.
void TestStore::everyQueryUsesAnIndex()
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("p.sqlite")));
    // Fifty rows over three levels, so the tables hold data when the plans are made.
    for (int i = 0; i < 50; ++i)
        store.recordSentence(practised(QStringLiteral("VniA.txt"), i % 3, QStringLiteral("Học hỏi"),
                                       QStringLiteral("Ho5c ho3i"), kStart + i * 1000));
    store.flush();
    const auto queries = ProgressStore::queries();
    QVERIFY(queries.size() >= 8);
    // A bare "SCAN table" step is a full scan. A step naming an index has text after the table
    // name, which the `$` anchor rejects.
    const QRegularExpression fullScan(QStringLiteral("^SCAN \\w+$"));
    for (const ProgressStore::NamedQuery& query : queries) {
        const QStringList plan = store.queryPlan(query);
        // A plan whose first line starts with ERROR means the query could not be prepared.
        QVERIFY2(!plan.isEmpty() && !plan[0].startsWith(QLatin1String("ERROR")),
                 qPrintable(plan.join(QLatin1Char('\n'))));
        for (const QString& step : plan)
            QVERIFY2(
                !fullScan.match(step).hasMatch(),
                qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(query.name), plan.join(QLatin1String(" | ")))));
    }
}

// Three ways the file cannot be used: bytes that are not a database, a parent path that is a plain
// file, and a folder that cannot be created.
void TestStore::unusableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("damaged header") << "garbage";
    QTest::newRow("folder is a file") << "folder-is-file";
    QTest::newRow("folder cannot be made") << "proc";
}

// The program goes on in memory, says why once, and leaves the file as it
// was (a damaged one renamed aside).
void TestStore::unusableFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    // About 12 KB of text, compared byte for byte afterwards.
    const QByteArray garbage = QByteArray("this is not a database, but a learner's file all the same\n").repeated(200);
    if (kind == QLatin1String("garbage")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    } else if (kind == QLatin1String("folder-is-file")) {
        // A plain file named "data" stands where a folder is needed, so "data/keytrava" cannot be
        // created.
        QFile f(dir.filePath(QStringLiteral("data")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        path = dir.filePath(QStringLiteral("data/keytrava/progress.sqlite"));
    } else {
        // The store cannot create a folder under /proc.
        path = QStringLiteral("/proc/keytrava-test/progress.sqlite");
    }

    QStringList notices;
    ProgressStore store(path);
    // Set only after the constructor, yet exactly one notice is expected, so it must reach the
    // handler on a later call.
    store.setNotice([&](const QString& text) { notices << text; });
    QVERIFY(!store.kept());
    store.recordSentence(practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), kStart));
    store.recordSentence(
        practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), kStart + 1));
    // Both records are kept in memory and counted.
    QCOMPARE(store.historyCount(), 2); // this session, in memory
    // Two records were made, but the notice comes only once.
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices[0].contains(QStringLiteral("không được lưu lại")));

    if (kind == QLatin1String("garbage")) {
        // The damaged file was renamed aside, not deleted.
        QVERIFY(!store.keptAside().isEmpty());
        QVERIFY(notices[0].contains(QFileInfo(store.keptAside()).fileName()));
        QCOMPARE(readAll(store.keptAside()), garbage);
        // No new database appears under the original name.
        QVERIFY(!QFile::exists(path)); // nothing written in its place
    } else {
        QVERIFY(notices[0].contains(QStringLiteral("thư mục")));
        QVERIFY(!QFile::exists(path));
    }
}

// The header is left intact, so the file opens. The damage is only found once the store uses the
// file, and it must then behave as for a damaged header.
void TestStore::damageInsideTheFileIsFoundAfterOpening()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    {
        ProgressStore store(path);
        // Four hundred sentences with long key streams make the file larger than 16 pages of 4096
        // bytes.
        for (int i = 0; i < 400; ++i)
            store.recordSentence(practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("Học hỏi ngã đường"),
                                           QStringLiteral("Ho5c ho3i nga4 d9u7o7ng2"), kStart + i));
    }
    QCOMPARE(pragma(path, QStringLiteral("journal_mode")), QStringLiteral("wal"));
    QByteArray bytes = readAll(path);
    // Guarantees that the overwritten range lies inside the file and leaves the first pages whole.
    QVERIFY(bytes.size() > 16 * 4096);
    // Pages in the middle of the file overwritten; the header stays.
    for (int i = 4 * 4096; i < 12 * 4096; ++i)
        bytes[i] = char(0x5A ^ (i & 0xFF));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList notices;
    // A fresh store on the damaged file. The failure shows on the first record and flush below.
    ProgressStore store(path);
    store.setNotice([&](const QString& text) { notices << text; });
    store.recordSentence(practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), kStart));
    store.flush();
    QVERIFY(!store.kept());
    QVERIFY(!store.keptAside().isEmpty());
    // The file set aside holds exactly the damaged bytes; the store wrote nothing into it.
    QCOMPARE(readAll(store.keptAside()), bytes);
    QCOMPARE(store.historyCount(), 1);
    // A further read after the failure must not raise a second notice.
    store.historyCount();
    QCOMPARE(notices.size(), 1);
}

// A helper process holds the file open; this store must use memory only. Once the helper is
// killed, a new store must keep progress again.
void TestStore::aFileHeldByAnotherCopyIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    QProcess other;
    // `KT_STORE_WRITER` is a macro giving the helper program's path. With "hold" it prints "ready"
    // once its store keeps the file, then sleeps forever.
    other.start(QStringLiteral(KT_STORE_WRITER), {path, QStringLiteral("hold")});
    // Waits up to 20 seconds for the helper's first line.
    QVERIFY(other.waitForReadyRead(20000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));
    {
        QStringList notices;
        ProgressStore store(path);
        store.setNotice([&](const QString& text) { notices << text; });
        QVERIFY(!store.kept());
        // The reason names another running copy of the program.
        QVERIFY(store.problem().contains(QStringLiteral("Keytrava khác")));
        store.recordSentence(
            practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), kStart));
        QCOMPARE(store.historyCount(), 1);
        // One more use of the store. Still only the one notice is allowed.
        store.learners();
        QCOMPARE(notices.size(), 1);
    }
    // The file held by the other copy stays in place.
    QVERIFY(QFile::exists(path));
    // The other copy dies without letting go: its lock is stale, and the
    // next start keeps progress again.
    other.kill();
    other.waitForFinished();
    ProgressStore store(path);
    QVERIFY2(store.kept(), qPrintable(store.problem()));
    // The held file gained no rows: this test's sentence went to memory and the helper in hold
    // mode records nothing.
    QCOMPARE(store.historyCount(), 0);
}

// Each row alters a file the store wrote, and gives a phrase its problem text must contain.
void TestStore::filesNotOursAreLeftAlone_data()
{
    QTest::addColumn<QStringList>("changes"); // run on a file the store wrote
    QTest::addColumn<QString>("why");         // in the notice
    // A version newer than the schema, still in WAL mode.
    QTest::newRow("newer, write-ahead log") << QStringList{"PRAGMA user_version=99"} << "mới hơn";
    // Switching the journal would rewrite the header.
    QTest::newRow("newer, rollback journal")
        << QStringList{"PRAGMA user_version=99", "PRAGMA journal_mode=DELETE"} << "mới hơn";
    // The store's tables are replaced by an unrelated one, with no version and no WAL.
    QTest::newRow("other tables, no version") << QStringList{"DROP TABLE game",
                                                             "DROP TABLE exercise_total",
                                                             "DROP TABLE mark_total",
                                                             "DROP TABLE key_total",
                                                             "DROP TABLE sentence",
                                                             "DROP TABLE learner",
                                                             "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT)",
                                                             "PRAGMA user_version=0",
                                                             "PRAGMA journal_mode=DELETE"}
                                              << "không phải của Keytrava";
    // The right version, but a renamed column.
    QTest::newRow("this version, other columns")
        << QStringList{"ALTER TABLE game RENAME COLUMN score TO points", "PRAGMA journal_mode=DELETE"}
        << "không phải của Keytrava";
}

// A file from a newer version or from elsewhere: the program goes on in
// memory and the file keeps every byte.
void TestStore::filesNotOursAreLeftAlone()
{
    // Writes a file with the store, changes it outside the store, then checks that a new store
    // refuses it and leaves every byte as it was.
    QFETCH(QStringList, changes);
    QFETCH(QString, why);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    {
        ProgressStore store(path);
        store.recordSentence(
            practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), kStart));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString& sql : changes)
            QVERIFY2(q.exec(sql), qPrintable(sql + QLatin1Char(' ') + q.lastError().text()));
        // The checkpoint moves all changes into the main file and empties the log, so the snapshot
        // below is complete.
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        // The query is dropped before closing, so the connection has no statement left when it is
        // removed.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    const QByteArray before = readAll(path);
    {
        ProgressStore store(path);
        // The file is refused, yet the store still works in memory.
        QVERIFY(!store.kept());
        QVERIFY2(store.problem().contains(why), qPrintable(store.problem()));
        store.recordSentence(
            practised(QStringLiteral("VniA.txt"), 0, QStringLiteral("ba"), QStringLiteral("ba"), kStart));
        QCOMPARE(store.historyCount(), 1);
    }
    // The refused file is unchanged byte for byte.
    QCOMPARE(readAll(path), before);
    // The store never opened the file in WAL mode, so no log file was left behind.
    QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
}

// Builds a main function for the suite without a GUI application.
QTEST_GUILESS_MAIN(TestStore)
#include "tst_store.moc"
