// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gametexts.h"

#include <QString>

#include <optional>
#include <utility>

// The rules of the proverb game that do not depend on widgets: stages,
// rates, reports, the narrator's remarks and the clock.
namespace kt::game {

// Value of a numeric label text: leading blanks, an optional sign and the
// digits that follow; anything unreadable (or empty) reads as 0.
int numericValue(const QString& text);

// ---- Stages ---------------------------------------------------------------
// What one change of the sentence counter does. Fields that are empty leave
// the matching thing as it is.
struct StageStep {
    enum class Statistics { Leave, Enable, Disable };
    std::optional<int> countdownInterval; // ms, click mode only
    std::optional<QString> caption;       // new window caption
    std::optional<MessageText> message;   // OK box, shown after the caption
    Statistics statistics = Statistics::Leave;
    bool congratulate = false; // narrator Play "Congratulate"
};

// The stage row that matches the counter's text in the given mode, or none.
// Rows are tested in a fixed order; in typing mode any text that sorts after
// "151" (text order, not numeric) enables the statistics button.
std::optional<StageStep> stageFor(const QString& counterText, bool clickMode, bool typingMode);

// ---- Rates ------------------------------------------------------------------
// Clicks per minute: clicks * 60 / (minutes * 60 + seconds), both products
// held in 16-bit signed integers, rounded to nearest with halves to even.
// 0 when the time is 0 or a 16-bit value overflows.
int clickRate(int clicks, int minutes, int seconds);

// Characters per minute: 60 * characterTotal / (minutes * 60 + seconds),
// the time held in a 16-bit signed integer, rounded with halves to even.
// 0 when the time is 0 or does not fit.
int typingRate(int characterTotal, int minutes, int seconds);

// ---- Reports (text panel, CR LF between lines) ------------------------------
// Each argument is shown as given (the labels' texts).
QString clickReport(const QString& score, const QString& minutes, const QString& seconds, const QString& sentences,
                    const QString& wrongCount, int rate);
QString typingReport(const QString& minutes, const QString& seconds, const QString& sentences,
                     const QString& characterTotal, int rate);

// The Yes/No box shown after the click report.
MessageText statisticsMessage();

// ---- Narrator remarks --------------------------------------------------------
struct Remark {
    QString speak; // empty: say nothing
    QString think; // empty: no thought balloon
    bool playPleased = false;
    bool resetCounter = false; // set the counter back to 0 afterwards
};

// Reaction to a new value of the praise counter / failure counter; none for
// values outside 0 .. 9. Value 9 asks for the counter to be reset.
std::optional<Remark> praiseRemark(int value);
std::optional<Remark> failureRemark(int value);

// ---- Clock --------------------------------------------------------------------
// One tick of the elapsed-time clock: seconds + 1, and at 60 the seconds
// become 0 and the minutes + 1. Returns {minutes, seconds}.
std::pair<int, int> clockTick(int minutes, int seconds);

} // namespace kt::game
