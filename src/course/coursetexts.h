// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "course/coursemodel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>

// What the course window says.
namespace kt::course::texts {

inline QString windowTitle()
{
    return QStringLiteral("Khoá học");
}

// Words a minute of a time per keystroke (a word is five keystrokes).
inline int wpmOf(double msPerKey)
{
    // 12000 ms is a minute over five keys a word, so 400 ms per key gives 30; an unmeasured time
    // of 0 gives 0 rather than dividing by zero.
    return msPerKey > 0 ? int(std::lround(12000.0 / msPerKey)) : 0;
}

inline QString speedLine(double wpm)
{
    return QStringLiteral("Tốc độ: %1 từ/phút").arg(std::lround(wpm));
}
inline QString accuracyLine(double percent)
{
    return QStringLiteral("Chính xác: %1 %").arg(std::lround(percent));
}

// The small figure under a tile's name.
inline QString tileFigure(const UnitState& u, bool learned)
{
    // A unit not in play shows a dash, an unmeasured one an ellipsis; the tick follows the
    // `learned` argument, not u.learned.
    if (!u.inPlay)
        return QStringLiteral("—");
    const QString speed = u.msPerKey > 0 ? QString::number(wpmOf(u.msPerKey)) : QStringLiteral("…");
    return learned ? QStringLiteral("✓ %1").arg(speed) : speed;
}

inline QString unitTip(const UnitState& u, input::Method method, double targetMsPerKey)
{
    // Expects u.unit to be a valid index into unitNames().
    const QString name = unitNames().at(u.unit);
    QStringList lines;
    lines << (u.inPlay ? name : QStringLiteral("%1 (chưa mở)").arg(name));
    // The required speed is the target time per key turned back into words a minute, e.g. 400 ms
    // gives "cần 30".
    lines << (u.msPerKey > 0
                  ? QStringLiteral("Tốc độ: %1 từ/phút (cần %2)").arg(wpmOf(u.msPerKey)).arg(wpmOf(targetMsPerKey))
                  : QStringLiteral("Tốc độ: chưa đo"));
    // An accuracy of -1 means not measured; the 97 % shown is fixed text, not read from
    // kLearnedAccuracy.
    lines << (u.accuracy >= 0 ? QStringLiteral("Chính xác: %1 % (cần 97 %)").arg(std::lround(u.accuracy * 100))
                              : QStringLiteral("Chính xác: chưa đo"));
    lines << QStringLiteral("Phím (%1): %2").arg(methodName(method), unitKeys(u.unit, method));
    if (u.learned)
        lines << QStringLiteral("Đã thuộc");
    return lines.join(QLatin1Char('\n'));
}

inline QString namesOf(const QList<int>& units)
{
    QStringList names;
    // Each name is put in guillemets and the names are joined by commas; an empty list gives an
    // empty string.
    for (int u : units)
        names << QStringLiteral("«%1»").arg(unitNames().at(u));
    return names.join(QStringLiteral(", "));
}

// After a lesson: what changed.
inline QString summary(const LessonOutcome& o)
{
    QStringList parts;
    parts << QStringLiteral("Bài vừa gõ: %1 từ/phút, chính xác %2 %.")
                 .arg(std::lround(o.wpm))
                 .arg(std::lround(o.accuracy));
    // The speed and accuracy sentence always comes first; learned and added units follow only when
    // there are any.
    if (!o.learned.isEmpty())
        parts << QStringLiteral("Đã thuộc %1.").arg(namesOf(o.learned));
    if (!o.added.isEmpty())
        parts << QStringLiteral("Mở thêm %1.").arg(namesOf(o.added));
    // The focus is named only when there is one after the lesson and it differs from the one
    // before.
    if (o.focusAfter >= 0 && o.focusAfter != o.focusBefore)
        parts << QStringLiteral("Tập trung vào %1.").arg(namesOf({o.focusAfter}));
    return parts.join(QLatin1Char(' '));
}

inline QString focusLine(int unit)
{
    // Without a focus the line is empty.
    return unit >= 0 ? QStringLiteral("Tập trung: «%1»").arg(unitNames().at(unit)) : QString();
}

inline QString forecastLine(const Forecast& f)
{
    // An empty line when the forecast is not shown.
    return f.shown ? QStringLiteral("Còn khoảng %1 bài nữa là đạt tốc độ.").arg(f.lessons) : QString();
}

inline QString dailyGoalLabel()
{
    return QStringLiteral("Mục tiêu mỗi ngày:");
}
inline QString minutesSuffix()
{
    return QStringLiteral(" phút");
}
inline QString targetLabel()
{
    return QStringLiteral("Tốc độ cần đạt:");
}
inline QString wpmSuffix()
{
    return QStringLiteral(" từ/phút");
}
inline QString todayBar()
{
    // %v and %m are the progress bar's placeholders for its value and maximum.
    return QStringLiteral("Hôm nay %v/%m phút");
}
inline QString daysTitle()
{
    return QStringLiteral("12 tuần qua");
}
inline QString noWords()
{
    return QStringLiteral("Chưa có từ nào gõ được với các phím đang học.");
}

// The narrator (the english column of data/narrator/vi.tsv).
inline QString greeting()
{
    return QStringLiteral("sin chow! Ta hok gor tung fim, njair?");
}
inline QString unitLearnedLine()
{
    return QStringLiteral("hi wa! ban dar thuok fan nay roi.");
}
inline QString unitAddedLine()
{
    return QStringLiteral("Now, ta hok them moet fan mer-ee.");
}

} // namespace kt::course::texts
