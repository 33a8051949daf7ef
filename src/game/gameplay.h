// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace kt::game {

struct GameContext;
class GameStats;
class TileDealer;

// The play of a game: the choice of mode, the start button's states, the
// checks of the answer box, the clock, the countdown with its overtime, the
// score with its game over and the stages.
class GamePlay : public QObject {
    Q_OBJECT
public:
    GamePlay(GameContext& ctx, TileDealer& dealer, GameStats& stats, QObject* parent = nullptr);

    // Mode choices.
    void optChoose_Click(int index);
    void Check1_Click();

    void ResetClock();
    void StopSentence();
    void PrepareClickGame();

    void CmddStart_Click();
    // The answer box's change and key reactions.
    void answerChanged();
    void answerKeyTyped();

    // Timer ticks.
    void clockTick();
    void countdownTick();

private:
    // Change reactions of the state labels.
    void countdownChanged();
    void scoreChanged();
    void sentenceCounterChanged();
    void overtime();

    void setStartCaption(const QString& caption);
    void showScoreLabels(bool shown);
    void startClock();

    GameContext& m_ctx;
    TileDealer& m_dealer;
    GameStats& m_stats;
};

} // namespace kt::game
