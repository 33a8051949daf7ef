// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace kt::game {

struct GameContext;
class TileDealer;

// The feedback of a game: the statistics reports behind cmddThongke, the
// give-up label lblThua with the wrong-answer list lstWrong, the display of
// a chosen wrong answer, and the narrator's praise and failure remarks.
class GameStats : public QObject {
    Q_OBJECT
public:
    GameStats(GameContext& ctx, TileDealer& dealer, QObject* parent = nullptr);

    void cmddThongke_Click();
    void lblThua_Click();
    void lstWrong_Click(int row);

    // Adds the wrong-answer entry of the sentence on screen (no check for an
    // equal entry) and updates the wrong count, showing it when asked.
    void addWrongEntry(bool showCount);

    // The give-up label's looks.
    void giveUpHovered();    // raised, finger pointer
    void backgroundHovered();  // etched

private:
    void praiseChanged();
    void failureChanged();
    QString currentWrongEntry() const;
    // The game so far, for the learner's record, when its report is filled.
    void recordGame(const QString& mode) const;
    void appendWrongEntry(const QString& entry);

    GameContext& m_ctx;
    TileDealer& m_dealer;
};

} // namespace kt::game
