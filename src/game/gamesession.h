// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamerules.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kt::game {

// One proverb game without its window: the mode, what the start button does
// next, the counters (score, countdown, clock, sentences, clicks, praise...),
// the bank with its selected entry, the tokens still to deal and the tiles,
// and the wrong answers. Every change is announced, after it is made, by a
// signal; the window shows the state and the play reacts to it.
class GameSession : public QObject {
    Q_OBJECT
public:
    static constexpr int kTileCount = 6;
    static constexpr int kCountdownStart = 15;
    static constexpr int kStartScore = 30;
    static constexpr int kSentencePoints = 15;

    enum class Mode { None, Click, Typing, List };
    Q_ENUM(Mode)
    // What the start button does when pressed next.
    enum class StartStep {
        None,
        ClickReady,
        ClickPlaying,
        ClickPaused,
        TypingReady,
        TypingPlaying,
        TypingPaused,
        Replay
    };
    // Which report the statistics button gives.
    enum class Report { None, Click, Typing };
    enum class Counter {
        Sentences, // sentences dealt in this game; may be blank
        Score,
        Countdown, // seconds left for the sentence on screen
        Minutes,
        Seconds,
        Clicks,         // tiles clicked
        CharacterTotal, // characters of the sentences typed right
        Praise,         // the narrator's praise, 0 .. 9
        Failures,       // the narrator's remarks on giving up, 0 .. 9
        WrongAnswers,
        CharacterCount, // characters of the selected entry's typed answer
    };
    Q_ENUM(Counter)
    static constexpr int kCounterCount = int(Counter::CharacterCount) + 1;

    // A word tile: the VNI token it shows, and whether it was clicked since
    // the last deal.
    struct Tile {
        QString token;
        bool used = false;
    };

    explicit GameSession(QObject* parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    StartStep startStep() const { return m_startStep; }
    void setStartStep(StartStep step);
    Report report() const { return m_report; }
    void setReport(Report report);
    // Whether keys type into the answer box (typing mode) or only tiles fill
    // it (click mode, and before any mode).
    bool answerEditable() const { return m_answerEditable; }
    void setAnswerEditable(bool editable);

    // ---- Counters ----------------------------------------------------------
    int value(Counter counter) const;
    // The counter as shown: its number, or nothing for blank sentences.
    QString text(Counter counter) const;
    void setValue(Counter counter, int value);
    void add(Counter counter, int delta) { setValue(counter, value(counter) + delta); }
    // Blanks the sentence counter (it reads as 0 until set).
    void blankSentences();

    // The clock back at 0:0, and one second on.
    void resetClock();
    void advanceClock();
    int elapsedSeconds() const { return value(Counter::Minutes) * 60 + value(Counter::Seconds); }
    void restartCountdown() { setValue(Counter::Countdown, kCountdownStart); }
    // A pass costs the part of the countdown already used.
    void chargePass();
    // The click game is over once the score is below 0.
    bool gameOver() const { return m_mode == Mode::Click && value(Counter::Score) < 0; }
    // What the sentence counter's present value asks of the stage, if anything.
    std::optional<StageStep> stage() const;

    // ---- The bank and its selected entry -------------------------------------
    const QStringList& bank() const { return m_bank; }
    void reloadBank(const QStringList& entries);
    // Selects bank row `row`; a row outside the bank clears the selection.
    void selectEntry(int row);
    void clearSelection();
    int selectedRow() const { return m_selectedRow; }
    // The selected bank entry, empty when none is selected.
    QString selectedEntry() const;
    void removeSelectedEntry();
    // The selected entry rebuilt by clicks: it leaves the bank and scores.
    void scoreClickedSentence();

    // What typing the sentence on screen must give.
    const QString& typedAnswer() const { return m_typedAnswer; }
    void setTypedAnswer(const QString& answer);

    // ---- Dealing -----------------------------------------------------------------
    const QStringList& pool() const { return m_pool; }
    void setPool(const QStringList& tokens);
    // Takes token `index` out of the pool as the token drawn last; an index
    // outside the pool draws nothing (an empty token).
    QString drawToken(int index);
    const QString& drawnToken() const { return m_drawnToken; }
    const Tile& tile(int index) const { return m_tiles.at(std::size_t(index)); }
    void setTileToken(int index, const QString& token);
    void setTileUsed(int index, bool used);

    // ---- Wrong answers ----------------------------------------------------------
    const QStringList& wrongAnswers() const { return m_wrongAnswers; }
    // Adds an entry (no check for an equal one); the count follows.
    void addWrongAnswer(const QString& entry);
    // Empties the list; the count stays as it is.
    void clearWrongAnswers();
    // Gives up the sentence on screen with this wrong-answer entry: false
    // when the list holds it already.
    bool giveUp(const QString& entry);

signals:
    void modeChanged();
    void startStepChanged();
    void reportChanged();
    void answerEditableChanged();
    void counterChanged(kt::game::GameSession::Counter counter);
    void bankReloaded();
    void entrySelected(int row);
    void selectionCleared();
    void entryRemoved(int row);
    void typedAnswerChanged();
    void poolChanged();
    void drawnTokenChanged();
    void tileChanged(int index);
    void wrongAnswerAdded(const QString& entry);
    void wrongAnswersCleared();

private:
    Mode m_mode = Mode::None;
    StartStep m_startStep = StartStep::None;
    Report m_report = Report::None;
    bool m_answerEditable = false;
    std::array<int, kCounterCount> m_counters{};
    bool m_sentencesBlank = false;
    QStringList m_bank;
    int m_selectedRow = -1;
    QString m_typedAnswer;
    QStringList m_pool;
    QString m_drawnToken;
    std::array<Tile, kTileCount> m_tiles;
    QStringList m_wrongAnswers;
};

} // namespace kt::game
