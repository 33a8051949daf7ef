// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's session without its window: the counters and their blank
// sentence count, the clock, the pass charge and game over, the bank and
// its selection, the deal's draws and giving up.
#include "game/gamesession.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kt::game;
using Counter = GameSession::Counter;
using Mode = GameSession::Mode;

namespace {

// Gathers the Counter carried by each counterChanged emission, in emission order, so tests can
// compare which counters changed and in what sequence.
QList<Counter> changedCounters(const QSignalSpy& spy)
{
    QList<Counter> counters;
    for (const QList<QVariant>& args : spy)
        counters << args.at(0).value<Counter>();
    return counters;
}

} // namespace

class TestGameSession : public QObject {
    Q_OBJECT
private slots:
    void blankSentenceCounter();
    void changesAnnouncedOnce();
    void clockRollsIntoMinutes();
    void passCharge_data();
    void passCharge();
    void gameOver_data();
    void gameOver();
    void stageFollowsModeAndCounter();
    void bankSelection();
    void clickedSentenceScores();
    void drawsEmptyThePool();
    void givingUp();
};

// Blanking shows an empty text but keeps the value 0, and a second blank is no change. Setting 0
// afterwards signals because the text goes from empty to 0, and adding -1 to a blank counter
// counts on from 0.
void TestGameSession::blankSentenceCounter()
{
    GameSession s;
    QCOMPARE(s.text(Counter::Sentences), QStringLiteral("0"));
    QSignalSpy changed(&s, &GameSession::counterChanged);
    s.blankSentences();
    QCOMPARE(s.text(Counter::Sentences), QString());
    QCOMPARE(s.value(Counter::Sentences), 0);
    s.blankSentences();
    QCOMPARE(changed.size(), 1);
    // 0 after blank is a change; counting on from blank starts at 0.
    s.setValue(Counter::Sentences, 0);
    QCOMPARE(s.text(Counter::Sentences), QStringLiteral("0"));
    QCOMPARE(changed.size(), 2);
    s.blankSentences();
    s.add(Counter::Sentences, -1);
    QCOMPARE(s.text(Counter::Sentences), QStringLiteral("-1"));
}

// Setting a value, mode or start step to what it already holds emits nothing, and the repeated 30
// emits only once.
void TestGameSession::changesAnnouncedOnce()
{
    GameSession s;
    QSignalSpy counters(&s, &GameSession::counterChanged);
    QSignalSpy modes(&s, &GameSession::modeChanged);
    QSignalSpy steps(&s, &GameSession::startStepChanged);
    s.setValue(Counter::Score, 0);
    s.setMode(Mode::None);
    s.setStartStep(GameSession::StartStep::None);
    QCOMPARE(counters.size() + modes.size() + steps.size(), 0);
    s.setValue(Counter::Score, 30);
    s.setValue(Counter::Score, 30);
    s.setMode(Mode::Typing);
    s.setStartStep(GameSession::StartStep::TypingReady);
    QCOMPARE(changedCounters(counters), QList<Counter>{Counter::Score});
    QCOMPARE(modes.size(), 1);
    QCOMPARE(steps.size(), 1);
}

// Sixty steps roll the seconds into one minute, shown as 1:0 without padding; elapsedSeconds
// counts every step, and resetClock brings it back to 0.
void TestGameSession::clockRollsIntoMinutes()
{
    GameSession s;
    for (int i = 0; i < 59; ++i)
        s.advanceClock();
    QCOMPARE(s.text(Counter::Minutes) + u':' + s.text(Counter::Seconds), QStringLiteral("0:59"));
    s.advanceClock();
    QCOMPARE(s.text(Counter::Minutes) + u':' + s.text(Counter::Seconds), QStringLiteral("1:0"));
    QCOMPARE(s.elapsedSeconds(), 60);
    s.resetClock();
    QCOMPARE(s.elapsedSeconds(), 0);
}

// The charge is 15 minus the countdown left: 15 costs 0, 14 costs 1 (30 to 29) and 1 costs 14 (30
// to 16).
void TestGameSession::passCharge_data()
{
    QTest::addColumn<int>("countdown");
    QTest::addColumn<int>("score");
    QTest::newRow("untouched countdown costs nothing") << 15 << 30;
    QTest::newRow("one second used") << 14 << 29;
    QTest::newRow("all but one used") << 1 << 16;
}

void TestGameSession::passCharge()
{
    QFETCH(int, countdown);
    QFETCH(int, score);
    GameSession s;
    s.setValue(Counter::Score, GameSession::kStartScore);
    s.setValue(Counter::Countdown, countdown);
    s.chargePass();
    QCOMPARE(s.value(Counter::Score), score);
}

// Only click mode ends the game, and only below zero: 0 plays on, and -1 in typing or list mode
// does not end it.
void TestGameSession::gameOver_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("over");
    QTest::newRow("click, 0") << Mode::Click << 0 << false;
    QTest::newRow("click, -1") << Mode::Click << -1 << true;
    QTest::newRow("typing, -1") << Mode::Typing << -1 << false;
    QTest::newRow("list, -1") << Mode::List << -1 << false;
}

void TestGameSession::gameOver()
{
    QFETCH(Mode, mode);
    QFETCH(int, score);
    QFETCH(bool, over);
    GameSession s;
    s.setMode(mode);
    s.setValue(Counter::Score, score);
    QCOMPARE(s.gameOver(), over);
}

// The stage needs a mode. Click mode gives a stage with a 1000 ms countdown step even at 31
// sentences, and a blank counter in typing mode gives none.
void TestGameSession::stageFollowsModeAndCounter()
{
    GameSession s;
    s.setValue(Counter::Sentences, 31);
    QVERIFY(!s.stage()); // no mode, no stage
    s.setMode(Mode::Click);
    QVERIFY(s.stage() && s.stage()->countdownInterval == 1000);
    // Typing stages past the last row go by the counter's text.
    s.setMode(Mode::Typing);
    s.setValue(Counter::Sentences, 2);
    QVERIFY(s.stage() && s.stage()->statistics == StageStep::Statistics::Enable);
    s.blankSentences();
    QVERIFY(!s.stage());
}

// An out-of-range selection sets the row to -1 rather than keeping the old one. Removal emits
// entryRemoved with the removed row and clears the selection, and reloading the bank clears it
// too.
void TestGameSession::bankSelection()
{
    GameSession s;
    QSignalSpy removed(&s, &GameSession::entryRemoved);
    s.reloadBank({QStringLiteral("a b"), QStringLiteral("c d"), QStringLiteral("e f")});
    QCOMPARE(s.selectedEntry(), QString());
    s.removeSelectedEntry(); // nothing selected: nothing goes
    QCOMPARE(s.bank().size(), 3);

    s.selectEntry(1);
    QCOMPARE(s.selectedEntry(), QStringLiteral("c d"));
    s.selectEntry(3); // outside the bank
    QCOMPARE(s.selectedRow(), -1);
    s.selectEntry(2);
    s.removeSelectedEntry();
    QCOMPARE(s.bank(), (QStringList{QStringLiteral("a b"), QStringLiteral("c d")}));
    QCOMPARE(s.selectedEntry(), QString());
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 2);

    s.selectEntry(0);
    s.reloadBank({QStringLiteral("x y")});
    QCOMPARE(s.selectedRow(), -1);
}

// A clicked right answer adds 15 to the start score (30 to 45), removes the selected entry,
// refills the countdown from 4 and counts one praise.
void TestGameSession::clickedSentenceScores()
{
    GameSession s;
    s.reloadBank({QStringLiteral("a b"), QStringLiteral("c d")});
    s.setValue(Counter::Score, GameSession::kStartScore);
    s.setValue(Counter::Countdown, 4);
    s.selectEntry(0);
    QSignalSpy changed(&s, &GameSession::counterChanged);
    s.scoreClickedSentence();
    QCOMPARE(s.bank(), QStringList{QStringLiteral("c d")});
    QCOMPARE(s.value(Counter::Score), 45);
    QCOMPARE(s.value(Counter::Countdown), GameSession::kCountdownStart);
    QCOMPARE(s.value(Counter::Praise), 1);
    // In this order the play reacts: the score, the countdown, the praise.
    QCOMPARE(changedCounters(changed), (QList<Counter>{Counter::Score, Counter::Countdown, Counter::Praise}));
}

// drawToken takes by position: after the first draw, index 1 of the pool is the second a. An index
// past the end draws nothing, leaves the pool as it was and leaves drawnToken empty.
void TestGameSession::drawsEmptyThePool()
{
    GameSession s;
    s.setPool({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")});
    QCOMPARE(s.drawToken(0), QStringLiteral("a"));
    // A token equal to the last one drawn still leaves the pool.
    QCOMPARE(s.drawToken(1), QStringLiteral("a"));
    QCOMPARE(s.pool(), QStringList{QStringLiteral("b")});
    QCOMPARE(s.drawToken(5), QString()); // outside the pool: nothing drawn
    QCOMPARE(s.pool(), QStringList{QStringLiteral("b")});
    QCOMPARE(s.drawnToken(), QString());

    // Tiles are addressed by slot; setting slot 3 leaves slot 2 unused.
    s.setTileToken(3, QStringLiteral("b"));
    s.setTileUsed(3, true);
    QCOMPARE(s.tile(3).token, QStringLiteral("b"));
    QVERIFY(s.tile(3).used);
    QVERIFY(!s.tile(2).used);
}

// giveUp returns false for an entry already given up and counts nothing; each new entry raises
// both Failures and WrongAnswers by one.
void TestGameSession::givingUp()
{
    GameSession s;
    QVERIFY(s.giveUp(QStringLiteral("x ?? * a b")));
    QVERIFY(!s.giveUp(QStringLiteral("x ?? * a b")));
    QVERIFY(s.giveUp(QStringLiteral("?? * a b")));
    QCOMPARE(s.value(Counter::Failures), 2);
    QCOMPARE(s.value(Counter::WrongAnswers), 2);
    // A pass adds its entry even when the list holds it.
    s.addWrongAnswer(QStringLiteral("?? * a b"));
    QCOMPARE(s.value(Counter::WrongAnswers), 3);
    QCOMPARE(s.value(Counter::Failures), 2);
    // Emptying the list leaves its count shown.
    s.clearWrongAnswers();
    QVERIFY(s.wrongAnswers().isEmpty());
    QCOMPARE(s.value(Counter::WrongAnswers), 3);
}

QTEST_MAIN(TestGameSession)
#include "tst_gamesession.moc"
