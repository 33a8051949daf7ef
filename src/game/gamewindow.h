// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamecontext.h"

#include <QWidget>

#include <memory>

namespace kt::game {

class GamePlay;
class GameStats;
class TileDealer;

// The proverb game window frmExtr. It builds the widgets and hands their
// events to the phases it owns: the dealer (bank, tiles), the play (modes,
// start button, answers, clock, countdown, score, stages) and the statistics
// (reports, give-up, wrong answers, the narrator's remarks).
class GameWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameWindow(QWidget* parent = nullptr);
    ~GameWindow() override;

    // The Load reaction: bottom strip picture, welcome text, bank, narrator.
    void Form_Load();

    // --- Reactions (the widgets' events call these; tests may too) --------
    void optChoose_Click(int index);
    void Check1_Click();
    void CmddStart_Click();
    void cmddThongke_Click();
    void cmdSub_Click(int index);
    void cmdCaukhac_Click();
    void lstTop_Click(int row);
    void lstWrong_Click(int row);
    void lblTop_Click(int index);
    void lblThua_Click();
    void imgbar_DblClick();
    void imgbar_MouseMove();

    // --- Operations ----------------------------------------------------------
    void ReloadBank();
    void DealEntry();
    void NextSentence();
    void LayOutTiles();
    void ResetClock();

    // --- Timer ticks ---------------------------------------------------------
    void tmr1_Timer();
    void tmrCurrent_Timer();
    void tmrNguoc_Timer();
    IntervalTimer* tmr1() const { return m_ctx.tmr1; }
    IntervalTimer* tmrCurrent() const { return m_ctx.tmrCurrent; }
    IntervalTimer* tmrNguoc() const { return m_ctx.tmrNguoc; }
    // Tests tick the timers by hand: with automatic ticks off, the timers
    // keep their settings but their real ticks are ignored.
    void setAutomaticTicks(bool on) { m_automaticTicks = on; }

    // --- State, for tests -----------------------------------------------------
    const GameState& state() const { return m_ctx.s; }
    const GameWidgets& widgets() const { return m_ctx.w; }
    TileDealer& dealer() const { return *m_dealer; }
    QString answer() const { return m_ctx.answer(); }
    QString selectedEntry() const { return m_ctx.selectedEntry(); }

    // Closes the window: its close reaction runs and it is unloaded.
    void unload();

signals:
    // The close reaction has run; the window is hidden and handed back to
    // the shell, which destroys it once nothing of it runs any more.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void connectReactions();
    void loadNarrator();
    int tileIndexOf(const QObject* object) const;

    GameContext m_ctx;
    std::unique_ptr<TileDealer> m_dealer;
    std::unique_ptr<GameStats> m_stats;
    std::unique_ptr<GamePlay> m_play;
    bool m_automaticTicks = true;
};

} // namespace kt::game
