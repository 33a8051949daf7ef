// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's untimed levels (random sentences of a VNI exercise,
// the mark drill of a Unicode exercise) and its aids: keypad hint, help
// frame, button "i" and status line. Message boxes are answered by a
// responder, timers are ticked by hand, random draws come from a fixed
// sequence.
#include "core/randomdraw.h"
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "input/input.h"
#include "practice/practiceaids.h"
#include "practice/practicesession.h"
#include "practice/practicetexts.h"
#include "practice/practicetimed.h"
#include "practice/practiceuntimed.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "practicetestdata.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QtTest>

#include <algorithm>

using namespace kt;
using namespace kt::practice;
using dialogs::Answer;
using namespace practicetest;

namespace {

// VNI sentences, written with the code points of their bytes.
const QString kDuong = QStringLiteral("\u00F1\u00F6\u00F4\u00F8ng"); // đường
// An unmarked ASCII sentence, used as a filler or second line where the marks of the sentence
// don't matter to the test.
const QString kCa = QStringLiteral("ca");

// Expected help-frame title for a VNI exercise, checked after opening, after a reset and after the
// help button.
const QString kVniHelpTitle = QStringLiteral("Áp dụng kiểu gõ căn bản  hay theo gợi ý của chương trình.");
// Expected help-frame title for a Unicode exercise, the counterpart of kVniHelpTitle.
const QString kUnicodeHelpTitle = QStringLiteral("Phông tiếng Việt Unicode và kiểu gõ của bạn");

// Builds one exercise-file line in the form the window parses: number, space, sentence, "~", VNI
// hint, kSection, TELEX hint. For example, exerciseLine(1, "ca", "ca", "ca") gives "01 ca~ca",
// then kSection, then "ca".
QString exerciseLine(int number, const QString& sentence, const QString& vniHint, const QString& telexHint)
{
    // The number is zero-padded to two digits, so 1 becomes "01". randomLevelWorksThroughTheList
    // relies on this fixed width when it drops the first three characters with mid(3).
    return QStringLiteral("%1 %2~%3%4%5")
        .arg(number, 2, 10, QLatin1Char('0'))
        .arg(sentence, vniHint, kSection, telexHint);
}

// Returns the keystroke cost that unicodePatterns() lists for a pattern text, or 0 when the table
// has no such pattern. With 0, subtracting the cost leaves a count unchanged.
int unicodeCost(const QString& pattern)
{
    const auto& all = unicodePatterns();
    const auto it = std::find_if(all.begin(), all.end(), [&](const KeystrokePattern& p) { return p.text == pattern; });
    return it == all.end() ? 0 : it->cost;
}

} // namespace

// Qt Test fixture: each private slot is one test, and each *_data slot supplies its rows. init and
// cleanup run around every test, so every test opens its own window.
class TestPracticeLevels : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests. The shell stays installed for the whole run because m_shell
    // lives as long as the fixture.
    void initTestCase();
    // Puts back per-test state: the shared input settings, the recorded requests, the queued
    // draws, and the two hooks that feed them.
    void init();
    void cleanup();

    void randomLevelWorksThroughTheList();
    void randomClockAndStop_data();
    void randomClockAndStop();
    void resetRestoresTheTimedSetUp();
    void unicodeLoadHaltsAndResumes_data();
    void unicodeLoadHaltsAndResumes();
    void unicodeTargetDecodedBeforeAnyKey_data();
    void unicodeTargetDecodedBeforeAnyKey();
    void anotherExerciseMidSentenceShowsNoMarkup_data();
    void anotherExerciseMidSentenceShowsNoMarkup();
    void sameMarkedLetterTwice_data();
    void sameMarkedLetterTwice();
    void realKeysFinishSentences_data();
    void realKeysFinishSentences();

    void keypadDigits_data();
    void keypadDigits();
    void keypadAtEachLevel_data();
    void keypadAtEachLevel();
    void helpFrameTexts_data();
    void helpFrameTexts();
    void helpButtonKeepsTheLevelBox_data();
    void helpButtonKeepsTheLevelBox();
    void infoButtonAfterStop();
    void captionsAreNotTheWindowsState();
    void statusLine_data();
    void statusLine();
    // Reuses statusLine's rows, so the real-mouse test checks the same widget and status pairs as
    // the Enter-event test.
    void statusLineUnderTheMouse_data() { statusLine_data(); }
    void statusLineUnderTheMouse();

private:
    // Opens an exercise the way the chooser does. The method answer defaults to Yes, which the key
    // tests pair with VNI-style keys; No is paired with TELEX-style keys.
    PracticeWindow* open(const QStringList& lines, FontFamily family, Answer method = Answer::Yes);
    template <typename T = QWidget> T* w(const QString& name) const;
    QString text(const QString& label) const;
    // Visibility relative to the window, so it gives the right result even though the window
    // itself is never put on screen.
    bool shown(const QString& name) const { return w(name)->isVisibleTo(m_window.get()); }
    void finishVniScan();
    // Runs at least one step and stops when step() is back to 0.
    void loadUnicode(); // the load sequence to its end
    // Runs the scan step by step, kLastStep calls per cycle.
    void scanUnicode(int cycles);
    // Sends only an Enter event to the named widget. Unlike moveMouseOver, nothing propagates to
    // parents.
    void hover(const QString& name);
    void moveMouseOver(const QString& name);
    // Texts of all message boxes raised since the last clear, in order, without their titles.
    QStringList messages() const;

    TestShell m_shell;
    // Replaced by each open() and destroyed in cleanup, so no window state crosses tests.
    std::unique_ptr<PracticeWindow> m_window;
    // Every request passed to the dialog responder. The responder answers each one with Ok, so no
    // box blocks the test.
    QList<dialogs::Request> m_requests;
    // When this list is empty, the source gives 0.0, which draws the first line still listed.
    QList<double> m_draws; // the random source's values, in order
};

void TestPracticeLevels::initTestCase()
{
    // Routes Shell calls made by the window to the test shell for every test.
    Shell::setInstance(&m_shell);
}

void TestPracticeLevels::init()
{
    // Without this, the TELEX rows of realKeysFinishSentences could leave the shared method set
    // for the next test.
    input::InputState::shared()->restoreDefaults();
    m_requests.clear();
    m_draws.clear();
    // Records the request and answers Ok at once, so tests can check which messages appeared and
    // how many.
    dialogs::setResponder([this](const dialogs::Request& request) {
        m_requests.append(request);
        return Answer::Ok;
    });
    // Draws are consumed in order. A value v selects line ⌊v × count⌋, as the level 3 test traces:
    // 0.99 of 5 lines picks index 4.
    setRandomSource([this] { return m_draws.isEmpty() ? 0.0 : m_draws.takeFirst(); });
}

void TestPracticeLevels::cleanup()
{
    // The window goes first, while the hooks are still in place. Then both hooks are removed so no
    // lambda bound to this fixture's lists stays installed between tests.
    m_window.reset();
    setRandomSource({});
    dialogs::setResponder({});
}

PracticeWindow* TestPracticeLevels::open(const QStringList& lines, FontFamily family, Answer method)
{
    // As the chooser opens a file.
    m_window = std::make_unique<PracticeWindow>();
    // Order as the chooser uses it: load lines and family, reset the window, set up for the family
    // with a file path, then apply the method answer.
    m_window->setExerciseLines(lines, family);
    m_window->resetWindow();
    if (family == FontFamily::Unicode)
        m_window->setUpForUnicode(QStringLiteral("Baitap UNI/UniTest.txt"));
    else
        m_window->setUpForVni(QStringLiteral("Baitap VNI/VniTest.txt"));
    m_window->applyMethodAnswer(method);
    return m_window.get();
}

template <typename T> T* TestPracticeLevels::w(const QString& name) const
{
    // Finds a child of the window by object name through the test-support helper.
    return testsupport::child<T>(m_window.get(), name);
}

// Label text first, then a button's caption, else a line edit's text. A name matching none of them
// falls to the helper's lookup.
QString TestPracticeLevels::text(const QString& label) const
{
    if (auto* l = m_window->findChild<QLabel*>(label))
        return l->text();
    if (auto* b = m_window->findChild<QAbstractButton*>(label))
        return b->text();
    return w<QLineEdit>(label)->text();
}

void TestPracticeLevels::finishVniScan()
{
    // Steps the VNI scan until its timer switches itself off. The 10000-step bound ends the loop
    // instead of hanging if the timer never stops.
    for (int i = 0; i < 10000 && m_window->vniScanTimer()->isEnabled(); ++i)
        m_window->timed().scanNextVniPattern();
}

void TestPracticeLevels::loadUnicode()
{
    // A do-while, because step() is already 0 before the first load step. A plain while loop would
    // run no step at all.
    do
        m_window->untimed().loadNextUnicodeStep();
    while (m_window->untimed().unicodeLoad().step() != 0);
}

void TestPracticeLevels::scanUnicode(int cycles)
{
    // For example, cycles = 2 runs 2 × kLastStep steps. sameMarkedLetterTwice compares one cycle
    // against two.
    for (int i = 0; i < cycles * UnicodeScan::kLastStep; ++i)
        m_window->untimed().scanNextUnicodePattern();
}

void TestPracticeLevels::hover(const QString& name)
{
    // The Enter event reaches only this widget, which is enough for handlers that react to the
    // pointer entering.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w(name), &enter);
}

// A real mouse move: the event goes to the widget under the pointer and on to
// its parents for as long as none takes it.
void TestPracticeLevels::moveMouseOver(const QString& name)
{
    // The background picture lets the mouse through to the window.
    QWidget* target = name == QLatin1String("imgbackg") ? m_window.get() : w(name);
    // The window is hit at (3, 3), a corner point also used for background clicks. Other widgets
    // are hit at their own centre.
    const QPoint at = target == m_window.get() ? QPoint(3, 3) : target->rect().center();
    // Carries local and global positions, with no buttons and no modifiers held.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::NoButton, {}, {});
    QApplication::sendEvent(target, &move);
}

QStringList TestPracticeLevels::messages() const
{
    // Only the texts are kept, so tests compare the sequence of messages regardless of titles.
    QStringList result;
    for (const auto& r : m_requests)
        result << r.text;
    return result;
}

// ---------------------------------------------------------------------------
// Level 3

void TestPracticeLevels::randomLevelWorksThroughTheList()
{
    // Five distinct sentences, so a repeated draw would show up as a duplicate in the loop below.
    const QStringList sentences{kBan, kTot, kNgau, kDuong, kCa};
    QStringList lines;
    // Line numbers run 1 to 5, taken from the list's size before each append.
    for (const QString& s : sentences)
        lines << exerciseLine(lines.size() + 1, s, QStringLiteral("x"), QStringLiteral("y"));
    open(lines, FontFamily::Vni);
    // The first draw picks ⌊0.99 × 5⌋ = 4. Later values pick among the lines still listed, and the
    // loop only checks that no sentence comes twice.
    m_draws = {0.99, 0.0, 0.6, 0.3, 0.5};
    m_window->chooseLevel(3);
    auto* list = w<QListWidget>("lstItem");
    // ⌊0.99 × 5⌋: the last line.
    QCOMPARE(m_window->sentence(), sentences.last());
    // Level 3 types in its own random box; the timed box and the speed box are hidden.
    QVERIFY(shown("txtTHRan") && !shown("txtTH") && !shown("txtTHUni") && !shown("txtDemtu"));
    QVERIFY(shown("lblRanCau") && shown("cmdReset") && shown("lblTinh") && !shown("lblChars"));
    // Options 0 to 2 stay disabled while the random level runs.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!w(QStringLiteral("optTrinhdo_%1").arg(i))->isEnabled());

    QStringList done;
    int sum = 0;
    // Each completed sentence removes its line, so the list count goes 5, 4, 3, 2, 1 across the
    // passes.
    for (int left = 5; left > 0; --left) {
        QCOMPARE(list->count(), left);
        // The required count is compared only after the scan timer has stopped on its own.
        finishVniScan();
        const QString sentence = m_window->sentence();
        QVERIFY(!done.contains(sentence));
        QCOMPARE(m_window->requiredCount(), requiredKeystrokesVni(sentence));
        // The back label shows the current VNI sentence converted to Unicode.
        QCOMPARE(w<QLabel>("lblBtBack")->text(), vniToUnicode(sentence));
        // Entering the whole sentence completes it. The box empties, the totals grow, one message
        // is recorded and the next sentence is drawn.
        m_window->randomBox()->setModelText(sentence);
        sum += requiredKeystrokesVni(sentence);
        done << sentence;
        QVERIFY(m_window->randomBox()->modelText().isEmpty());
        // After the last sentence there may be no current item. Otherwise the sample field shows
        // the item's stored line past its "NN " prefix, converted to Unicode.
        if (list->currentItem())
            QCOMPARE(text("txtSample"), vniToUnicode(list->currentItem()->data(Qt::UserRole).toString().mid(3)));
    }
    QCOMPARE(list->count(), 0);
    // Five sentences are counted. Both lblRanChr and lblB equal the sum of their required
    // keystrokes, and each completion raised the same message once.
    QCOMPARE(text("lblRanCau"), QStringLiteral("5"));
    QCOMPARE(text("lblRanChr"), QString::number(sum));
    QCOMPARE(text("lblB"), QString::number(sum));
    QCOMPARE(messages(), QStringList(5, QStringLiteral("Good!  Bài kê tiêp !")));

    // Nothing is left to draw: the last sentence stays and counts again.
    const QString last = m_window->sentence();
    m_window->randomBox()->setModelText(last);
    QCOMPARE(text("lblRanCau"), QStringLiteral("6"));
    QCOMPARE(text("lblRanChr"), QString::number(sum + requiredKeystrokesVni(last)));
}

void TestPracticeLevels::randomClockAndStop_data()
{
    // Zero ticks checks the report with no time elapsed; 60 ticks checks it after exactly one
    // minute.
    QTest::addColumn<int>("seconds");
    QTest::newRow("no second elapsed") << 0;
    QTest::newRow("one minute") << 60;
}

// Chosen right after the file is opened, the level runs its clock with the
// clock labels hidden, and the clock feeds the report.
void TestPracticeLevels::randomClockAndStop()
{
    QFETCH(int, seconds);
    open({exerciseLine(1, kBan, "ba1n", "bans"), exerciseLine(2, kTot, "to61t", "toost")}, FontFamily::Vni);
    m_window->chooseLevel(3);
    // The random level keeps the clock labels hidden even though its clock runs.
    for (const char* name : {"lblMin", "lblsep", "lblSec"})
        QVERIFY(!shown(name));
    // The clock stays off until the box first changes.
    QVERIFY(!m_window->clockTimer()->isEnabled());
    finishVniScan();
    const int required = m_window->requiredCount();
    // Completing the sentence adds its required keystrokes and empties the box.
    m_window->randomBox()->setModelText(m_window->sentence());
    QCOMPARE(text("lblRanChr"), QString::number(required));
    QVERIFY(!m_window->clockTimer()->isEnabled()); // the emptied box pauses it

    // One typed letter restarts the clock. Its 1000 ms interval makes each manual tick one second.
    m_window->randomBox()->setModelText(m_window->sentence().left(1));
    QVERIFY(m_window->clockTimer()->isEnabled());
    QCOMPARE(m_window->clockTimer()->interval(), 1000);
    // With 60 ticks the report must read 1 minute 0 seconds; with 0 ticks it must read 0 minutes.
    for (int i = 0; i < seconds; ++i)
        m_window->tickClock();

    auto* action = w<QPushButton>("cmdclrsb");
    QVERIFY(shown("cmdclrsb"));
    QCOMPARE(action->text(), QStringLiteral("Stop"));
    // Clears earlier messages so only the stop confirmation is counted.
    m_requests.clear();
    action->click();
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].title, QStringLiteral("STOP? - PAUSE ?"));
    QCOMPARE(m_requests[0].text,
             QStringLiteral(" - STOP! Xem Thông kê và làm tiê'p?\r\n * Xem xong, click nút [Tiêp]"));
    // After the stop, the button offers to resume, the report frame and the info button show, and
    // the clock is off.
    QCOMPARE(action->text(), QStringLiteral("Tiêp"));
    QVERIFY(shown("FraTK_0") && !shown("FraTK_1") && shown("Command1"));
    QVERIFY(!m_window->clockTimer()->isEnabled());
    QVERIFY(text("lblNhac").contains(QStringLiteral(" - Ðã làm 1 câu = %1 cú gõ phím").arg(required)));
    QVERIFY(text("lblNhac").contains(QStringLiteral(" -Thời gian làm là %1 phút 0 giây").arg(seconds / 60)));
    // With no time elapsed the speed reads 0. After 60 ticks, the one sentence's keystrokes over
    // one minute give exactly `required` per minute.
    QCOMPARE(text("lblTip"),
             QStringLiteral("Tốc độ gõ phím của bạn trong lần này là %1 kí tự/ phút").arg(seconds == 0 ? 0 : required));

    // Focus is moved away first, so the resume's move of focus to the random box can be seen.
    w("lstItem")->setFocus();
    action->click();
    QCOMPARE(action->text(), QStringLiteral("Stop"));
    QVERIFY(!shown("FraTK_0") && !shown("FraTK_1"));
    QCOMPARE(m_window->focusWidget(), m_window->randomBox());
    // The clock goes on at the next change.
    QVERIFY(!m_window->clockTimer()->isEnabled());
    m_window->randomBox()->setModelText(m_window->sentence().left(2));
    QVERIFY(m_window->clockTimer()->isEnabled());
}

void TestPracticeLevels::resetRestoresTheTimedSetUp()
{
    // Three lines; with no queued draws, 0.0 picks the first one.
    open({exerciseLine(1, kBan, "ba1n", "bans"), exerciseLine(2, kTot, "to61t", "toost"),
          exerciseLine(3, kCa, "ca", "ca")},
         FontFamily::Vni);
    m_window->chooseLevel(3);
    m_window->randomBox()->setModelText(m_window->sentence());
    // One tick leaves a nonzero clock for the reset to clear.
    m_window->tickClock();
    w<QPushButton>("cmdReset")->click();

    // The reset brings back the timed box and speed box and hides the level-3 widgets.
    QVERIFY(shown("txtTH") && shown("txtDemtu"));
    for (const char* name : {"txtTHRan", "txtTHUni", "cmdReset", "lblRanCau"})
        QVERIFY2(!shown(name), name);
    // Options 0 to 3 are enabled again and none is selected.
    for (int i = 0; i < 4; ++i) {
        auto* option = w<QRadioButton>(QStringLiteral("optTrinhdo_%1").arg(i));
        QVERIFY(option->isEnabled() && !option->isChecked());
    }
    QVERIFY(!w<QRadioButton>("optTrinhdo_4")->isChecked());
    QVERIFY(text("lblBtBack").isEmpty());
    // The prompt's VNI bytes, as the VNI font draws them.
    QCOMPARE(text("lblBtFront"), QStringLiteral("Click chọn trình độ học: Mứi, Trung, Cao hay Ngẫu nhiên?"));
    QVERIFY(shown("FraTK_1") && !shown("FraTK_0"));
    QCOMPARE(text("lblNhacTop"), kVniHelpTitle);
    // The clock is back to zero seconds in total.
    QCOMPARE(m_window->clock().minutes * 60 + m_window->clock().seconds, 0);
    QCOMPARE(m_window->focusWidget(), m_window->typingBox());
    // The totals and the removed line stay as they were.
    QCOMPARE(text("lblRanCau"), QStringLiteral("1"));
    // One of three lines was completed before the reset, so two remain, and the list stays
    // disabled.
    QCOMPARE(w<QListWidget>("lstItem")->count(), 2);
    QVERIFY(!w("lstItem")->isEnabled());
}

// ---------------------------------------------------------------------------
// Level 4

void TestPracticeLevels::unicodeLoadHaltsAndResumes_data()
{
    // Halts the load after 0, 2, 3 or 4 steps, with a key in the Unicode box or a click on the
    // window background.
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("key at once") << 0 << true;
    QTest::newRow("key after step 2") << 2 << true;
    QTest::newRow("background click after step 3") << 3 << false;
    QTest::newRow("key after step 4") << 4 << true;
}

void TestPracticeLevels::unicodeLoadHaltsAndResumes()
{
    QFETCH(int, steps);
    QFETCH(bool, byKey);
    // Both sentences are in HTML character-reference form; decodeReferenceText gives the text the
    // learner sees.
    const QString first = QStringLiteral("b&#7843;n");
    const QString second = QStringLiteral("ti&#7871;ng Vi&#7879;t");
    open({exerciseLine(1, first, "b3n", "brn"), exerciseLine(2, second, "tie61ng Vie65t", "tieesng Vieejt")},
         FontFamily::Unicode);
    // Choosing level 4 shows the decoded sentence and starts the load timer at 10 ms.
    m_window->chooseLevel(4);
    // The sentence reads decoded from the start, whatever the sequence does.
    QCOMPARE(text("lblBtBack"), decodeReferenceText(first));
    // Before any scan, the required count is the decoded sentence's length.
    QCOMPARE(m_window->requiredCount(), int(decodeReferenceText(first).size()));
    QVERIFY(m_window->unicodeLoadTimer()->isTicking());
    QCOMPARE(m_window->unicodeLoadTimer()->interval(), 10);
    // Load steps are run by hand, so the halt point is exact.
    for (int i = 0; i < steps; ++i)
        m_window->untimed().loadNextUnicodeStep();

    // Either input halts the load. Both the key and the click leave the step counter where it
    // stopped.
    if (byKey)
        QTest::keyClick(m_window->unicodeBox(), Qt::Key_Left);
    else
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!m_window->unicodeLoadTimer()->isTicking());
    QCOMPARE(m_window->untimed().unicodeLoad().step(), steps);
    QCOMPARE(text("lblBtBack"), decodeReferenceText(first));
    QCOMPARE(m_window->requiredCount(), int(decodeReferenceText(first).size()));

    // The next sentence's load goes on from the halted step, with the
    // sentence that is loaded now.
    m_window->chooseLine(1);
    QVERIFY(m_window->unicodeLoadTimer()->isTicking());
    QCOMPARE(m_window->untimed().unicodeLoad().step(), steps);
    QCOMPARE(text("lblBtBack"), decodeReferenceText(second));
    // Runs the remaining steps up to 5; for example, steps = 2 runs steps 3, 4 and 5. The scan
    // timer must stay off until the last one.
    for (int step = steps + 1; step <= 5; ++step) {
        QVERIFY(!m_window->unicodeScanTimer()->isEnabled());
        m_window->untimed().loadNextUnicodeStep();
    }
    const QString decoded = decodeReferenceText(second);
    // After step 5 the counter wraps to 0, the load timer stops and the scan timer starts at 100
    // ms.
    QCOMPARE(text("lblBtBack"), decoded);
    QCOMPARE(m_window->untimed().unicodeTarget(), decoded);
    QCOMPARE(m_window->requiredCount(), int(decoded.size()));
    QCOMPARE(m_window->untimed().unicodeLoad().step(), 0);
    QVERIFY(!m_window->unicodeLoadTimer()->isEnabled());
    QVERIFY(m_window->unicodeScanTimer()->isTicking());
    QCOMPARE(m_window->unicodeScanTimer()->interval(), 100);
}

void TestPracticeLevels::unicodeTargetDecodedBeforeAnyKey_data()
{
    QTest::addColumn<int>("steps"); // load steps run before the first key
    QTest::newRow("key at once") << 0;
    QTest::newRow("key after step 1") << 1;
    QTest::newRow("key after step 3") << 3;
}

// The load sequence takes 40 ms; a learner who starts typing sooner still
// types against the sentence as it reads, never against its reference form.
void TestPracticeLevels::unicodeTargetDecodedBeforeAnyKey()
{
    QFETCH(int, steps);
    // A reference-form sentence and the text it reads as. The test requires the target to be the
    // second, never the first.
    const QString reference = QStringLiteral("b&#7841;n b&#232;");
    const QString decoded = QStringLiteral("bạn bè");
    open({exerciseLine(1, reference, "ba5n be2", "banj bef"),
          exerciseLine(2, QStringLiteral("t&#7889;t"), "to61t", "toost")},
         FontFamily::Unicode);
    m_window->chooseLevel(4);
    // A partial load, stopped by the key below before it finishes.
    for (int i = 0; i < steps; ++i)
        m_window->untimed().loadNextUnicodeStep();
    QTest::keyClick(m_window->unicodeBox(), Qt::Key_Left);
    QVERIFY(!m_window->unicodeLoadTimer()->isTicking());

    QCOMPARE(m_window->untimed().unicodeTarget(), decoded);
    QCOMPARE(text("lblBtBack"), decoded);
    QCOMPARE(m_window->requiredCount(), int(decoded.size()));
    // Entering the decoded text completes the sentence. The level 4 message has a single space
    // after "Good!", where level 3's has two.
    m_window->unicodeBox()->setModelText(decoded);
    QCOMPARE(messages(), QStringList{QStringLiteral("Good! Bài kê tiêp !")});
    QCOMPARE(text("lblRanCau"), QStringLiteral("1"));
    // No scan ran, so the count added is the decoded length.
    QCOMPARE(m_window->untimed().totals().keystrokes, int(decoded.size()));
    // The next sentence, too, is decoded while its load sequence is halted.
    QCOMPARE(m_window->untimed().unicodeTarget(), QStringLiteral("tốt"));
}

void TestPracticeLevels::anotherExerciseMidSentenceShowsNoMarkup_data()
{
    QTest::addColumn<int>("family"); // of the exercise opened in its place
    QTest::newRow("another Unicode exercise") << int(FontFamily::Unicode);
    QTest::newRow("a VNI exercise") << int(FontFamily::Vni);
}

// A Unicode sentence half typed at level 4 when another exercise is opened
// in the window (a drill, or the chooser): nothing the window shows may be
// the markup its HTML view was given, nor the sentence of the exercise
// before.
void TestPracticeLevels::anotherExerciseMidSentenceShowsNoMarkup()
{
    // The family is stored in the rows as an int and cast back below.
    QFETCH(int, family);
    const QString reference = QStringLiteral("H&#7885;c b&#7887; d&#7903;");
    open({exerciseLine(1, reference, "Ho5c bo3 do73", "Hocj bor dowr")}, FontFamily::Unicode);
    m_window->chooseLevel(4);
    // After a full load, a partial entry leaves typed text in the box when the exercise is
    // swapped.
    loadUnicode();
    m_window->unicodeBox()->setModelText(QStringLiteral("Học"));
    QVERIFY(!m_window->unicodeBox()->typedText().isEmpty());

    // As practiseFile opens a file in the window that is already there.
    if (FontFamily(family) == FontFamily::Unicode) {
        m_window->setExerciseLines({exerciseLine(1, QStringLiteral("t&#7889;t"), "to61t", "toost")},
                                   FontFamily::Unicode);
        m_window->resetWindow();
        m_window->setUpForUnicode(QStringLiteral("Baitap UNI/UniKhac.txt"));
    } else {
        m_window->setExerciseLines({exerciseLine(1, kTot, "to61t", "toost")}, FontFamily::Vni);
        m_window->resetWindow();
        m_window->setUpForVni(QStringLiteral("Baitap VNI/VniKhac.txt"));
    }
    m_window->applyMethodAnswer(Answer::Yes);
    // Checks every label visible within the window after the swap.
    for (QLabel* label : m_window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(m_window.get()))
            continue;
        QString shown = label->text();
        // Rich-text labels are compared by their plain text. Markup that renders as formatting
        // passes, but literal "<font" or "&#" on screen fails.
        if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(shown)))
            shown = QTextDocumentFragment::fromHtml(shown).toPlainText();
        QVERIFY2(!shown.contains(QLatin1String("<font")) && !shown.contains(QLatin1String("&#")),
                 qPrintable(label->objectName() + QStringLiteral(": ") + shown));
        // No part of the earlier exercise's sentence may remain on screen.
        QVERIFY2(!shown.contains(QStringLiteral("bỏ dở")),
                 qPrintable(label->objectName() + QStringLiteral(": ") + shown));
    }
}

void TestPracticeLevels::sameMarkedLetterTwice_data()
{
    // Finishes after one scan cycle or after two, which changes the required count.
    QTest::addColumn<int>("cycles");
    QTest::newRow("finished within one cycle") << 1;
    QTest::newRow("finished after two cycles") << 2;
}

void TestPracticeLevels::sameMarkedLetterTwice()
{
    QFETCH(int, cycles);
    // The same reference appears twice in the sentence, so the scan meets one pattern in two
    // places.
    const QString reference = QStringLiteral("Ti&#7871;ng Vi&#7871;t");
    const QString next = QStringLiteral("b&#7841;n");
    open({exerciseLine(1, reference, "Tie61ng Vie61t", "Tieesng Vieest"), exerciseLine(2, next, "ba5n", "bajn")},
         FontFamily::Unicode);
    m_window->chooseLevel(4);
    loadUnicode();
    scanUnicode(cycles);
    const QString decoded = decodeReferenceText(reference);
    const int full = requiredKeystrokesUnicode(decoded, reference);
    // After one cycle the second occurrence's cost is not yet counted. If the full count is F and
    // the pattern's cost is c, the required count is F − c; after two cycles it is F.
    const int required = cycles == 1 ? full - unicodeCost(QStringLiteral("&#7871;")) : full;
    QCOMPARE(m_window->requiredCount(), required);

    // Completing the sentence credits the count reached so far, not the full one.
    m_window->unicodeBox()->setModelText(decoded);
    QCOMPARE(messages(), QStringList{QStringLiteral("Good! Bài kê tiêp !")});
    QCOMPARE(text("lblRanCau"), QStringLiteral("1"));
    QCOMPARE(text("lblRanChr"), QString::number(required));
    QVERIFY(m_window->unicodeBox()->modelText().isEmpty());
    // The next line's sentence is shown decoded at once, before its load runs.
    QCOMPARE(text("lblBtBack"), decodeReferenceText(next)); // the next sentence, decoded at once
    // At level 4 the clock keeps running after a completion.
    QVERIFY(m_window->clockTimer()->isEnabled());

    // "Thông Báo" shows the progress report, "Tiêp." goes back to typing.
    auto* action = w<QPushButton>("cmdclrsb");
    QVERIFY(shown("cmdclrsb"));
    QCOMPARE(action->text(), QStringLiteral("Thông Báo"));
    // The keypad is opened so the test can check that the report hides it.
    m_window->aids().openKeypad();
    m_requests.clear();
    action->click();
    // Showing the report raises no message box.
    QVERIFY(m_requests.isEmpty());
    QCOMPARE(action->text(), QStringLiteral("Tiêp."));
    QVERIFY(shown("FraTK_0") && !shown("FraTK_1") && !shown("fraNum"));
    QVERIFY(!m_window->clockTimer()->isEnabled());
    QVERIFY(text("lblNhac").contains(QStringLiteral(" - Ðã làm 1 câu = %1 cú gõ phím").arg(required)));
    action->click();
    QCOMPARE(action->text(), QStringLiteral("Thông Báo"));
    QVERIFY(!shown("FraTK_0") && !shown("FraTK_1"));
    // Going back to typing returns focus to the Unicode box.
    QCOMPARE(m_window->focusWidget(), m_window->unicodeBox());
}

void TestPracticeLevels::realKeysFinishSentences_data()
{
    QTest::addColumn<int>("family");
    // Yes rows type VNI-style digit keys, No rows TELEX-style letter keys.
    QTest::addColumn<Answer>("method");
    QTest::addColumn<QString>("keys");
    QTest::newRow("level 3, VNI keys") << int(FontFamily::Vni) << Answer::Yes << "Nga64u nhie6n";
    QTest::newRow("level 3, TELEX keys") << int(FontFamily::Vni) << Answer::No << "Ngaaxu nhieen";
    QTest::newRow("level 4, VNI keys") << int(FontFamily::Unicode) << Answer::Yes << "Nga64u nhie6n";
    QTest::newRow("level 4, TELEX keys") << int(FontFamily::Unicode) << Answer::No << "Ngaaxu nhieen";
}

// Key events through the built-in input layer into the level's own box.
void TestPracticeLevels::realKeysFinishSentences()
{
    QFETCH(int, family);
    QFETCH(Answer, method);
    QFETCH(QString, keys);
    const bool unicode = family == int(FontFamily::Unicode);
    const QString sentence = unicode ? QStringLiteral("Ng&#7851;u nhi&#234;n") : kNgau;
    // The hint strings don't matter here; only the keys typed complete the sentence.
    open({exerciseLine(1, sentence, "a64 e6", "aax ee"), exerciseLine(2, unicode ? "b&#7843;n" : kBan, "x", "y")},
         unicode ? FontFamily::Unicode : FontFamily::Vni, method);
    // Two zero draws keep level 3 on the first line, both at choose time and after the completion.
    m_draws = {0.0, 0.0};
    m_window->chooseLevel(unicode ? 4 : 3);
    TypingBox* box = unicode ? m_window->unicodeBox() : m_window->randomBox();
    int required = 0;
    if (unicode) {
        loadUnicode();
        // Two scan cycles give the full required count, as sameMarkedLetterTwice shows for
        // repeated patterns.
        scanUnicode(2);
        required = requiredKeystrokesUnicode(decodeReferenceText(sentence), sentence);
    } else {
        finishVniScan();
        required = requiredKeystrokesVni(sentence);
    }
    QCOMPARE(m_window->requiredCount(), required);
    // keyClicks sends real key events, so the marks are composed by the input layer, not set
    // directly.
    QTest::keyClicks(box, keys);
    QCOMPARE(messages(),
             QStringList{unicode ? QStringLiteral("Good! Bài kê tiêp !") : QStringLiteral("Good!  Bài kê tiêp !")});
    QCOMPARE(text("lblRanCau"), QStringLiteral("1"));
    QCOMPARE(text("lblRanChr"), QString::number(required));
    QVERIFY(box->modelText().isEmpty());
    // Level 3 removes the completed line from the list; level 4 keeps both lines listed.
    QCOMPARE(w<QListWidget>("lstItem")->count(), unicode ? 2 : 1);
}

// ---------------------------------------------------------------------------
// Aids

void TestPracticeLevels::keypadDigits_data()
{
    // Digit index 0 to 8 and the hint text expected for it.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("hint");
    const char16_t* const hints[9] = {
        u"  1 = dấu sắc (như: á , ó...)\r\n  * TELEX: = s",
        u"  2 = dấu huyền (như: à, è...)\r\n  * TELEX = f",
        u"  3 = dấu hỏi (như: ả, ẻ...)\r\n  * TELEX = r",
        u"  4 = dấu ngã (như: ẽ, ĩ...)\r\n  * TELEX = x",
        u"  5 = dấu nặng (như: ạ, ị...)\r\n  * TELEX = j",
        u"  6 = dấu mũ úp (như: ê, â...)\r\n  * TELEX = ee, aa, oo",
        u"  7 = dấu móc (như: ư, ơ)\r\n  * TELEX = w, ow hay [ ]",
        u"  8 = dấu mũ ngữa (như: ă)\r\n  * TELEX = aw",
        u"  9 = Dùng để gõ chữ \u00D0 hay đ. \r\n  * TELEX = dd",
    };
    for (int i = 0; i < 9; ++i)
        QTest::addRow("digit %d", i + 1) << i << QString::fromUtf16(hints[i]);
}

// Pointing at a digit lights its box, which stays lit while others light
// up; pointing at the picture turns all of them off.
void TestPracticeLevels::keypadDigits()
{
    QFETCH(int, box);
    QFETCH(QString, hint);
    open({exerciseLine(1, kBan, "ba1n", "bans")}, FontFamily::Vni);
    m_window->chooseLevel(0);
    QVERIFY(!shown("fraNum"));
    // A click on the keypad picture opens the keypad. The plain hint shows until a digit is
    // pointed at.
    QTest::mouseClick(w("imgHelp"), Qt::LeftButton);
    QVERIFY(shown("fraNum") && shown("cmdclosenum"));
    for (int i = 0; i < 9; ++i)
        QVERIFY(shown(QStringLiteral("Label1_%1").arg(i)));
    QVERIFY(shown("lblVN") && !shown("Label2"));

    // Starts from the picture, so no digit is lit.
    hover("Image1");
    // (box + 2) % 9 always differs from box; for example, box 8 gives 1.
    const int other = (box + 2) % 9;
    hover(QStringLiteral("Label1_%1").arg(box));
    QCOMPARE(text("Label2"), hint);
    QVERIFY(shown("Label2") && !shown("lblVN"));
    // Digits show a pointing hand before being hovered.
    QCOMPARE(w(QStringLiteral("Label1_%1").arg(other))->cursor().shape(), Qt::PointingHandCursor);
    hover(QStringLiteral("Label1_%1").arg(other));
    // Both pointed digits stay lit, in the aids' state and as a filled background.
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(m_window->aids().digitLit(i), i == box || i == other);
        QCOMPARE(w(QStringLiteral("Label1_%1").arg(i))->autoFillBackground(), i == box || i == other);
    }
    // Pointing at the picture turns off every digit and restores the prompt in Label2.
    hover("Image1");
    for (int i = 0; i < 9; ++i)
        QVERIFY(!m_window->aids().digitLit(i));
    QCOMPARE(text("Label2"), QStringLiteral("Rà mouse lên các phím số..."));
}

void TestPracticeLevels::keypadAtEachLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("hintLabel");
    QTest::addColumn<QString>("hint");
    // Columns: level, the box that must get focus when the keypad closes, the label that carries
    // the hint, and the hint text.
    QTest::newRow("timed level") << 0 << "txtTH"
                                 << "lblVN"
                                 << "ba1n";
    QTest::newRow("random level") << 3 << "txtTHRan"
                                  << "lblVN"
                                  << "ba1n";
    // The Unicode drill shows the VNI and TELEX hints together in Label2, joined by the section
    // sign.
    QTest::newRow("Unicode drill: both hints") << 4 << "txtTHUni"
                                               << "Label2"
                                               << "ba3n\u00A7barn";
}

// The hint under the picture, and where the focus goes when it closes.
void TestPracticeLevels::keypadAtEachLevel()
{
    QFETCH(int, level);
    QFETCH(QString, box);
    QFETCH(QString, hintLabel);
    QFETCH(QString, hint);
    if (level == 4)
        open({exerciseLine(1, "b&#7843;n", "ba3n", "barn")}, FontFamily::Unicode);
    else
        open({exerciseLine(1, kBan, "ba1n", "bans")}, FontFamily::Vni);
    m_window->chooseLevel(level);
    m_window->aids().openKeypad();
    QVERIFY(shown("fraNum"));
    QVERIFY(shown(hintLabel));
    // Only one of the two hint labels shows at a time.
    QVERIFY(!shown(hintLabel == QLatin1String("lblVN") ? QStringLiteral("Label2") : QStringLiteral("lblVN")));
    QCOMPARE(text(hintLabel), hint);

    // Focus is moved elsewhere first, so closing the keypad must visibly send it to the level's
    // box.
    w("lstItem")->setFocus();
    w<QPushButton>("cmdclosenum")->click();
    QVERIFY(!shown("fraNum"));
    QCOMPARE(m_window->focusWidget(), w(box));
}

void TestPracticeLevels::helpFrameTexts_data()
{
    QTest::addColumn<int>("family");
    // Row columns: family, level, whether the speed box is clicked, and the expected help title
    // and help start.
    QTest::addColumn<int>("level");     // -1: just opened
    QTest::addColumn<bool>("speedBox"); // then a click on the speed box
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("start");
    const int vni = int(FontFamily::Vni);
    const int uni = int(FontFamily::Unicode);
    QTest::newRow("VNI file")
        << vni << -1 << false << kVniHelpTitle
        << "§ KHI CẦN XEM GỢI Ý CÁCH BỎ DẤU CHO MỖI CÂU, CLICK NÚT DẤU HỎI MÀU \u00D0Ỏ \u00D0Ể \u00D0ỐI CHIẾU.\r\n";
    QTest::newRow("Unicode file")
        << uni << -1 << false << kUnicodeHelpTitle
        << " \r\n   § !!! LƯU Ý: PHẦN BÀI TẬP NÀY DÙNG PHÔNG UNICODE VÀ THỰC THI THEO KIỂU GÕ BẠN \u00D0Ã CHỌN!!!\r\n";
    QTest::newRow("timed level")
        << vni << 1 << false << "Yêu cầu tối thiểu phải gõ ít nhất 2 kí tự trong 1 giây! (Value = 500)"
        << "Màn hình đã hiện chuỗi kí tự. \u00D0ồng hồ bắt đầu đếm khi bạn gõ 1 kí tự đầu tiên.\r\n";
    QTest::newRow("random level") << vni << 3 << false << "Yêu cầu gõ ngay bất kỳ câu nào theo trình độ của bạn.\""
                                  << "Khác với ba bài tập trên.\r\n";
    QTest::newRow("Unicode drill") << uni << 4 << false << "Bạn có cần được nhắc bỏ dấu không???"
                                   << "\r\n   § trong KHUNG NHẮC, mỗi câu trong bài tập đều có phần nhắc phím bỏ dấu "
                                      "liên quan đến VNI hay TELEX.\r\n";
    QTest::newRow("speed box")
        << vni << 0 << true << "Khung màu vàng : Tùy chọn tốc độ theo yêu cầu."
        << " Cách tính điểm của chương trình là: Mỗi thao tác nhấn phím đều được tính là +1.\r\n";
}

void TestPracticeLevels::helpFrameTexts()
{
    QFETCH(int, family);
    QFETCH(int, level);
    QFETCH(bool, speedBox);
    if (family == int(FontFamily::Unicode))
        open({exerciseLine(1, "b&#7843;n", "ba3n", "barn")}, FontFamily::Unicode);
    else
        open({exerciseLine(1, kBan, "ba1n", "bans")}, FontFamily::Vni);
    // Level -1 chooses no level and checks the help as the file opened.
    if (level >= 0)
        m_window->chooseLevel(level);
    if (speedBox) {
        m_window->clockTimer()->stop();
        // A click on the speed box replaces the help frame's texts.
        QTest::mouseClick(w("txtDemtu"), Qt::LeftButton);
    }
    QVERIFY(shown("FraTK_1") && !shown("FraTK_0"));
    QTEST(text("lblNhacTop"), "title");
    QFETCH(QString, start);
    const QString help = text("lblNhacHlp");
    // On failure, the first 200 characters of the help are printed.
    QVERIFY2(help.startsWith(start), qPrintable(help.left(200)));
    // At least four lines means at least three CRLF breaks.
    QVERIFY(help.split(QStringLiteral("\r\n")).size() >= 4);
}

void TestPracticeLevels::helpButtonKeepsTheLevelBox_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("title");
    QTest::newRow("random level") << int(FontFamily::Vni) << kVniHelpTitle;
    QTest::newRow("Unicode drill") << int(FontFamily::Unicode) << kUnicodeHelpTitle;
}

// The help button shows the font's help and unselects the level, while the
// level's typing box stays in use.
void TestPracticeLevels::helpButtonKeepsTheLevelBox()
{
    QFETCH(int, family);
    const bool unicode = family == int(FontFamily::Unicode);
    const QString sentence = unicode ? QStringLiteral("b&#7843;n") : kBan;
    open({exerciseLine(1, sentence, "x", "y"), exerciseLine(2, kCa, "ca", "ca")},
         unicode ? FontFamily::Unicode : FontFamily::Vni);
    m_window->chooseLevel(unicode ? 4 : 3);
    // The Unicode load is run to its end before the help button is pressed.
    if (unicode)
        loadUnicode();
    w<QPushButton>("cmdHelp")->click();
    QTEST(text("lblNhacTop"), "title");
    QVERIFY(shown("FraTK_1") && !shown("FraTK_0"));
    // The help button unselects all five level options.
    for (int i = 0; i < 5; ++i)
        QVERIFY(!w<QRadioButton>(QStringLiteral("optTrinhdo_%1").arg(i))->isChecked());
    TypingBox* box = unicode ? m_window->unicodeBox() : m_window->randomBox();
    QVERIFY(box->isVisibleTo(m_window.get()));
    // The level box still completes a sentence after the help is shown.
    box->setModelText(unicode ? decodeReferenceText(sentence) : m_window->sentence());
    QCOMPARE(text("lblRanCau"), QStringLiteral("1"));
}

void TestPracticeLevels::infoButtonAfterStop()
{
    open({exerciseLine(1, kBan, "ba1n", "bans"), exerciseLine(2, kCa, "ca", "ca")}, FontFamily::Vni);
    m_window->chooseLevel(3);
    // The info button shows only after a stop.
    QVERIFY(!shown("Command1"));
    w<QPushButton>("cmdclrsb")->click();
    QVERIFY(shown("FraTK_0") && shown("Command1"));
    auto* info = w<QPushButton>("Command1");
    // Each click toggles the report frame: first hidden, then shown again.
    info->click();
    QVERIFY(!shown("FraTK_0") && !shown("FraTK_1"));
    info->click();
    QVERIFY(shown("FraTK_0") && !shown("FraTK_1"));
}

// What the action button does, the method and the font help follow the
// session: a caption changed behind the window's back changes none of them.
void TestPracticeLevels::captionsAreNotTheWindowsState()
{
    open({exerciseLine(1, kBan, "ba1n", "bans"), exerciseLine(2, kTot, "to61t", "toost")}, FontFamily::Vni);
    m_window->chooseLevel(3);
    auto* action = w<QPushButton>("cmdclrsb");
    // The session's action sequence is Stop, then ResumeRandom, then Stop again.
    const ActionButton round[] = {ActionButton::Stop, ActionButton::ResumeRandom, ActionButton::Stop};
    // Two clicks, each made after the caption has been overwritten, so the next action must come
    // from the session, not the text.
    for (int i = 0; i + 1 < 3; ++i) {
        QCOMPARE(m_window->session().action(), round[i]);
        action->setText(QStringLiteral("Làm Lai"));
        action->click();
        QCOMPARE(m_window->session().action(), round[i + 1]);
        QCOMPARE(action->text(), actionCaption(round[i + 1]));
    }

    // The method frame's title is shown, not read: the line's VNI hint
    // still goes to the hint label.
    w<QGroupBox>("fraTh")->setTitle(QStringLiteral("Mở Bài"));
    m_window->chooseLine(1);
    QCOMPARE(m_window->vniHint(), QStringLiteral("to61t"));

    // The help button gives the help of the family opened, whatever it says.
    w<QPushButton>("cmdHelp")->setText(QStringLiteral("."));
    w<QPushButton>("cmdHelp")->click();
    // The help title comes from the opened family, not from the button's caption.
    QCOMPARE(text("lblNhacTop"), texts::practiceHelpVniTitle());
}

void TestPracticeLevels::statusLine_data()
{
    // Columns: the object name of the hovered widget and the status text expected for it.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("status");
    QTest::newRow("level 0") << "optTrinhdo_0"
                             << " Click MỚI HỌC, xong click vào bản kê số bên cạnh";
    QTest::newRow("level 1") << "optTrinhdo_1"
                             << " Click Trung Bình, xong click vào bản kê số bên cạnh";
    QTest::newRow("level 2") << "optTrinhdo_2"
                             << " Click CAO, xong click vào bản kê số bên cạnh";
    QTest::newRow("level 3") << "optTrinhdo_3"
                             << " Click Ngẫu Nhiên. Chương trình tự động hiện bất kì câu nào.";
    QTest::newRow("level 4") << "optTrinhdo_4"
                             << " Click Bỏ dấu ngay, giúp chương trình thống kê chính xác hơn. ";
    QTest::newRow("keypad picture") << "imgHelp"
                                    << "Click mổ khung nhắc các phím bỏ dấu theo kiểu gõ VNI hay TELEX.";
}

void TestPracticeLevels::statusLine()
{
    QFETCH(QString, widget);
    open({exerciseLine(1, kBan, "ba1n", "bans")}, FontFamily::Vni);
    auto* picture = w<QLabel>("imgHelp");
    // Entering a level option or the keypad picture sets its status line.
    hover(widget);
    QTEST(text("lblhdthuchanh"), "status");
    // Only the keypad picture gets a box frame while it is hovered.
    QCOMPARE(picture->frameShape(), widget == QLatin1String("imgHelp") ? QFrame::Box : QFrame::NoFrame);
    if (widget == QLatin1String("imgHelp"))
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    // The level frame: the credit line, the picture's border goes.
    hover(QStringLiteral("fraTringdo"));
    // The level frame replaces the status with a non-empty line other than the row's own tag.
    QVERIFY(text("lblhdthuchanh") != QTest::currentDataTag());
    QVERIFY(!text("lblhdthuchanh").isEmpty());
    QCOMPARE(picture->frameShape(), QFrame::NoFrame);

    // The help label turns red under the mouse, black again over the window.
    auto* help = w<QLabel>("lblHelp");
    hover(QStringLiteral("lblHelp"));
    QCOMPARE(help->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(help->cursor().shape(), Qt::PointingHandCursor);
    // A mouse move over the window turns the help label black again.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), m_window->mapToGlobal(QPointF(3, 3)), Qt::NoButton, {}, {});
    QCoreApplication::sendEvent(m_window.get(), &move);
    QCOMPARE(help->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// With a real mouse the move over an option or the keypad picture must stay
// there: it is not the level frame's move, nor the help label's the window's.
void TestPracticeLevels::statusLineUnderTheMouse()
{
    QFETCH(QString, widget);
    open({exerciseLine(1, kBan, "ba1n", "bans")}, FontFamily::Vni);
    auto* picture = w<QLabel>("imgHelp");
    // Sets a non-empty frame status first, so the next check shows the widget's own move replaced
    // it.
    moveMouseOver(QStringLiteral("fraTringdo"));
    QVERIFY(!text("lblhdthuchanh").isEmpty());
    // The move is sent to the widget itself and must be handled there, so the level frame's
    // handler doesn't overwrite the status.
    moveMouseOver(widget);
    QTEST(text("lblhdthuchanh"), "status");
    QCOMPARE(picture->frameShape(), widget == QLatin1String("imgHelp") ? QFrame::Box : QFrame::NoFrame);

    auto* help = w<QLabel>("lblHelp");
    moveMouseOver(QStringLiteral("lblHelp"));
    QCOMPARE(help->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // imgbackg maps to the window itself, whose move turns the help label black.
    moveMouseOver(QStringLiteral("imgbackg"));
    QCOMPARE(help->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// Creates the application, runs every test slot, and the moc include supplies the Q_OBJECT code
// for a class defined in this file.
QTEST_MAIN(TestPracticeLevels)
#include "tst_practicelevels.moc"
