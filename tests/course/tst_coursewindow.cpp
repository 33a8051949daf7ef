// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The course window from end to end, typed into with real key events
// through the built-in VNI layer: a lesson typed, a unit learned and the next
// one in, the lesson kept in the store, and the course going on after the
// window and the store are opened again.

#include "course/coursewindow.h"
#include "course/unittiles.h"
#include "input/inputstate.h"
#include "narrator/recordingnarrator.h"
#include "store/progressstore.h"
#include "store/recorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace kt;
using namespace kt::course;

namespace {

// Builds the exact key stream that types the whole lesson in `method`: each token's planned keys
// are flattened to text by plannedText, and the words are joined by single spaces, which are the
// keys typed between words.
QString keysOf(const Lesson& lesson, input::Method method)
{
    QStringList words;
    for (const QString& token : lesson.tokens)
        words << plannedText(planKeys(token, method));
    return words.join(QLatin1Char(' '));
}

} // namespace

// Each test runs against a store file that init deletes and reopens, so no test sees another's
// lessons; the temporary directory lives as long as the fixture and holds both the store and the
// config.
class TestCourseWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void widgetsAreNamed();
    void mistakeIsMarkedWhereMade();
    void lessonLearnsAUnitAndTheCourseResumes();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<store::ProgressStore> m_store;
    QString path() const { return m_dir.filePath(QStringLiteral("progress.sqlite")); }
    // Opens the store at the fixed path, sets a learner name on it and installs it as the global
    // recorder, so the window's lessons land in this store.
    void openStore()
    {
        m_store = std::make_unique<store::ProgressStore>(path());
        m_store->setLearner(QStringLiteral("Lan"));
        store::setRecorder(m_store.get());
    }
    // The global recorder is cleared before the store is destroyed, so it never holds a pointer to
    // a freed store.
    void closeStore()
    {
        store::setRecorder(nullptr);
        m_store.reset();
    }
};

void TestCourseWindow::initTestCase()
{
    // Pointing XDG_CONFIG_HOME into the temporary directory before any window exists keeps the
    // settings the window writes out of the real user config.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    // The recording narrator is installed once for the whole run, so later checks can read what
    // was spoken through RecordingNarrator::log().
    RecordingNarrator::install();
}

void TestCourseWindow::init()
{
    // Input settings are shared across tests, so each test starts from the defaults with VNI
    // chosen, whatever the previous test switched to.
    input::InputState::shared()->restoreDefaults();
    input::InputState::shared()->setMethod(input::Method::Vni);
    // Removing the file before opening gives each test an empty store.
    QFile::remove(path());
    openStore();
}

void TestCourseWindow::cleanup()
{
    closeStore();
}

void TestCourseWindow::widgetsAreNamed()
{
    CourseWindow w(m_store.get());
    w.show();
    QCOMPARE(w.objectName(), QStringLiteral("frmCourse"));
    for (const char* name :
         {"picUnits", "lblCourseText", "txtCourse", "lblCourseSpeed", "lblCourseAccuracy", "lblCourseSummary",
          "lblCourseForecast", "barDailyGoal", "spnDailyGoal", "spnCourseTarget", "picCourseDays"})
        QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(name)), name);
    // Showing the window must already have made the narrator speak this phrase.
    QVERIFY(RecordingNarrator::log().join(QLatin1Char('\n')).contains(QStringLiteral("sin chow")));
    auto* tiles = w.findChild<UnitTiles*>(QStringLiteral("picUnits"));
    // tipText takes a tile position, not a unit index, so the focused unit's place in the units
    // list is found first.
    const int focusAt = int(std::find_if(w.model()->units().begin(), w.model()->units().end(),
                                         [&](const UnitState& u) { return u.unit == w.model()->focus(); })
                            - w.model()->units().begin());
    QVERIFY(tiles->tipText(focusAt).contains(QStringLiteral("Phím (VNI)")));
    QVERIFY(tiles->tipText(int(w.model()->units().size()) - 1).contains(QStringLiteral("chưa mở")));
}

// A wrong key is marked red at its place, and stays marked once put right.
void TestCourseWindow::mistakeIsMarkedWhereMade()
{
    CourseWindow w(m_store.get());
    w.show();
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("txtCourse"));
    auto* text = w.findChild<QLabel*>(QStringLiteral("lblCourseText"));
    const QString lesson = w.session()->lesson().text;
    // Typing the lesson's own first character must not yet put the red mistake colour into the
    // lesson text.
    const QString first = lesson.left(1);
    QTest::keyClicks(box, first);
    QVERIFY(!text->text().contains(QStringLiteral("#c00000")));
    // The key is picked only so that it differs from the first letter: 'z' normally, 'x' when the
    // lesson starts with 'z'.
    QTest::keyClick(box, first == QLatin1String("z") ? 'x' : 'z');
    QVERIFY(w.session()->wrongNow());
    QVERIFY(w.session()->mistakeAt(1));
    // Backspace clears the current wrong state but leaves the mistake recorded at position 1, so
    // the red mark stays.
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(!w.session()->wrongNow());
    QVERIFY(w.session()->mistakeAt(1));
    QVERIFY(text->text().contains(QStringLiteral("#c00000")));
    // The accuracy label is compared as exact text after one correct key, one wrong key and one
    // erase.
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblCourseAccuracy"))->text(), QStringLiteral("Chính xác: 0 %"));
}

// The opening letters all learned but one, a little slow: typing one lesson
// briskly learns it, the next step comes in, and both are kept.
void TestCourseWindow::lessonLearnsAUnitAndTheCourseResumes()
{
    const CourseOrder order = readCourseOrder(input::Method::Vni);
    // Seed the store: every opening letter learned, the last one not yet.
    {
        store::CourseLessonRecord seed;
        seed.method = QStringLiteral("VNI");
        seed.text = QStringLiteral("anh");
        seed.atMs = 1;
        for (const OrderRow& row : order.rows) {
            if (row.step == 1)
                seed.units.push_back({unitNames().at(row.unit), true, true, 250, 1.0, 50});
        }
        // The last opening unit is left unlearned and slow, at 480 ms per key, so the window
        // should put its focus there.
        seed.units.back().learned = false;
        seed.units.back().msPerKey = 480;
        m_store->recordCourseLesson(seed);
        // Flushing makes the seeded lesson readable by the window opened below.
        m_store->flush();
    }
    // rows[6] is expected to be that last opening unit; the focus check that follows confirms it.
    const int slow = unitIndex(QString(unitNames().at(order.rows[6].unit)));
    QVector<store::CourseUnitState> before;
    {
        CourseWindow w(m_store.get());
        w.show();
        QCOMPARE(w.model()->focus(), slow);
        const Lesson lesson = w.session()->lesson();
        auto* box = w.findChild<QLineEdit*>(QStringLiteral("txtCourse"));
        // Keys go in with a 60 ms delay each, far below the seeded 480 ms, so the lesson counts as
        // brisk typing.
        QTest::keyClicks(box, keysOf(lesson, input::Method::Vni), Qt::NoModifier, 60);
        const QString summary = w.findChild<QLabel*>(QStringLiteral("lblCourseSummary"))->text();
        QVERIFY2(summary.contains(QStringLiteral("Đã thuộc «%1»").arg(unitNames().at(slow))), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("Mở thêm «%1»").arg(unitNames().at(order.rows[7].unit))),
                 qPrintable(summary));
        // When the lesson completes, the box is emptied for the next one.
        QVERIFY(box->text().isEmpty());
        QVERIFY(w.model()->state(order.rows[7].unit)->inPlay);
        QCOMPARE(w.model()->focus(), order.rows[7].unit);
        const QStringList said = RecordingNarrator::log();
        QVERIFY(said.join(QLatin1Char('\n')).contains(QStringLiteral("thuok fan nay")));
        QVERIFY(said.join(QLatin1Char('\n')).contains(QStringLiteral("moet fan mer-ee")));
        // Flushing before the queries makes the new lesson visible to them.
        m_store->flush();
        const std::vector<store::CourseLessonRow> kept = m_store->courseLessons(QStringLiteral("VNI"), 10);
        // Two lessons are kept, the seeded one and the one just typed, and front() is the one just
        // typed.
        QCOMPARE(int(kept.size()), 2);
        QCOMPARE(kept.front().text, lesson.text);
        QVERIFY(kept.front().elapsedMs > 0);
        // The progress window's history and chart see it.
        const std::vector<store::HistoryRow> history = m_store->history(10);
        QCOMPARE(int(history.size()), 2);
        QCOMPARE(history.front().kind, store::Kind::Course);
        QCOMPARE(history.front().sentence, lesson.text);
        QCOMPARE(history.front().line, unitNames().at(slow));
        QCOMPARE(m_store->historyCount(), 2);
        const std::vector<store::ExerciseResult> results = m_store->exerciseResults();
        // Both course lessons fold into a single exercise result under the method name and the
        // course level, with a count of 2.
        QCOMPARE(int(results.size()), 1);
        QCOMPARE(results.front().file, QStringLiteral("VNI"));
        QCOMPARE(results.front().level, store::kCourseLevel);
        QCOMPARE(results.front().count, 2);
        QCOMPARE(int(m_store->speedSeries(QStringLiteral("VNI"), store::kCourseLevel, store::Period::Session).size()),
                 1);
        // The unit states are copied out before the window closes, to compare with what a fresh
        // store and window rebuild.
        for (const store::CourseUnitState& s : w.model()->states())
            before << s;
    }
    // Closing and reopening the store drops anything held in memory, so the new window's states
    // and focus can only come from the file.
    closeStore();
    openStore();
    CourseWindow again(m_store.get());
    QVector<store::CourseUnitState> after;
    for (const store::CourseUnitState& s : again.model()->states())
        after << s;
    QCOMPARE(after, before);
    QCOMPARE(again.model()->focus(), order.rows[7].unit);
}

QTEST_MAIN(TestCourseWindow)
#include "tst_coursewindow.moc"
