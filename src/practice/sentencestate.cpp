// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/sentencestate.h"

#include "core/vietext.h"
#include "core/vnicodec.h"

#include <algorithm>
#include <limits>

namespace kt::practice {

void VniScan::begin(const QString& sentence)
{
    m_working = sentence;
    m_idleVisits = 0;
}

int VniScan::tick()
{
    // Step 30 sets the step to 0 below, so here it normally runs 0→1, 1→2, …, 29→30; the wrap only
    // guards a step already past 30.
    ++m_step;
    if (m_step > kLastStep)
        m_step = 1;
    // The clearing step returns before m_idleVisits, so it never counts as an idle visit.
    if (m_step == 1) {
        m_pattern.clear();
        return 0;
    }
    const auto& patterns = vniPatterns();
    const auto index = static_cast<std::size_t>(m_step - 2);
    int added = 0;
    // A step with no pattern leaves m_pattern as it was and counts as an idle visit.
    if (index < patterns.size()) {
        m_pattern = patterns[index].text;
        added = countPatternOnce(m_working, m_pattern, 1);
    }
    m_idleVisits = added > 0 ? 0 : m_idleVisits + 1;
    if (m_step == kLastStep)
        m_step = 0;
    return added;
}

bool VniScan::finished() const
{
    // With 29 patterns, 29 visits in a row that remove nothing finish the scan.
    return m_idleVisits >= static_cast<int>(vniPatterns().size());
}

int TypedKeystrokes::textChanged(const QString& text)
{
    const QString last = text.right(1);
    // The correction is subtracted only when the last character differs from the previous one;
    // typing "a" into an empty box subtracts the correction of 'a' and then adds 1.
    if (last != m_last) {
        m_last = last;
        if (!last.isEmpty())
            m_count -= typedKeystrokeCorrection(last.at(0));
    }
    // Emptying resets to 0 after any correction; the stored last character stays empty.
    if (text.isEmpty())
        m_count = 0;
    else
        ++m_count;
    return m_count;
}

AllowanceBar::Tick AllowanceBar::tick(int required)
{
    // Used up is checked first, so a full bar reports UsedUp even when N <= 0.
    if (m_width >= m_full)
        return Tick::UsedUp;
    if (required <= 0 || m_full <= 0)
        return Tick::Stuck;
    // The step is whole pixels: W = 300, N = 7 gives 42 per tick, so 1, 43, 85, …, 295, 337.
    m_width += m_full / required;
    // The product is taken in 64 bits so a wide bar cannot overflow int.
    m_percent = static_cast<int>(static_cast<qint64>(m_width) * 100 / m_full);
    return Tick::Grew;
}

void PracticeClock::tick()
{
    ++seconds;
    // At 60 seconds the clock rolls over to the next minute.
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
}

int timedLevelMs(int level)
{
    switch (level) {
    case 0:
        return 1000;
    case 1:
        return 500;
    case 2:
        return 250;
    default:
        return 0;
    }
}

QString speedTitle(const QString& value)
{
    // Only the exact strings match; any other text, with spaces or a sign, gives a null string.
    if (value == QLatin1String("1000"))
        return QStringLiteral("Yêu cầu tối thiểu phải gõ ít nhất 1 kí tự trong 1 giây! (Value = 1000)");
    if (value == QLatin1String("500"))
        return QStringLiteral("Yêu cầu tối thiểu phải gõ ít nhất 2 kí tự trong 1 giây! (Value = 500)");
    if (value == QLatin1String("250"))
        return QStringLiteral("Yêu cầu tối thiểu phải gõ ít nhất 4 kí tự trong 1 giây! (Value = 250)");
    return {};
}

int speedValue(const QString& text)
{
    constexpr qint64 cap = std::numeric_limits<int>::max();
    qint64 value = 0;
    // Reading stops at the first non-digit: "12a3" gives 12, "" gives 0.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        // The value is checked after each digit, in 64 bits, so it stops at the int maximum before
        // overflowing.
        if (value > cap)
            return static_cast<int>(cap);
    }
    return static_cast<int>(value);
}

DisplaySpan vniSpanToDisplay(const QString& vni, int start, int length)
{
    // A prefix that ends between a letter and its mark byte shows one
    // character more than the same letters inside the whole text: clamp.
    const auto full = static_cast<int>(vniToUnicode(vni).size());
    const int end = std::min(full, static_cast<int>(vniToUnicode(vni.left(start + length)).size()));
    // Begin is clamped to end, so the length is never negative.
    const int begin = std::min(end, static_cast<int>(vniToUnicode(vni.left(start)).size()));
    return {begin, end - begin};
}

} // namespace kt::practice
