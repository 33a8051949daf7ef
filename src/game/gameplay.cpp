// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gameplay.h"

#include "ui/dialogs.h"
#include "game/gamecontext.h"
#include "game/gamerules.h"
#include "game/gamestats.h"
#include "game/gametexts.h"
#include "game/proverbforms.h"
#include "game/tiledealer.h"
#include "input/heldtextbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kt::game {

namespace {

constexpr int kClockStep = 1000;
constexpr int kCountdownStart = 15;
constexpr int kStartScore = 30;
constexpr int kSentencePoints = 15;

dialogs::Answer tell(QWidget* parent, const MessageText& m, dialogs::Buttons buttons = dialogs::Buttons::Ok)
{
    return dialogs::ask(parent, m.text, m.title, buttons);
}

} // namespace

GamePlay::GamePlay(GameContext& ctx, TileDealer& dealer, GameStats& stats, QObject* parent)
    : QObject(parent)
    , m_ctx(ctx)
    , m_dealer(dealer)
    , m_stats(stats)
{
    m_ctx.s.countdown.onChange = [this] { countdownChanged(); };
    m_ctx.s.score.onChange = [this] { scoreChanged(); };
    m_ctx.s.sentenceCounter.onChange = [this] { sentenceCounterChanged(); };
}

void GamePlay::setStartCaption(const QString& caption)
{
    m_ctx.w.CmddStart->setText(caption);
}

void GamePlay::showScoreLabels(bool shown)
{
    m_ctx.w.lblNguoc->setVisible(shown);
    m_ctx.w.lblNguocdu->setVisible(shown);
}

void GamePlay::startClock()
{
    m_ctx.tmrCurrent->setInterval(kClockStep);
    m_ctx.tmrCurrent->start();
    m_ctx.s.minutes.setText(QStringLiteral("0"));
    m_ctx.s.seconds.setText(QStringLiteral("0"));
}

// ---- Modes ---------------------------------------------------------------

void GamePlay::ResetClock()
{
    m_ctx.s.minutes.setText(QStringLiteral("0"));
    m_ctx.s.seconds.setText(QStringLiteral("0"));
    m_ctx.tmrCurrent->setInterval(0);
    m_ctx.w.lstWrong->hide();
    m_ctx.w.lblSocausai->hide();
}

void GamePlay::optChoose_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    GameWidgets& w = m_ctx.w;
    w.optChoose[std::size_t(index)]->setChecked(true);
    w.optChoose[std::size_t(1 - index)]->setChecked(false);
    Narrator* agent = m_ctx.agent.get();

    ResetClock();
    w.Check1->setChecked(false);
    w.cmddThongke->setEnabled(false);
    agent->setSoundEffects(false);
    agent->stop();

    if (index == 0) {
        showScoreLabels(true);
        m_ctx.showPanel(welcomeText());
        m_ctx.setWindowCaption(clickModeCaption());
        w.CmddStart->setEnabled(true);
        setStartCaption(startClickReady());
        m_ctx.s.sentenceCounter.setText(QString());
        w.txtResponse->setReadOnly(true);
        w.txtResponse->setAlignment(Qt::AlignCenter);
        w.cmddThongke->setText(statsClickCaption());
        runScript(agent, clickModeScript());
        m_ctx.showPanel(clickRulesText());
        return;
    }

    tell(w.window, typingModeMessage());
    if (m_ctx.unloaded)
        return;
    m_ctx.showPanel(typingIntroText());
    m_ctx.setWindowCaption(typingModeCaption());
    m_ctx.s.sentenceCounter.setText(QStringLiteral("0"));
    w.txtResponse->setReadOnly(false);
    w.lblBaosai->hide();
    showScoreLabels(false);
    m_dealer.ReloadBank();
    w.cmddThongke->setText(statsTypingCaption());
    m_ctx.tmrNguoc->stop();
    w.CmddStart->setEnabled(true);
    setStartCaption(startTypingReady());
    runScript(agent, typingModeScript());
}

void GamePlay::Check1_Click()
{
    GameWidgets& w = m_ctx.w;
    Narrator* agent = m_ctx.agent.get();
    ResetClock();
    m_ctx.tmrNguoc->stop();
    m_ctx.setAnswer(QString());
    agent->setSoundEffects(true);
    agent->stop();
    m_ctx.tmrCurrent->start();   // silent while its interval is 0

    if (w.Check1->isChecked()) {
        w.lstTop->show();
        for (QRadioButton* opt : w.optChoose) {
            opt->setEnabled(false);
            opt->setChecked(false);
        }
        showScoreLabels(false);
        w.CmddStart->setEnabled(false);
        w.cmddThongke->setEnabled(false);
        m_ctx.showPanel(listText());
        m_ctx.setWindowCaption(listModeCaption());
        runScript(agent, listModeOnScript());
        return;
    }
    m_ctx.setWindowCaption(noModeCaption());
    w.lstTop->hide();
    for (QRadioButton* opt : w.optChoose) {
        opt->setEnabled(true);
        opt->setChecked(false);
    }
    w.lblThua->hide();
    w.lblBaosai->clear();
    w.lstWrong->clear();
    runScript(agent, listModeOffScript());
}

// ---- Start button ----------------------------------------------------------

void GamePlay::StopSentence()
{
    m_ctx.tmrCurrent->stop();
    m_ctx.tmrNguoc->stop();
    m_ctx.w.txtTK->clear();
    m_ctx.hidePanel();
    m_ctx.w.lstWrong->hide();
    // A sentence passed without any answer does not count.
    if (m_ctx.answer().isEmpty())
        m_ctx.s.sentenceCounter.add(-1);
}

void GamePlay::PrepareClickGame()
{
    m_ctx.w.cmddThongke->setEnabled(false);
    m_ctx.tmrCurrent->start();
    m_ctx.s.sentenceCounter.setText(QStringLiteral("0"));
    m_ctx.focusAnswer();
}

void GamePlay::CmddStart_Click()
{
    GameWidgets& w = m_ctx.w;
    GameState& s = m_ctx.s;
    Narrator* agent = m_ctx.agent.get();
    w.lblBaosai->clear();
    w.lblBaosai->hide();
    agent->stop();

    const QString caption = w.CmddStart->text();
    if (caption == startClickReady()) {
        m_ctx.showPanel(clickHowToText());
        tell(w.window, clickStartMessage());
        if (m_ctx.unloaded)
            return;
        m_ctx.tmrNguoc->start();
        s.countdown.setValue(kCountdownStart);
        showScoreLabels(true);
        s.score.setValue(kStartScore);
        startClock();
        s.clickCount.setValue(0);
        w.lblThua->setEnabled(true);
        setStartCaption(startClickPlaying());
        PrepareClickGame();
        agent->moveTo(130, 180);
        s.sentenceCounter.add(-1);
        m_dealer.NextSentence();
    } else if (caption == startClickPlaying()) {
        // A pass costs the part of the countdown already used.
        s.score.setValue(s.score.value() - (kCountdownStart - s.countdown.value()));
        m_dealer.emptyPool();
        agent->moveTo(450, 160);
        StopSentence();
        setStartCaption(startClickPaused());
    } else if (caption == startClickPaused()) {
        setStartCaption(startClickPlaying());
        m_ctx.hidePanel();
        w.lstWrong->hide();
        w.lblSocausai->hide();
        m_ctx.tmrCurrent->start();
        m_ctx.tmrNguoc->start();
        agent->moveTo(450, 160);
        s.countdown.setValue(kCountdownStart);
        m_dealer.NextSentence();
    } else if (caption == startTypingReady()) {
        m_ctx.showPanel(typingHowToText());
        tell(w.window, typingStartMessage());
        if (m_ctx.unloaded)
            return;
        m_ctx.tmrNguoc->stop();
        agent->moveTo(130, 180);
        s.score.setValue(1);
        setStartCaption(startTypingPlaying());
        s.sentenceCounter.setValue(-1);
        showScoreLabels(false);
        m_dealer.NextSentence();
        startClock();
        m_ctx.focusAnswer();
        w.txtResponse->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else if (caption == startTypingPlaying()) {
        m_ctx.tmrNguoc->stop();
        w.cmddThongke->setEnabled(false);
        agent->moveTo(450, 160);
        m_dealer.emptyPool();
        StopSentence();
        setStartCaption(startTypingPaused());
        m_stats.addWrongEntry(false);
        m_ctx.focusAnswer();
    } else if (caption == startTypingPaused()) {
        setStartCaption(startTypingPlaying());
        m_ctx.tmrCurrent->start();
        m_ctx.tmrNguoc->stop();
        w.lstWrong->hide();
        w.lblSocausai->hide();
        m_dealer.NextSentence();
        // A passed sentence does not count.
        s.sentenceCounter.add(-1);
        m_ctx.focusAnswer();
    } else if (caption == startReplay()) {
        s.score.setValue(kStartScore);
        m_ctx.showPanel(welcomeText());
        setStartCaption(startClickReady());
        s.sentenceCounter.setText(QString());
        agent->moveTo(450, 160);
        m_dealer.ReloadBank();
    }
}

// ---- Answer box ----------------------------------------------------------------

void GamePlay::answerChanged()
{
    GameWidgets& w = m_ctx.w;
    GameState& s = m_ctx.s;
    // Each check reads the box afresh: a right answer deals the next
    // sentence, which empties the box before the following check.
    const auto rebuilt = [this](const QString& expected) {
        const QString answer = m_ctx.answer();
        return !answer.isEmpty() && !expected.isEmpty() && answer == expected;
    };

    if (m_ctx.clickMode()) {
        const QString entry = m_ctx.selectedEntry();
        if (!entry.isEmpty() && rebuilt(clickAnswer(entry))) {
            m_dealer.removeSelectedEntry();
            s.score.add(kSentencePoints);
            s.countdown.setValue(kCountdownStart);
            s.praise.add(1);
            m_dealer.NextSentence();
        }
    }
    if (m_ctx.typingMode()) {
        const QString entry = m_ctx.selectedEntry();
        if (!entry.isEmpty() && rebuilt(typedAnswer(entry))) {
            m_dealer.removeSelectedEntry();
            s.characterTotal.add(characterCount(entry));
            s.praise.add(1);
            m_dealer.NextSentence();
            m_ctx.focusAnswer();
            w.CmddStart->setEnabled(true);
            tell(w.window, typedRightMessage());
        }
    }
    if (m_ctx.listMode()) {
        const QString entry = m_ctx.selectedEntry();
        if (!entry.isEmpty() && rebuilt(clickAnswer(entry))) {
            s.praise.add(1);
            m_dealer.NextSentence();
            return;
        }
    }
    w.lblThua->setText(giveUpCaption());
    w.lblThua->show();
}

void GamePlay::answerKeyTyped()
{
    m_ctx.tmrCurrent->start();
    m_ctx.tmrNguoc->stop();
}

// ---- Clock, countdown, score, stages -------------------------------------------

void GamePlay::clockTick()
{
    const auto [minutes, seconds] = kt::game::clockTick(m_ctx.s.minutes.value(), m_ctx.s.seconds.value());
    m_ctx.s.seconds.setValue(seconds);
    m_ctx.s.minutes.setValue(minutes);
}

void GamePlay::countdownTick()
{
    m_ctx.s.countdown.add(-1);
}

void GamePlay::countdownChanged()
{
    if (m_ctx.s.countdown.value() == 0)
        overtime();
}

void GamePlay::overtime()
{
    m_ctx.s.countdown.setValue(kCountdownStart);
    tell(m_ctx.w.window, overtimeMessage());
    if (m_ctx.unloaded)
        return;
    m_stats.addWrongEntry(true);
    m_ctx.s.score.add(-kSentencePoints);
    m_dealer.NextSentence();
}

void GamePlay::scoreChanged()
{
    if (!m_ctx.clickMode() || m_ctx.s.score.value() >= 0)
        return;
    GameWidgets& w = m_ctx.w;
    m_ctx.tmrNguoc->setInterval(0);
    m_ctx.showPanel(gameOverText(m_ctx.s.score.value()));
    const dialogs::Answer answer = tell(w.window, gameOverMessage(), dialogs::Buttons::YesNo);
    if (m_ctx.unloaded)
        return;
    if (answer == dialogs::Answer::Yes) {
        setStartCaption(startReplay());
        w.cmddThongke->setText(statsClickCaption());
        if (w.lstWrong->count() > 0)
            m_stats.lstWrong_Click(0);
        return;
    }
    m_ctx.showPanel(welcomeText());
    setStartCaption(startClickReady());
    m_ctx.s.sentenceCounter.setValue(0);
    m_dealer.ReloadBank();
}

void GamePlay::sentenceCounterChanged()
{
    const std::optional<StageStep> stage =
        stageFor(m_ctx.s.sentenceCounter.text(), m_ctx.clickMode(), m_ctx.typingMode());
    if (!stage)
        return;
    if (stage->countdownInterval)
        m_ctx.tmrNguoc->setInterval(*stage->countdownInterval);
    if (stage->caption)
        m_ctx.setWindowCaption(*stage->caption);
    if (stage->message) {
        tell(m_ctx.w.window, *stage->message);
        if (m_ctx.unloaded)
            return;
    }
    switch (stage->statistics) {
    case StageStep::Statistics::Enable:
        m_ctx.w.cmddThongke->setEnabled(true);
        break;
    case StageStep::Statistics::Disable:
        m_ctx.w.cmddThongke->setEnabled(false);
        break;
    case StageStep::Statistics::Leave:
        break;
    }
    if (stage->congratulate)
        m_ctx.agent->play(QStringLiteral("Congratulate"));
}

} // namespace kt::game
