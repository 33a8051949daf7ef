// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/daycalendar.h"

#include <QPainter>

#include <algorithm>

namespace kt::course {

DayCalendar::DayCalendar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picCourseDays"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DayCalendar::setDays(const std::vector<int>& seconds, int goalSeconds, QDate today)
{
    m_seconds = seconds;
    // At least 1 second, so the share computed when painting never divides by zero.
    m_goal = std::max(1, goalSeconds);
    m_today = today;
    int practised = 0;
    for (int s : m_seconds)
        practised += s > 0;
    setToolTip(QStringLiteral("%1 ngày đã luyện trong 12 tuần qua").arg(practised));
    update();
}

int DayCalendar::practisedDays() const
{
    return int(std::count_if(m_seconds.begin(), m_seconds.end(), [](int s) { return s > 0; }));
}

int DayCalendar::cell() const
{
    // Cells are three quarters of a text line high, but never under 10 pixels.
    return std::max(10, fontMetrics().height() * 3 / 4);
}

QSize DayCalendar::sizeHint() const
{
    return {(kWeeks + 1) * (cell() + 2), 7 * (cell() + 2)};
}

void DayCalendar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_today.isValid())
        return;
    const int c = cell();
    // The column of today's week is the last; rows go Monday to Sunday.
    const int todayRow = m_today.dayOfWeek() - 1;
    for (int back = 0; back < int(m_seconds.size()); ++back) {
        const int seconds = m_seconds[m_seconds.size() - 1 - std::size_t(back)];
        // Today sits in the last column at its weekday row. Example: a Wednesday gives row 2 and
        // slot 79, which is column 11, row 2. Going back one day moves one slot up or one column
        // left. Later slots in that column stay empty, and the oldest entries that run past slot 0
        // are not drawn.
        const int slot = kWeeks * 7 - 1 - (6 - todayRow) - back;
        if (slot < 0)
            break;
        const QRect r((slot / 7) * (c + 2), (slot % 7) * (c + 2), c, c);
        QColor colour(235, 235, 235);
        if (seconds > 0) {
            // The share is capped at the goal. Example: 450 seconds against a 900-second goal
            // gives 0.5, so saturation 145 and value 185.
            const double share = std::min(1.0, double(seconds) / m_goal);
            colour = QColor::fromHsv(120, int(60 + 170 * share), int(230 - 90 * share));
        }
        p.fillRect(r, colour);
        if (back == 0) {
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

} // namespace kt::course

#include "moc_daycalendar.cpp"
