// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamesession.h"

#include <QObject>

namespace kt::game {

struct GameContext;
class GameStats;
class TileDealer;

// The play of a game: the choice of mode, the start button's steps, the
// checks of the answer box, the clock, the countdown with its overtime, the
// score with its game over and the stages. It changes the session and
// reacts to the session's changes.
class GamePlay : public QObject {
    Q_OBJECT
public:
    GamePlay(GameContext& ctx, TileDealer& dealer, GameStats& stats, QObject* parent = nullptr);

    // The learner chose click (0) or typing (1) mode.
    void chooseMode(int index);
    // The learner turned list mode on or off.
    void toggleListMode(bool on);

    // The learner pressed the start button: what it does depends on the step.
    void pressStart();
    // The answer box's change and key reactions.
    void answerChanged();
    void answerKeyTyped();

    // Timer ticks.
    void clockTick();
    void countdownTick();

private:
    void resetClock();
    void stopSentence();
    void prepareClickGame();
    void chooseClickMode();
    void chooseTypingMode();
    void startClickGame();
    void passClickSentence();
    void resumeClickGame();
    void startTypingGame();
    void passTypedSentence();
    void resumeTypingGame();
    void replay();

    bool checkClickedAnswer();
    bool checkTypedAnswer();
    bool checkListAnswer();

    // Reactions to the session's counters.
    void counterChanged(GameSession::Counter counter);
    void countdownChanged();
    void scoreChanged();
    void sentenceCounterChanged();
    void overtime();

    void showScoreLabels(bool shown);
    void startClock();

    GameContext& m_ctx;
    GameSession& m_session;
    TileDealer& m_dealer;
    GameStats& m_stats;
};

} // namespace kt::game
