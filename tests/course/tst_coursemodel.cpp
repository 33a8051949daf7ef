// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The course without widgets: its table, the lesson maker, the analysis of a
// lesson's keys, and simulated learners going through the course.

#include "course/coursemodel.h"
#include "course/courseorder.h"
#include "course/coursesession.h"
#include "course/lessonmaker.h"
#include "drills/dictionary.h"
#include "drills/wordsource.h"
#include "typist.h"

#include <QtTest>

using namespace kt;
using namespace kt::course;

namespace {

const WordBank& bankFor(input::Method method)
{
    static const drills::WordSource source = drills::programWords(drills::systemDictionaryPath());
    static const WordBank vni(source.words, source.ownWords, input::Method::Vni);
    static const WordBank telex(source.words, source.ownWords, input::Method::Telex);
    return method == input::Method::Vni ? vni : telex;
}

int unitNamed(const char* name)
{
    return unitIndex(QString::fromUtf8(name));
}

// Every unit up to (not including) `stop` learned, fast and sure.
std::vector<store::CourseUnitState> learnedUpTo(const CourseOrder& order, int stop)
{
    std::vector<store::CourseUnitState> states;
    for (const OrderRow& row : order.rows) {
        if (row.unit == stop)
            break;
        states.push_back({unitNames().at(row.unit), true, true, 200, 1.0, 100});
    }
    return states;
}

// One lesson made for the model, typed by the learner, given back.
LessonOutcome practise(CourseModel& model, test::Typist& typist, std::uint32_t seed)
{
    const Lesson lesson = makeLesson(bankFor(model.method()), model.inPlay(), model.focus(), seed);
    return model.finishLesson(lesson, typist.type(lesson, model.method()));
}

} // namespace

class TestCourseModel : public QObject {
    Q_OBJECT

private slots:
    void shippedTable_data();
    void shippedTable();
    void malformedTable_data();
    void malformedTable();
    void plannedKeysTypeBack_data();
    void plannedKeysTypeBack();
    void lessonsHoldOnlyUnitsInPlay_data();
    void lessonsHoldOnlyUnitsInPlay();
    void analysis_data();
    void analysis();
    void unitsComeInInTheTablesOrder_data();
    void unitsComeInInTheTablesOrder();
    void slowNgaIsTheFocusUntilItRecovers();
    void carelessLearnerDoesNotAdvance();
    void forecastOnlyForAGoodFit();
    void restoreKeepsStates();
    void inputMethodChangesStandForKeys();
};

void TestCourseModel::shippedTable_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("VNI") << int(input::Method::Vni);
    QTest::newRow("TELEX") << int(input::Method::Telex);
}

// Both methods have every shape and tone, seven letters to start with, and
// shares that only grow.
void TestCourseModel::shippedTable()
{
    QFETCH(int, method);
    const CourseOrder order = readCourseOrder(input::Method(method));
    QVERIFY2(order.ok(), qPrintable(order.error));
    int opening = 0;
    UnitSet all = 0;
    double lastShare = 0;
    for (const OrderRow& row : order.rows) {
        opening += row.step == 1;
        all |= unitBit(row.unit);
        QVERIFY(row.wordShare >= lastShare);
        lastShare = row.wordShare;
    }
    QCOMPARE(opening, 7);
    for (const char* name : {"â ê ô", "ă", "ơ ư", "đ", "sắc", "huyền", "hỏi", "ngã", "nặng", "hoa", "số", "dấu câu"})
        QVERIFY2(all & unitBit(unitNamed(name)), name);
    QCOMPARE(order.rows.back().wordShare, 100.0);
}

void TestCourseModel::malformedTable_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    const QByteArray head = "method\tstep\tunit\tkeys\twords\ttext\n";
    QTest::newRow("unknown method") << head + "VIQR\t1\ta\ta\t1\t1\n"
                                    << QStringLiteral("t.tsv:2: unknown method 'VIQR' (VNI or TELEX)");
    QTest::newRow("unknown unit") << head + "VNI\t1\tä\tä\t1\t1\n" << QStringLiteral("t.tsv:2: unknown unit 'ä'");
    QTest::newRow("twice") << head + "VNI\t1\ta\ta\t1\t1\nVNI\t2\ta\ta\t2\t2\n"
                           << QStringLiteral("t.tsv:3: unit 'a' comes twice for VNI");
    QTest::newRow("first step") << head + "VNI\t2\ta\ta\t1\t1\n"
                                << QStringLiteral("t.tsv:2: step '2' is not a whole number from 1");
    QTest::newRow("step back") << head + "VNI\t1\ta\ta\t1\t1\nVNI\t3\tn\tn\t1\t1\nVNI\t2\th\th\t1\t1\n"
                               << QStringLiteral("t.tsv:4: step '2' is not a whole number from 3");
    QTest::newRow("wrong keys") << head + "TELEX\t1\tngã\t4\t1\t1\n"
                                << QStringLiteral(
                                       "t.tsv:2: the keys of 'ngã' in TELEX are 'x (sau nguyên âm hoặc cuối từ)'");
    QTest::newRow("share") << head + "VNI\t1\ta\ta\tmany\t1\n"
                           << QStringLiteral("t.tsv:2: share 'many' is not a percentage");
    QTest::newRow("no units") << head + "TELEX\t1\ta\ta\t1\t1\n" << QStringLiteral("t.tsv: no units for VNI");
    QTest::newRow("short row") << head + "VNI\t1\ta\n" << QString();
}

void TestCourseModel::malformedTable()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    const CourseOrder order = parseCourseOrder(QStringLiteral("t.tsv"), body, input::Method::Vni);
    QVERIFY(!order.ok());
    QVERIFY(order.rows.empty());
    if (!error.isEmpty())
        QCOMPARE(order.error, error);
    else
        QVERIFY2(order.error.startsWith(QStringLiteral("t.tsv:2: ")), qPrintable(order.error));
}

void TestCourseModel::plannedKeysTypeBack_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("keys");
    const int vni = int(input::Method::Vni), telex = int(input::Method::Telex);
    QTest::newRow("tiếng VNI") << QStringLiteral("tiếng") << vni << QStringLiteral("tie6ng1");
    QTest::newRow("tiếng TELEX") << QStringLiteral("tiếng") << telex << QStringLiteral("tieengs");
    QTest::newRow("người VNI") << QStringLiteral("người") << vni << QStringLiteral("nguo7i2");
    QTest::newRow("người TELEX") << QStringLiteral("người") << telex << QStringLiteral("nguowif");
    QTest::newRow("Đường, TELEX") << QStringLiteral("Đường,") << telex << QStringLiteral("Dduowngf,");
    QTest::newRow("ăn VNI") << QStringLiteral("ăn") << vni << QStringLiteral("a8n");
    QTest::newRow("1945") << QStringLiteral("1945") << vni << QStringLiteral("1945");
}

// A token's plan is the keys a learner presses, and they type it back.
void TestCourseModel::plannedKeysTypeBack()
{
    QFETCH(QString, token);
    QFETCH(int, method);
    QFETCH(QString, keys);
    QCOMPARE(plannedText(planKeys(token, input::Method(method))), keys);
    QVERIFY(typesBack(token, input::Method(method)));
}

void TestCourseModel::lessonsHoldOnlyUnitsInPlay_data()
{
    shippedTable_data();
}

// At every stage of the course, every lesson token is made of units in play,
// the words carry the focus, and the line types back in its method.
void TestCourseModel::lessonsHoldOnlyUnitsInPlay()
{
    QFETCH(int, method);
    const input::Method m = input::Method(method);
    const CourseOrder order = readCourseOrder(m);
    const WordBank& bank = bankFor(m);
    QVERIFY(bank.entries().size() > 1000);
    UnitSet inPlay = 0;
    for (std::size_t r = 0; r < order.rows.size(); ++r) {
        inPlay |= unitBit(order.rows[r].unit);
        if (r + 1 < order.rows.size() && order.rows[r + 1].step == order.rows[r].step)
            continue;
        for (std::size_t f = 0; f <= r; ++f) {
            const int focus = order.rows[f].unit;
            const Lesson lesson = makeLesson(bank, inPlay, focus, std::uint32_t(r * 100 + f));
            QVERIFY2(!lesson.text.isEmpty(), qPrintable(unitNames().at(focus)));
            QVERIFY(lesson.tokens.size() >= kFewestWords && lesson.tokens.size() <= kMostWords);
            QVERIFY2(typesBack(lesson.text, m), qPrintable(lesson.text));
            int carrying = 0, numbers = 0;
            for (const QString& token : lesson.tokens) {
                UnitSet units = 0;
                QVERIFY(unitsOf(token, &units));
                QVERIFY2(!(units & ~inPlay), qPrintable(token + QStringLiteral(" in ") + lesson.text));
                carrying += (units & unitBit(focus)) != 0;
                numbers += token.toInt() > 0;
            }
            // Digits are numbers between the words; every other focus is in
            // every word (a number among them once digits are in play).
            if (unitKind(focus) == UnitKind::Digit)
                QVERIFY(carrying >= lesson.tokens.size() / 2);
            else
                QCOMPARE(carrying + numbers, int(lesson.tokens.size()));
        }
    }
}

void TestCourseModel::analysis_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("keys"); // "key@ms" separated by blanks; "<" is Backspace
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("measured");
    QTest::addColumn<double>("msPerKey");
    QTest::addColumn<int>("corrected");
    QTest::newRow("plain") << QStringLiteral("an") << QStringLiteral("a@0 n@300") << QStringLiteral("n") << 1 << 300.0
                           << 0;
    QTest::newRow("tone measured") << QStringLiteral("án") << QStringLiteral("a@0 n@200 1@600") << QStringLiteral("sắc")
                                   << 1 << 400.0 << 0;
    QTest::newRow("typo left out, place corrected")
        << QStringLiteral("an") << QStringLiteral("a@0 m@200 <@400 n@700") << QStringLiteral("n") << 1 << 300.0 << 1;
    QTest::newRow("too slow ignored") << QStringLiteral("an") << QStringLiteral("a@0 n@13000") << QStringLiteral("n")
                                      << 0 << 0.0 << 0;
    QTest::newRow("too fast ignored") << QStringLiteral("an") << QStringLiteral("a@0 n@30") << QStringLiteral("n") << 0
                                      << 0.0 << 0;
    QTest::newRow("tone after the vowel")
        << QStringLiteral("án") << QStringLiteral("a@0 1@500 n@800") << QStringLiteral("sắc") << 1 << 500.0 << 0;
}

void TestCourseModel::analysis()
{
    QFETCH(QString, token);
    QFETCH(QString, keys);
    QFETCH(QString, unit);
    QFETCH(int, measured);
    QFETCH(double, msPerKey);
    QFETCH(int, corrected);
    Lesson lesson;
    lesson.tokens = {token};
    lesson.text = token;
    store::KeyStreamData stream;
    for (const QString& k : keys.split(QLatin1Char(' '))) {
        const int ms = k.mid(2).toInt();
        stream.push_back({ms, 0, k.at(0) == QLatin1Char('<') ? store::KeyBackspace : int(k.at(0).unicode())});
    }
    const LessonAnalysis a = analyseLesson(lesson, input::Method::Vni, stream);
    const UnitLessonStats& s = a.units[std::size_t(unitIndex(unit))];
    QCOMPARE(s.keys, measured);
    if (measured > 0)
        QCOMPARE(s.msSum / s.keys, msPerKey);
    QCOMPARE(s.corrected, corrected);
    QCOMPARE(s.occurrences, 1);
}

// A learner who gets faster: the units come in step after step, in the
// table's order, and once in play a unit stays in play.
void TestCourseModel::unitsComeInInTheTablesOrder_data()
{
    shippedTable_data();
}

void TestCourseModel::unitsComeInInTheTablesOrder()
{
    QFETCH(int, method);
    const input::Method m = input::Method(method);
    const CourseOrder order = readCourseOrder(m);
    CourseModel model(order, m);
    test::Typist typist(7);
    QList<int> cameIn;
    UnitSet before = model.inPlay();
    for (int lesson = 0; lesson < 400 && cameIn.size() < 10; ++lesson) {
        const LessonOutcome o = practise(model, typist, std::uint32_t(lesson));
        cameIn += o.added;
        QCOMPARE(model.inPlay() & before, before); // never locked again
        before = model.inPlay();
        for (int u : o.added)
            QVERIFY(model.state(u)->inPlay);
    }
    QVERIFY2(cameIn.size() >= 10, qPrintable(QString::number(cameIn.size())));
    for (int i = 0; i < cameIn.size(); ++i)
        QCOMPARE(unitNames().at(cameIn.at(i)), unitNames().at(order.rows[std::size_t(7 + i)].unit));
}

// A learner slow on the ngã key: once ngã comes in it is the focus, lesson
// after lesson, until it is fast enough; when it slips later it is the focus
// again, still in play.
void TestCourseModel::slowNgaIsTheFocusUntilItRecovers()
{
    const CourseOrder order = readCourseOrder(input::Method::Vni);
    const int nga = unitNamed("ngã");
    CourseModel model(order, input::Method::Vni);
    model.restore(learnedUpTo(order, nga));
    test::Typist typist(11);
    typist.startMs = 200;
    typist.startError = 0;
    typist.ms[QLatin1Char('4')] = 1500;
    typist.learning = 0.97;

    LessonOutcome first = practise(model, typist, 1);
    QCOMPARE(first.added, QList<int>{nga});
    QCOMPARE(model.focus(), nga);
    int focusLessons = 0;
    while (!model.meetsTarget(*model.state(nga)) && focusLessons < 300) {
        QCOMPARE(model.focus(), nga);
        practise(model, typist, std::uint32_t(100 + focusLessons));
        ++focusLessons;
    }
    QVERIFY(focusLessons > 2);
    QVERIFY(model.state(nga)->learned);
    QVERIFY(model.focus() != nga);

    // It slips: the key is slow again.
    typist.ms[QLatin1Char('4')] = 2500;
    typist.learning = 1.0;
    for (int i = 0; i < 20 && model.focus() != nga; ++i)
        practise(model, typist, std::uint32_t(900 + i));
    QCOMPARE(model.focus(), nga);
    QVERIFY(model.state(nga)->inPlay);
    QVERIFY(model.state(nga)->learned);
}

// Fast but careless: one key in ten is typed wrong and put right. Every
// unit is fast enough, yet no unit comes in: a unit may now and then look
// sure after a lucky run, never all of them at once.
void TestCourseModel::carelessLearnerDoesNotAdvance()
{
    CourseModel model(readCourseOrder(input::Method::Telex), input::Method::Telex);
    const UnitSet opening = model.inPlay();
    test::Typist typist(3);
    typist.startMs = 150;
    typist.startError = 0.1;
    typist.errorLearning = 1.0;
    for (int lesson = 0; lesson < 60; ++lesson)
        QCOMPARE(practise(model, typist, std::uint32_t(lesson)).added, QList<int>());
    QCOMPARE(model.inPlay(), opening);
    double accuracy = 0;
    int inPlay = 0;
    for (const UnitState& u : model.units()) {
        if (u.inPlay) {
            QVERIFY(u.msPerKey < model.targetMsPerKey());
            accuracy += u.accuracy;
            ++inPlay;
        }
    }
    QVERIFY(accuracy / inPlay < 0.95);
}

// The forecast fits a line to the focus's last lessons: shown for a steady
// improvement, not for scattered lessons.
void TestCourseModel::forecastOnlyForAGoodFit()
{
    const CourseOrder order = readCourseOrder(input::Method::Vni);
    const auto lessonsAt = [](const QString& unit, const std::vector<double>& ms) {
        std::vector<store::CourseLessonRow> rows;
        for (double v : ms) {
            store::CourseLessonRow row;
            row.unitStats = QStringLiteral("%1:%2:10:10:0").arg(unit, QString::number(v, 'g', 17));
            rows.insert(rows.begin(), row); // newest first
        }
        return rows;
    };
    std::vector<store::CourseUnitState> states;
    for (const OrderRow& row : order.rows) {
        if (row.step == 1)
            states.push_back({unitNames().at(row.unit), true, false, 1000, 1.0, 10});
    }
    CourseModel model(order, input::Method::Vni);
    model.restore(states, {});
    const QString focus = unitNames().at(model.focus());
    // 60, 70, 80, 90, 100 keystrokes a minute: the target (150) is five lessons on.
    model.restore(states, lessonsAt(focus, {1000, 60000.0 / 70, 750, 60000.0 / 90, 600}));
    const Forecast steady = model.forecast();
    QVERIFY(steady.shown);
    QCOMPARE(steady.lessons, 5);
    model.restore(states, lessonsAt(focus, {1000, 400, 1200, 500, 1100}));
    QVERIFY(!model.forecast().shown);
    model.restore(states, lessonsAt(focus, {1000, 900}));
    QVERIFY(!model.forecast().shown);
}

// What the store keeps brings the model back as it was.
void TestCourseModel::restoreKeepsStates()
{
    const CourseOrder order = readCourseOrder(input::Method::Vni);
    CourseModel model(order, input::Method::Vni);
    test::Typist typist(5);
    for (int lesson = 0; lesson < 30; ++lesson)
        practise(model, typist, std::uint32_t(lesson));
    CourseModel again(order, input::Method::Vni);
    again.restore(model.states());
    QCOMPARE(again.states(), model.states());
    QCOMPARE(again.focus(), model.focus());
    QCOMPARE(again.inPlay(), model.inPlay());
}

// A system input method's keys never reach the box as key presses: the
// session counts the box's changes instead, one per key, a Backspace for
// each character taken away, and measures the units from them.
void TestCourseModel::inputMethodChangesStandForKeys()
{
    CourseModel model(readCourseOrder(input::Method::Telex), input::Method::Telex);
    CourseSession session(&model, &bankFor(input::Method::Telex));
    session.setSeed(9);
    session.newLesson();
    const Lesson lesson = session.lesson();
    // What the box shows after each key, with one slip put right.
    QStringList shown;
    QString keys;
    for (int w = 0; w < int(lesson.tokens.size()); ++w)
        keys += (w > 0 ? QStringLiteral(" ") : QString())
                + plannedText(planKeys(lesson.tokens.at(w), input::Method::Telex));
    input::VietComposer composer(input::Method::Telex);
    for (int i = 1; i <= keys.size(); ++i) {
        composer.reset();
        shown << input::typeKeys(composer, keys.left(i));
        if (i == 1) {
            const QString first = shown.last();
            shown << first + QLatin1Char('q') << first;
        }
    }
    qint64 ms = 0;
    bool done = false;
    for (const QString& text : shown)
        done = session.textChanged(text, ms += 200);
    QVERIFY(done);
    QVERIFY(session.mistakeAt(1));
    const LessonOutcome o = session.finish({});
    QVERIFY(!o.record.keys.empty());
    QCOMPARE(o.record.erased, 1);
    const LessonAnalysis a = analyseLesson(lesson, input::Method::Telex, o.record.keys);
    QCOMPARE(a.corrected, 1);
    int measured = 0;
    for (const UnitLessonStats& s : a.units)
        measured += s.keys;
    QVERIFY(measured > a.occurrences / 2);
}

QTEST_GUILESS_MAIN(TestCourseModel)
#include "tst_coursemodel.moc"
