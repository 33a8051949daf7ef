// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing the proverb game in its window: the start button's states, the
// answer checks, the clock, the countdown with overtime, the score with its
// game over, the stages, the statistics, giving up and the narrator's praise.
#include "game/gamerules.h"
#include "game/gametexts.h"
#include "gamefixture.h"
#include "store/recorder.h"

#include <QCheckBox>
#include <QInputMethodEvent>
#include <QPlainTextEdit>

using namespace kt;
using namespace kt::game;
using dialogs::Answer;
using gametest::Counter;
using gametest::GameFixture;

namespace {

QString panel(const QString& crlfText)
{
    // The panel shows the lines of a text; QPlainTextEdit reads them back with LF.
    QString t = crlfText;
    // Works on a copy because QString::replace changes the string it is called on, and the
    // parameter is const.
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// Drives the game window through GameFixture, calling its slots and tick methods directly, so each
// timer step happens exactly where the test makes it and each check sees the state right after one
// step.
class TestGamePlay : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every test function and every data row, so each case
    // starts from a freshly opened window and a fresh fixture.
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void clickRightAnswerScores();
    void passCosts_data();
    void passCosts();
    void passBelowZeroEndsGame();
    void overtimeAtTenEndsGame_data();
    void overtimeAtTenEndsGame();
    void keyHoldsCountdownUntilNextClick();
    void typedAnswers_data();
    void typedAnswers();
    void typedWithKeys_data();
    void typedWithKeys();
    void typedThroughInputMethod();
    void clockRollsOver_data();
    void clockRollsOver();
    void typingStagesByTextOrder();
    void clickStatistics_data();
    void clickStatistics();
    void typingStatistics();
    void giveUpTwice_data();
    void giveUpTwice();
    void ninthPraiseStartsAgain();

private:
    // One call is one countdown step; a fresh sentence starts the countdown at 15, so 15 calls use
    // it up and bring an overtime, which the overtime tests rely on.
    void tickCountdown(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            f.window->advanceCountdown();
    }
    // The start button's caption is how these tests tell the game's state: ready, playing, paused
    // or replay.
    QString startCaption() const { return f.child<QPushButton>("CmddStart")->text(); }
    QString panelText() const { return f.child<QPlainTextEdit>("txtTK")->toPlainText(); }

    GameFixture f;
};

// Rebuilding the first bank entry by clicks: the game starts at score 30 with a countdown of 15
// stepping every 3000 ms, and a right answer adds 15 (30 to 45), refills the countdown and halves
// its step to 1500 ms.
void TestGamePlay::clickRightAnswerScores()
{
    f.startClickGame(0);
    QCOMPARE(f.askedTitles(), QStringList{clickStartMessage().title});
    QCOMPARE(startCaption(), startClickPlaying());
    QCOMPARE(f.session().text(Counter::Score), QStringLiteral("30"));
    QCOMPARE(f.session().text(Counter::Sentences), QStringLiteral("0"));
    QCOMPARE(f.session().text(Counter::Countdown), QStringLiteral("15"));
    QCOMPARE(f.window->countdownTimer()->interval(), 3000);
    QVERIFY(f.window->countdownTimer()->isEnabled());
    QCOMPARE(f.window->selectedEntry(), bankEntry(0));

    // Four steps spent before the answer do not change the points gained: the score still reaches
    // 45 and the countdown returns to 15.
    tickCountdown(4);
    f.rebuildByClicks();
    QCOMPARE(f.session().text(Counter::Score), QStringLiteral("45"));
    QCOMPARE(f.session().text(Counter::Sentences), QStringLiteral("1"));
    QCOMPARE(f.session().text(Counter::Countdown), QStringLiteral("15"));
    QCOMPARE(f.window->countdownTimer()->interval(), 1500);
    QVERIFY(f.window->windowTitle().endsWith(QStringLiteral("VÒNG I - CLICK CHUÔT")));
    // The fixture's rebuild takes six tile clicks for this entry, and the solved entry leaves the
    // bank.
    QCOMPARE(f.session().value(Counter::Clicks), 6);
    QCOMPARE(f.bankCount(), bankSize() - 1);
    QVERIFY(f.narratorLog().contains(QStringLiteral("Speak:hi! sin chuc mung?")));
    // The next sentence is on its way and the box is empty for it.
    QVERIFY(f.window->dealTimer()->isEnabled());
    QCOMPARE(f.window->answer(), QString());
}

// A pass costs 15 minus the countdown left: 6 steps leave 9 and cost 6 (30 to 24), 14 steps leave
// 1 and cost 14 (30 to 16), and no steps cost nothing. The sentence counter reads -1 after a pass
// with nothing clicked and stays 0 when a tile was clicked.
void TestGamePlay::passCosts_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("clickFirst");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("counter");
    QTest::newRow("9 left, nothing clicked") << 6 << false << 24 << QStringLiteral("-1");
    QTest::newRow("1 left, nothing clicked") << 14 << false << 16 << QStringLiteral("-1");
    QTest::newRow("at once, one tile clicked") << 0 << true << 30 << QStringLiteral("0");
}

void TestGamePlay::passCosts()
{
    QFETCH(int, ticks);
    QFETCH(bool, clickFirst);
    QFETCH(int, score);
    QFETCH(QString, counter);
    f.startClickGame(0);
    tickCountdown(ticks);
    if (clickFirst)
        f.clickTokens({f.window->dealer().tileToken(0)});
    f.window->onStartPressed();
    QCOMPARE(f.session().value(Counter::Score), score);
    QCOMPARE(f.session().text(Counter::Sentences), counter);
    QCOMPARE(startCaption(), startClickPaused());
    QVERIFY(!f.window->countdownTimer()->isEnabled());
    QVERIFY(!f.window->clockTimer()->isEnabled());
    QVERIFY(!f.child("fraTK")->isVisible());
    // Pausing also empties the token pool, so nothing of the passed sentence is left to deal.
    QVERIFY(f.window->dealer().pool().isEmpty());

    // Continuing deals a new sentence with a full countdown.
    f.window->onStartPressed();
    QCOMPARE(startCaption(), startClickPlaying());
    QCOMPARE(f.session().text(Counter::Countdown), QStringLiteral("15"));
    // Continuing counts the new sentence, one above what the pass left.
    QCOMPARE(f.session().value(Counter::Sentences), counter.toInt() + 1);
    QVERIFY(f.window->dealTimer()->isEnabled());
    QVERIFY(f.window->countdownTimer()->isEnabled());
}

// Each overtime costs 15, so 30 steps take the score from 30 to 0, and 0 is not yet game over in
// click mode. One more step leaves 14 on the countdown, so the pass costs 1 and the score of -1
// ends the game.
void TestGamePlay::passBelowZeroEndsGame()
{
    f.startClickGame(0);
    tickCountdown(30); // two overtimes: 30 -> 15 -> 0
    QCOMPARE(f.session().text(Counter::Score), QStringLiteral("0"));
    QVERIFY(!f.askedTitles().contains(gameOverMessage().title));
    tickCountdown(1);
    // Declining the game-over question leaves the game paused with its countdown stopped at
    // interval 0.
    f.yesNoReplies = {Answer::No};
    f.window->onStartPressed(); // costs 1: -1
    QCOMPARE(f.session().text(Counter::Score), QStringLiteral("-1"));
    QCOMPARE(f.askedTitles().count(gameOverMessage().title), 1);
    QCOMPARE(f.window->countdownTimer()->interval(), 0);
    QCOMPARE(startCaption(), startClickPaused());
}

// Both replies to the game-over question are checked: yes shows the statistics and offers a
// replay, no readies a new click game.
void TestGamePlay::overtimeAtTenEndsGame_data()
{
    QTest::addColumn<Answer>("reply");
    QTest::addColumn<QString>("caption");
    QTest::newRow("yes: look at the statistics") << Answer::Yes << startReplay();
    QTest::newRow("no: play again") << Answer::No << startClickReady();
}

// The score walks 30, then 15 after an overtime, 10 after a pass with 10 left (cost 5), and -5
// after a second overtime, which ends the click game.
void TestGamePlay::overtimeAtTenEndsGame()
{
    QFETCH(Answer, reply);
    QFETCH(QString, caption);
    f.startClickGame(0);
    tickCountdown(15); // overtime: 15
    QCOMPARE(f.session().text(Counter::Score), QStringLiteral("15"));
    QCOMPARE(f.askedTitles().count(overtimeMessage().title), 1);
    tickCountdown(5);
    f.window->onStartPressed(); // pass: 10
    f.window->onStartPressed(); // continue
    f.finishDeal();
    QCOMPARE(f.session().text(Counter::Score), QStringLiteral("10"));

    const QString onScreen = f.window->selectedEntry();
    f.yesNoReplies = {reply};
    tickCountdown(15);
    QCOMPARE(f.session().text(Counter::Score), QStringLiteral("-5"));
    QCOMPARE(f.askedTitles().count(gameOverMessage().title), 1);
    QCOMPARE(startCaption(), caption);
    auto* wrong = f.child<QListWidget>("lstWrong");
    if (reply == Answer::Yes) {
        // gameOverText is built with the final score, -5 here.
        QCOMPARE(panelText(), panel(gameOverText(-5)));
        // Both overtimes are wrong answers of their sentences; the first is
        // chosen, which stops the clocks.
        QCOMPARE(wrong->count(), 2);
        // The second overtime came with nothing entered, so its entry pairs an empty answer with
        // the sentence that was on screen.
        QCOMPARE(wrong->item(1)->data(Qt::UserRole).toString(), wrongAnswerEntry(QString(), typedAnswer(onScreen)));
        QCOMPARE(wrong->currentRow(), 0);
        QVERIFY(f.child("lblBaosai")->isVisible());
        QVERIFY(!f.window->clockTimer()->isEnabled());
        QCOMPARE(f.window->countdownTimer()->interval(), 0);
    } else {
        // Starting again refills the bank and empties the wrong answers.
        QCOMPARE(wrong->count(), 0);
        QCOMPARE(f.bankCount(), bankSize());
    }
    // A new sentence is dealt all the same.
    QVERIFY(f.window->dealTimer()->isEnabled());
    QVERIFY(!f.window->selectedEntry().isEmpty());
}

// In click mode the answer box takes no typing: keys and backspace leave the answer as the tiles
// built it. After the tile click and the keys the countdown is stopped while the clock runs on;
// only a click on another tile starts it again.
void TestGamePlay::keyHoldsCountdownUntilNextClick()
{
    f.startClickGame(0);
    f.clickTokens({f.window->dealer().tileToken(5)});
    const QString answer = f.window->answer();
    QVERIFY(!answer.isEmpty());
    QTest::keyClicks(f.answerBox(), QStringLiteral("a1"));
    QTest::keyClick(f.answerBox(), Qt::Key_Backspace);
    QCOMPARE(f.window->answer(), answer); // read-only in click mode
    QVERIFY(!f.window->countdownTimer()->isEnabled());
    QVERIFY(f.window->clockTimer()->isEnabled());

    // A used tile is not clickable again; another tile restarts the countdown.
    QTest::mouseClick(f.child("lblTop_5"), Qt::LeftButton);
    QVERIFY(!f.window->countdownTimer()->isEnabled());
    QCOMPARE(f.session().value(Counter::Clicks), 1);
    f.clickTokens({f.window->dealer().tileToken(0)});
    QVERIFY(f.window->countdownTimer()->isEnabled());
    QCOMPARE(f.session().value(Counter::Clicks), 2);
}

// Only the exact typed form is accepted; 20 is the length of that string, each character counted
// once, including the comma, the spaces and the full stop. The entry as stored (the click answer
// row) and the typed form with a trailing space are not right and credit nothing.
void TestGamePlay::typedAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("total");
    const QString entry = bankEntry(3);
    QTest::newRow("typed answer") << QStringLiteral("tay la\u00F8m, ha\u00F8m nhai.") << 20;
    QTest::newRow("click answer") << entry << 0;
    QTest::newRow("trailing space") << QStringLiteral("tay la\u00F8m, ha\u00F8m nhai. ") << 0;
}

void TestGamePlay::typedAnswers()
{
    QFETCH(QString, typed);
    QFETCH(int, total);
    f.startTypingGame(3);
    QCOMPARE(f.window->selectedEntry(), bankEntry(3));
    QCOMPARE(f.session().text(Counter::Sentences), QStringLiteral("0"));
    // Questions asked while starting the game are cleared, so only those caused by the answer are
    // counted.
    f.asked.clear();
    f.answerBox()->setModelText(typed);
    const bool right = total > 0;
    QCOMPARE(f.session().value(Counter::CharacterTotal), total);
    QCOMPARE(f.session().text(Counter::Sentences), right ? QStringLiteral("1") : QStringLiteral("0"));
    // A right typed answer removes its entry from the bank; a wrong one leaves the bank full.
    QCOMPARE(f.bankCount(), right ? bankSize() - 1 : bankSize());
    QCOMPARE(f.askedTitles(), right ? QStringList{typedRightMessage().title} : QStringList());
    // Every change that is not a finished list sentence offers the give-up label.
    QVERIFY(f.child("lblThua")->isVisible());
}

// The same answer typed with VNI keys and with TELEX keys; both must give the same stored answer.
void TestGamePlay::typedWithKeys_data()
{
    QTest::addColumn<bool>("telex");
    QTest::addColumn<QString>("keys");
    QTest::newRow("VNI") << false << QStringLiteral("tay la2m, ha2m nhai.");
    QTest::newRow("TELEX") << true << QStringLiteral("tay lamf, hamf nhai.");
}

void TestGamePlay::typedWithKeys()
{
    QFETCH(bool, telex);
    QFETCH(QString, keys);
    // The input method is shared state and is set only for the TELEX row.
    if (telex)
        input::InputState::shared()->setMethod(input::Method::Telex);
    f.startTypingGame(3);
    QVERIFY(!f.answerBox()->isReadOnly());
    f.asked.clear();
    // Everything but the final full stop is typed first, so the unfinished answer can be checked:
    // the stored form and the displayed form differ.
    QTest::keyClicks(f.answerBox(), keys.chopped(1));
    QCOMPARE(f.window->answer(), QStringLiteral("tay la\u00F8m, ha\u00F8m nhai"));
    QCOMPARE(f.answerBox()->text(), QStringLiteral("tay làm, hàm nhai"));
    // The last key completes the sentence: it is counted, 20 characters are credited, the
    // right-answer message is asked, the box is emptied and the start button is enabled.
    QTest::keyClicks(f.answerBox(), keys.right(1));
    QCOMPARE(f.session().value(Counter::CharacterTotal), 20);
    QCOMPARE(f.session().text(Counter::Sentences), QStringLiteral("1"));
    QCOMPARE(f.askedTitles(), QStringList{typedRightMessage().title});
    QCOMPARE(f.window->answer(), QString());
    QVERIFY(f.child<QPushButton>("CmddStart")->isEnabled());
}

// A system input method sends Unicode words; the word still being composed
// counts as typed.
void TestGamePlay::typedThroughInputMethod()
{
    // A finisher that does nothing is installed before the game starts, so only the input method
    // events below change the box.
    input::ImeAwareText::setFinisher([](input::ImeAwareText&) {});
    f.startTypingGame(3);
    f.asked.clear();
    QInputMethodEvent committed(QString(), {});
    // The committed Unicode text is stored in the game's own form, as the comparison below shows.
    committed.setCommitString(QStringLiteral("tay làm, hàm "));
    QCoreApplication::sendEvent(f.answerBox(), &committed);
    QCOMPARE(f.window->answer(), QStringLiteral("tay la\u00F8m, ha\u00F8m "));
    // An event carrying only a preedit string, with nothing committed, is enough to finish the
    // sentence: the characters are credited, the right-answer message is asked and the box is
    // emptied.
    QInputMethodEvent composing(QStringLiteral("nhai."), {});
    QCoreApplication::sendEvent(f.answerBox(), &composing);
    QCOMPARE(f.session().value(Counter::CharacterTotal), 20);
    QCOMPARE(f.askedTitles(), QStringList{typedRightMessage().title});
    QCOMPARE(f.window->answer(), QString());
}

// Each clock step is one second (interval 1000); minutes and seconds are shown without leading
// zeros, so 125 steps read 2 and 5.
void TestGamePlay::clockRollsOver_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("0:59") << 59 << "0"
                          << "59";
    QTest::newRow("1:0") << 60 << "1"
                         << "0";
    QTest::newRow("1:1") << 61 << "1"
                         << "1";
    QTest::newRow("2:5") << 125 << "2"
                         << "5";
}

void TestGamePlay::clockRollsOver()
{
    QFETCH(int, ticks);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    f.startClickGame(0);
    QCOMPARE(f.window->clockTimer()->interval(), 1000);
    for (int i = 0; i < ticks; ++i)
        f.window->advanceClock();
    QCOMPARE(f.child<QLabel>("lblMin")->text(), minutes);
    QCOMPARE(f.child<QLabel>("lblSec")->text(), seconds);

    // A new start shows 0:0 and counts its minute afresh.
    f.window->onModeChosen(0);
    QCOMPARE(f.window->clockTimer()->interval(), 0);
    f.window->onStartPressed();
    QCOMPARE(f.child<QLabel>("lblMin")->text(), QStringLiteral("0"));
    QCOMPARE(f.child<QLabel>("lblSec")->text(), QStringLiteral("0"));
    for (int i = 0; i < 60; ++i)
        f.window->advanceClock();
    QCOMPARE(f.child<QLabel>("lblMin")->text(), QStringLiteral("1"));
}

// Each nextSentence call counts one sentence in typing mode. The statistics button is disabled
// before every call, so the check sees only what the stage for that count turns on. It must come
// on for counts 2 to 9, 16 to 99, 121 and 152 upwards, and a stage message is asked only at 31,
// 61, 91 and 121.
void TestGamePlay::typingStagesByTextOrder()
{
    f.startTypingGame(0);
    auto* stats = f.child<QPushButton>("cmddThongke");
    const auto enablesAt = [](int v) { return (v >= 2 && v <= 9) || (v >= 16 && v <= 99) || v == 121 || v >= 152; };
    for (int v = 1; v <= 153; ++v) {
        stats->setEnabled(false);
        f.asked.clear();
        f.window->nextSentence();
        QCOMPARE(f.session().value(Counter::Sentences), v);
        QVERIFY2(stats->isEnabled() == enablesAt(v), qPrintable(QString::number(v)));
        const bool announced = v == 31 || v == 61 || v == 91 || v == 121;
        QCOMPARE(f.asked.size(), announced ? 1 : 0);
        // The window title names the typing round from the first sentence.
        if (v == 1)
            QVERIFY(f.window->windowTitle().endsWith(QStringLiteral("VÒNG I - ÐÁNH MÁY")));
    }
}

// The rate is clicks per minute: 40 clicks in 80 seconds give 30, and with no elapsed time the
// rate is 0.
void TestGamePlay::clickStatistics_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<Answer>("reply");
    QTest::addColumn<int>("rate");
    QTest::newRow("40 clicks in 1:20, go on") << 40 << 80 << Answer::Yes << 30;
    QTest::newRow("no time, start again") << 5 << 0 << Answer::No << 0;
}

void TestGamePlay::clickStatistics()
{
    QFETCH(int, clicks);
    QFETCH(int, seconds);
    QFETCH(Answer, reply);
    QFETCH(int, rate);
    f.startClickGame(0);
    for (int i = 0; i < clicks; ++i)
        f.window->onTileClicked(i % 6);
    for (int i = 0; i < seconds; ++i)
        f.window->advanceClock();
    QCOMPARE(f.session().value(Counter::Clicks), clicks);
    const GameSession& s = f.session();
    // Built before the statistics press from the counters' texts as they stand, so the report must
    // show exactly these values.
    const QString expected =
        panel(clickReport(s.text(Counter::Score), s.text(Counter::Minutes), s.text(Counter::Seconds),
                          s.text(Counter::Sentences), s.text(Counter::WrongAnswers), rate));
    f.asked.clear();
    f.yesNoReplies = {reply};
    // A recording recorder catches the game written to the learner's record; the scope guard
    // removes it again even when a failing QCOMPARE returns early.
    kt::store::RecordingRecorder record;
    kt::store::setRecorder(&record);
    const auto restore = qScopeGuard([] { kt::store::setRecorder(nullptr); });
    f.window->onStatisticsPressed();
    QCOMPARE(f.askedTitles(), QStringList{statisticsMessage().title});
    // The game goes into the learner's record as its report is filled.
    QCOMPARE(record.games.size(), std::size_t(1));
    QCOMPARE(record.games[0].mode, QStringLiteral("click"));
    QCOMPARE(record.games[0].elapsedMs, seconds * 1000);
    if (reply == Answer::Yes) {
        QVERIFY(f.child("lstWrong")->isVisible());
        QCOMPARE(panelText(), expected);
        QCOMPARE(startCaption(), startClickPaused());
        QVERIFY(!f.child("cmddThongke")->isEnabled());
        QVERIFY(f.window->clockTimer()->isEnabled());
        QVERIFY(f.window->countdownTimer()->isEnabled());
    } else {
        QCOMPARE(panelText(), panel(welcomeText()));
        QCOMPARE(startCaption(), startClickReady());
        QCOMPARE(f.session().text(Counter::Sentences), QStringLiteral("0"));
        QCOMPARE(f.window->selectedEntry(), QString());
    }
}

// After one right typed answer and 120 clock steps, the report is expected with 2, 0, 1 and 20 and
// a rate of 10, which fits 20 characters over two minutes; the record holds 120000 ms.
void TestGamePlay::typingStatistics()
{
    f.startTypingGame(3);
    f.answerBox()->setModelText(QStringLiteral("tay la\u00F8m, ha\u00F8m nhai."));
    for (int i = 0; i < 120; ++i)
        f.window->advanceClock();
    f.asked.clear();
    kt::store::RecordingRecorder record;
    kt::store::setRecorder(&record);
    const auto restore = qScopeGuard([] { kt::store::setRecorder(nullptr); });
    f.window->onStatisticsPressed();
    QCOMPARE(panelText(), panel(typingReport(QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1"),
                                             QStringLiteral("20"), 10)));
    QCOMPARE(record.games.size(), std::size_t(1));
    QCOMPARE(record.games[0].mode, QStringLiteral("typing"));
    QCOMPARE(record.games[0].right, 1);
    QCOMPARE(record.games[0].elapsedMs, 120000);
    QCOMPARE(startCaption(), startTypingPaused());
    // Unlike click mode, the typing statistics ask no question.
    QVERIFY(f.asked.isEmpty());
    QVERIFY(!f.window->clockTimer()->isEnabled());

    // Continuing replaces the sentence without counting it.
    f.window->onStartPressed();
    QCOMPARE(startCaption(), startTypingPlaying());
    QCOMPARE(f.session().text(Counter::Sentences), QStringLiteral("1"));
    QVERIFY(f.window->clockTimer()->isEnabled());
}

// Giving up twice on an unchanged answer records it once; changing the answer in between gives two
// entries, two failures and two gestures.
void TestGamePlay::giveUpTwice_data()
{
    QTest::addColumn<bool>("changeBetween");
    QTest::addColumn<int>("entries");
    QTest::newRow("same answer") << false << 1;
    QTest::newRow("different answer") << true << 2;
}

void TestGamePlay::giveUpTwice()
{
    QFETCH(bool, changeBetween);
    QFETCH(int, entries);
    f.startClickGame(0);
    f.clickTokens({f.window->dealer().tileToken(2)});
    const QString first = wrongAnswerEntry(f.window->answer(), typedAnswer(bankEntry(0)));
    // The narrator log is cleared after the tile click, so the gesture count covers only the
    // give-ups.
    RecordingNarrator::log().clear();
    f.window->onGiveUpClicked();
    if (changeBetween)
        f.clickTokens({f.window->dealer().tileToken(3)});
    f.window->onGiveUpClicked();

    auto* wrong = f.child<QListWidget>("lstWrong");
    QCOMPARE(wrong->count(), entries);
    QCOMPARE(wrong->item(0)->data(Qt::UserRole).toString(), first);
    // The item keeps the raw entry as its data and shows it converted with vniToUnicode.
    QCOMPARE(wrong->item(0)->text(), vniToUnicode(first));
    QCOMPARE(f.session().value(Counter::Failures), entries);
    QCOMPARE(f.session().value(Counter::WrongAnswers), entries);
    QVERIFY(wrong->isVisible());
    QCOMPARE(f.narratorLog().count(QStringLiteral("Play:GestureUp")), entries);
    QVERIFY(f.narratorLog().contains(QStringLiteral("Speak:toi.. thua?")));
    // Giving up neither scores nor deals.
    QCOMPARE(f.session().text(Counter::Score), QStringLiteral("30"));
    QVERIFY(!f.window->dealTimer()->isEnabled());

    // Choosing an entry shows it, stops the clocks and empties the box.
    f.window->onWrongAnswerChosen(0);
    QCOMPARE(f.child<QLabel>("lblBaosai")->text(), vniToUnicode(first));
    QVERIFY(f.child("lblBaosai")->isVisible());
    QVERIFY(!f.window->clockTimer()->isEnabled());
    QVERIFY(!f.window->countdownTimer()->isEnabled());
    QCOMPARE(f.window->answer(), QString());
}

// In list mode each chosen entry is solved in turn. The ninth right answer gets its own praise and
// resets the praise counter to 0, so the tenth speaks the usual congratulation with the counter at
// 1.
void TestGamePlay::ninthPraiseStartsAgain()
{
    // Clicking this check box switches the window into list mode.
    f.child<QCheckBox>("Check1")->click();
    for (int n = 1; n <= 10; ++n) {
        f.window->onBankEntryChosen(n);
        f.finishDeal();
        RecordingNarrator::log().clear();
        f.answerBox()->setModelText(clickAnswer(f.window->selectedEntry()));
        if (n == 9) {
            QCOMPARE(f.narratorLog().mid(0, 3),
                     (QStringList{QStringLiteral("Speak:hi wa? co len"), QStringLiteral("Think:hay quá, cô lên"),
                                  QStringLiteral("Play:Pleased")}));
            QCOMPARE(f.session().text(Counter::Praise), QStringLiteral("0"));
        }
        if (n == 10) {
            QVERIFY(f.narratorLog().startsWith(QStringLiteral("Speak:hi! sin chuc mung?")));
            QCOMPARE(f.session().text(Counter::Praise), QStringLiteral("1"));
        }
    }
    // Solved entries stay in the bank in list mode.
    QCOMPARE(f.bankCount(), bankSize());
}

QTEST_MAIN(TestGamePlay)
#include "tst_gameplay.moc"
