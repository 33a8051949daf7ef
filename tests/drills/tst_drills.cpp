// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drills made for a learner: what the weakness model makes of hand-made
// histories, what the drills hold (measured on the written file), that every
// line types back through the built-in layer, and that drill files are read
// back and never written over.
#include "core/keyhints.h"
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "drills/dictionary.h"
#include "drills/drillmaker.h"
#include "drills/weakness.h"
#include "exercisefiles/exercisefile.h"
#include "exercisefiles/exerciseline.h"
#include "input/input.h"
#include "input/inputstate.h"
#include "typingboxes.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace kt;
using store::Mark;

namespace {

// A fixed time of asking, passed into every request, so drill file names are predictable; drillKey
// does not depend on it.
const QDateTime kWhen(QDate(2026, 12, 13), QTime(19, 30));

// A sentence typed with `method`: every word's own keys, 150 ms apart; in
// words that carry `trouble` the learner first strikes a wrong tone key,
// erases it and pauses before the right one.
store::TypedSentence typed(const QString& sentence, const QString& method, qint64 session, Mark trouble)
{
    // Any method string other than "TELEX" types with VNI keystrokes.
    const bool telex = method == QLatin1String("TELEX");
    store::TypedSentence t;
    t.atMs = session;
    t.session = session;
    t.method = method;
    t.sentence = sentence;
    const QStringList words = sentence.split(QLatin1Char(' '));
    int ms = 0;
    // The first key of the sentence is stamped 0, and each later key advances the clock by its
    // gap. For a first word of four keys with trouble, the keys land at 0, 150 and 300, the wrong
    // tone key at 450, Backspace at 850 and the right last key at 1750.
    auto key = [&](int word, int code, int gap) {
        t.keys.push_back(store::KeyEvent{t.keys.empty() ? 0 : (ms += gap), word, code});
    };
    for (int w = 0; w < words.size(); ++w) {
        const QString keys = telex ? telexKeystrokes(words[w]) : vniKeystrokes(words[w]);
        const auto marks = store::marksOf(words[w]);
        // A word is hard only if one of its marks is the trouble mark; other words are typed
        // evenly.
        const bool hard = std::find(marks.begin(), marks.end(), trouble) != marks.end();
        for (int k = 0; k < keys.size(); ++k) {
            // The slip goes on the word's last keystroke, which these sentences keep as the tone
            // key: '3' under VNI or 'r' under Telex is struck, erased after 400 ms, and the right
            // key follows after a 900 ms pause.
            if (hard && k == keys.size() - 1) {
                key(w, telex ? 'r' : '3', 150);
                key(w, store::KeyBackspace, 400);
                key(w, keys[k].unicode(), 900);
            } else {
                key(w, keys[k].unicode(), 150);
            }
        }
        // A space goes after each word but the last, counted under the word it follows.
        if (w + 1 < words.size())
            key(w, ' ', 150);
    }
    return t;
}

// Sentences whose last key is a tone key, so the trouble sits on the tone.
const QStringList kNgaSentences = {QStringLiteral("chị ngã xuống đất"), QStringLiteral("mẹ nghĩ mãi"),
                                   QStringLiteral("bé vẫn còn nhỏ"), QStringLiteral("cá sống dưới nước")};
const QStringList kHoiSentences = {QStringLiteral("bé hỏi mẹ"), QStringLiteral("nhà có cửa sổ"),
                                   QStringLiteral("em đã ngủ rồi")};

std::vector<store::TypedSentence> history(Mark trouble, const QString& method, qint64 session, int repeats)
{
    std::vector<store::TypedSentence> out;
    // Any trouble other than ngã draws on the hỏi sentences.
    const QStringList& sentences = trouble == Mark::Nga ? kNgaSentences : kHoiSentences;
    // All sentences share one session. For example, ngã with 3 repeats gives 4 × 3 = 12 sentences,
    // the count the first test expects.
    for (int r = 0; r < repeats; ++r) {
        for (const QString& s : sentences)
            out.push_back(typed(s, method, session, trouble));
    }
    return out;
}

// The Unicode sentences of an exercise file, as the practice window reads it.
QStringList sentencesOf(const QString& path)
{
    // The family comes from the file name, as the practice window decides it, and the same family
    // is used to read the file.
    const auto family = exercises::familyOfFileName(QFileInfo(path).fileName());
    const exercises::ExerciseFile file = exercises::readExerciseFile(path, family);
    QStringList out;
    for (const QString& line : file.lines) {
        const exercises::ExerciseLine cut = exercises::parseExerciseLine(line);
        if (cut.hasSentence)
            out << (family == exercises::FontFamily::Vni ? vniToUnicode(cut.sentence)
                                                         : decodeReferenceText(cut.sentence));
    }
    return out;
}

// Each mark's share of the marks in the sentences.
std::array<double, store::MarkCount> markShares(const QStringList& sentences)
{
    // Counts every mark of every word, then divides by the total. If 3 of 10 marks found are ngã,
    // ngã's share is 0.3; with no marks at all, every share stays 0.
    std::array<double, store::MarkCount> count{};
    double total = 0;
    for (const QString& s : sentences) {
        for (const QString& word : s.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            for (Mark m : store::marksOf(word)) {
                count[std::size_t(m)] += 1;
                total += 1;
            }
        }
    }
    for (double& c : count)
        c = total > 0 ? c / total : 0;
    return count;
}

QStringList shippedSentences()
{
    QStringList out;
    // Sentences from every .txt file in both shipped exercise folders give the baseline mark
    // shares that drills are compared with.
    for (const char* folder : {"Baitap VNI", "Baitap UNI"}) {
        const QDir dir(QStringLiteral(KT_DATA_DIR) + QLatin1Char('/') + QLatin1String(folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files))
            out << sentencesOf(dir.filePath(name));
    }
    return out;
}

// The learner and time are fixed, so only the folder, method, family and seed vary between
// requests; the dictionary is the system one unless a test replaces it.
drills::DrillRequest request(const QString& folder, const QString& method, exercises::FontFamily family, quint32 seed)
{
    drills::DrillRequest r;
    r.learner = QStringLiteral("Minh Đức");
    r.method = method;
    r.family = family;
    r.exerciseFolder = folder;
    r.dictionaryPath = drills::systemDictionaryPath();
    r.seed = seed;
    r.when = kWhen;
    return r;
}

} // namespace

class TestDrills : public QObject {
    Q_OBJECT
private slots:
    void weaknessFollowsTheCostliestMark();
    void recentSessionsWeighMore();
    void missedKeysAreFound();
    void ngaTroubleGivesDrillsFullOfNga_data();
    void ngaTroubleGivesDrillsFullOfNga();
    void noHistoryGivesABalancedDrill();
    void everyDrillLineTypesBack_data();
    void everyDrillLineTypesBack();
    void drillFilesAreReadBackAndNeverWrittenOver();
    void drillKeyFollowsWhatADrillIsMadeFrom();
    void dictionaryKeepsPlainVietnameseWords();
    void toolMakesADrillFromTheLearnersProgress();
};

void TestDrills::weaknessFollowsTheCostliestMark()
{
    // Twelve ngã-troubled VNI sentences: ngã must lead the weak marks and cost more than twice as
    // much as huyền, which is never slipped on.
    const drills::Weakness vni =
        drills::assessWeakness(history(Mark::Nga, QStringLiteral("VNI"), 1000, 3), QStringLiteral("VNI"));
    QCOMPARE(vni.sentences, 12);
    QVERIFY(!vni.weakMarks().empty());
    QCOMPARE(vni.weakMarks().front(), Mark::Nga);
    QVERIFY(vni.markCost[std::size_t(Mark::Nga)] > 2 * vni.markCost[std::size_t(Mark::Huyen)]);

    // Another method's history says nothing about this one.
    const drills::Weakness telex =
        drills::assessWeakness(history(Mark::Nga, QStringLiteral("VNI"), 1000, 3), QStringLiteral("TELEX"));
    QVERIFY(!telex.known());
    QVERIFY(telex.weakMarks().empty());
}

void TestDrills::recentSessionsWeighMore()
{
    // The same amount of trouble with hỏi and with ngã: what came last counts.
    std::vector<store::TypedSentence> hoiThenNga = history(Mark::Hoi, QStringLiteral("TELEX"), 1000, 4);
    std::vector<store::TypedSentence> ngaThenHoi = history(Mark::Nga, QStringLiteral("TELEX"), 1000, 3);
    // Ten later sessions, 2000 to 2009, add the other mark's trouble, so each history ends on a
    // different mark.
    for (qint64 session = 2000; session < 2010; ++session) {
        for (const auto& s : history(Mark::Nga, QStringLiteral("TELEX"), session, 1))
            hoiThenNga.push_back(s);
    }
    for (qint64 session = 2000; session < 2010; ++session) {
        const auto more = history(Mark::Hoi, QStringLiteral("TELEX"), session, 1);
        ngaThenHoi.insert(ngaThenHoi.end(), more.begin(), more.end());
    }
    const auto a = drills::assessWeakness(hoiThenNga, QStringLiteral("TELEX"));
    const auto b = drills::assessWeakness(ngaThenHoi, QStringLiteral("TELEX"));
    // Session 1000 plus the ten later ones gives 11 distinct sessions.
    QCOMPARE(a.sessions, 11);
    QCOMPARE(a.weakMarks().front(), Mark::Nga);
    QCOMPARE(b.weakMarks().front(), Mark::Hoi);
}

void TestDrills::missedKeysAreFound()
{
    // "a" of "xa" struck, erased and struck again every time.
    std::vector<store::TypedSentence> h;
    for (int i = 0; i < 8; ++i) {
        store::TypedSentence t;
        t.session = 1;
        t.method = QStringLiteral("TELEX");
        t.sentence = QStringLiteral("xa xe");
        int ms = 0;
        // Each character of the string is one key at 150 ms steps, all under word 0, and '<'
        // stands for Backspace; so each sentence types x, a, Backspace, a, space, x, e.
        for (const char c : QByteArray("xa<a xe"))
            t.keys.push_back(store::KeyEvent{ms += 150, 0, c == '<' ? store::KeyBackspace : c});
        h.push_back(t);
    }
    const auto w = drills::assessWeakness(h, QStringLiteral("TELEX"));
    // Only 'a' is ever erased, so its miss rate is above the mean and it is the only weak key,
    // while 'x' stays below it.
    QVERIFY(w.keyMiss.at('a') > w.meanKeyMiss);
    QCOMPARE(w.weakKeys(), std::vector<int>{'a'});
    QVERIFY(w.keyMiss.at('x') < w.keyMiss.at('a'));
}

void TestDrills::ngaTroubleGivesDrillsFullOfNga_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("dictionary");
    QTest::newRow("VNI, with the dictionary") << QStringLiteral("VNI") << true;
    QTest::newRow("TELEX, with the dictionary") << QStringLiteral("TELEX") << true;
    QTest::newRow("VNI, without it") << QStringLiteral("VNI") << false;
}

void TestDrills::ngaTroubleGivesDrillsFullOfNga()
{
    QFETCH(QString, method);
    QFETCH(bool, dictionary);
    // The dictionary rows are skipped where the system dictionary file is absent.
    if (dictionary && !QFile::exists(drills::systemDictionaryPath()))
        QSKIP("hunspell-vi is not installed");
    // The shipped baseline must hold some ngã, so three times its share is a meaningful bar.
    const double shipped = markShares(shippedSentences())[std::size_t(Mark::Nga)];
    QVERIFY(shipped > 0.02);
    QTemporaryDir dir;
    for (quint32 seed : {1u, 2u, 3u}) {
        drills::DrillRequest r = request(dir.path(), method, exercises::FontFamily::Unicode, seed);
        // A path to a missing file makes the maker work without the dictionary.
        if (!dictionary)
            r.dictionaryPath = dir.filePath(QStringLiteral("no-such.dic"));
        // Five repeats of the four ngã sentences give 20 troubled sentences to draw the drill
        // from.
        const drills::DrillResult made = drills::makeDrillFile(history(Mark::Nga, method, 1000, 5), r);
        QVERIFY2(!made.path.isEmpty(), qPrintable(made.error));
        QVERIFY2(made.title.contains(QStringLiteral("ngã")), qPrintable(made.title));
        const QStringList lines = sentencesOf(made.path);
        // The first line of a drill is its title; shares are counted on the lines after it.
        QCOMPARE(lines.first(), made.title);
        QVERIFY(lines.size() >= 15);
        const auto shares = markShares(lines.mid(1));
        qInfo("seed %u: ngã takes %.0f%% of the drill's marks, %.0f%% of the shipped exercises'", seed,
              100 * shares[std::size_t(Mark::Nga)], 100 * shipped);
        // Clearly more ngã than the shipped exercises hold, and still every
        // other mark.
        QVERIFY2(shares[std::size_t(Mark::Nga)] > 3 * shipped,
                 qPrintable(QStringLiteral("ngã %1 against %2").arg(shares[std::size_t(Mark::Nga)]).arg(shipped)));
        // Every mark must still appear in the drill, not only ngã.
        for (int m = 0; m < store::MarkCount; ++m)
            QVERIFY2(shares[std::size_t(m)] > 0, qPrintable(store::markName(Mark(m))));
    }
}

void TestDrills::noHistoryGivesABalancedDrill()
{
    QTemporaryDir dir;
    // An empty history with seed 7 in the VNI family should give an evenly spread drill.
    const drills::DrillResult made =
        drills::makeDrillFile({}, request(dir.path(), QStringLiteral("VNI"), exercises::FontFamily::Vni, 7));
    QVERIFY2(!made.path.isEmpty(), qPrintable(made.error));
    QVERIFY(made.title.startsWith(QStringLiteral("Luyện đều mọi dấu")));
    const auto shares = markShares(sentencesOf(made.path).mid(1));
    QStringList shown;
    for (int m = 0; m < store::MarkCount; ++m)
        shown << QStringLiteral("%1 %2%").arg(store::markName(Mark(m))).arg(qRound(100 * shares[std::size_t(m)]));
    qInfo("no history: %s", qPrintable(shown.join(QStringLiteral(", "))));
    // Each share must fall between half and 1.6 times an even share of 1 / MarkCount.
    for (int m = 0; m < store::MarkCount; ++m) {
        QVERIFY2(shares[std::size_t(m)] > 0.5 / store::MarkCount && shares[std::size_t(m)] < 1.6 / store::MarkCount,
                 qPrintable(QStringLiteral("%1: %2").arg(store::markName(Mark(m))).arg(shares[std::size_t(m)])));
    }
}

void TestDrills::everyDrillLineTypesBack_data()
{
    QTest::addColumn<exercises::FontFamily>("family");
    QTest::newRow("VNI file") << exercises::FontFamily::Vni;
    QTest::newRow("Unicode file") << exercises::FontFamily::Unicode;
}

// The keys the file offers, typed into the box the practice window gives
// the family, give exactly the line's sentence, with both methods.
void TestDrills::everyDrillLineTypesBack()
{
    QFETCH(exercises::FontFamily, family);
    QTemporaryDir dir;
    QStringList files;
    for (const QString& method : {QStringLiteral("VNI"), QStringLiteral("TELEX")}) {
        for (const auto& h : {history(Mark::Nga, method, 1, 4), history(Mark::Hoi, method, 1, 4),
                              std::vector<store::TypedSentence>{}}) {
            // Two methods times three histories make six files; seeding from files.size() gives
            // each a different seed, 0 to 5.
            const auto made = drills::makeDrillFile(h, request(dir.path(), method, family, quint32(files.size())));
            QVERIFY2(!made.path.isEmpty(), qPrintable(made.error));
            files << made.path;
        }
    }
    const bool vni = family == exercises::FontFamily::Vni;
    TypingBoxes boxes;
    QStringList failures;
    int lines = 0;
    for (const QString& path : files) {
        const exercises::ExerciseFile file = exercises::readExerciseFile(path, family);
        QVERIFY(file.ok());
        for (const QString& line : file.lines) {
            const exercises::ExerciseLine cut = exercises::parseExerciseLine(line);
            // Every line must carry a sentence and a VNI hint; the Telex hint is typed as well.
            QVERIFY(cut.hasSentence && cut.hasVniHint);
            ++lines;
            for (const bool telex : {false, true}) {
                // The shared input state is reset before every typing, so nothing left over from
                // the last line or method carries into the next.
                input::InputState::shared()->restoreDefaults();
                input::InputState::shared()->setMethod(telex ? input::Method::Telex : input::Method::Vni);
                const QString keys = telex ? cut.telexHint : cut.vniHint;
                const QString got = boxes.type(vni, keys);
                // In a VNI-family box the typed text stays in VNI encoding and is compared raw; a
                // Unicode box is compared with the decoded sentence.
                const QString expected = vni ? cut.sentence : decodeReferenceText(cut.sentence);
                if (got != expected)
                    failures << QStringLiteral("%1 %2: keys \"%3\" gave \"%4\"")
                                    .arg(QFileInfo(path).fileName(), cut.sentence, keys, got);
            }
        }
    }
    // Six files must together hold more than 90 lines, that is, more than 15 per file on average.
    QVERIFY(lines > 6 * 15);
    // All failures are gathered before checking, and the first ten are shown.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(QLatin1Char('\n'))));
}

// The key of a drill changes with anything the drill is made from, and only
// with that: the seed and the time of asking do not count.
void TestDrills::drillKeyFollowsWhatADrillIsMadeFrom()
{
    const auto past = history(Mark::Nga, QStringLiteral("VNI"), 1, 2);
    // The folder is only passed in; drillKey is not expected to write to it.
    const auto r = request(QStringLiteral("/tmp/x"), QStringLiteral("VNI"), exercises::FontFamily::Vni, 3);
    const QString key = drills::drillKey(past, r);
    // The key is always 40 characters long.
    QCOMPARE(key.size(), 40);

    // Changing only the seed and the time of asking must leave the key unchanged.
    auto later = r;
    later.seed = 99;
    later.when = kWhen.addSecs(600);
    QCOMPARE(drills::drillKey(past, later), key);

    auto more = past;
    // One more troubled sentence, from another session, is put at the front of the history.
    more.insert(more.begin(), typed(QStringLiteral("Bé ngã"), QStringLiteral("VNI"), 2, Mark::Nga));
    auto telex = r;
    telex.method = QStringLiteral("TELEX");
    auto unicode = r;
    unicode.family = exercises::FontFamily::Unicode;
    auto other = r;
    other.learner = QStringLiteral("Lan");
    auto longer = r;
    longer.lines = 30;
    QStringList keys{key};
    keys << drills::drillKey(more, r) << drills::drillKey(past, telex) << drills::drillKey(past, unicode)
         << drills::drillKey(past, other) << drills::drillKey(past, longer) << drills::drillKey({}, r);
    keys.removeDuplicates();
    // The original key and the six variants must all be distinct: seven keys survive
    // removeDuplicates.
    QCOMPARE(keys.size(), 7);
}

void TestDrills::drillFilesAreReadBackAndNeverWrittenOver()
{
    QTemporaryDir dir;
    const auto r = request(dir.path(), QStringLiteral("TELEX"), exercises::FontFamily::Vni, 3);
    // A file already under the name the drill would take stays as it is.
    const QString taken = dir.filePath(QStringLiteral("Baitap VNI/") + drills::drillFileBase(r.learner, r.family, kWhen)
                                       + QStringLiteral(".txt"));
    QVERIFY(QDir().mkpath(QFileInfo(taken).absolutePath()));
    QFile own(taken);
    QVERIFY(own.open(QIODevice::WriteOnly));
    // The file's bytes are compared again after both drills are made.
    own.write("01 mine~mine\xA7mine");
    own.close();

    const auto first = drills::makeDrillFile(history(Mark::Nga, QStringLiteral("TELEX"), 1, 2), r);
    // A second identical request must also find a free name, distinct from the first drill and
    // from the file already there.
    const auto second = drills::makeDrillFile(history(Mark::Nga, QStringLiteral("TELEX"), 1, 2), r);
    QVERIFY2(!first.path.isEmpty() && !second.path.isEmpty(), qPrintable(first.error + second.error));
    QVERIFY(first.path != second.path && first.path != taken && second.path != taken);
    // The name starts from the family's prefix, the learner name without spaces or diacritics, and
    // the time of asking.
    QVERIFY(QFileInfo(first.path).fileName().startsWith(QStringLiteral("VniLuyen-minhduc-20261213-1930")));
    QCOMPARE(exercises::familyOfFileName(QFileInfo(first.path).fileName()), exercises::FontFamily::Vni);
    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), QByteArray("01 mine~mine\xA7mine"));

    const exercises::ExerciseFile file = exercises::readExerciseFile(first.path, exercises::FontFamily::Vni);
    QVERIFY2(file.ok(), qPrintable(file.message));
    QCOMPARE(exercises::lineLabel(file.lines.first()), QStringLiteral("01 "));
    QCOMPARE(vniToUnicode(exercises::parseExerciseLine(file.lines.first()).sentence), first.title);
    QCOMPARE(exercises::lineLabel(file.lines.at(1)), QStringLiteral("02 "));

    // A folder that cannot be written: nothing is written, and it says so.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    // A plain file sits where the exercise folder should be, so nothing can be created beneath it.
    QFile block(blocked);
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    auto rb = r;
    rb.exerciseFolder = blocked;
    const auto failed = drills::makeDrillFile({}, rb);
    // On failure the result has no path and carries an error message.
    QVERIFY(failed.path.isEmpty());
    QVERIFY(!failed.error.isEmpty());
}

void TestDrills::dictionaryKeepsPlainVietnameseWords()
{
    const QByteArray bytes = QByteArray("12\n") + "ng\xC3\xA3/AB\n" + "Nguy\xE1\xBB\x85n\n" + "HTML\n"
                             + "c\xC3\xA1\tpo:noun\n" + "nh\xE1\xBB\x8F \r\n" + "ng\xC3\xA3\n" + "b\xFF\xFEo\n" + "x\n"
                             + "abcdefghijklm\n" + "e-mail\n" + "ca2\n" + "cu\xCC\x89" + "a";
    // The result is compared as an ordered list, so both which lines are kept and the order they
    // are kept in count, including that a repeated word comes out once.
    QCOMPARE(drills::dictionaryWords(bytes),
             QStringList({QStringLiteral("ngã"), QStringLiteral("cá"), QStringLiteral("nhỏ"), QStringLiteral("x"),
                          QStringLiteral("của")}));
    // Empty bytes and a dictionary file that does not exist both give an empty list.
    QVERIFY(drills::dictionaryWords(QByteArray()).isEmpty());
    QTemporaryDir dir;
    QVERIFY(drills::readDictionary(dir.filePath(QStringLiteral("none.dic"))).isEmpty());
}

// The tool reads the progress the program keeps (here held open, as by a
// running program) and writes the drill where the chooser finds it, in the
// family the learner last practised; a
// store it cannot read stops it before anything is written.
void TestDrills::toolMakesADrillFromTheLearnersProgress()
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both XDG homes point into the temporary home, so the tool and the store opened here find the
    // same progress file, and drills land under it.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    const QString storePath = home.filePath(QStringLiteral("data/keytrava/keytrava/progress.sqlite"));
    // Runs the exercise tool with that environment, waiting up to 60 seconds, and returns its exit
    // code, or -1 if it did not exit normally; stdout is kept in *out.
    auto run = [&](const QStringList& args, QString* out) {
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral(KT_MAKE_EXERCISES), args);
        tool.waitForFinished(60000);
        *out = QString::fromLocal8Bit(tool.readAllStandardOutput());
        return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    };
    {
        // The store stays open while the tool runs, as a running program would hold it.
        store::ProgressStore progress(storePath);
        progress.setLearner(QStringLiteral("Lan"));
        // Sixteen ngã-troubled Telex sentences are recorded as practised from a UNI-family file,
        // so the drill should go to the UNI folder.
        for (const store::TypedSentence& t : history(Mark::Nga, QStringLiteral("TELEX"), 1, 4)) {
            store::SentenceRecord r;
            r.method = t.method;
            r.sentence = t.sentence;
            r.keys = t.keys;
            r.file = QStringLiteral("UniA.txt");
            r.family = QStringLiteral("UNI");
            progress.recordSentence(r);
        }
        // Flushing puts the records into the file before the tool reads it.
        progress.flush();
        QString out;
        QCOMPARE(run({QStringLiteral("--drill"), QStringLiteral("--learner"), QStringLiteral("Lan")}, &out), 0);
        const QStringList printed = out.trimmed().split(QLatin1Char('\n'));
        // The tool prints two lines: the path of the drill, then its title.
        QCOMPARE(printed.size(), 2);
        QVERIFY2(printed[1].contains(QStringLiteral("ngã")), qPrintable(out));
        QVERIFY(
            printed[0].startsWith(home.filePath(QStringLiteral("data/keytrava/exercises/Baitap UNI/UniLuyen-lan-"))));
        const QStringList lines = sentencesOf(printed[0]);
        QCOMPARE(lines.first(), printed[1]);
        // An unknown method makes the tool exit with code 2.
        QCOMPARE(run({QStringLiteral("--drill"), QStringLiteral("--method"), QStringLiteral("morse")}, &out), 2);
    }
    // The SQLite sidecar files are removed so that only the overwritten main file is left to read.
    QFile::remove(storePath + QStringLiteral("-wal"));
    QFile::remove(storePath + QStringLiteral("-shm"));
    QFile damaged(storePath);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 8192 bytes of 'x' replace the store, which can then no longer be read as a database.
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    const QDir vni(home.filePath(QStringLiteral("data/keytrava/exercises/Baitap VNI")));
    QString out;
    // With an unreadable store the tool exits with 1, even with --vni asked for.
    QCOMPARE(
        run({QStringLiteral("--drill"), QStringLiteral("--learner"), QStringLiteral("Lan"), QStringLiteral("--vni")},
            &out),
        1);
    // Nothing is written to the VNI folder, and the damaged store keeps its size.
    QVERIFY(vni.entryList(QDir::Files).isEmpty());
    QCOMPARE(damaged.size(), qint64(8192));
}

QTEST_MAIN(TestDrills)
#include "tst_drills.moc"
