// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace kt::practice {

// The VNI scan: one visit of a VNI keystroke pattern per timer tick, each
// removing at most one occurrence from a working copy of the sentence and
// adding its cost to the required keystroke count.
//
// The step number runs 1..30 and back to 0: step 1 clears the pattern being
// searched, steps 2..30 visit the 29 patterns in order. It belongs to the
// window and goes on from where it stopped when the next sentence starts.
// Once every pattern has been visited without removing anything, further
// visits cannot change the count: the scan reports itself finished so that
// its timer can stop.
class VniScan {
public:
    static constexpr int kLastStep = 30;

    // A new working copy; the step number is kept.
    void begin(const QString& sentence);
    // One tick; returns the keystrokes to add to the required count.
    int tick();

    bool finished() const;
    int step() const { return m_step; }
    const QString& pattern() const { return m_pattern; } // shown in Text1
    const QString& working() const { return m_working; } // shown in txtSam

private:
    QString m_working;
    QString m_pattern;
    int m_step = 0;
    int m_idleVisits = 0; // pattern visits since the last removal
};

// The typed keystroke count of the VNI typing box: +1 for every change that
// leaves text, minus the correction of the last character whenever it
// changes, back to 0 when the box is emptied.
class TypedKeystrokes {
public:
    // The change reaction's part of the count; returns the new count.
    int textChanged(const QString& text);
    void reset() { m_count = 0; } // the count only; the last character stays

    int count() const { return m_count; }
    const QString& lastCharacter() const { return m_last; } // lblVnTh

private:
    int m_count = 0;
    QString m_last;
};

// The progress bar of the timed levels: PicB inside the frame PicA. It grows
// by W / N whole pixels per tick from 1 pixel until it reaches W.
class AllowanceBar {
public:
    enum class Tick { Grew, UsedUp, Stuck };

    explicit AllowanceBar(int fullWidth) : m_full(fullWidth) {}

    // One tick with the required keystroke count N. With N <= 0 the bar
    // cannot grow and nothing changes (Stuck).
    Tick tick(int required);
    void reset()
    {
        m_width = 1;
        m_percent = 0;
    }

    int fullWidth() const { return m_full; }
    int width() const { return m_width; }
    int percent() const { return m_percent; }

private:
    int m_full;
    int m_width = 1;
    int m_percent = 0;
};

// Minutes and seconds of the practice clock.
struct PracticeClock {
    int minutes = 0;
    int seconds = 0;
    void tick();
    void reset()
    {
        minutes = 0;
        seconds = 0;
    }
};

// The per-keystroke times of the timed levels 0..2 (ms), 0 for other levels.
int timedLevelMs(int level);
// The help frame title for a speed box value, or a null string when the value
// is not one of the three level values.
QString speedTitle(const QString& value);
// The whole-number value of the speed box: its leading digits, 0 when there
// are none, capped so that a long row of digits stays a valid interval.
int speedValue(const QString& text);

// The span of VNI text [start, start + length) in its Unicode display form:
// the start and the length there.
struct DisplaySpan {
    int start = 0;
    int length = 0;
};
DisplaySpan vniSpanToDisplay(const QString& vni, int start, int length);

} // namespace kt::practice
