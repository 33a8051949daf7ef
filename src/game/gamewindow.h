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

// The proverb game window frmExtr. It builds the widgets, shows the game's
// session in them and hands the learner's actions to the parts it owns: the
// dealer (bank, tiles), the play (modes, start button, answers, clock,
// countdown, score, stages) and the statistics (reports, giving up, wrong
// answers, the narrator's remarks).
class GameWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameWindow(QWidget* parent = nullptr);
    ~GameWindow() override;

    // Runs once the window is made: bottom strip picture, welcome text,
    // bank, narrator.
    void load();

    // --- The learner's actions (the widgets' events call these; tests may too)
    void onModeChosen(int index); // 0 click, 1 typing
    void onListModeToggled(bool on);
    void onStartPressed();
    void onStatisticsPressed();
    void onHelpPressed();
    void onClosePressed();
    void onBankEntryChosen(int row);
    void onWrongAnswerChosen(int row);
    void onTileClicked(int index);
    void onGiveUpClicked();
    void onBackgroundDoubleClicked();
    void onBackgroundHovered();

    // Deals a sentence drawn at random, as after a right answer.
    void nextSentence();

    // --- Timer ticks ---------------------------------------------------------
    void dealNextToken();
    void advanceClock();
    void advanceCountdown();
    IntervalTimer* dealTimer() const { return m_ctx.dealTimer; }
    IntervalTimer* clockTimer() const { return m_ctx.clockTimer; }
    IntervalTimer* countdownTimer() const { return m_ctx.countdownTimer; }
    // Tests tick the timers by hand: with automatic ticks off, the timers
    // keep their settings but their real ticks are ignored.
    void setAutomaticTicks(bool on) { m_automaticTicks = on; }

    // --- State, for tests -----------------------------------------------------
    const GameSession& session() const { return *m_ctx.session; }
    TileDealer& dealer() const { return *m_dealer; }
    QString answer() const { return m_ctx.answer(); }
    QString selectedEntry() const { return m_ctx.session->selectedEntry(); }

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
    void createTimers();
    void buildWidgets();
    void buildBackground();
    void buildClockArea();
    void buildPanelArea();
    void buildScoreArea();
    void buildAnswerArea();
    void buildTileArea();
    void buildListArea();
    void buildButtonArea();
    void buildModeArea();
    void buildBottomArea();
    void buildHiddenCounters();
    void buildUnusedDesignWidgets();
    void buildIndicator();

    void connectLearnerActions();
    void connectAnswerBox();
    void connectLists();
    void connectTimers();
    // The session, shown: each change is written into its widget.
    void connectSession();
    void showMode();
    void showStartStep();
    void showReport();
    void showCounter(GameSession::Counter counter);
    void showBank();
    void showSelectedEntry(int row);
    void showSelectionCleared();
    void showEntryRemoved(int row);
    void showPool();
    void showTile(int index);
    void showWrongAnswerAdded(const QString& entry);

    void loadNarrator();
    int tileIndexOf(const QObject* object) const;
    bool filterTileEvent(int tile, QEvent* event);
    bool filterGiveUpEvent(QEvent* event);

    GameContext m_ctx;
    std::unique_ptr<TileDealer> m_dealer;
    std::unique_ptr<GameStats> m_stats;
    std::unique_ptr<GamePlay> m_play;
    bool m_automaticTicks = true;
};

} // namespace kt::game
