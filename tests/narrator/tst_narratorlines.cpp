// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the narrator's Vietnamese lines: how it is read, how run-time
// key names and numbers are composed from it, and that it holds a rendition
// for every request the program's scripts and reactions can make.

#include "core/keyboardmodel.h"
#include "core/virtualkeys.h"
#include "course/coursetexts.h"
#include "game/gamerules.h"
#include "game/gametexts.h"
#include "lessons/keytables.h"
#include "lessons/lessontexts.h"
#include "lessons/markdemo.h"
#include "lessons/overviewdemo.h"
#include "lessons/typealongmode.h"
#include "lessons/typealongscript.h"
#include "narrator/narratorlines.h"
#include "narrator/speechtags.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace kt;

namespace {

// One thing the program may ask the narrator to say or think, and where.
struct Request {
    // The English text exactly as the program asks for it; render looks it up as is, so blanks at
    // the ends and CR LF line breaks must be kept.
    QString text;
    // Line or Key decides which rows render may match: a key caption and a spoken text can share
    // the same English text and still get different renditions.
    LineKind kind;
    // A label used only in the report of missing renditions, so a maintainer can find the script,
    // step or key that made the request.
    QString from;
};

void addLine(QList<Request>& out, const QString& text, const QString& from)
{
    out.append({text, LineKind::Line, from});
}

void addKey(QList<Request>& out, const QString& text, const QString& from)
{
    out.append({text, LineKind::Key, from});
}

// Every narrator request the scripts and reactions can produce, gathered
// from the program's own data.
QList<Request> allRequests()
{
    // Duplicates are kept: everyRequestHasARendition reports each missing text only once, and
    // everyRowIsUsed folds the requests into sets.
    QList<Request> out;
    // The lessons window: greeting and menu.
    for (const auto& step : lessons::texts::greeting())
        if (!step.play)
            addLine(out, step.text, QStringLiteral("greeting"));
    namespace say = lessons::texts::say;
    // Only the say constants listed here are checked, so a new menu text must be added to this
    // list as well.
    for (const QString& s : {say::DemoStart1, say::DemoStart2, say::FreeTyping, say::TypeAgain, say::Follow,
                             say::ClearFollow, say::Vni, say::Telex})
        addLine(out, s, QStringLiteral("lesson menu"));
    // The course window: the greeting, a unit learned, a unit in.
    for (const QString& s :
         {course::texts::greeting(), course::texts::unitLearnedLine(), course::texts::unitAddedLine()})
        addLine(out, s, QStringLiteral("course"));

    // The three demonstrations; the Space bar's caption can be named too.
    const std::pair<const char*, lessons::demo::Script> demos[] = {
        {"overview demo", lessons::demo::overviewDemo()},
        {"VNI demo", lessons::demo::vniDemo()},
        {"TELEX demo", lessons::demo::telexDemo()},
    };
    // Each demo action gives at most one request: Say and Think ask for a line and SpaceCaption
    // for a key name, while other ops add nothing. The step goes into the label, as in "VNI demo,
    // step 4".
    for (const auto& [name, script] : demos) {
        for (const lessons::demo::Action& a : script.actions) {
            const QString from = QStringLiteral("%1, step %2").arg(QLatin1String(name)).arg(a.step);
            if (a.op == lessons::demo::Op::Say || a.op == lessons::demo::Op::Think)
                addLine(out, a.text, from);
            else if (a.op == lessons::demo::Op::SpaceCaption)
                addKey(out, a.text, from);
        }
    }

    // Typing along: every step of every sentence, and the two reactions.
    for (const auto& sentence : lessons::typealong::sentences())
        for (const auto& step : sentence.steps)
            for (const auto& r : step.narrator)
                if (r.kind == lessons::typealong::NarratorRequest::Speak)
                    addLine(out, r.text, QStringLiteral("typing along \"%1\"").arg(step.typed));
    // These two reactions are not steps of any sentence, so they are added on their own.
    addLine(out, lessons::typealong::vowelFirstSaid(), QStringLiteral("typing along, vowel first"));
    addLine(out, lessons::typealong::warningSaid(), QStringLiteral("typing along, misses"));

    // Free typing and the clickable keyboard: every key's spoken name and
    // every caption and name that lblAny can show (each is said).
    for (int vk = 0; vk < 256; ++vk) {
        // Every virtual key code from 0 to 255 is tried. A Character reaction asks for its spoken
        // text as a line and a Named one asks for its name as a key; any other action adds
        // nothing.
        const lessons::KeyReaction r = lessons::reactionForVirtualKey(vk);
        const QString from = QStringLiteral("virtual key %1").arg(vk);
        if (r.action == lessons::KeyAction::Character)
            addLine(out, r.spoken, from);
        else if (r.action == lessons::KeyAction::Named)
            addKey(out, r.name, from);
    }
    // Each character key asks for each of its three captions that is set, and for the name a click
    // on it gives, if there is one.
    for (const keyboard::CharacterKey& k : keyboard::characterKeys()) {
        const QString from = QStringLiteral("caption of Btn1(%1)").arg(k.index);
        for (const char* caption : {k.startCaption, k.lowerCaption, k.upperCaption})
            if (caption)
                addKey(out, QString::fromUtf8(caption), from);
        if (const auto name = lessons::reactionForKeyClick(k.index).name)
            addKey(out, *name, QStringLiteral("click on Btn1(%1)").arg(k.index));
    }
    using lessons::SpecialKey;
    // A special key whose click reaction has no name adds nothing; the label carries the enum's
    // number.
    for (SpecialKey key : {SpecialKey::Tab, SpecialKey::Enter, SpecialKey::CapsLock, SpecialKey::Shift,
                           SpecialKey::Ctrl, SpecialKey::Alt, SpecialKey::Win})
        if (const auto name = lessons::reactionForSpecialKeyClick(key).name)
            addKey(out, *name, QStringLiteral("click on special key %1").arg(int(key)));
    // Caps Lock's name comes from a reaction of its own, so it is requested here and not through
    // the key loops.
    addKey(out, lessons::capsLockName(), QStringLiteral("Caps Lock reaction"));

    // The game: its scripts and the praise and failure remarks.
    const std::pair<const char*, game::NarratorScript> scripts[] = {
        {"game load", game::loadScript()},
        {"click mode", game::clickModeScript()},
        {"typing mode", game::typingModeScript()},
        {"list mode on", game::listModeOnScript()},
        {"list mode off", game::listModeOffScript()},
    };
    // Only Speak and Think cues carry text to render; cues of any other kind are skipped.
    for (const auto& [name, script] : scripts)
        for (const game::NarratorCue& cue : script)
            if (cue.kind == game::NarratorCue::Kind::Speak || cue.kind == game::NarratorCue::Kind::Think)
                addLine(out, cue.text, QLatin1String(name));
    // Praise and failure remarks are fetched for each v from 0 to 9. An empty speak or think text
    // adds no request, so a remark may be only spoken or only thought.
    for (int v = 0; v < 10; ++v) {
        for (const auto& [remark, name] :
             {std::pair{game::praiseRemark(v), "praise"}, std::pair{game::failureRemark(v), "failure"}}) {
            const QString from = QStringLiteral("%1 remark %2").arg(QLatin1String(name)).arg(v);
            if (!remark->speak.isEmpty())
                addLine(out, remark->speak, from);
            if (!remark->think.isEmpty())
                addLine(out, remark->think, from);
        }
    }
    return out;
}

// A text as a table field: blanks at the ends kept by quotes, line breaks
// as the pilcrow.
QString asField(QString s)
{
    // Only CR LF pairs become the pilcrow (U+00B6), which the table reads as a line break. A text
    // with blanks at either end gets quotes, so " vee due," becomes "\" vee due,\"", the form that
    // fields() shows parse reading back.
    s.replace(QLatin1String("\r\n"), QString(QChar(0x00B6)));
    if (s != s.trimmed())
        s = QLatin1Char('"') + s + QLatin1Char('"');
    return s;
}

} // namespace

// Each slot checks one side of NarratorLines: parsing and its problem reports, field rules, number
// words and key patterns, and that the built-in Vietnamese table and the program's requests match
// each way.
class TestNarratorLines : public QObject {
    Q_OBJECT
private slots:
    void tableIsWellFormed();
    void malformedRowsAreReported_data();
    void malformedRowsAreReported();
    void fields();
    void keyAndLineRowsAreKeptApart();
    void numbers_data();
    void numbers();
    void keyPatterns_data();
    void keyPatterns();
    void everyRequestHasARendition();
    void everyRowIsUsed();
};

// The built-in table must parse without problems and hold rows. The file under KT_DATA_DIR must
// also equal the resource copy byte for byte, so an edit to the data file that never reached the
// resources fails here.
void TestNarratorLines::tableIsWellFormed()
{
    const NarratorLines& t = NarratorLines::vietnamese();
    // All problems are joined into the failure message, so one run lists them all.
    QStringList problems;
    for (const auto& p : t.problems())
        problems << p.toString();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    QVERIFY(!t.isEmpty());
    // The copy under data/ is the one compiled in.
    QFile source(QStringLiteral(KT_DATA_DIR "/narrator/vi.tsv"));
    QFile built(QStringLiteral(":/narrator/vi.tsv"));
    QVERIFY(source.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly));
    QCOMPARE(built.readAll(), source.readAll());
}

void TestNarratorLines::malformedRowsAreReported_data()
{
    // Each row gives a table text, the one problem its parse must report in the form "file:line:
    // message", and how many line and key rows survive.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("problem"); // the one expected
    QTest::addColumn<int>("rows");        // rows that were kept

    const QString head = QStringLiteral("english\tvietnamese\tkind\n");
    QTest::newRow("too few fields") << head + "aw\ta\tline\nbai\tbờ\n"
                                    << "t.tsv:3: 2 fields where the first row names 3" << 1;
    QTest::newRow("too many fields") << head + "aw\ta\tline\textra\n"
                                     << "t.tsv:2: 4 fields where the first row names 3" << 0;
    QTest::newRow("unknown kind") << head + "# a comment\n\naw\ta\tword\n"
                                  << "t.tsv:4: unknown kind \"word\" (line, key or number)" << 0;
    QTest::newRow("no english") << head + "\"  \"\ta\tline\n"
                                << "t.tsv:2: no english text" << 0;
    QTest::newRow("no rendition") << head + "aw\t\tline\n"
                                  << "t.tsv:2: no vietnamese text for \"aw\"" << 0;
    // The repeated line row is dropped, but the key row with the same English text is kept, so 2
    // rows remain: a key and a line may share a text, but two lines may not.
    QTest::newRow("repeated") << head + "aw\ta\tline\naw\tá\tline\naw\ta\tkey\n"
                              << "t.tsv:3: \"aw\" is already in line 2" << 2;
    QTest::newRow("pattern without placeholder")
        << head + "F{n}\tF mười\tkey\n"
        << "t.tsv:2: a key pattern holds one placeholder, {n} or {L}, in both texts" << 0;
    QTest::newRow("two placeholders") << head + "{n}{n}\t{n} {n}\tkey\n"
                                      << "t.tsv:2: a key pattern holds one placeholder, {n} or {L}, in both texts" << 0;
    // A number row's English text must be a number word: 0 to 10, tens, unit1 or unit5, so "11" is
    // refused.
    QTest::newRow("no number word") << head + "11\tmười một\tnumber\n"
                                    << "t.tsv:2: \"11\" is no number word (0 to 10, tens, unit1, unit5)" << 0;
    QTest::newRow("no header") << "aw\ta\n"
                               << "t.tsv:1: the first row must name the columns english and vietnamese" << 0;
    // The unknown column is reported against the header, and the data row is still kept.
    QTest::newRow("unknown column") << "english\tvietnamese\twhere\naw\ta\there\n"
                                    << "t.tsv:1: unknown column \"where\"" << 1;
    QTest::newRow("empty") << "# nothing\n"
                           << "t.tsv:0: no rows" << 0;
}

void TestNarratorLines::malformedRowsAreReported()
{
    QFETCH(QString, table);
    QFETCH(QString, problem);
    QFETCH(int, rows);
    // The name passed to parse opens every problem's text, as in "t.tsv:2: …".
    const NarratorLines t = NarratorLines::parse(table, QStringLiteral("t.tsv"));
    QCOMPARE(t.problems().size(), 1);
    QCOMPARE(t.problems().front().toString(), problem);
    // Only line and key rows are counted, so the number of number rows plays no part in "rows".
    QCOMPARE(int(t.english(QStringLiteral("line")).size() + t.english(QStringLiteral("key")).size()), rows);

    const NarratorLines missing = NarratorLines::load(QStringLiteral("/no/such/vi.tsv"));
    QVERIFY(missing.isEmpty());
    QVERIFY(missing.problems().front().toString().startsWith(QLatin1String("/no/such/vi.tsv:0: cannot be read")));
}

void TestNarratorLines::fields()
{
    // Columns in any order, kind left out (a line), quotes keep blanks,
    // the pilcrow is a line break, CR LF rows read like LF rows.
    const NarratorLines t = NarratorLines::parse(
        QStringLiteral("note\tvietnamese\tenglish\r\nx\tVí dụ,\t\" vee due,\"\r\ny\tphím Enter\tEnter¶key\r\n"),
        QStringLiteral("t.tsv"));
    QVERIFY(t.problems().isEmpty());
    // The quoted field keeps its leading blank, and the lookup must match that blank exactly.
    QCOMPARE(t.render(QStringLiteral(" vee due,"), LineKind::Line), QStringLiteral("Ví dụ,"));
    QCOMPARE(t.render(QStringLiteral("vee due,"), LineKind::Line), std::nullopt);
    // The pilcrow in the field matches a request with CR LF. The kind column is left out, so these
    // rows are lines.
    QCOMPARE(t.render(QStringLiteral("Enter\r\nkey"), LineKind::Line), QStringLiteral("phím Enter"));
    // A text of blanks only comes back unchanged rather than as no rendition.
    QCOMPARE(t.render(QStringLiteral("  "), LineKind::Line), QStringLiteral("  ")); // nothing to say
}

void TestNarratorLines::keyAndLineRowsAreKeptApart()
{
    // "e" is the English voice's respelling of the letter i, and also the
    // caption of the key E.
    const NarratorLines& t = NarratorLines::vietnamese();
    // The same English "e" gets a different rendition for each kind.
    QCOMPARE(t.render(QStringLiteral("e"), LineKind::Line), QStringLiteral("i"));
    QCOMPARE(t.render(QStringLiteral("e"), LineKind::Key), QStringLiteral("e"));
    // A line that is only a key's name finds the key's row.
    QCOMPARE(t.render(QStringLiteral("Caps Lock"), LineKind::Line),
             t.render(QStringLiteral("Caps Lock"), LineKind::Key));
}

void TestNarratorLines::numbers_data()
{
    // Two digits follow the tens pattern: 1 after a tens word becomes "mốt" (21) while 11 keeps
    // "một", and 5 after ten or a tens word becomes "lăm" (15, 25). A leading zero or three digits
    // are read digit by digit, as in "07" and "120".
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("words");
    QTest::newRow("0") << "0"
                       << "không";
    QTest::newRow("5") << "5"
                       << "năm";
    QTest::newRow("10") << "10"
                        << "mười";
    QTest::newRow("11") << "11"
                        << "mười một";
    QTest::newRow("15") << "15"
                        << "mười lăm";
    QTest::newRow("16") << "16"
                        << "mười sáu";
    QTest::newRow("20") << "20"
                        << "hai mươi";
    QTest::newRow("21") << "21"
                        << "hai mươi mốt";
    QTest::newRow("25") << "25"
                        << "hai mươi lăm";
    QTest::newRow("99") << "99"
                        << "chín mươi chín";
    QTest::newRow("leading zero") << "07"
                                  << "không bảy";
    QTest::newRow("three digits") << "120"
                                  << "một hai không";
}

void TestNarratorLines::numbers()
{
    QFETCH(QString, digits);
    QFETCH(QString, words);
    QCOMPARE(NarratorLines::vietnamese().number(digits), words);
}

void TestNarratorLines::keyPatterns_data()
{
    // Key names with no row of their own are composed from pattern rows: F15 gets the number words
    // for 15 after "phím F", and a capital letter gets the letter's name followed by "hoa". Ă, the
    // lower-case "f1" and two capitals match nothing.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rendition");
    QTest::newRow("keypad digit") << "7"
                                  << "số bảy";
    QTest::newRow("F1") << "F1"
                        << "phím F một";
    QTest::newRow("F15") << "F15"
                         << "phím F mười lăm";
    QTest::newRow("capital letter") << "B"
                                    << "bờ hoa";
    QTest::newRow("capital vowel") << "Y"
                                   << "i dài hoa";
    QTest::newRow("capital F") << "F"
                               << "ép hoa";
    QTest::newRow("no such letter") << "Ă"
                                    << "";
    QTest::newRow("lower-case F key") << "f1"
                                      << "";
    QTest::newRow("two capitals") << "AB"
                                  << "";
}

void TestNarratorLines::keyPatterns()
{
    QFETCH(QString, name);
    QFETCH(QString, rendition);
    // value_or turns a missing rendition into an empty string, so an expected empty rendition
    // means that no row and no pattern matched.
    QCOMPARE(NarratorLines::vietnamese().render(name, LineKind::Key).value_or(QString()), rendition);
}

void TestNarratorLines::everyRequestHasARendition()
{
    const NarratorLines& t = NarratorLines::vietnamese();
    const QList<Request> requests = allRequests();
    // This guards against allRequests quietly gathering little, as when one of its data sources
    // comes back empty.
    QVERIFY(requests.size() > 400);
    QStringList missing;
    QSet<QString> seen;
    for (const Request& r : requests) {
        const auto rendition = t.render(r.text, r.kind);
        if (!rendition) {
            // The report line is a table row ready to fill in: the English as a field, an empty
            // Vietnamese column, the kind, then where the request came from. Each missing text is
            // listed only once.
            const QString row = asField(r.text) + QLatin1Char('\t') + QLatin1Char('\t')
                                + (r.kind == LineKind::Key ? QLatin1String("key") : QLatin1String("line"))
                                + QLatin1Char('\t') + r.from;
            if (!seen.contains(r.text)) {
                missing << row;
                qWarning().noquote() << "no rendition:" << row;
            }
            seen.insert(r.text);
            continue;
        }
        // The rendition's own speech tags are whole: nothing of them shows.
        const SpeechText parts = parseSpeechTags(*rendition);
        QVERIFY2(!parts.shown.contains(QLatin1Char('\\')) && !parts.shown.contains(QLatin1Char('{')),
                 qPrintable(*rendition));
        // A request of blanks only must leave nothing spoken, and any other request must leave
        // something spoken.
        QVERIFY2(parts.spoken.isEmpty() == r.text.trimmed().isEmpty(), qPrintable(r.text));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 requests have no rendition").arg(missing.size())));
}

void TestNarratorLines::everyRowIsUsed()
{
    // A row that no request reaches has a mistyped english text, or its line
    // left the scripts.
    const NarratorLines& t = NarratorLines::vietnamese();
    QSet<QString> lines;
    QSet<QString> keys;
    for (const Request& r : allRequests())
        (r.kind == LineKind::Key ? keys : lines).insert(r.text);
    QStringList unused;
    // A line row is used only if some line request asks for its exact text.
    for (const QString& e : t.english(QStringLiteral("line")))
        if (!lines.contains(e))
            unused << e;
    // A key row may be reached by a key request or by a line request that is only a key's name.
    // Pattern rows containing a brace are skipped because they match composed names.
    for (const QString& e : t.english(QStringLiteral("key")))
        if (!keys.contains(e) && !lines.contains(e) && !e.contains(QLatin1Char('{')))
            unused << e;
    QVERIFY2(unused.isEmpty(), qPrintable(unused.join(QLatin1Char('|'))));
}

// The tests need no GUI, only an application object.
QTEST_GUILESS_MAIN(TestNarratorLines)
#include "tst_narratorlines.moc"
