// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The script files of typing along and of the demonstrations: the built-in
// ones read whole, a small file reads into the steps it describes, and a
// faulty row is reported with its file and line.
#include "lessons/demoscript.h"
#include "lessons/typealongscript.h"

#include <QFile>
#include <QTest>

namespace ta = kt::lessons::typealong;
namespace demo = kt::lessons::demo;

namespace {

// Reads a resource whole. A file that will not open gives an empty array, so a missing resource
// shows up only through what parseScript makes of empty input.
QByteArray resource(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray TypeAlongHeader = "typed\tlight\tblink_space\twhiten\thint\tnarrator\tlast\n";
// The demo header names five columns: step, action, text and the two numbers a and b.
const QByteArray DemoHeader = "step\taction\ttext\ta\tb\n";

} // namespace

class TestScriptFiles : public QObject {
    Q_OBJECT
private slots:
    void builtInScriptsReadWhole();
    void typeAlongRows();
    void demoRows();
    void malformed_data();
    void malformed();
};

void TestScriptFiles::builtInScriptsReadWhole()
{
    // The built-in typing-along script must parse without error into exactly 15 sentences.
    const ta::ScriptFile typing =
        ta::parseScript(QStringLiteral("typealong.tsv"), resource(QStringLiteral(":/scripts/typealong.tsv")));
    QVERIFY2(typing.error.isEmpty(), qPrintable(typing.error));
    QCOMPARE(typing.sentences.size(), std::size_t(15));
    for (const QString& name : {QStringLiteral("overview"), QStringLiteral("vni"), QStringLiteral("telex")}) {
        const QString path = QStringLiteral(":/scripts/demo-%1.tsv").arg(name);
        const demo::ScriptFile script = demo::parseScript(path, resource(path));
        QVERIFY2(script.error.isEmpty(), qPrintable(script.error));
        // A loose lower bound that checks each demo script parsed into a real sequence rather than
        // an exact count.
        QVERIFY(script.actions.size() > 100);
    }
}

// Steps group into sentences at the row marked last; blanks at the ends of
// cells, the order of narrator requests and a blank hint are kept.
void TestScriptFiles::typeAlongRows()
{
    // Trace: the comment and blank lines are skipped. Row "a" (last no) and row "ab " (last yes)
    // form the first sentence, whose text is the typed text of its last step, "ab ". Row "x",
    // marked last, forms the second sentence by itself.
    const QByteArray file = TypeAlongHeader
                            + "# first sentence\n"
                              "a\tab\tno\t\t{H}{typed}\tplay:Greet|say:aw \tno\n"
                              "ab \t\tyes\ta\t\tsay: bee{newline}\tyes\n"
                              "\n"
                              "x\t\tno\t\t \t\tyes\n";
    const ta::ScriptFile s = ta::parseScript(QStringLiteral("t.tsv"), file);
    QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
    QCOMPARE(s.sentences.size(), std::size_t(2));
    const ta::Sentence& first = s.sentences[0];
    QCOMPARE(first.text, QStringLiteral("ab "));
    QCOMPARE(first.firstLetter, QLatin1Char('a'));
    QCOMPARE(first.steps.size(), std::size_t(2));
    const ta::Step& a = first.steps[0];
    QCOMPARE(a.light, QStringLiteral("ab"));
    // A blank whiten cell reads as the zero character, and a blank flag-free row keeps last false.
    QVERIFY(!a.blinkSpace && !a.last && a.whiten == '\0');
    QCOMPARE(a.hint.value_or(QString()), QStringLiteral("{H}{typed}"));
    QCOMPARE(a.narrator.size(), std::size_t(2));
    QCOMPARE(a.narrator[0].kind, ta::NarratorRequest::Play);
    QCOMPARE(a.narrator[0].text, QStringLiteral("Greet"));
    QCOMPARE(a.narrator[1].kind, ta::NarratorRequest::Speak);
    // The trailing blank after "aw" survives, so cells are not trimmed at their ends.
    QCOMPARE(a.narrator[1].text, QStringLiteral("aw "));
    const ta::Step& b = first.steps[1];
    // A blank hint cell gives no hint at all, while a cell holding one space gives the hint " "
    // checked below.
    QVERIFY(b.blinkSpace && b.last && b.whiten == 'a' && !b.hint);
    // The {newline} token in a say request becomes "\r\n", and the blank after "say:" is kept.
    QCOMPARE(b.narrator[0].text, QStringLiteral(" bee\r\n"));
    QCOMPARE(s.sentences[1].steps[0].hint.value_or(QString()), QStringLiteral(" "));
    QVERIFY(s.sentences[1].steps[0].narrator.empty());
}

void TestScriptFiles::demoRows()
{
    // Step numbers may jump, here from 1 to 3. The backslashes in the Say text stay as written,
    // and empty text, a and b cells are allowed for Caption.
    const QByteArray file = DemoHeader
                            + "1\tCaption\t\t\t\n"
                              "1\tPaintSpecial\tBtnShft\t-1\t1\n"
                              "3\tSay\t\\Emp\\njen?\\ \t\t\n";
    const demo::ScriptFile s = demo::parseScript(QStringLiteral("d.tsv"), file);
    QVERIFY2(s.error.isEmpty(), qPrintable(s.error));
    QCOMPARE(s.actions.size(), std::size_t(3));
    QCOMPARE(s.actions[0].op, demo::Op::Caption);
    QVERIFY(s.actions[0].text.isEmpty());
    QCOMPARE(s.actions[1].op, demo::Op::PaintSpecial);
    QCOMPARE(s.actions[1].a, -1);
    // The b cell "1" is compared with demo::Green.
    QCOMPARE(s.actions[1].b, int(demo::Green));
    QCOMPARE(s.actions[2].step, 3);
    QCOMPARE(s.actions[2].text, QStringLiteral("\\Emp\\njen?\\ "));
    // lastStep yields the highest step number present, here 3.
    QCOMPARE(demo::lastStep({s.actions, nullptr}), 3);
}

void TestScriptFiles::malformed_data()
{
    QTest::addColumn<bool>("typeAlong");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // the message after "<file>:"

    // A valid row with last set to no, so the sentence it opens stays open for the faulty row that
    // follows.
    const QByteArray ok = "a\tab\tno\t\t\tsay:aw\tno\n";
    QTest::newRow("typing: missing column")
        << true << QByteArray("typed\tlight\tblink_space\twhiten\thint\tlast\n") << "1: no column \"narrator\"";
    QTest::newRow("typing: short row") << true << TypeAlongHeader + ok + "ab\tno\n"
                                       << "3: 2 cells where the header names 7 columns";
    QTest::newRow("typing: blank typed") << true << TypeAlongHeader + "\t\tno\t\t\t\tyes\n"
                                         << "2: the typed text is blank";
    QTest::newRow("typing: flag") << true << TypeAlongHeader + ok + "ab\t\tmaybe\t\t\t\tyes\n"
                                  << "3: blink_space is yes or no";
    QTest::newRow("typing: last flag") << true << TypeAlongHeader + "# c\n" + ok + "ab\t\tno\t\t\t\tYes\n"
                                       << "4: last is yes or no";
    QTest::newRow("typing: whiten two keys") << true << TypeAlongHeader + ok + "ab\t\tno\tab\t\t\tyes\n"
                                             << "3: whiten is one key or blank";
    QTest::newRow("typing: narrator") << true << TypeAlongHeader + ok + "ab\t\tno\t\t\tspeak:hi\tyes\n"
                                      << "3: narrator requests are say:<words> or play:<animation>, separated by |";
    QTest::newRow("typing: empty request")
        << true << TypeAlongHeader + ok + "ab\t\tno\t\t\tsay:hi|\tyes\n"
        << "3: narrator requests are say:<words> or play:<animation>, separated by |";
    QTest::newRow("typing: repeated state")
        << true << TypeAlongHeader + "\n" + ok + ok << "4: the typed text is already a step on line 3";
    QTest::newRow("typing: no last step")
        << true << TypeAlongHeader + "x\t\tno\t\t\t\tyes\n" + ok + "ab\t\tno\t\t\t\tno\n"
        << "3: the sentence begun here has no last step";

    QTest::newRow("demo: step not a number") << false << DemoHeader + "1\tHide\t\t\t\none\tHide\t\t\t\n"
                                             << "3: the step is not a number from 1 up";
    QTest::newRow("demo: step 0") << false << DemoHeader + "0\tHide\t\t\t\n"
                                  << "2: the step is not a number from 1 up";
    QTest::newRow("demo: step goes down") << false << DemoHeader + "# c\n2\tHide\t\t\t\n1\tHide\t\t\t\n"
                                          << "4: step 1 comes after step 2";
    QTest::newRow("demo: unknown action") << false << DemoHeader + "1\tSing\tla\t\t\n"
                                          << "2: no action is named \"Sing\"";
    QTest::newRow("demo: action needs text") << false << DemoHeader + "1\tSay\t\t\t\n"
                                             << "2: Say needs a text";
    QTest::newRow("demo: bad number") << false << DemoHeader + "1\tPaintKey\t\t14\tgreen\n"
                                      << "2: a and b are whole numbers or blank";
    // The trailing tabs are required: a row cut after its third cell is short, not padded.
    QTest::newRow("demo: trimmed line") << false << DemoHeader + "1\tPlay\tPleased\n"
                                        << "2: 3 cells where the header names 5 columns";
}

// A faulty row names the file and its line, and nothing of the file is kept.
void TestScriptFiles::malformed()
{
    QFETCH(bool, typeAlong);
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const QString name = QStringLiteral("data/scripts/bad.tsv");
    // For either parser the error is the file name, a colon and the message, and a failed parse
    // keeps no sentences or actions.
    if (typeAlong) {
        const ta::ScriptFile s = ta::parseScript(name, file);
        QCOMPARE(s.error, name + QLatin1Char(':') + error);
        QVERIFY(s.sentences.empty());
    } else {
        const demo::ScriptFile s = demo::parseScript(name, file);
        QCOMPARE(s.error, name + QLatin1Char(':') + error);
        QVERIFY(s.actions.empty());
    }
}

// Parsing needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestScriptFiles)
#include "tst_scriptfiles.moc"
