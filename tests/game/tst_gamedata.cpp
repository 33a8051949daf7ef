// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The proverb game's data and plain rules: the bank, the forms derived from
// an entry, the stage table, the rates, the reports, the narrator's remarks
// and the clock.
#include "core/cp1252.h"
#include "core/vnicodec.h"
#include "game/gamerules.h"
#include "game/gametexts.h"
#include "game/proverbbank.h"
#include "game/proverbforms.h"
#include "narrator/recordingnarrator.h"
#include "welcomenarration.h"

#include <QtTest>

using namespace kt;
using namespace kt::game;

namespace {

// Copies the six tiles into a QStringList so that QCOMPARE can match them against the data column
// and print both sides when they differ.
QStringList toList(const std::array<QString, 6>& tiles)
{
    return QStringList(tiles.begin(), tiles.end());
}

// Joins the lines with CR LF and adds no trailing separator, so n lines give n-1 separators. This
// is the line break the panel and report texts are compared against.
QString crlf(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Readable Vietnamese: letters whose decomposition is a Latin letter (or đ)
// with Vietnamese marks only, plus the few punctuation marks of the bank.
bool readsAsVietnamese(const QString& text)
{
    // The combining marks allowed after a base letter are grave, acute, circumflex, tilde, breve,
    // hook above, horn and dot below. Any other mark makes the text fail.
    static const QString marks = QStringLiteral("\u0300\u0301\u0302\u0303\u0306\u0309\u031B\u0323");
    // Each UTF-16 unit is checked on its own, so a letter counts only if it exists precomposed in
    // a single unit.
    for (QChar ch : text) {
        // Space, comma, period and hyphen are the only non-letters that can appear, so any other
        // punctuation or a digit fails the check.
        if (ch == u' ' || ch == u',' || ch == u'.' || ch == u'-')
            continue;
        // Form D splits a precomposed letter into its base and marks. For example, a with
        // circumflex and acute becomes 'a', U+0302, U+0301, and the loop below then checks each
        // unit after the base.
        const QString parts = QString(ch).normalized(QString::NormalizationForm_D);
        // Normalizing one character always yields at least one unit, so at(0) is in range.
        const QChar base = parts.at(0);
        // Đ and đ (U+0110, U+0111) have no decomposition, so they stay single units and must be
        // admitted as bases by name.
        const bool latin = (base >= u'a' && base <= u'z') || (base >= u'A' && base <= u'Z') || base == QChar(0x0111)
                           || base == QChar(0x0110);
        if (!latin)
            return false;
        // Every unit after the base must be one of the listed marks. A letter with no marks passes
        // because the loop does not run.
        for (qsizetype i = 1; i < parts.size(); ++i)
            if (!marks.contains(parts.at(i)))
                return false;
    }
    return true;
}

// Tokens of an entry: its spaces, each ending one token.
int tokenCount(const QString& entry)
{
    // This equals the token count only because every entry has single inner spaces and exactly one
    // trailing space, which bankShape checks. For example, "tay laøm , haøm nhai . " holds 6
    // spaces and so has 6 tokens.
    return static_cast<int>(entry.count(u' '));
}

} // namespace

// Qt Test runs each slot as a test. Every slot ending in _data fills rows that its partner reads
// with QFETCH, once per row.
class TestGameData : public QObject {
    Q_OBJECT
private slots:
    void bankShape();
    void tellingEntries_data();
    void tellingEntries();
    void fiveTokenEntryLeavesDecoy();
    void everyClickAnswerRebuildsFromTiles();
    void typedAnswersAcrossBank();
    void questionMarkAndWrongEntry();
    void stages_data();
    void stages();
    void rates_data();
    void rates();
    void numericValues_data();
    void numericValues();
    void panelTexts();
    void reports();
    void remarksCycle();
    void clock_data();
    void clock();
    void narratorScripts();
};

// Checks the bank's size, its behaviour for positions out of range, the format of each entry, and
// fixed tallies of token counts, punctuation and first letters.
void TestGameData::bankShape()
{
    const QStringList bank = proverbBank();
    QCOMPARE(bankSize(), 261);
    QCOMPARE(bank.size(), 261);
    // Positions just outside 0..260, on either side, give an empty string rather than failing.
    QVERIFY(bankEntry(-1).isEmpty());
    QVERIFY(bankEntry(261).isEmpty());

    // The tallies cross-check each other. Six plus five is 217 + 44 = 261, so every entry has five
    // or six tokens. Upper plus lower is 255, and the 6 entries starting with '-' make up the rest
    // of the 261.
    int six = 0, five = 0, period = 0, comma = 0, dash = 0, upper = 0, lower = 0;
    for (int pos = 0; pos < bank.size(); ++pos) {
        const QString& entry = bank.at(pos);
        // Both accessors must agree at every position.
        QCOMPARE(bankEntry(pos), entry);
        // Format: single spaces, one trailing, none leading.
        QVERIFY2(entry.endsWith(u' ') && !entry.startsWith(u' ') && !entry.contains(QStringLiteral("  ")),
                 qPrintable(QString::number(pos)));
        // The stored text is converted first, and the failure message prints the converted form so
        // a bad entry can be read.
        QVERIFY2(readsAsVietnamese(vniToUnicode(entry)), qPrintable(vniToUnicode(entry)));
        // One VNI byte per character.
        for (QChar ch : entry)
            QVERIFY2(cp1252Byte(ch.unicode()) >= 0, qPrintable(QString::number(pos)));
        const int tokens = tokenCount(entry);
        six += tokens == 6;
        five += tokens == 5;
        // Only a period standing as its own token at the end counts. Entry 260 ends in "laïi. "
        // with the period glued to the word, so it is not counted.
        period += entry.endsWith(QStringLiteral(" . "));
        // Only spaced commas count. Glued ones such as "raâu," in entry 31 do not.
        comma += entry.contains(QStringLiteral(" , "));
        dash += entry.startsWith(u'-');
        // A leading '-' is neither upper nor lower case, so dash entries fall into neither tally.
        upper += entry.at(0).isUpper();
        lower += entry.at(0).isLower();
    }
    QCOMPARE(six, 217);
    QCOMPARE(five, 44);
    QCOMPARE(period, 76);
    QCOMPARE(comma, 4);
    QCOMPARE(dash, 6);
    QCOMPARE(upper, 111);
    QCOMPARE(lower, 144);
}

// Each row gives the stored entry, its converted reading without the trailing space, the six
// tiles, the typed answer and its character count.
void TestGameData::tellingEntries_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reads");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");

    // The count is the typed length: 3+5+5+4+4+3 letters plus 5 spaces gives 29.
    QTest::newRow("0") << 0 << QStringLiteral("aùo raùch phaûi giöõ laáy leà ")
                       << QStringLiteral("áo rách phải giữ lấy lề")
                       << QStringList{QStringLiteral("aùo"),  QStringLiteral("raùch"), QStringLiteral("phaûi"),
                                      QStringLiteral("giöõ"), QStringLiteral("laáy"),  QStringLiteral("leà")}
                       << QStringLiteral("aùo raùch phaûi giöõ laáy leà") << 29; // 6 words
    // Spaced punctuation gets its own tiles but is closed up in the typed form. "tay laøm, haøm
    // nhai." is 20 characters, three fewer than the 23-character entry.
    QTest::newRow("3") << 3 << QStringLiteral("tay laøm , haøm nhai . ") << QStringLiteral("tay làm , hàm nhai .")
                       << QStringList{QStringLiteral("tay"),  QStringLiteral("laøm"), QStringLiteral(","),
                                      QStringLiteral("haøm"), QStringLiteral("nhai"), QStringLiteral(".")}
                       << QStringLiteral("tay laøm, haøm nhai.") << 20; // 4 words, ",", "."
    QTest::newRow("12") << 12 << QStringLiteral("Thöông ngöôøi nhö theå thöông thaân ")
                        << QStringLiteral("Thương người như thể thương thân")
                        << QStringList{QStringLiteral("Thöông"), QStringLiteral("ngöôøi"), QStringLiteral("nhö"),
                                       QStringLiteral("theå"),   QStringLiteral("thöông"), QStringLiteral("thaân")}
                        << QStringLiteral("Thöông ngöôøi nhö theå thöông thaân")
                        << 35; // 6 words, "Thöông" and "thöông" differ by case
    QTest::newRow("14") << 14 << QStringLiteral("coõng raén caén gaø nhaø ") << QStringLiteral("cõng rắn cắn gà nhà")
                        << QStringList{QStringLiteral("coõng"), QStringLiteral("raén"), QStringLiteral("caén"),
                                       QStringLiteral("gaø"),   QStringLiteral("nhaø"), QStringLiteral("nhaø")}
                        << QStringLiteral("coõng raén caén gaø nhaø") << 24; // 5 words, "nhaø" twice
    // The entry has only five tokens, so the sixth tile repeats the final ".". The typed form "ba
    // hoa chích choøe." is 19 characters.
    QTest::newRow("30") << 30 << QStringLiteral("ba hoa chích choøe . ") << QStringLiteral("ba hoa chích chòe .")
                        << QStringList{QStringLiteral("ba"),    QStringLiteral("hoa"), QStringLiteral("chích"),
                                       QStringLiteral("choøe"), QStringLiteral("."),   QStringLiteral(".")}
                        << QStringLiteral("ba hoa chích choøe.") << 19; // 4 words, "." twice
    // A glued comma stays inside its word tile, and the typed form only drops the trailing space.
    QTest::newRow("31") << 31 << QStringLiteral("Ñoùi ruïng raâu, saàu ruïng toùc ")
                        << QStringLiteral("Đói rụng râu, sầu rụng tóc")
                        << QStringList{QStringLiteral("Ñoùi"), QStringLiteral("ruïng"), QStringLiteral("raâu,"),
                                       QStringLiteral("saàu"), QStringLiteral("ruïng"), QStringLiteral("toùc")}
                        << QStringLiteral("Ñoùi ruïng raâu, saàu ruïng toùc") << 32; // 6 tiles, "raâu," with its comma
    QTest::newRow("47") << 47 << QStringLiteral("Ta veà ta taém ao ta ") << QStringLiteral("Ta về ta tắm ao ta")
                        << QStringList{QStringLiteral("Ta"),   QStringLiteral("veà"), QStringLiteral("ta"),
                                       QStringLiteral("taém"), QStringLiteral("ao"),  QStringLiteral("ta")}
                        << QStringLiteral("Ta veà ta taém ao ta") << 20; // 6 tiles, "ta" twice
    // A leading dash is a tile of its own, and only the spaced final period is closed up.
    QTest::newRow("88") << 88 << QStringLiteral("- Ñaõi caùt tìm vaøng . ") << QStringLiteral("- Đãi cát tìm vàng .")
                        << QStringList{QStringLiteral("-"),   QStringLiteral("Ñaõi"),  QStringLiteral("caùt"),
                                       QStringLiteral("tìm"), QStringLiteral("vaøng"), QStringLiteral(".")}
                        << QStringLiteral("- Ñaõi caùt tìm vaøng.") << 22; // "-", 4 words, "."
    QTest::newRow("260") << 260 << QStringLiteral("baùnh ít ñi, baùnh qui laïi. ")
                         << QStringLiteral("bánh ít đi, bánh qui lại.")
                         << QStringList{QStringLiteral("baùnh"), QStringLiteral("ít"),  QStringLiteral("ñi,"),
                                        QStringLiteral("baùnh"), QStringLiteral("qui"), QStringLiteral("laïi.")}
                         << QStringLiteral("baùnh ít ñi, baùnh qui laïi.") << 28; // 6 tiles, the last "laïi."
}

// Ties one entry's stored form, reading, tiles, click answer, typed answer and count together.
void TestGameData::tellingEntries()
{
    QFETCH(int, pos);
    QFETCH(QString, stored);
    QFETCH(QString, reads);
    QFETCH(QStringList, tiles);
    QFETCH(QString, typed);
    QFETCH(int, count);

    const QString entry = bankEntry(pos);
    QCOMPARE(entry, stored);
    // Conversion keeps the trailing space, so the reading needs one appended to match.
    QCOMPARE(vniToUnicode(entry), reads + u' ');
    QCOMPARE(toList(game::tiles(entry)), tiles);
    // The click answer is the stored entry unchanged, trailing space included.
    QCOMPARE(clickAnswer(entry), stored);
    QCOMPARE(typedAnswer(entry), typed);
    QCOMPARE(characterCount(entry), count);
}

// Entry 14 has five tokens, which shows how a sixth tile is made up for it.
void TestGameData::fiveTokenEntryLeavesDecoy()
{
    const QString entry = bankEntry(14);
    const std::array<QString, 6> cut = tiles(entry);
    QString built;
    // Clicking the first five tiles, each followed by a space, rebuilds the click answer exactly.
    for (int i = 0; i < 5; ++i)
        built += cut[static_cast<std::size_t>(i)] + u' ';
    QCOMPARE(built, clickAnswer(entry));
    // The sixth tile repeats the fifth and is left over.
    QCOMPARE(cut[5], cut[4]);
    // Using the extra tile overshoots the answer, so one tile must be left unclicked.
    QVERIFY(built + cut[5] + u' ' != clickAnswer(entry));
}

// Repeats the rebuild check for every entry, whether it has five or six tokens.
void TestGameData::everyClickAnswerRebuildsFromTiles()
{
    const QStringList bank = proverbBank();
    for (int pos = 0; pos < bank.size(); ++pos) {
        const QString& entry = bank.at(pos);
        const std::array<QString, 6> cut = tiles(entry);
        const int used = tokenCount(entry);
        QString built;
        for (int i = 0; i < used; ++i) {
            // A used tile must be non-empty and hold no space, or joining the tiles with spaces
            // would merge or split tokens.
            QVERIFY2(!cut[static_cast<std::size_t>(i)].isEmpty() && !cut[static_cast<std::size_t>(i)].contains(u' '),
                     qPrintable(QString::number(pos)));
            built += cut[static_cast<std::size_t>(i)] + u' ';
        }
        QCOMPARE(built, clickAnswer(entry));
        // Five-token entries always pad the sixth tile with a copy of the fifth.
        if (used == 5)
            QCOMPARE(cut[5], cut[4]);
    }
}

// Checks the typed form of every entry against the stored one.
void TestGameData::typedAnswersAcrossBank()
{
    const QStringList bank = proverbBank();
    for (int pos = 0; pos < bank.size(); ++pos) {
        const QString& entry = bank.at(pos);
        const QString typed = typedAnswer(entry);
        const QByteArray where = QByteArray::number(pos);
        // No space may remain before a period or a comma in any typed answer.
        QVERIFY2(!typed.contains(QStringLiteral(" .")), where);
        QVERIFY2(!typed.contains(QStringLiteral(" ,")), where);
        QVERIFY2(!typed.endsWith(u' '), where);
        // The typed form always differs from the click answer, because at least the trailing space
        // is gone.
        QVERIFY2(typed != clickAnswer(entry), where);
        // characterCount is exactly the typed length, for every entry.
        QCOMPARE(characterCount(entry), typed.size());
        // Closing up the punctuation removes exactly the spaces before it.
        const qsizetype removed = entry.count(QStringLiteral(" .")) + entry.count(QStringLiteral(" ,")) + 1;
        QCOMPARE(typed.size(), entry.size() - removed);
    }
}

void TestGameData::questionMarkAndWrongEntry()
{
    // No bank entry holds " ?", but the rule is kept for any entry.
    const QString asking = QStringLiteral("ai ñi ñaâu ? ");
    // The space before "?" is closed up, while this input keeps its trailing space. The count of
    // 12 matches that typed form, trailing space included.
    QCOMPARE(typedAnswer(asking), QStringLiteral("ai ñi ñaâu? "));
    QCOMPARE(characterCount(asking), 12);

    QCOMPARE(wrongAnswerEntry(QStringLiteral("tay laøm "), typedAnswer(bankEntry(3))),
             QStringLiteral("tay laøm ?? * tay laøm, haøm nhai."));
    // An empty given text leaves no space before the marker.
    QCOMPARE(wrongAnswerEntry(QString(), QStringLiteral("x")), QStringLiteral("?? * x"));
}

// Rows give the counter text, the mode, whether a stage row applies, and what that row sets. The
// typing flag passed to stageFor is always the opposite of click.
void TestGameData::stages_data()
{
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("click");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<int>("interval");    // -1: left as it is
    QTest::addColumn<QString>("caption"); // empty: left as it is
    QTest::addColumn<QString>("message"); // empty: no box
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("statistics"); // StageStep::Statistics
    QTest::addColumn<bool>("congratulate");

    // This is the 100-space prefix that spacedCaption puts before a caption, as panelTexts checks.
    const QString spaces(100, u' ');
    const int leave = int(StageStep::Statistics::Leave);
    const int enable = int(StageStep::Statistics::Enable);
    const int disable = int(StageStep::Statistics::Disable);

    // In click mode the countdown interval drops at counters 1, 31, 61, 91 and 121, going 1500,
    // 1000, 750, 500, 300. The first stage disables statistics and shows no box.
    QTest::newRow("click 1") << "1" << true << true << 1500 << spaces + QStringLiteral("VÒNG I - CLICK CHUÔT")
                             << QString() << QString() << disable << false;
    QTest::newRow("click 31") << "31" << true << true << 1000 << spaces + QStringLiteral("VÒNG II - CLICK CHUÔT")
                              << QStringLiteral(" * Xem THÔNG-KÊ\nChuan-Bi qua VÒNG II!!!")
                              << QStringLiteral("QUA VÒNG II") << enable << true;
    QTest::newRow("click 61") << "61" << true << true << 750 << spaces + QStringLiteral("VÒNG III - CLICK CHUÔT")
                              << QStringLiteral(" * Xem THÔNG-KÊ\nChuan-Bi qua VÒNG III!!!")
                              << QStringLiteral("QUA VÒNG III") << enable << true;
    QTest::newRow("click 91") << "91" << true << true << 500 << spaces + QStringLiteral("VÒNG IV - CLICK CHUÔT")
                              << QStringLiteral("QUÁ HAY!!!\nChuan-Bi qua VÒNG IV!!!") << QStringLiteral("QUA VÒNG IV")
                              << enable << true;
    QTest::newRow("click 121") << "121" << true << true << 300 << spaces + QStringLiteral("VÒNG CHÓT - CLICK CHUÔT")
                               << QStringLiteral("XUAT SAC!!!") << QStringLiteral("QUA VÒNG KÊT THÚC") << enable
                               << true;
    // Typing stages leave the countdown interval alone, which the data marks as -1.
    QTest::newRow("typing 1") << "1" << false << true << -1 << spaces + QStringLiteral("VÒNG I - ÐÁNH MÁY") << QString()
                              << QString() << leave << false;
    QTest::newRow("typing 31") << "31" << false << true << -1 << spaces + QStringLiteral("VÒNG II - ÐÁNH MÁY")
                               << QStringLiteral(" * Xem THÔNG-KÊ\nChuan-Bi qua VÒNG II!!!")
                               << QStringLiteral("QUA VÒNG II") << enable << true;
    QTest::newRow("typing 61") << "61" << false << true << -1 << spaces + QStringLiteral("QUA VÒNG III - ÐÁNH MÁY")
                               << QStringLiteral(" * Xem THÔNG-KÊ\nChuan-Bi qua VÒNG III!!!")
                               << QStringLiteral("QUA VÒNG III") << enable << true;
    QTest::newRow("typing 91") << "91" << false << true << -1 << QStringLiteral("VÒNG IV - ÐÁNH MÁY")
                               << QStringLiteral(" * Xem THÔNG-KÊ\nChuan-Bi qua VÒNG IV!!!")
                               << QStringLiteral("QUA VÒNG IV") << enable << true;
    QTest::newRow("typing 121") << "121" << false << true << -1 << QStringLiteral("VÒNG CHÓT - ÐÁNH MÁY")
                                << QStringLiteral(" * Xem THÔNG-KÊ\nChuan Bi...") << QStringLiteral("QUA VÒNG KÊT THÚC")
                                << enable << true;

    // Text order after "151" in typing mode: only the statistics button.
    for (const char* text : {"2", "9", "16", "99", "152", "1510"})
        QTest::newRow(qPrintable(QStringLiteral("typing after 151: %1").arg(QLatin1String(text))))
            << QString::fromLatin1(text) << false << true << -1 << QString() << QString() << QString() << enable
            << false;
    // These texts are not stage counters and do not compare above "151" as text, so stageFor
    // returns nothing. This includes "151" itself, the empty string and "-1".
    for (const char* text : {"10", "15", "100", "151", "", "0", "-1"})
        QTest::newRow(qPrintable(QStringLiteral("typing no row: '%1'").arg(QLatin1String(text))))
            << QString::fromLatin1(text) << false << false << -1 << QString() << QString() << QString() << leave
            << false;
    // Click mode has no text-order row.
    for (const char* text : {"2", "16", "152", "30"})
        QTest::newRow(qPrintable(QStringLiteral("click no row: %1").arg(QLatin1String(text))))
            << QString::fromLatin1(text) << true << false << -1 << QString() << QString() << QString() << leave
            << false;
}

void TestGameData::stages()
{
    QFETCH(QString, counter);
    QFETCH(bool, click);
    QFETCH(bool, matches);
    QFETCH(int, interval);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, statistics);
    QFETCH(bool, congratulate);

    // Exactly one mode flag is set here. A separate check below passes neither flag.
    const std::optional<StageStep> step = stageFor(counter, click, !click);
    QCOMPARE(step.has_value(), matches);
    if (!step)
        return;
    // An absent interval becomes -1 and an absent caption becomes empty, matching the markers in
    // the data columns.
    QCOMPARE(step->countdownInterval.value_or(-1), interval);
    QCOMPARE(step->caption.value_or(QString()), caption);
    // A message is expected exactly when the row gives non-empty text.
    QCOMPARE(step->message.has_value(), !message.isEmpty());
    if (step->message) {
        QCOMPARE(step->message->text, message);
        QCOMPARE(step->message->title, title);
    }
    QCOMPARE(int(step->statistics), statistics);
    QCOMPARE(step->congratulate, congratulate);

    // No mode on: no row applies.
    QVERIFY(!stageFor(counter, false, false));
}

// The rows expect amount × 60 ÷ total seconds, rounded half to even. For example, 40 clicks in 80
// s give 30, 5 in 24 s give 12.5 → 12, 1 in 40 s gives 1.5 → 2, and 7 in 41 s give 10.24 → 10.
void TestGameData::rates_data()
{
    QTest::addColumn<bool>("clicks"); // false: typing rate
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("rate");

    QTest::newRow("40 clicks in 1:20") << true << 40 << 1 << 20 << 30;
    QTest::newRow("clicks, no time") << true << 40 << 0 << 0 << 0;
    QTest::newRow("clicks, half rounds down to even") << true << 5 << 0 << 24 << 12;  // 12.5
    QTest::newRow("clicks, half rounds up to even") << true << 1 << 0 << 40 << 2;     // 1.5
    QTest::newRow("clicks, just below half") << true << 7 << 0 << 41 << 10;           // 10.24
    // 546 × 60 = 32760 still fits a signed 16-bit value, so the click rate is computed.
    QTest::newRow("clicks x 60 at the 16-bit limit") << true << 546 << 1 << 0 << 546; // 32760
    // 547 × 60 = 32820 passes 32767, and the expected rate is 0.
    QTest::newRow("clicks x 60 overflows") << true << 547 << 10 << 0 << 0;            // 32820
    // Here the minutes-to-seconds product, 547 × 60, is the part that passes the limit.
    QTest::newRow("minutes x 60 overflows") << true << 40 << 547 << 0 << 0;
    // 546 × 60 + 60 = 32820, so adding the seconds passes the limit.
    QTest::newRow("time sum overflows") << true << 40 << 546 << 60 << 0;
    QTest::newRow("150 characters in 2:0") << false << 150 << 2 << 0 << 75;
    QTest::newRow("characters, no time") << false << 150 << 0 << 0 << 0;
    QTest::newRow("characters, half to even") << false << 5 << 0 << 24 << 12;
    // 1000 × 60 = 60000 is expected to be returned in full, so the typing rate's total is not
    // capped at 16 bits.
    QTest::newRow("characters, total beyond 16 bits") << false << 1000 << 0 << 1 << 60000;
    // 600 × 60 = 36000 seconds passes the 16-bit limit, and the expected rate is 0.
    QTest::newRow("characters, time overflows") << false << 150 << 600 << 0 << 0;
}

void TestGameData::rates()
{
    QFETCH(bool, clicks);
    QFETCH(int, amount);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, rate);
    QCOMPARE(clicks ? clickRate(amount, minutes, seconds) : typingRate(amount, minutes, seconds), rate);
}

// The leading number is read after blanks and any text after it is ignored. Empty input, a
// non-number, or a value beyond int gives 0.
void TestGameData::numericValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("plain") << QStringLiteral("45") << 45;
    QTest::newRow("negative") << QStringLiteral("-1") << -1;
    QTest::newRow("leading blanks") << QStringLiteral("  12") << 12;
    QTest::newRow("trailing text") << QStringLiteral("15 giây") << 15;
    QTest::newRow("not a number") << QStringLiteral("abc") << 0;
    QTest::newRow("too large") << QStringLiteral("99999999999") << 0;
}

void TestGameData::numericValues()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(numericValue(text), value);
}

void TestGameData::panelTexts()
{
    QCOMPARE(
        welcomeText(),
        crlf({
            QStringLiteral("   Xin chào,"),
            QStringLiteral("   Thao tác chuột và bàn phím là hai chức năng cơ bản nhất khi dùng máy vi tính."),
            QStringLiteral(
                "   Ðây là trò chơi áp dụng lại những gì bạn đã học qua chương trình chính là ÐÁNH MÁY TIẾNG VIỆT."),
            QStringLiteral(
                "   Yêu cầu là bạn phải có trình độ tương đối về gõ phím đã tiếp thụ được qua các bài học trước."),
            QStringLiteral(
                "  § Ðể bắt đầu, click chọn mục Danh Sách, Click Chuột hay Ðánh Máy (Xem hướng dẫn click nút GIÚP)."),
        }));
    // The look-alike capital (U+00D0), not Đ (U+0110).
    QVERIFY(welcomeText().contains(QChar(0x00D0)));
    // Together with the previous check, this makes sure the welcome text uses only the look-alike
    // capital and never Đ.
    QVERIFY(!welcomeText().contains(QChar(0x0110)));

    // The score is written into the second line, and the fifth line is empty.
    QCOMPARE(gameOverText(-5),
             crlf({
                 QStringLiteral("   VÒNG CHƠI NÀY ÐÃ KẾT THÚC vì có điểm âm."),
                 QStringLiteral("   - ÐIỂM: -5"),
                 QStringLiteral("  § Muốn xem thống kê chi tiết, hãy click nút YES."),
                 QStringLiteral("   § Ðể xác định từng câu đã làm, click từng câu trong danh sách các Câu Sai. Xem "
                                "xong click nút CHƠI LẠI nếu muốn chơi lại từ đầu."),
                 QString(),
                 QStringLiteral(
                     " - Nếu không muốn xem Thống kê, click nút NO để chơi lại từ đầu. Hay chọn sang mục ÐÁNH MÁY."),
             }));

    // Line counts and empty lines of the other panel texts.
    struct Shape {
        QString text;
        int lines;
        int emptyLine;
    };
    // emptyLine -1 means the text has no empty line.
    const Shape shapes[] = {
        {clickRulesText(), 8, -1}, {clickHowToText(), 5, 3}, {typingIntroText(), 5, -1},
        {typingHowToText(), 4, 2}, {listText(), 4, -1},
    };
    for (const Shape& shape : shapes) {
        // Any LF not preceded by CR fails here, so splitting on CR LF below sees every line break.
        QVERIFY(!shape.text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        const QStringList lines = shape.text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), shape.lines);
        // Only the line at emptyLine may be empty, and it must be.
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i).isEmpty(), i == shape.emptyLine);
    }
    QVERIFY(clickHowToText().startsWith(
        QStringLiteral("   - Rà con trỏ chuột lên mỗi kí tự vừa xuất hiện \"lộn xộn\" (khi nào")));
    // The caption prefix is exactly 100 spaces with nothing after the text.
    QCOMPARE(spacedCaption(QStringLiteral("x")), QString(100, u' ') + u'x');
}

void TestGameData::reports()
{
    // Score, minutes, seconds, sentences chosen and wrong count are passed as text. The rate is
    // computed, here 30 from 40 clicks in 1:20.
    QCOMPARE(clickReport(QStringLiteral("45"), QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("3"),
                         QStringLiteral("2"), clickRate(40, 1, 20)),
             crlf({
                 QStringLiteral("  THỐNG KÊ CLICK CHUỘT RÁP CÂU:"),
                 QStringLiteral("   - ÐIỂM = 45"),
                 QStringLiteral("   - THOI GIAN: 1 phút 20 giây"),
                 QStringLiteral("   - SỐ CÂU ÐÃ CHỌN: 3"),
                 QStringLiteral("   - SỐ CÂU SAI: 2"),
                 QStringLiteral("   § Tốc độ click chuột của bạn là:  30 click \\ phút."),
                 QStringLiteral("======"),
                 QStringLiteral("   - Tiếp tục chơi click nút YES."),
                 QStringLiteral("  -  Chơi lại từ đầu hay chuyển sang Ðánh máy, click nút NO."),
             }));
    // The rate of 75 comes from 150 characters in 2:00.
    QCOMPARE(typingReport(QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("150"),
                          typingRate(150, 2, 0)),
             crlf({
                 QStringLiteral("   THỐNG KÊ PHẦN ÐÁNH MÁY: "),
                 QStringLiteral("   - THỜI GIAN: 2 phút 0 giây"),
                 QStringLiteral("   - SỐ CÂU ÐÃ GÕ: 7 (Chính xác là: 150 cú gõ phím"),
                 QStringLiteral("  - Tốc độ gõ phím lúc này là: 75 kí tự / phút. "),
                 QStringLiteral("  § LƯU Ý: Tôc độ đánh máy này tính cả thời gian đoán câu cũng như các thao tác chỉnh "
                                "sửa khi làm việc (Hay gọi đúng hơn là Thời gian xử lí văn bản..."),
                 QStringLiteral(" == * Click nút TIẾP TỤC hay chuyển sang mục khác..."),
             }));
    const MessageText box = statisticsMessage();
    QCOMPARE(box.title, QStringLiteral(" THÔNG BÁO "));
    QCOMPARE(box.text, QStringLiteral(" Xem thông tin trên !\n § Click YES = Tiê'p-Tuc\n § Click NO = Khoi-Dong Lai"));
}

// Replays the praise and failure remark tables over ten events and records the speech, thought and
// sound each remark produces.
void TestGameData::remarksCycle()
{
    // Drive both counters as the window does: +1 per event, back to 0 when a
    // remark asks for it, and collect what the narrator would do.
    auto run = [](auto remarkFor, int events) {
        QStringList said;
        int counter = 0;
        for (int i = 0; i < events; ++i) {
            ++counter;
            // A remark that resets the counter is followed, in the same event, by a query at
            // counter 0. One event can therefore yield two remarks.
            for (;;) {
                const std::optional<Remark> remark = remarkFor(counter);
                if (!remark)
                    break;
                if (!remark->speak.isEmpty())
                    said << QStringLiteral("Speak:") + remark->speak;
                if (!remark->think.isEmpty())
                    said << QStringLiteral("Think:") + remark->think;
                if (remark->playPleased)
                    said << QStringLiteral("Play:Pleased");
                if (!remark->resetCounter)
                    break;
                // Setting the counter to 0 here makes the next inner pass ask for remark 0.
                counter = 0;
            }
        }
        return said;
    };

    const QStringList praise = run(praiseRemark, 10);
    QCOMPARE(praise.first(), QStringLiteral("Speak:hi! sin chuc mung?"));
    // Entries 16 to 18 are a speech, a thought and the pleased sound, which come from a single
    // remark.
    QCOMPARE(praise.mid(16, 3), (QStringList{QStringLiteral("Speak:hi wa? co len"),
                                             QStringLiteral("Think:hay quá, cô lên"), QStringLiteral("Play:Pleased")}));
    // After entry 18 the log ends with the same greeting speech it began with, followed by a
    // thought.
    QCOMPARE(praise.mid(19),
             (QStringList{QStringLiteral("Speak:hi! sin chuc mung?"), QStringLiteral("Think:Hi! xin chuc mung")}));

    const QStringList failure = run(failureRemark, 10);
    QCOMPARE(failure.mid(16, 4),
             (QStringList{QStringLiteral("Speak:Oh lah lah! lai wen?"), QStringLiteral("Think:Oh là la, lai quên."),
                          QStringLiteral("Speak:tooi. hong hill?"), QStringLiteral("Think:Tui...khong hieu?")}));
    QCOMPARE(failure.mid(20), (QStringList{QStringLiteral("Speak:toi.. thua?"), QStringLiteral("Think:Tui thua!")}));

    // -1, 10 and 11 have no remark in either table, so remarkFor returns nothing for them.
    for (int value : {-1, 10, 11}) {
        QVERIFY(!praiseRemark(value));
        QVERIFY(!failureRemark(value));
    }
    // The backslashes belong to the remark text as written, not to escape sequences in the output.
    QCOMPARE(failureRemark(7)->speak, QStringLiteral("hong\\emp\\hill luon?"));
}

// Each row gives a time and the time one tick later. Seconds wrap at 59, and minutes go past 12
// with no limit shown.
void TestGameData::clock_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("nextMinutes");
    QTest::addColumn<int>("nextSeconds");
    QTest::newRow("0:0") << 0 << 0 << 0 << 1;
    QTest::newRow("0:58") << 0 << 58 << 0 << 59;
    QTest::newRow("0:59") << 0 << 59 << 1 << 0;
    QTest::newRow("12:59") << 12 << 59 << 13 << 0;
}

void TestGameData::clock()
{
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(int, nextMinutes);
    QFETCH(int, nextSeconds);
    QCOMPARE(clockTick(minutes, seconds), std::make_pair(nextMinutes, nextSeconds));

    // From a fresh start the next minute begins 60 ticks later.
    std::pair<int, int> time{0, 0};
    // 59 ticks from 0:00 reach 0:59, and the 60th tick wraps to 1:00.
    for (int i = 0; i < 59; ++i)
        time = clockTick(time.first, time.second);
    QCOMPARE(time, std::make_pair(0, 59));
    time = clockTick(time.first, time.second);
    QCOMPARE(time, std::make_pair(1, 0));
}

void TestGameData::narratorScripts()
{
    // The checks below rely on the created narrator's actions landing in RecordingNarrator::log().
    RecordingNarrator::install();
    std::unique_ptr<Narrator> narrator = createNarrator();
    runScript(narrator.get(), loadScript());
    QCOMPARE(RecordingNarrator::log(), gametest::welcomeNarration());

    // The log is cleared so that the list-mode checks see only that script's entries.
    RecordingNarrator::log().clear();
    runScript(narrator.get(), listModeOnScript());
    QCOMPARE(RecordingNarrator::log().first(), QStringLiteral("MoveTo:135,455"));
    QCOMPARE(RecordingNarrator::log().last(), QStringLiteral("MoveTo:130,180"));
    // The list-mode script gives eight log entries, starting and ending with moves.
    QCOMPARE(RecordingNarrator::log().size(), 8);

    // Running a script with a null narrator must simply do nothing. The test passes as long as
    // this returns.
    runScript(nullptr, loadScript()); // no narrator: nothing happens
}

// Only a core application is created, since every slot calls data and rule functions and shows no
// widgets.
QTEST_GUILESS_MAIN(TestGameData)
#include "tst_gamedata.moc"
