// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamestats.h"

#include "core/vnicodec.h"
#include "game/gamecontext.h"
#include "game/gamerules.h"
#include "game/gametexts.h"
#include "game/proverbforms.h"
#include "game/tiledealer.h"
#include "store/recorder.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace kt::game {

namespace {

// Each part of the remark is optional: the Pleased animation plays first when asked, then the
// spoken text and the thought text, each skipped when empty.
void speakRemark(Narrator* agent, const Remark& remark)
{
    if (remark.playPleased)
        agent->play(QStringLiteral("Pleased"));
    if (!remark.speak.isEmpty())
        agent->speak(remark.speak);
    if (!remark.think.isEmpty())
        agent->think(remark.think);
}

} // namespace

GameStats::GameStats(GameContext& ctx, TileDealer& dealer, QObject* parent)
    : QObject(parent)
    , m_ctx(ctx)
    , m_session(*ctx.session)
    , m_dealer(dealer)
{
    // Every counter change is routed here, and counterChanged then acts on Praise and Failures
    // only.
    connect(&m_session, &GameSession::counterChanged, this, &GameStats::counterChanged);
}

// ---- Statistics ------------------------------------------------------------------

void GameStats::showStatistics()
{
    GameWidgets& w = m_ctx.w;
    w.startButton->setEnabled(true);
    w.wrongList->show();
    // Both timers stop here, so the clock and the countdown stay frozen while any report is shown;
    // with Report::None only these common steps happen.
    m_ctx.clockTimer->stop();
    m_ctx.countdownTimer->stop();
    w.panelFrame->show();

    switch (m_session.report()) {
    case GameSession::Report::Click:
        showClickReport();
        break;
    case GameSession::Report::Typing:
        showTypingReport();
        break;
    case GameSession::Report::None:
        break;
    }
}

void GameStats::showClickReport()
{
    using Counter = GameSession::Counter;
    GameWidgets& w = m_ctx.w;
    const GameSession& s = m_session;
    m_ctx.agent->moveTo(130, 180);
    // The rate comes from the click count and the clock's minutes and seconds, while the panel
    // gets the counters as text, so a blank sentence counter shows as empty.
    const int rate = clickRate(s.value(Counter::Clicks), s.value(Counter::Minutes), s.value(Counter::Seconds));
    m_ctx.showPanel(clickReport(s.text(Counter::Score), s.text(Counter::Minutes), s.text(Counter::Seconds),
                                s.text(Counter::Sentences), s.text(Counter::WrongAnswers), rate));
    // The game is stored once its report is on the panel, before the learner is asked whether to
    // go on.
    recordGame(QStringLiteral("click"));
    const MessageText question = statisticsMessage();
    // Yes resumes the same game: the statistics button is disabled, the start step returns to
    // paused and both timers restart. No sets the game back to its start with the welcome text, a
    // sentence counter of 0 and a reloaded bank.
    if (dialogs::ask(w.window, question.text, question.title, dialogs::Buttons::YesNo) == dialogs::Answer::Yes) {
        w.statisticsButton->setEnabled(false);
        m_session.setStartStep(GameSession::StartStep::ClickPaused);
        m_ctx.clockTimer->start();
        m_ctx.countdownTimer->start();
        return;
    }
    m_ctx.showPanel(welcomeText());
    m_session.setStartStep(GameSession::StartStep::ClickReady);
    m_session.setValue(Counter::Sentences, 0);
    m_dealer.reloadBank();
}

void GameStats::showTypingReport()
{
    using Counter = GameSession::Counter;
    const GameSession& s = m_session;
    const int rate = typingRate(s.value(Counter::CharacterTotal), s.value(Counter::Minutes), s.value(Counter::Seconds));
    m_ctx.showPanel(typingReport(s.text(Counter::Minutes), s.text(Counter::Seconds), s.text(Counter::Sentences),
                                 s.text(Counter::CharacterTotal), rate));
    recordGame(QStringLiteral("typing"));
    m_ctx.agent->moveTo(130, 180);
    // Unlike the click report, nothing is asked and the timers stay stopped; the start step
    // becomes paused and the answer box gets the focus.
    m_session.setStartStep(GameSession::StartStep::TypingPaused);
    m_ctx.focusAnswer();
}

void GameStats::recordGame(const QString& mode) const
{
    using Counter = GameSession::Counter;
    store::GameRecord g;
    g.mode = mode;
    // The stage is recorded as the countdown timer's interval, which Qt gives in milliseconds.
    g.stage = m_ctx.countdownTimer->interval();
    g.score = m_session.value(Counter::Score);
    g.wrong = m_session.value(Counter::WrongAnswers);
    // In click mode the wrong answers are taken from the dealt sentences, floored at 0: 5
    // sentences with 2 wrong give 3 right, while in typing mode all 5 count.
    g.right = std::max(0, m_session.value(Counter::Sentences) - (mode == QLatin1String("click") ? g.wrong : 0));
    // Only whole seconds are kept: a clock at 2:05 gives 125 seconds, recorded as 125000 ms.
    g.elapsedMs = m_session.elapsedSeconds() * 1000;
    store::recorder()->recordGame(g);
}

// ---- Giving up and the wrong-answer list -------------------------------------------

QString GameStats::currentWrongEntry() const
{
    return wrongAnswerEntry(m_ctx.answer(), m_session.typedAnswer());
}

void GameStats::addWrongEntry(bool showCount)
{
    m_session.addWrongAnswer(currentWrongEntry());
    if (showCount)
        m_ctx.w.wrongCount->show();
}

void GameStats::giveUp()
{
    // The session refuses an entry that is already in the list, and then nothing is shown and the
    // narrator does not gesture.
    if (!m_session.giveUp(currentWrongEntry()))
        return;
    m_ctx.w.wrongList->show();
    m_ctx.agent->play(QStringLiteral("LookLeft"));
    m_ctx.agent->play(QStringLiteral("GestureUp"));
}

void GameStats::showWrongAnswer(int row)
{
    GameWidgets& w = m_ctx.w;
    // Rows outside the wrong-answer list are ignored, including -1 for no selection.
    if (row < 0 || row >= m_session.wrongAnswers().size())
        return;
    {
        // The blocker stops the list from emitting its selection signals for this change made in
        // code; its scope ends right after, so signals resume.
        const QSignalBlocker block(w.wrongList);
        w.wrongList->setCurrentRow(row);
    }
    w.wrongAnswerShown->show();
    w.wrongCount->show();
    // Entries are kept in VNI and converted to Unicode only for the label.
    w.wrongAnswerShown->setText(vniToUnicode(m_session.wrongAnswers().at(row)));
    // Looking at a wrong answer pauses both timers and empties the answer box.
    m_ctx.countdownTimer->stop();
    m_ctx.clockTimer->stop();
    m_ctx.setAnswer(QString());
}

void GameStats::giveUpHovered()
{
    // Without a shell instance the cursor is left as it is, but the frame is still raised.
    if (Shell* shell = Shell::instance())
        m_ctx.w.giveUp->setCursor(shell->fingerCursor());
    m_ctx.w.giveUp->setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void GameStats::backgroundHovered()
{
    m_ctx.w.giveUp->setFrameStyle(QFrame::Box | QFrame::Sunken);
}

// ---- Narrator remarks -----------------------------------------------------------

void GameStats::counterChanged(GameSession::Counter counter)
{
    if (counter == GameSession::Counter::Praise)
        praiseChanged();
    else if (counter == GameSession::Counter::Failures)
        failureChanged();
}

void GameStats::praiseChanged()
{
    // Some values have no remark. When the remark asks for it, the counter goes back to 0; that
    // setValue emits counterChanged again, so this method runs once more with 0.
    const std::optional<Remark> remark = praiseRemark(m_session.value(GameSession::Counter::Praise));
    if (!remark)
        return;
    speakRemark(m_ctx.agent.get(), *remark);
    if (remark->resetCounter)
        m_session.setValue(GameSession::Counter::Praise, 0);
}

void GameStats::failureChanged()
{
    const std::optional<Remark> remark = failureRemark(m_session.value(GameSession::Counter::Failures));
    if (!remark)
        return;
    speakRemark(m_ctx.agent.get(), *remark);
    if (remark->resetCounter)
        m_session.setValue(GameSession::Counter::Failures, 0);
}

} // namespace kt::game

#include "moc_gamestats.cpp"
