// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamestats.h"

#include "ui/dialogs.h"
#include "ui/shell.h"
#include "core/vnicodec.h"
#include "game/gamecontext.h"
#include "game/gamerules.h"
#include "game/gametexts.h"
#include "game/proverbforms.h"
#include "game/tiledealer.h"
#include "store/recorder.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace kt::game {

namespace {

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
    , m_dealer(dealer)
{
    m_ctx.s.praise.onChange = [this] { praiseChanged(); };
    m_ctx.s.failures.onChange = [this] { failureChanged(); };
}

// ---- Statistics ------------------------------------------------------------------

void GameStats::cmddThongke_Click()
{
    GameWidgets& w = m_ctx.w;
    GameState& s = m_ctx.s;
    Narrator* agent = m_ctx.agent.get();
    const int m = s.minutes.value();
    const int sec = s.seconds.value();
    w.CmddStart->setEnabled(true);
    w.lstWrong->show();
    m_ctx.tmrCurrent->stop();
    m_ctx.tmrNguoc->stop();
    w.fraTK->show();

    const QString caption = w.cmddThongke->text();
    if (caption == statsClickCaption()) {
        agent->moveTo(130, 180);
        const int rate = clickRate(s.clickCount.value(), m, sec);
        m_ctx.showPanel(clickReport(s.score.text(), s.minutes.text(), s.seconds.text(),
                                    s.sentenceCounter.text(), s.wrongCount.text(), rate));
        recordGame(QStringLiteral("click"));
        const MessageText question = statisticsMessage();
        if (dialogs::ask(w.window, question.text, question.title, dialogs::Buttons::YesNo)
            == dialogs::Answer::Yes) {
            w.cmddThongke->setEnabled(false);
            w.CmddStart->setText(startClickPaused());
            m_ctx.tmrCurrent->start();
            m_ctx.tmrNguoc->start();
            return;
        }
        m_ctx.showPanel(welcomeText());
        w.CmddStart->setText(startClickReady());
        s.sentenceCounter.setValue(0);
        m_dealer.ReloadBank();
    } else if (caption == statsTypingCaption()) {
        const int rate = typingRate(s.characterTotal.value(), m, sec);
        m_ctx.showPanel(typingReport(s.minutes.text(), s.seconds.text(), s.sentenceCounter.text(),
                                     s.characterTotal.text(), rate));
        recordGame(QStringLiteral("typing"));
        agent->moveTo(130, 180);
        w.CmddStart->setText(startTypingPaused());
        m_ctx.focusAnswer();
    }
}

void GameStats::recordGame(const QString& mode) const
{
    const GameState& s = m_ctx.s;
    store::GameRecord g;
    g.mode = mode;
    g.stage = m_ctx.tmrNguoc->interval();
    g.score = s.score.value();
    g.wrong = s.wrongCount.value();
    g.right = std::max(0, s.sentenceCounter.value() - (mode == QLatin1String("click") ? g.wrong : 0));
    g.elapsedMs = (s.minutes.value() * 60 + s.seconds.value()) * 1000;
    store::recorder()->recordGame(g);
}

// ---- Give-up label and wrong-answer list -------------------------------------------

QString GameStats::currentWrongEntry() const
{
    return wrongAnswerEntry(m_ctx.answer(), m_ctx.s.typedAnswer.text());
}

void GameStats::appendWrongEntry(const QString& entry)
{
    auto* item = new QListWidgetItem(vniToUnicode(entry), m_ctx.w.lstWrong);
    item->setData(Qt::UserRole, entry);
    m_ctx.s.wrongCount.setValue(m_ctx.w.lstWrong->count());
}

void GameStats::addWrongEntry(bool showCount)
{
    appendWrongEntry(currentWrongEntry());
    if (showCount)
        m_ctx.w.lblSocausai->show();
}

void GameStats::lblThua_Click()
{
    const QString entry = currentWrongEntry();
    QListWidget* list = m_ctx.w.lstWrong;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toString() == entry)
            return;
    }
    appendWrongEntry(entry);
    m_ctx.s.failures.add(1);
    m_ctx.s.wrongCount.setValue(list->count());
    list->show();
    m_ctx.agent->play(QStringLiteral("LookLeft"));
    m_ctx.agent->play(QStringLiteral("GestureUp"));
}

void GameStats::lstWrong_Click(int row)
{
    GameWidgets& w = m_ctx.w;
    QListWidgetItem* item = w.lstWrong->item(row);
    if (!item)
        return;
    {
        const QSignalBlocker block(w.lstWrong);
        w.lstWrong->setCurrentRow(row);
    }
    w.lblBaosai->show();
    w.lblSocausai->show();
    w.lblBaosai->setText(vniToUnicode(item->data(Qt::UserRole).toString()));
    m_ctx.tmrNguoc->stop();
    m_ctx.tmrCurrent->stop();
    m_ctx.setAnswer(QString());
}

void GameStats::giveUpHovered()
{
    if (Shell* shell = Shell::instance())
        m_ctx.w.lblThua->setCursor(shell->fingerCursor());
    m_ctx.w.lblThua->setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void GameStats::backgroundHovered()
{
    m_ctx.w.lblThua->setFrameStyle(QFrame::Box | QFrame::Sunken);
}

// ---- Narrator remarks -----------------------------------------------------------

void GameStats::praiseChanged()
{
    const std::optional<Remark> remark = praiseRemark(m_ctx.s.praise.value());
    if (!remark)
        return;
    speakRemark(m_ctx.agent.get(), *remark);
    if (remark->resetCounter)
        m_ctx.s.praise.setValue(0);
}

void GameStats::failureChanged()
{
    const std::optional<Remark> remark = failureRemark(m_ctx.s.failures.value());
    if (!remark)
        return;
    speakRemark(m_ctx.agent.get(), *remark);
    if (remark->resetCounter)
        m_ctx.s.failures.setValue(0);
}

} // namespace kt::game
