// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain rules of the practice module: exercise lines and files, the
// per-sentence counts, the bar, the clock and the report texts.
#include "core/cp1252.h"
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "practice/exercisefile.h"
#include "practice/exerciseline.h"
#include "practice/practicereport.h"
#include "practice/sentencestate.h"
#include "practice/untimedlevels.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace kt;
using namespace kt::practice;

namespace {
// VNI text written with the code points of its bytes, so that the tests read
// as bytes: "Nga\u00E3u" is N g a 0xE3 u (Ngẫu).
const QString kNgau = QStringLiteral("Nga\u00E3u nhie\u00E2n");      // Ngẫu nhiên
const QString kDuong = QStringLiteral("\u00F1\u00F6\u00F4\u00F8ng"); // đường
// The separator between the VNI hint and the Telex hint of an exercise line; in a file it is the
// single byte A7, which reading turns into U+00A7, as the "LF only" row shows.
const QString kSection = QStringLiteral("\u00A7");
} // namespace

// QTest runs each slot once for every row added by the matching _data slot, fetching columns by
// name through QFETCH and QTEST; slots without a _data partner run once.
class TestPracticeLogic : public QObject {
    Q_OBJECT
private slots:
    void lineParts_data();
    void lineParts();
    void lineSplitting_data();
    void lineSplitting();
    void decoding_data();
    void decoding();
    void readingFiles_data();
    void readingFiles();
    void vniScanMatchesRequiredCount_data();
    void vniScanMatchesRequiredCount();
    void vniScanStepsAndResting();
    void typedCount_data();
    void typedCount();
    void allowanceBar();
    void clockRollsOver();
    void rounding_data();
    void rounding();
    void sentenceReports_data();
    void sentenceReports();
    void sentenceReportText();
    void progressReport();
    void speedBox_data();
    void speedBox();
    void displaySpan();
    void runningTotals();
    void actionCaptions();
    void unicodeLoadSequence();
    void unicodeScanCycles_data();
    void unicodeScanCycles();
    void unicodeViewDecodes_data();
    void unicodeViewDecodes();
};

void TestPracticeLogic::lineParts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("hasSentence");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("hints");
    QTest::addColumn<bool>("hasVniHint");
    QTest::addColumn<QString>("vniHint");
    QTest::addColumn<QString>("telexHint");

    // The label is the first three characters; the sentence is what lies between the label and the
    // first ~, and the hints are everything after that ~, split at the first § into the VNI hint
    // and the Telex hint.
    QTest::newRow("complete") << "01 ba\u00F9n~a1" + kSection + "as" << true << "ba\u00F9n"
                              << "a1" + kSection + "as" << true << "a1"
                              << "as";
    QTest::newRow("blanks before ~ belong to the sentence") << "02 ca  ~x" + kSection + "y" << true << "ca  "
                                                            << "x" + kSection + "y" << true << "x"
                                                            << "y";
    QTest::newRow("first separators split") << "03 a~b~c" + kSection + "d" + kSection + "e" << true << "a"
                                            << "b~c" + kSection + "d" + kSection + "e" << true << "b~c"
                                            << "d" + kSection + "e";
    QTest::newRow("no tilde: all is hint") << "04 hello" + kSection + "x" << false << ""
                                           << "hello" + kSection + "x" << true << "hello"
                                           << "x";
    QTest::newRow("no section: telex is all") << "05 ab~hint" << true << "ab"
                                              << "hint" << false << ""
                                              << "hint";
    QTest::newRow("label only") << "06 " << false << ""
                                << "" << false << ""
                                << "";
    // A one-character line has no full label, so line.mid(3) gives an empty body and every part
    // comes out empty.
    QTest::newRow("shorter than a label") << "7" << false << ""
                                          << "" << false << ""
                                          << "";
    // An empty sentence still counts as present, since hasSentence follows the ~ and not the text
    // before it; readingFiles shows such lines alone still give NothingToType.
    QTest::newRow("empty sentence") << "08 ~a" + kSection + "b" << true << ""
                                    << "a" + kSection + "b" << true << "a"
                                    << "b";
}

void TestPracticeLogic::lineParts()
{
    QFETCH(QString, line);
    const ExerciseLine parts = parseExerciseLine(line);
    // body is checked against the line itself rather than a column, so every row also confirms
    // that the three-character label is dropped.
    QCOMPARE(parts.body, line.mid(3));
    QTEST(parts.hasSentence, "hasSentence");
    QTEST(parts.sentence, "sentence");
    QTEST(parts.hints, "hints");
    QTEST(parts.hasVniHint, "hasVniHint");
    QTEST(parts.vniHint, "vniHint");
    QTEST(parts.telexHint, "telexHint");
}

void TestPracticeLogic::lineSplitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Each of CR LF, a lone CR and a lone LF ends one line; a line end at the very end adds no
    // empty line, so "a\r\nb\r\n" gives two lines, not three.
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("lone LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("mixed, empty lines kept") << "a\n\r\n\rb" << QStringList{"a", "", "", "b"};
    // CR LF is one end, but LF followed by CR is two, so the text between them becomes an empty
    // line.
    QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("no end at the end") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("only an end") << "\r\n" << QStringList{""};
    // Empty text yields no lines at all, whereas a text holding only one line end yields one empty
    // line.
    QTest::newRow("nothing") << "" << QStringList{};
    QTest::newRow("blanks are not trimmed") << "  a \r\n " << QStringList{"  a ", " "};
}

void TestPracticeLogic::lineSplitting()
{
    QFETCH(QString, text);
    QTEST(splitExerciseLines(text), "lines");
}

void TestPracticeLogic::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("text");
    const int vni = int(FontFamily::Vni);
    const int uni = int(FontFamily::Unicode);
    // Bytes that are not UTF-8 are read one per character as Windows-1252 code points, and
    // reference text such as &#...; is kept as written.
    QTest::newRow("8-bit VNI") << QByteArray("ba\xF9n") << vni << QStringLiteral("ba\u00F9n");
    QTest::newRow("8-bit reference form") << QByteArray("b&#7843;n \xE1") << uni << QStringLiteral("b&#7843;n \u00E1");
    // 0x81 has no Windows-1252 meaning, yet it is kept as U+0081 rather than dropped or replaced,
    // so no byte of the file is lost.
    QTest::newRow("undefined cp1252 byte kept") << QByteArray("a\x81") << vni << QStringLiteral("a\u0081");
    // Valid UTF-8 is recognised and rewritten in the form the family expects: VNI code points for
    // a VNI file, and for a Unicode file the reference form, where letters outside Windows-1252
    // become &#...; and the rest stay literal.
    QTest::newRow("UTF-8 in a VNI file") << QByteArray("b\xC3\xA1n \xC4\x91\xC6\xB0\xE1\xBB\x9Dng") << vni
                                         << QStringLiteral("ba\u00F9n ") + kDuong;
    QTest::newRow("UTF-8 in a Unicode file")
        << QByteArray("b\xE1\xBA\xA3n \xC3\xA1") << uni << QStringLiteral("b&#7843;n \u00E1");
    // A leading UTF-8 byte order mark is dropped, both before UTF-8 letters and before plain
    // ASCII.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF"
                                                  "b\xC3\xA1")
                                    << vni << QStringLiteral("ba\u00F9");
    QTest::newRow("ASCII with BOM") << QByteArray("\xEF\xBB\xBF"
                                                  "ab")
                                    << vni << QStringLiteral("ab");
    // A lead byte followed by a non-continuation byte is not valid UTF-8, so the input falls back
    // to the 8-bit reading and the lead byte stays as U+00C3.
    QTest::newRow("invalid UTF-8 is 8-bit") << QByteArray("\xC3(") << vni << QStringLiteral("\u00C3(");
}

void TestPracticeLogic::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, family);
    QTEST(decodeExerciseBytes(bytes, FontFamily(family)), "text");
}

void TestPracticeLogic::readingFiles_data()
{
    QTest::addColumn<QString>("name"); // created in a temporary folder unless it starts with '-'
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("lines");
    const int none = int(ReadError::None);
    const int nothing = int(ReadError::NothingToType);
    // An empty file and a file with no ~ both give NothingToType, and every failing row expects
    // lines to stay empty.
    QTest::newRow("empty") << "Vni1.txt" << QByteArray() << nothing << QStringList{};
    QTest::newRow("no ~: nothing to type") << "Vni2.txt" << QByteArray("01 abc\r\n") << nothing << QStringList{};
    QTest::newRow("only empty sentences") << "Vni7.txt"
                                          << QByteArray("01 ~a\xA7"
                                                        "b\r\n02 ~\r\n")
                                          << nothing << QStringList{};
    // One line with a ~ is enough for None, and then all lines come back as split, labels
    // included, even those without a ~.
    QTest::newRow("one sentence is enough")
        << "Vni8.txt" << QByteArray("01 abc\r\n02 x~\r\n") << none << QStringList{"01 abc", "02 x~"};
    QTest::newRow("LF only") << "Vni3.txt"
                             << QByteArray("01 a~b\xA7"
                                           "c\n02 d~e\xA7"
                                           "f\n")
                             << none << QStringList{"01 a~b\u00A7c", "02 d~e\u00A7f"};
    // Bytes with NULs and a run of control bytes are both refused as Binary.
    QTest::newRow("binary") << "Vni4.txt" << QByteArray("PK\x03\x04\x00\x00\x01", 7) << int(ReadError::Binary)
                            << QStringList{};
    QTest::newRow("control noise") << "Vni5.txt" << QByteArray(64, '\x02') << int(ReadError::Binary) << QStringList{};
    // One byte over kMaxExerciseFileBytes is enough for TooLarge.
    QTest::newRow("too large") << "Vni6.txt" << QByteArray(kMaxExerciseFileBytes + 1, 'a') << int(ReadError::TooLarge)
                               << QStringList{};
    // These names begin with '-', so nothing is written: "-missing.txt" names a file that does not
    // exist, "-" names the temporary folder itself, and "-none" gives an empty path.
    QTest::newRow("missing") << "-missing.txt" << QByteArray() << int(ReadError::Missing) << QStringList{};
    QTest::newRow("a folder") << "-" << QByteArray() << int(ReadError::Folder) << QStringList{};
    QTest::newRow("no path") << "-none" << QByteArray() << int(ReadError::NoPath) << QStringList{};
}

void TestPracticeLogic::readingFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    // Each row gets its own temporary folder, removed when dir goes out of scope, so rows never
    // see each other's files.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    if (name == QLatin1String("-none")) {
        path = QString();
    } else if (name.startsWith(u'-')) {
        path = dir.filePath(name.mid(1));
    } else {
        path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed when it goes out of scope at the end of the block, which flushes the
        // bytes before readExerciseFile opens the path.
        file.write(bytes);
    }
    const ExerciseFile result = readExerciseFile(path, FontFamily::Vni);
    QCOMPARE(int(result.error), error);
    QTEST(result.lines, "lines");
    // The message is empty exactly when there is no error, and for every failing row with a path
    // it names that path.
    QCOMPARE(result.message.isEmpty(), error == int(ReadError::None));
    if (!path.isEmpty() && error != int(ReadError::None))
        QVERIFY2(result.message.contains(path), qPrintable(result.message));
}

void TestPracticeLogic::vniScanMatchesRequiredCount_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("required");
    // Each required count is the sentence length plus the marks found: kNgau has 12 characters and
    // needs 13, kDuong has 5 and needs 9, and three "toá" words with two spaces have 11 and need
    // 14.
    QTest::newRow("Ngaãu nhieân") << kNgau << 13;
    QTest::newRow("ñöôøng") << kDuong << 9;
    QTest::newRow("no marks") << QStringLiteral("mot hai ba") << 10;
    QTest::newRow("capitals get nothing") << QStringLiteral("\u00D1A\u00D9") << 3;
    QTest::newRow("three \u1ed1") << QStringLiteral("to\u00E1 to\u00E1 to\u00E1") << 14;
    QTest::newRow("empty") << QString() << 0;
}

void TestPracticeLogic::vniScanMatchesRequiredCount()
{
    QFETCH(QString, sentence);
    QFETCH(int, required);
    QCOMPARE(requiredKeystrokesVni(sentence), required);

    // Step by step, as the timer drives it, from an arbitrary step number.
    VniScan scan;
    // Seven ticks before begin move the step number off its start, showing that begin does not
    // need the scan to be at step 1.
    for (int i = 0; i < 7; ++i)
        scan.tick();
    scan.begin(sentence);
    // The scan starts from one keystroke per character and adds what each tick reports, which must
    // reach the figure requiredKeystrokesVni gives in one call.
    int count = static_cast<int>(sentence.size());
    int ticks = 0;
    // The 1000-tick cap keeps a scan that never finishes from hanging the test; scan.finished() is
    // checked afterwards.
    while (!scan.finished() && ticks < 1000) {
        count += scan.tick();
        ++ticks;
    }
    QVERIFY(scan.finished());
    QCOMPARE(count, required);
    // Resting is safe: nothing more could be found.
    for (int i = 0; i < 60; ++i)
        QCOMPARE(scan.tick(), 0);
}

void TestPracticeLogic::vniScanStepsAndResting()
{
    VniScan scan;
    // The same mark three times shows how many occurrences a single cycle can find.
    scan.begin(QStringLiteral("to\u00E1 to\u00E1 to\u00E1"));
    // Step 1 clears the pattern, steps 2..30 visit the 29 patterns, then 0.
    QCOMPARE(scan.tick(), 0);
    QCOMPARE(scan.step(), 1);
    QVERIFY(scan.pattern().isEmpty());
    int found = 0;
    // Each tick from step 2 to kLastStep sets the pattern to entry step - 2 of vniPatterns(), so
    // the table order is the visiting order; after kLastStep the step is back at 0.
    for (int step = 2; step <= VniScan::kLastStep; ++step) {
        found += scan.tick();
        QCOMPARE(scan.pattern(), vniPatterns()[std::size_t(step - 2)].text);
    }
    QCOMPARE(scan.step(), 0);
    // One occurrence per visit: three ố take three cycles.
    QCOMPARE(found, 1);
    QVERIFY(!scan.finished());
    // Two more full cycles add one ố each, reaching 3, yet the scan is not finished: that takes
    // one further cycle that finds nothing, as the next loop shows.
    for (int i = 0; i < 2 * VniScan::kLastStep; ++i)
        found += scan.tick();
    QCOMPARE(found, 3);
    QVERIFY(!scan.finished());
    for (int i = 0; i < VniScan::kLastStep; ++i)
        scan.tick();
    QVERIFY(scan.finished());

    // The step number goes on where it stopped when a new sentence begins.
    const int step = scan.step();
    scan.begin(kNgau);
    QCOMPARE(scan.step(), step);
    QVERIFY(!scan.finished());
}

void TestPracticeLogic::typedCount_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<int>("count");
    // Rows list the box contents after each successive edit, shrinking ones included; count goes
    // by these snapshots, and a row can end below zero, as the two-mark byte row does.
    QTest::newRow("b a 1 -> baù") << QStringList{"b", "ba", "b", "ba", "ba\u00F9"} << 3;
    QTest::newRow("b o 7 -> bô") << QStringList{"b", "bo", "b", "b\u00F4"} << 4;
    QTest::newRow("deleting back to a mark byte") << QStringList{"b", "ba", "ba\u00F9", "ba\u00F9n", "ba\u00F9"} << 1;
    QTest::newRow("two-mark byte") << QStringList{"a", "a\u00E1"} << -1;
    // Emptying the box starts the count again, so only the z typed afterwards counts: 1.
    QTest::newRow("emptied box starts again") << QStringList{"x", "xy", "", "z"} << 1;
    QTest::newRow("same last character, no second correction") << QStringList{"\u00F6", "a\u00F6"} << 1;
}

void TestPracticeLogic::typedCount()
{
    QFETCH(QStringList, edits);
    TypedKeystrokes typed;
    for (const QString& edit : edits)
        typed.textChanged(edit);
    QTEST(typed.count(), "count");
    // lastCharacter follows the final character of the last text in every row, whatever happened
    // to the count.
    QCOMPARE(typed.lastCharacter(), edits.last().right(1));
}

void TestPracticeLogic::allowanceBar()
{
    // With width 712 and 50 required keystrokes, each tick grows the bar from 1 by 14 pixels, so
    // ten ticks give 1 + 10 × 14 = 141.
    AllowanceBar bar(712);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(bar.tick(50), AllowanceBar::Tick::Grew);
    QCOMPARE(bar.width(), 141);
    QCOMPARE(bar.percent(), 19);
    // After 51 ticks the width is 715, past 712, and percent reads 100; the next tick reports
    // UsedUp and leaves the width at 715.
    for (int i = 10; i < 51; ++i)
        QCOMPARE(bar.tick(50), AllowanceBar::Tick::Grew);
    QCOMPARE(bar.width(), 1 + 51 * 14);
    QCOMPARE(bar.percent(), 100);
    QCOMPARE(bar.tick(50), AllowanceBar::Tick::UsedUp);
    QCOMPARE(bar.width(), 715);

    // Without required keystrokes the bar cannot move.
    bar.reset();
    QCOMPARE(bar.tick(0), AllowanceBar::Tick::Stuck);
    QCOMPARE(bar.width(), 1);
    QCOMPARE(bar.percent(), 0);
}

void TestPracticeLogic::clockRollsOver()
{
    // Each tick is one second; the tick after 59 seconds turns them into a minute.
    PracticeClock clock;
    for (int i = 0; i < 59; ++i)
        clock.tick();
    QCOMPARE(clock.minutes, 0);
    QCOMPARE(clock.seconds, 59);
    clock.tick();
    QCOMPARE(clock.minutes, 1);
    QCOMPARE(clock.seconds, 0);
}

void TestPracticeLogic::rounding_data()
{
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("rounded");
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -0.5 to 0, -1.5 and -2.5 to -2; other
    // fractions go to the nearest, as 35.6 to 36 and 2.33 to 2.
    QTest::newRow("2.5") << qint64(5) << qint64(2) << qint64(2);
    QTest::newRow("3.5") << qint64(7) << qint64(2) << qint64(4);
    QTest::newRow("-0.5") << qint64(-1) << qint64(2) << qint64(0);
    QTest::newRow("-1.5") << qint64(-3) << qint64(2) << qint64(-2);
    QTest::newRow("-2.5") << qint64(-5) << qint64(2) << qint64(-2);
    QTest::newRow("35.6") << qint64(1424) << qint64(40) << qint64(36);
    QTest::newRow("36.92") << qint64(2400) << qint64(65) << qint64(37);
    QTest::newRow("2.33") << qint64(7) << qint64(3) << qint64(2);
    // A negative divisor is allowed: 5 / -2 is -2.5, which goes to the even -2.
    QTest::newRow("negative divisor") << qint64(5) << qint64(-2) << qint64(-2);
}

void TestPracticeLogic::rounding()
{
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QTEST(roundHalfEven(numerator, denominator), "rounded");
}

void TestPracticeLogic::sentenceReports_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("required");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("deviation");
    QTest::addColumn<int>("half");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("elapsedMs"); // measured; 0: only the clock is known
    // rate uses the required count, not the typed one: required × 60 / seconds, so 40 in 20 s is
    // 120 even with 45 typed, and 40 in 65 s is 2400 / 65 = 36.92, giving 37.
    QTest::newRow("40 in 20 s") << 0 << 20 << 40 << 40 << 120 << 0 << 0 << 0 << 0;
    // deviation is typed minus required; half is deviation / 2 rounded half-even, and red is half
    // × 712 / required: 5 gives 2, and 2 × 712 / 40 = 35.6 gives 36 px.
    QTest::newRow("K 45: H 2, 35.6 px") << 0 << 20 << 40 << 45 << 120 << 5 << 2 << 36 << 0;
    QTest::newRow("K 41: H 0, no red") << 0 << 20 << 40 << 41 << 120 << 1 << 0 << 0 << 0;
    // With 47 typed, deviation 7 halves to 3.5, which rounds to 4, and 4 × 712 / 40 = 71.2 gives
    // 71 px.
    QTest::newRow("1 min 5 s is 65 s") << 1 << 5 << 40 << 47 << 37 << 7 << 4 << 71 << 0;
    QTest::newRow("no time: rate 0") << 0 << 0 << 40 << 40 << 0 << 0 << 0 << 0 << 0;
    // In these rows red is 0: a half of -1 rounds to 0, a half of -5 draws nothing, and with
    // required 0 there is no width although the half is 2.
    QTest::newRow("K 39: H -0.5 is 0") << 0 << 30 << 40 << 39 << 80 << -1 << 0 << 0 << 0;
    QTest::newRow("K below N-1: no red bar") << 0 << 30 << 40 << 30 << 80 << -10 << -5 << 0 << 0;
    QTest::newRow("N 0: no red bar") << 0 << 3 << 0 << 5 << 0 << 5 << 2 << 0 << 0;
    // The clock shows whole seconds; the rate counts the time measured, as
    // the progress window does: 16 keystrokes in 1.916 s are 501 a minute,
    // not the 960 of "0 phút 1 giây".
    QTest::newRow("1.916 s measured, clock at 1 s") << 0 << 1 << 16 << 16 << 501 << 0 << 0 << 0 << 1916;
    QTest::newRow("under a second, clock at 0") << 0 << 0 << 10 << 10 << 800 << 0 << 0 << 0 << 750;
    QTest::newRow("20.5 s measured, clock at 20 s") << 0 << 20 << 40 << 40 << 117 << 0 << 0 << 0 << 20500;
}

void TestPracticeLogic::sentenceReports()
{
    // percent, barWidth and both captions are fixed, so only the fetched figures change between
    // rows; 712 is the width the red figures are scaled to.
    SentenceFigures f;
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, required);
    QFETCH(int, typed);
    QFETCH(int, elapsedMs);
    f.minutes = minutes;
    f.seconds = seconds;
    f.required = required;
    f.typed = typed;
    f.elapsedMs = elapsedMs;
    f.percent = 57;
    f.barWidth = 712;
    f.fontCaption = QStringLiteral("Phông Vni");
    f.methodCaption = QStringLiteral(" Kiểu gõ VNI - ");
    const SentenceReport r = sentenceReport(f);
    QFETCH(int, rate);
    QCOMPARE(r.rate, QStringLiteral(" Thao tác gõ bàn phím của bạn là: %1 cú gõ \\ phút.").arg(rate));
    QTEST(r.deviation, "deviation");
    QTEST(r.halfDeviation, "half");
    QTEST(r.redWidth, "red");
    // The report is always filled, a negative deviation stated as it is.
    const QStringList lines = r.report.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[3], QStringLiteral(" - Bạn đã gõ: %1  - Sai lệch : %2").arg(typed).arg(typed - required));
    // The time line shows the clock as it stood, whatever time was measured.
    QVERIFY(lines[4].startsWith(QStringLiteral(" - Thời gian hoàn tất: %1 phút %2 giây ").arg(minutes).arg(seconds)));
}

void TestPracticeLogic::sentenceReportText()
{
    SentenceFigures f;
    f.minutes = 1;
    f.seconds = 5;
    f.required = 40;
    f.typed = 45;
    // percent 101 is printed as given in the time line, with no cap at 100.
    f.percent = 101;
    f.barWidth = 712;
    f.fontCaption = QStringLiteral("Phông Vni");
    f.methodCaption = QStringLiteral(" Kiểu gõ TELEX - ");
    const QStringList expected{
        QStringLiteral("    THỐNG KÊ câu này: "),
        QStringLiteral(" - Chọn: Phông Vni - Mức độ gõ phím:  Kiểu gõ TELEX - "),
        QStringLiteral(" - Câu này có: 40 cú gõ (gồm kí tự + bỏ dấu + khoảng trắng)"),
        QStringLiteral(" - Bạn đã gõ: 45  - Sai lệch : 5"),
        QStringLiteral(" - Thời gian hoàn tất: 1 phút 5 giây    * Tỉ lệ đạt: 101 %. "),
        QStringLiteral(" >>> LƯU Ý: 1) Nếu tỉ lệ khoảng 50% hay ít hơn, thử click chọn mức độ cao hơn xem có thể đạt "
                       "được tỉ lệ gần 100% hay không."),
        QStringLiteral(" 2) Cố gắng hạn chế lỗi gõ sai... (vạch màu đỏ cho biết mức độ lỗi...)"),
    };
    // The whole report is compared character for character, including the double spaces and
    // trailing blanks around the captions.
    QCOMPARE(sentenceReport(f).report, expected.join(QStringLiteral("\r\n")));
}

void TestPracticeLogic::progressReport()
{
    ProgressFigures f;
    f.minutes = 2;
    f.seconds = 0;
    f.sentences = 3;
    // Three sentences totalling 100 keystrokes in 2 minutes give 100 / 2 = 50 a minute; with the
    // time set to 0 the rate reads 0.
    f.keystrokes = 30 + 42 + 28;
    f.fontCaption = QStringLiteral("Phông Vni");
    ProgressReport r = kt::practice::progressReport(f);
    const QStringList lines = r.report.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], QStringLiteral(" THỐNG KÊ: Mục chọn câu Ngẫu nhiên - Phông Vni"));
    QCOMPARE(lines[1], QStringLiteral(" - Ðã làm 3 câu = 100 cú gõ phím (Kí tự + dấu thanh + khoảng trắng)"));
    QCOMPARE(lines[2], QStringLiteral(" -Thời gian làm là 2 phút 0 giây"));
    QCOMPARE(r.rate, QStringLiteral("Tốc độ gõ phím của bạn trong lần này là 50 kí tự/ phút"));
    f.minutes = 0;
    r = kt::practice::progressReport(f);
    QCOMPARE(r.rate, QStringLiteral("Tốc độ gõ phím của bạn trong lần này là 0 kí tự/ phút"));
}

void TestPracticeLogic::speedBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("title");
    // Only the three preset values get a title, which states 1000 / value keystrokes a second:
    // 1000 gives 1, 500 gives 2, 250 gives 4; any other text gives a null title.
    QTest::newRow("1000") << "1000" << 1000
                          << QStringLiteral("Yêu cầu tối thiểu phải gõ ít nhất 1 kí tự trong 1 giây! (Value = 1000)");
    QTest::newRow("500") << "500" << 500
                         << QStringLiteral("Yêu cầu tối thiểu phải gõ ít nhất 2 kí tự trong 1 giây! (Value = 500)");
    QTest::newRow("250") << "250" << 250
                         << QStringLiteral("Yêu cầu tối thiểu phải gõ ít nhất 4 kí tự trong 1 giây! (Value = 250)");
    // speedValue reads the leading digits: "" gives 0, "12ab" gives 12, and a number beyond int
    // range is held at the int maximum.
    QTest::newRow("own value") << "2000" << 2000 << QString();
    QTest::newRow("empty") << "" << 0 << QString();
    QTest::newRow("leading digits") << "12ab" << 12 << QString();
    QTest::newRow("huge") << "99999999999999999999" << std::numeric_limits<int>::max() << QString();
}

void TestPracticeLogic::speedBox()
{
    QFETCH(QString, text);
    QTEST(speedValue(text), "value");
    QFETCH(QString, title);
    QCOMPARE(speedTitle(text), title);
    // Checked separately because an empty and a null QString compare equal; for other values the
    // title must be null, not just empty.
    QCOMPARE(speedTitle(text).isNull(), title.isNull());
}

void TestPracticeLogic::displaySpan()
{
    // "Ngaãu nhieân" shows as "Ngẫu nhiên": VNI offsets map to display offsets.
    QCOMPARE(vniToUnicode(kNgau), QStringLiteral("Ngẫu nhiên"));
    // The five VNI characters of "Ngaãu" show as four because the mark byte joins the letter
    // before it, so the next word starts at VNI offset 6 but display offset 5.
    DisplaySpan span = vniSpanToDisplay(kNgau, 0, 5); // "Ngaãu"
    QCOMPARE(span.start, 0);
    QCOMPARE(span.length, 4);
    span = vniSpanToDisplay(kNgau, 6, 6); // "nhieân"
    QCOMPARE(span.start, 5);
    QCOMPARE(span.length, 5);
    // Cutting before the mark byte leaves three plain letters, each one display character.
    span = vniSpanToDisplay(kNgau, 0, 3); // "Nga", cut before its mark byte
    QCOMPARE(span.start, 0);
    QCOMPARE(span.length, 3);
}

// lblRanChr is the previous sum (lblB) plus the count of the sentence just
// finished; lblB follows it.
void TestPracticeLogic::runningTotals()
{
    // Each addFinished adds one sentence and its count, even a count of 0, and leaves before equal
    // to the new total.
    RunningTotals totals;
    const int counts[] = {30, 42, 28, 0, 7};
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        totals.addFinished(counts[i]);
        sum += counts[i];
        QCOMPARE(totals.sentences, i + 1);
        QCOMPARE(totals.keystrokes, sum);
        QCOMPARE(totals.before, sum);
    }
}

void TestPracticeLogic::actionCaptions()
{
    // Each button's caption maps back to that button and all six differ, so the round trip through
    // the caption text is unambiguous.
    const ActionButton all[] = {ActionButton::RestartTimed, ActionButton::RestartUnicode, ActionButton::Stop,
                                ActionButton::ResumeRandom, ActionButton::Report,         ActionButton::ResumeUnicode};
    QSet<QString> captions;
    for (ActionButton a : all) {
        QCOMPARE(actionFor(actionCaption(a)), a);
        captions.insert(actionCaption(a));
    }
    QCOMPARE(captions.size(), 6);
    // Captions are compared exactly: the dotted ones are states of their own.
    QCOMPARE(actionFor(QStringLiteral("Tiêp.")), ActionButton::ResumeUnicode);
    QCOMPARE(actionFor(QStringLiteral("Tiêp")), ActionButton::ResumeRandom);
    QCOMPARE(actionFor(QStringLiteral("Tiếp")), ActionButton::None);
    QCOMPARE(actionFor(QStringLiteral("stop")), ActionButton::None);
    QCOMPARE(actionFor(QString()), ActionButton::None);
}

void TestPracticeLogic::unicodeLoadSequence()
{
    // A fresh sequence is at step 0; each tick returns the next step, and the last tick returns
    // kLastStep while step() goes back to 0 for the next run.
    UnicodeLoadSequence load;
    QCOMPARE(load.step(), 0);
    for (int step = 1; step <= UnicodeLoadSequence::kLastStep; ++step) {
        QCOMPARE(load.tick(), step);
        QCOMPARE(load.step(), step == UnicodeLoadSequence::kLastStep ? 0 : step);
    }
    // Halted after step 2, it goes on with step 3.
    load.tick();
    load.tick();
    QCOMPARE(load.tick(), 3);
}

void TestPracticeLogic::unicodeScanCycles_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("cycles"); // cycles that still find something
    // cycles counts the cycles that still find a mark; a letter that appears twice needs two,
    // since each pattern visit takes out one occurrence.
    QTest::newRow("one mark") << "b&#7843;n" << 1;
    QTest::newRow("the same letter twice") << "ti&#7871;ng Vi&#7871;t" << 2;
    QTest::newRow("cost-1 and cost-2 letters") << "&#273;&#432;&#7901;ng b&#7843;n &#273;&#7897;" << 2;
    QTest::newRow("no marks") << "ban" << 0;
}

// Steps 2..39 visit the cost-1 patterns, 40..70 the cost-2 ones; each cycle
// removes one occurrence per visit, and the scan ends up with the required
// count of the sentence.
void TestPracticeLogic::unicodeScanCycles()
{
    QFETCH(QString, reference);
    QFETCH(int, cycles);
    UnicodeScan scan;
    scan.begin(reference);
    const auto& patterns = unicodePatterns();
    int found = 0;
    int foundInFirstCycle = 0;
    // Four cycles are more than any row needs, so the later ones must find nothing.
    for (int cycle = 0; cycle < 4; ++cycle) {
        int inCycle = 0;
        for (int step = 1; step <= UnicodeScan::kLastStep; ++step) {
            inCycle += scan.tick();
            // Step 1 and the last step carry no pattern; each step between them visits
            // unicodePatterns()[step - 2].
            if (step == 1 || step == UnicodeScan::kLastStep)
                QVERIFY(scan.pattern().isEmpty());
            else
                QCOMPARE(scan.pattern(), patterns[std::size_t(step - 2)].text);
        }
        QCOMPARE(scan.step(), 0);
        // A cycle finds something exactly when its index is below the row's cycle count.
        QCOMPARE(inCycle > 0, cycle < cycles);
        if (cycle == 0)
            foundInFirstCycle = inCycle;
        found += inCycle;
    }
    const QString decoded = decodeReferenceText(reference);
    // As with VNI, the marks found add to one keystroke per decoded character, and the sum must
    // equal requiredKeystrokesUnicode.
    QCOMPARE(int(decoded.size()) + found, requiredKeystrokesUnicode(decoded, reference));
    if (cycles > 1)
        QVERIFY(foundInFirstCycle < found);

    // A new sentence keeps the step number.
    for (int i = 0; i < 10; ++i)
        scan.tick();
    scan.begin(QStringLiteral("&#7871;"));
    QCOMPARE(scan.step(), 10);
    QCOMPARE(scan.working(), QStringLiteral("&#7871;"));
}

void TestPracticeLogic::unicodeViewDecodes_data()
{
    QTest::addColumn<QString>("reference");
    // The rows cover numeric and named entities, literal Windows-1252 letters and an empty
    // reference.
    QTest::newRow("marks") << "Ti&#7871;ng Vi&#7879;t c&#243; d&#7845;u";
    QTest::newRow("Windows-1252 letters and entities") << "&#272;&#432;&#7901;ng &amp; ph&#7889; \u00E0";
    QTest::newRow("empty") << "";
}

void TestPracticeLogic::unicodeViewDecodes()
{
    QFETCH(QString, reference);
    const QString document = unicodeViewDocument(reference);
    // The document is a fixed font prefix followed by the reference text itself, and
    // unicodeViewText must turn it back into the decoded text.
    QVERIFY(
        document.startsWith(QStringLiteral("<font face=\"Times New Roman\"><b><font size=\"5\"color=\"#3366FF\">")));
    QVERIFY(document.endsWith(reference));
    QCOMPARE(unicodeViewText(document), decodeReferenceText(reference));
}

// QTEST_GUILESS_MAIN supplies main without a GUI application, and the moc include builds the slots
// declared in this file.
QTEST_GUILESS_MAIN(TestPracticeLogic)
#include "tst_practicelogic.moc"
