// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gameplay.h"

#include "game/gamecontext.h"
#include "game/gamerules.h"
#include "game/gamestats.h"
#include "game/gametexts.h"
#include "game/proverbforms.h"
#include "game/tiledealer.h"
#include "input/heldtextbox.h"
#include "ui/dialogs.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kt::game {

namespace {

// Runs a game round from the widgets' side. chooseMode and toggleListMode set the session's mode
// and prepare the widgets; pressStart dispatches on the session's start step to start, pass,
// resume or replay; answerChanged checks the answer box according to the mode. The session holds
// the counters, bank and start step. GamePlay writes them and also reacts to them through the
// counterChanged connection, so setting Countdown, Score or Sentences can lead straight back into
// overtime, game over or a stage step. After each modal message shown via tell, the code reads
// m_ctx.unloaded and returns early when it is set, leaving the remaining steps undone.
constexpr int kClockStep = 1000;

using Counter = GameSession::Counter;
using StartStep = GameSession::StartStep;

// Passes the message's text and title to dialogs::ask and returns the button chosen; only a plain
// OK button unless the caller asks for others.
dialogs::Answer tell(QWidget* parent, const MessageText& m, dialogs::Buttons buttons = dialogs::Buttons::Ok)
{
    return dialogs::ask(parent, m.text, m.title, buttons);
}

} // namespace

// ctx, dealer and stats are held by reference and must outlive this object; the session is taken
// from ctx.session at construction.
GamePlay::GamePlay(GameContext& ctx, TileDealer& dealer, GameStats& stats, QObject* parent)
    : QObject(parent)
    , m_ctx(ctx)
    , m_session(*ctx.session)
    , m_dealer(dealer)
    , m_stats(stats)
{
    // Every counter change in the session comes through counterChanged, which is how countdown,
    // score and sentence changes lead to overtime, game over and stage steps.
    connect(&m_session, &GameSession::counterChanged, this, &GamePlay::counterChanged);
}

void GamePlay::showScoreLabels(bool shown)
{
    m_ctx.w.countdown->setVisible(shown);
    m_ctx.w.score->setVisible(shown);
}

void GamePlay::startClock()
{
    // The interval is set before the timer starts; the session clock is zeroed afterwards, so each
    // run starts from 0:00.
    m_ctx.clockTimer->setInterval(kClockStep);
    m_ctx.clockTimer->start();
    m_session.resetClock();
}

// ---- Modes ---------------------------------------------------------------

void GamePlay::resetClock()
{
    m_session.resetClock();
    // An interval of 0 rather than a stop leaves the timer in the state toggleListMode expects
    // when it starts it again; startClock restores kClockStep.
    m_ctx.clockTimer->setInterval(0);
    m_ctx.w.wrongList->hide();
    m_ctx.w.wrongCount->hide();
}

void GamePlay::chooseMode(int index)
{
    // Any other index returns before anything changes, so the previous mode and widgets stay as
    // they were.
    if (index < 0 || index > 1)
        return;
    m_session.setMode(index == 0 ? GameSession::Mode::Click : GameSession::Mode::Typing);
    Narrator* agent = m_ctx.agent.get();
    resetClock();
    // Stays disabled until a stage row for the new mode enables it.
    m_ctx.w.statisticsButton->setEnabled(false);
    // Both game modes turn narrator sound effects off; list mode turns them back on.
    agent->setSoundEffects(false);
    agent->stop();
    if (index == 0)
        chooseClickMode();
    else
        chooseTypingMode();
}

void GamePlay::chooseClickMode()
{
    GameWidgets& w = m_ctx.w;
    showScoreLabels(true);
    m_ctx.showPanel(welcomeText());
    m_ctx.setWindowCaption(clickModeCaption());
    w.startButton->setEnabled(true);
    // The next press of the start button runs startClickGame.
    m_session.setStartStep(StartStep::ClickReady);
    // While blank, the sentence counter reads 0 with empty text, so stageFor matches no row and no
    // stage step fires.
    m_session.blankSentences();
    // The answer box is read-only in click mode and editable in typing mode.
    m_session.setAnswerEditable(false);
    w.answerBox->setAlignment(Qt::AlignCenter);
    m_session.setReport(GameSession::Report::Click);
    runScript(m_ctx.agent.get(), clickModeScript());
    // Replaces the welcome text shown at the top of this method.
    m_ctx.showPanel(clickRulesText());
}

void GamePlay::chooseTypingMode()
{
    GameWidgets& w = m_ctx.w;
    tell(w.window, typingModeMessage());
    // If the window was unloaded while the message was open, typing mode is left half set up: the
    // mode is already Typing, but no panel, bank or step has changed.
    if (m_ctx.unloaded)
        return;
    m_ctx.showPanel(typingIntroText());
    m_ctx.setWindowCaption(typingModeCaption());
    // The counter text becomes "0", which no stage row matches.
    m_session.setValue(Counter::Sentences, 0);
    m_session.setAnswerEditable(true);
    w.wrongAnswerShown->hide();
    showScoreLabels(false);
    m_dealer.reloadBank();
    m_session.setReport(GameSession::Report::Typing);
    // Typing mode has no per-sentence countdown; its stage rows carry no countdown interval
    // either.
    m_ctx.countdownTimer->stop();
    w.startButton->setEnabled(true);
    m_session.setStartStep(StartStep::TypingReady);
    runScript(m_ctx.agent.get(), typingModeScript());
}

void GamePlay::toggleListMode(bool on)
{
    GameWidgets& w = m_ctx.w;
    Narrator* agent = m_ctx.agent.get();
    // Off means Mode::None, which answerChanged treats as no check at all.
    m_session.setMode(on ? GameSession::Mode::List : GameSession::Mode::None);
    resetClock();
    m_ctx.countdownTimer->stop();
    m_ctx.setAnswer(QString());
    agent->setSoundEffects(true);
    agent->stop();
    m_ctx.clockTimer->start(); // silent while its interval is 0

    // The mode buttons stay disabled while list mode is on, so a game mode can be chosen only
    // after it is turned off.
    for (QRadioButton* option : w.modeOptions)
        option->setEnabled(!on);
    if (on) {
        w.bankList->show();
        showScoreLabels(false);
        // With the start button disabled, pressStart is not reached from the button in list mode.
        w.startButton->setEnabled(false);
        w.statisticsButton->setEnabled(false);
        m_ctx.showPanel(listText());
        m_ctx.setWindowCaption(listModeCaption());
        runScript(agent, listModeOnScript());
        return;
    }
    m_ctx.setWindowCaption(noModeCaption());
    w.bankList->hide();
    w.giveUp->hide();
    w.wrongAnswerShown->clear();
    // Only the list of wrong answers is cleared here; the shown entry was cleared just above.
    m_session.clearWrongAnswers();
    runScript(agent, listModeOffScript());
}

// ---- Start button ----------------------------------------------------------

void GamePlay::stopSentence()
{
    // Both timers stop, so neither the clock nor the countdown runs while a sentence is passed.
    m_ctx.clockTimer->stop();
    m_ctx.countdownTimer->stop();
    m_ctx.w.panel->clear();
    m_ctx.hidePanel();
    m_ctx.w.wrongList->hide();
    // A sentence passed without any answer does not count.
    if (m_ctx.answer().isEmpty())
        m_session.add(Counter::Sentences, -1);
}

void GamePlay::prepareClickGame()
{
    // The statistics button stays disabled until a later stage row enables it.
    m_ctx.w.statisticsButton->setEnabled(false);
    m_ctx.clockTimer->start();
    // Sets the counter to 0; startClickGame then takes one off, leaving it at -1 before the first
    // sentence is dealt.
    m_session.setValue(Counter::Sentences, 0);
    m_ctx.focusAnswer();
}

void GamePlay::pressStart()
{
    // The previous wrong answer and the narrator are cleared whatever step the button is in.
    m_ctx.w.wrongAnswerShown->clear();
    m_ctx.w.wrongAnswerShown->hide();
    m_ctx.agent->stop();

    // Each handler sets the next step, so in click mode repeated presses go ClickPlaying,
    // ClickPaused, ClickPlaying: pass, then resume.
    switch (m_session.startStep()) {
    case StartStep::ClickReady:
        startClickGame();
        break;
    case StartStep::ClickPlaying:
        passClickSentence();
        break;
    case StartStep::ClickPaused:
        resumeClickGame();
        break;
    case StartStep::TypingReady:
        startTypingGame();
        break;
    case StartStep::TypingPlaying:
        passTypedSentence();
        break;
    case StartStep::TypingPaused:
        resumeTypingGame();
        break;
    case StartStep::Replay:
        replay();
        break;
    // With no step set, the button does nothing.
    case StartStep::None:
        break;
    }
}

void GamePlay::startClickGame()
{
    m_ctx.showPanel(clickHowToText());
    // If the window is unloaded while this message is open, no game starts.
    tell(m_ctx.w.window, clickStartMessage());
    if (m_ctx.unloaded)
        return;
    m_ctx.countdownTimer->start();
    // The countdown timer is running and the session countdown is refilled, so countdownTick
    // counts down from the start value.
    m_session.restartCountdown();
    showScoreLabels(true);
    // A new game starts from kStartScore; scoreChanged checks gameOver after every change.
    m_session.setValue(Counter::Score, GameSession::kStartScore);
    startClock();
    m_session.setValue(Counter::Clicks, 0);
    m_ctx.w.giveUp->setEnabled(true);
    // The next press of the start button runs passClickSentence.
    m_session.setStartStep(StartStep::ClickPlaying);
    prepareClickGame();
    m_ctx.agent->moveTo(130, 180);
    // The counter goes from 0 to -1; neither "0" nor "-1" matches a stage row.
    m_session.add(Counter::Sentences, -1);
    m_dealer.nextSentence();
}

void GamePlay::passClickSentence()
{
    // Takes off as many points as the countdown has run down: the start value minus what is left.
    // For example, with 12 left out of 20, the pass costs 8.
    m_session.chargePass();
    // The dealt tiles are dropped before the panel is cleared and the timers stop.
    m_dealer.emptyPool();
    m_ctx.agent->moveTo(450, 160);
    stopSentence();
    // The next press runs resumeClickGame.
    m_session.setStartStep(StartStep::ClickPaused);
}

void GamePlay::resumeClickGame()
{
    // Restarts both timers and refills the countdown before the next sentence is dealt; unlike
    // resumeTypingGame, the sentence counter is not reduced here.
    m_session.setStartStep(StartStep::ClickPlaying);
    m_ctx.hidePanel();
    m_ctx.w.wrongList->hide();
    m_ctx.w.wrongCount->hide();
    m_ctx.clockTimer->start();
    m_ctx.countdownTimer->start();
    m_ctx.agent->moveTo(450, 160);
    m_session.restartCountdown();
    m_dealer.nextSentence();
}

void GamePlay::startTypingGame()
{
    m_ctx.showPanel(typingHowToText());
    tell(m_ctx.w.window, typingStartMessage());
    if (m_ctx.unloaded)
        return;
    // No countdown runs in typing mode; only the clock does.
    m_ctx.countdownTimer->stop();
    m_ctx.agent->moveTo(130, 180);
    m_session.setValue(Counter::Score, 1);
    m_session.setStartStep(StartStep::TypingPlaying);
    // Starts at -1 before the first sentence is dealt, which matches no stage row.
    m_session.setValue(Counter::Sentences, -1);
    showScoreLabels(false);
    m_dealer.nextSentence();
    startClock();
    m_ctx.focusAnswer();
    // Typed answers are left-aligned, while click mode centres the box.
    m_ctx.w.answerBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GamePlay::passTypedSentence()
{
    m_ctx.countdownTimer->stop();
    m_ctx.w.statisticsButton->setEnabled(false);
    m_ctx.agent->moveTo(450, 160);
    // The tiles are emptied, then stopSentence stops the timers and takes one off Sentences if the
    // box is empty.
    m_dealer.emptyPool();
    stopSentence();
    m_session.setStartStep(StartStep::TypingPaused);
    // Records the passed sentence with false; overtime records its sentence with true.
    m_stats.addWrongEntry(false);
    m_ctx.focusAnswer();
}

void GamePlay::resumeTypingGame()
{
    m_session.setStartStep(StartStep::TypingPlaying);
    m_ctx.clockTimer->start();
    m_ctx.countdownTimer->stop();
    m_ctx.w.wrongList->hide();
    m_ctx.w.wrongCount->hide();
    // The sentence is dealt before the counter is reduced.
    m_dealer.nextSentence();
    // A passed sentence does not count.
    m_session.add(Counter::Sentences, -1);
    m_ctx.focusAnswer();
}

void GamePlay::replay()
{
    // Resets the score and sets the step back to ClickReady, so the next press runs startClickGame
    // on a reloaded bank with a blank sentence counter.
    m_session.setValue(Counter::Score, GameSession::kStartScore);
    m_ctx.showPanel(welcomeText());
    m_session.setStartStep(StartStep::ClickReady);
    m_session.blankSentences();
    m_ctx.agent->moveTo(450, 160);
    m_dealer.reloadBank();
}

// ---- Answer box ----------------------------------------------------------------

// Each check reads the box afresh: a right answer deals the next sentence,
// which empties the box before the following check.
bool GamePlay::checkClickedAnswer()
{
    // Nothing is scored unless an entry is selected and the box equals clickAnswer of that entry
    // exactly.
    const QString entry = m_session.selectedEntry();
    const QString answer = m_ctx.answer();
    if (entry.isEmpty() || answer.isEmpty() || answer != clickAnswer(entry))
        return false;
    // Removes the entry, adds kSentencePoints, refills the countdown and raises praise; the score
    // change reaches scoreChanged before the next sentence is dealt.
    m_session.scoreClickedSentence();
    m_dealer.nextSentence();
    return true;
}

bool GamePlay::checkTypedAnswer()
{
    const QString entry = m_session.selectedEntry();
    // An entry with no typed form yields an empty expected text, which never matches.
    const QString expected = typedAnswer(entry);
    const QString answer = m_ctx.answer();
    if (entry.isEmpty() || answer.isEmpty() || expected.isEmpty() || answer != expected)
        return false;
    // Removing the entry also clears the selection.
    m_session.removeSelectedEntry();
    // Counts the characters of the bank entry, not of the typed text.
    m_session.add(Counter::CharacterTotal, characterCount(entry));
    m_session.add(Counter::Praise, 1);
    m_dealer.nextSentence();
    m_ctx.focusAnswer();
    m_ctx.w.startButton->setEnabled(true);
    // Shown after the next sentence is dealt; nothing follows it, so unloaded is not read.
    tell(m_ctx.w.window, typedRightMessage());
    return true;
}

bool GamePlay::checkListAnswer()
{
    // List mode only raises praise: there is no score, and the entry stays in the bank.
    const QString entry = m_session.selectedEntry();
    const QString answer = m_ctx.answer();
    if (entry.isEmpty() || answer.isEmpty() || answer != clickAnswer(entry))
        return false;
    m_session.add(Counter::Praise, 1);
    m_dealer.nextSentence();
    return true;
}

void GamePlay::answerChanged()
{
    // In click and typing modes the result is ignored, so the give-up button is shown after every
    // change, right or wrong.
    switch (m_session.mode()) {
    case GameSession::Mode::Click:
        checkClickedAnswer();
        break;
    case GameSession::Mode::Typing:
        checkTypedAnswer();
        break;
    case GameSession::Mode::List:
        // A rebuilt list sentence does not offer giving up.
        if (checkListAnswer())
            return;
        break;
    case GameSession::Mode::None:
        break;
    }
    // Reached after every change except a right answer in list mode.
    m_ctx.w.giveUp->setText(giveUpCaption());
    m_ctx.w.giveUp->show();
}

void GamePlay::answerKeyTyped()
{
    // A key press sets the clock running and halts the countdown timer.
    m_ctx.clockTimer->start();
    m_ctx.countdownTimer->stop();
}

// ---- Clock, countdown, score, stages -------------------------------------------

void GamePlay::clockTick()
{
    // Writes seconds first and then minutes, each through setValue, so each one emits
    // counterChanged.
    m_session.advanceClock();
}

void GamePlay::countdownTick()
{
    // Each tick takes one off; countdownChanged calls overtime when the value reaches 0.
    m_session.add(Counter::Countdown, -1);
}

void GamePlay::counterChanged(GameSession::Counter counter)
{
    // Only these three counters have reactions here; clock, click, praise and other counters pass
    // through unhandled.
    switch (counter) {
    case Counter::Countdown:
        countdownChanged();
        break;
    case Counter::Score:
        scoreChanged();
        break;
    case Counter::Sentences:
        sentenceCounterChanged();
        break;
    default:
        break;
    }
}

void GamePlay::countdownChanged()
{
    // Only an exact 0 triggers overtime, and overtime refills the countdown first.
    if (m_session.value(Counter::Countdown) == 0)
        overtime();
}

void GamePlay::overtime()
{
    // Refilled before the modal message, so the countdown is no longer 0 while the message is
    // open.
    m_session.restartCountdown();
    tell(m_ctx.w.window, overtimeMessage());
    if (m_ctx.unloaded)
        return;
    // Marks the timed-out sentence as wrong with true, unlike a pass.
    m_stats.addWrongEntry(true);
    // Taking off points can end the game through scoreChanged before the next sentence is dealt.
    m_session.add(Counter::Score, -GameSession::kSentencePoints);
    m_dealer.nextSentence();
}

void GamePlay::scoreChanged()
{
    // Does nothing until the session reports the game over.
    if (!m_session.gameOver())
        return;
    GameWidgets& w = m_ctx.w;
    // The countdown timer's interval is set to 0 once the game is over.
    m_ctx.countdownTimer->setInterval(0);
    m_ctx.showPanel(gameOverText(m_session.value(Counter::Score)));
    const dialogs::Answer answer = tell(w.window, gameOverMessage(), dialogs::Buttons::YesNo);
    if (m_ctx.unloaded)
        return;
    // Yes: the next press runs replay, the report switches to click, and the first wrong answer is
    // shown if there is one.
    if (answer == dialogs::Answer::Yes) {
        m_session.setStartStep(StartStep::Replay);
        m_session.setReport(GameSession::Report::Click);
        if (!m_session.wrongAnswers().isEmpty())
            m_stats.showWrongAnswer(0);
        return;
    }
    // No: the game goes back to ClickReady with the welcome text, a sentence counter of 0 rather
    // than blank, and a reloaded bank.
    m_ctx.showPanel(welcomeText());
    m_session.setStartStep(StartStep::ClickReady);
    m_session.setValue(Counter::Sentences, 0);
    m_dealer.reloadBank();
}

void GamePlay::sentenceCounterChanged()
{
    // The step is looked up from the counter's text and the current mode; most values give none.
    const std::optional<StageStep> stage = m_session.stage();
    if (!stage)
        return;
    // Only the fields that the row fills in are applied; empty ones leave the timer and caption as
    // they are.
    if (stage->countdownInterval)
        m_ctx.countdownTimer->setInterval(*stage->countdownInterval);
    if (stage->caption)
        m_ctx.setWindowCaption(*stage->caption);
    // The message comes before the statistics button and the congratulation; an unload during it
    // skips both.
    if (stage->message) {
        tell(m_ctx.w.window, *stage->message);
        if (m_ctx.unloaded)
            return;
    }
    switch (stage->statistics) {
    case StageStep::Statistics::Enable:
        m_ctx.w.statisticsButton->setEnabled(true);
        break;
    case StageStep::Statistics::Disable:
        m_ctx.w.statisticsButton->setEnabled(false);
        break;
    case StageStep::Statistics::Leave:
        break;
    }
    if (stage->congratulate)
        m_ctx.agent->play(QStringLiteral("Congratulate"));
}

} // namespace kt::game

#include "moc_gameplay.cpp"
