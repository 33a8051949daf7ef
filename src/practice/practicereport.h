// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kt::practice {

// Nearest whole number to numerator / denominator, a half going to the even
// neighbour (5/2 -> 2, 7/2 -> 4, -1/2 -> 0). The denominator must not be 0.
qint64 roundHalfEven(qint64 numerator, qint64 denominator);

// Keystrokes per minute: 60 * keystrokes / seconds rounded, 0 for 0 seconds.
int keystrokeRate(int keystrokes, int seconds);

struct SentenceFigures {
    int minutes = 0;  // M
    int seconds = 0;  // S
    int required = 0; // N
    int typed = 0;    // K
    int percent = 0;  // P
    int barWidth = 0; // W, pixels
    // The time from the first key to the last as measured (ms), which the
    // progress store keeps too; 0 when unknown.
    int elapsedMs = 0;
    QString fontCaption;   // caption of fraTringdo
    QString methodCaption; // caption of fraTh
};

struct SentenceReport {
    QString report;        // lblNhac: seven lines joined by CR LF
    QString rate;          // lblTip
    int deviation = 0;     // D = K - N
    int halfDeviation = 0; // H = D / 2 rounded
    int redWidth = 0;      // PicC, pixels
};

// The report after a finished sentence of a timed level.
//
// The rate is counted from the measured time when it is known, the time the
// progress window keeps for the sentence, so that both show one speed. The
// clock's whole seconds would make a sentence typed in 1.9 s one of 1 s and
// nearly double its rate ("0 phút 1 giây", 960 for 501); they still count
// when no key time is known. The report's lines are as always: the time
// line shows the clock.
//
// The red bar is W / N * H pixels, rounded. When the learner needed fewer
// keystrokes than the VNI-based required count (K < N - 1, for instance with
// TELEX, whose doubled letters replace some digit keys, or with a driver that
// sends whole letters), H is negative: that is no error level, so the red
// bar is 0 pixels wide, while the report is filled as always and states the
// negative deviation as it is. With N = 0 there is no red bar either.
SentenceReport sentenceReport(const SentenceFigures& figures);

struct ProgressFigures {
    int minutes = 0;    // M
    int seconds = 0;    // S
    int sentences = 0;  // C
    int keystrokes = 0; // R
    QString fontCaption;
};

struct ProgressReport {
    QString report; // lblNhac: six lines joined by CR LF
    QString rate;   // lblTip
};

// The progress report of the untimed levels.
ProgressReport progressReport(const ProgressFigures& figures);

} // namespace kt::practice
