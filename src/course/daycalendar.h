// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QWidget>

#include <vector>

namespace kt::course {

// picCourseDays: the last twelve weeks, a column a week (Monday at the top),
// each day a square: empty when not practised, pale to deep green up to the
// daily goal.
class DayCalendar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWeeks = 12;
    static constexpr int kDays = kWeeks * 7;

    explicit DayCalendar(QWidget* parent = nullptr);

    // `seconds`: the last kDays days up to `today`, oldest first.
    void setDays(const std::vector<int>& seconds, int goalSeconds, QDate today);
    int practisedDays() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cell() const;

    std::vector<int> m_seconds;
    int m_goal = 1;
    QDate m_today;
};

} // namespace kt::course
