// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamesession.h"

#include <QObject>

namespace kt::game {

struct GameContext;
class TileDealer;

// The feedback of a game: the statistics reports, giving up with the
// wrong-answer list, the display of a chosen wrong answer, and the
// narrator's praise and failure remarks.
class GameStats : public QObject {
    Q_OBJECT
public:
    GameStats(GameContext& ctx, TileDealer& dealer, QObject* parent = nullptr);

    // The learner asked for the statistics report of the game so far.
    void showStatistics();
    // The learner gave up the sentence on screen.
    void giveUp();
    // The learner chose wrong answer `row` to look at.
    void showWrongAnswer(int row);

    // Adds the wrong-answer entry of the sentence on screen (no check for an
    // equal entry), showing the wrong count when asked.
    void addWrongEntry(bool showCount);

    // The give-up label's looks.
    void giveUpHovered();     // raised, finger pointer
    void backgroundHovered(); // etched

private:
    void showClickReport();
    void showTypingReport();
    void counterChanged(GameSession::Counter counter);
    void praiseChanged();
    void failureChanged();
    QString currentWrongEntry() const;
    // The game so far, for the learner's record, when its report is filled.
    void recordGame(const QString& mode) const;

    GameContext& m_ctx;
    GameSession& m_session;
    TileDealer& m_dealer;
};

} // namespace kt::game
