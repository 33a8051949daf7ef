// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamesession.h"

namespace kt::game {

// Holds the game's shared state and announces changes by signal: mode, start step, report kind,
// answer editability, a fixed set of int counters, the sentence bank with its selected row, the
// dealing pool and tiles, and the list of wrong answers. The mode, step, report, editability,
// typed-answer, tile-used and counter setters compare first and emit only on a change. The bank,
// selection, pool and tile-token writes emit every time. The sentence counter can be blank: it
// then reads as 0 and as empty text, and the next setValue on it ends the blank state and always
// emits. Compound steps such as scoreClickedSentence and advanceClock are built from these
// setters, so each part emits on its own.
GameSession::GameSession(QObject* parent) : QObject(parent) {}

void GameSession::setMode(Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit modeChanged();
}

void GameSession::setStartStep(StartStep step)
{
    if (step == m_startStep)
        return;
    m_startStep = step;
    emit startStepChanged();
}

void GameSession::setReport(Report report)
{
    if (report == m_report)
        return;
    m_report = report;
    emit reportChanged();
}

void GameSession::setAnswerEditable(bool editable)
{
    if (editable == m_answerEditable)
        return;
    m_answerEditable = editable;
    emit answerEditableChanged();
}

// ---- Counters ------------------------------------------------------------------

int GameSession::value(Counter counter) const
{
    // While blank, the counter reads 0 whatever is stored.
    if (counter == Counter::Sentences && m_sentencesBlank)
        return 0;
    return m_counters.at(std::size_t(counter));
}

QString GameSession::text(Counter counter) const
{
    // Blank text never equals a stage row's counter, so stage returns none.
    if (counter == Counter::Sentences && m_sentencesBlank)
        return {};
    return QString::number(value(counter));
}

void GameSession::setValue(Counter counter, int value)
{
    int& held = m_counters.at(std::size_t(counter));
    // A blank counter written with its stored value still emits. For example, after
    // blankSentences, setValue(Sentences, 0) notifies, and its text becomes "0".
    const bool blank = counter == Counter::Sentences && m_sentencesBlank;
    if (held == value && !blank)
        return;
    held = value;
    // Any write to Sentences ends the blank state, even a write of the same value.
    if (counter == Counter::Sentences)
        m_sentencesBlank = false;
    emit counterChanged(counter);
}

void GameSession::blankSentences()
{
    if (m_sentencesBlank)
        return;
    m_sentencesBlank = true;
    // The stored value is zeroed too, so value and the stored number agree once the blank ends.
    m_counters.at(std::size_t(Counter::Sentences)) = 0;
    emit counterChanged(Counter::Sentences);
}

void GameSession::resetClock()
{
    // Two separate writes, each emitting only if that counter was not already 0.
    setValue(Counter::Minutes, 0);
    setValue(Counter::Seconds, 0);
}

void GameSession::advanceClock()
{
    const auto [minutes, seconds] = clockTick(value(Counter::Minutes), value(Counter::Seconds));
    // Seconds are written before minutes, so at a rollover listeners briefly see 0 seconds with
    // the old minute.
    setValue(Counter::Seconds, seconds);
    setValue(Counter::Minutes, minutes);
}

void GameSession::chargePass()
{
    // The cost is kCountdownStart minus what is left. For example, 5 left from a start of 20 costs
    // 15, and a full countdown costs nothing.
    add(Counter::Score, -(kCountdownStart - value(Counter::Countdown)));
}

std::optional<StageStep> GameSession::stage() const
{
    // In list mode or no mode, both flags are false, so no row applies.
    return stageFor(text(Counter::Sentences), m_mode == Mode::Click, m_mode == Mode::Typing);
}

// ---- The bank -------------------------------------------------------------------

void GameSession::reloadBank(const QStringList& entries)
{
    m_bank = entries;
    // The selection is dropped without selectionCleared; only bankReloaded is emitted.
    m_selectedRow = -1;
    emit bankReloaded();
}

void GameSession::selectEntry(int row)
{
    // A row outside the bank clears the old selection instead of keeping it.
    if (row < 0 || row >= m_bank.size()) {
        clearSelection();
        return;
    }
    m_selectedRow = row;
    emit entrySelected(row);
}

void GameSession::clearSelection()
{
    m_selectedRow = -1;
    emit selectionCleared();
}

QString GameSession::selectedEntry() const
{
    // QStringList::value gives an empty string for -1 or any row past the end, and the answer
    // checks treat that as no entry.
    return m_bank.value(m_selectedRow);
}

void GameSession::removeSelectedEntry()
{
    // The row is copied before the reset so that entryRemoved carries the removed row.
    const int row = m_selectedRow;
    if (row < 0)
        return;
    m_bank.removeAt(row);
    m_selectedRow = -1;
    emit entryRemoved(row);
}

void GameSession::scoreClickedSentence()
{
    // The entry goes first, then the score; the score signal can end the game before the countdown
    // restarts and praise rises.
    removeSelectedEntry();
    add(Counter::Score, kSentencePoints);
    restartCountdown();
    add(Counter::Praise, 1);
}

void GameSession::setTypedAnswer(const QString& answer)
{
    if (answer == m_typedAnswer)
        return;
    m_typedAnswer = answer;
    emit typedAnswerChanged();
}

// ---- Dealing ------------------------------------------------------------------------

void GameSession::setPool(const QStringList& tokens)
{
    m_pool = tokens;
    emit poolChanged();
}

QString GameSession::drawToken(int index)
{
    // An index outside the pool draws an empty token and leaves the pool as it is, yet poolChanged
    // is still emitted.
    const bool inPool = index >= 0 && index < m_pool.size();
    const QString token = inPool ? m_pool.at(index) : QString();
    if (token != m_drawnToken) {
        m_drawnToken = token;
        emit drawnTokenChanged();
    }
    // Each draw takes its token out of the pool, even one equal to the last.
    if (inPool)
        m_pool.removeAt(index);
    emit poolChanged();
    return token;
}

void GameSession::setTileToken(int index, const QString& token)
{
    // The index must be a valid tile index; unlike setTileUsed, the write emits even when the
    // token is unchanged.
    m_tiles.at(std::size_t(index)).token = token;
    emit tileChanged(index);
}

void GameSession::setTileUsed(int index, bool used)
{
    Tile& tile = m_tiles.at(std::size_t(index));
    if (tile.used == used)
        return;
    tile.used = used;
    emit tileChanged(index);
}

// ---- Wrong answers ----------------------------------------------------------------

void GameSession::addWrongAnswer(const QString& entry)
{
    m_wrongAnswers << entry;
    emit wrongAnswerAdded(entry);
    // The WrongAnswers counter follows the list's size and is set after wrongAnswerAdded.
    setValue(Counter::WrongAnswers, int(m_wrongAnswers.size()));
}

void GameSession::clearWrongAnswers()
{
    m_wrongAnswers.clear();
    emit wrongAnswersCleared();
}

bool GameSession::giveUp(const QString& entry)
{
    // An entry already in the list returns false and changes nothing; otherwise it is added and
    // Failures rises by one.
    if (m_wrongAnswers.contains(entry))
        return false;
    addWrongAnswer(entry);
    add(Counter::Failures, 1);
    return true;
}

} // namespace kt::game

#include "moc_gamesession.cpp"
