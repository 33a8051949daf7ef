#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QtMath>

namespace kt::practice {

// Designed places and sizes are in twips; windows measure in pixels.
constexpr int kTwipsPerPixel = 15;

inline int px(int twips)
{
    return qRound(static_cast<double>(twips) / kTwipsPerPixel);
}

inline QRect twipRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

// A font as the design gives it: family, point size, weight.
inline QFont designFont(const QString& family, double points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace kt::practice
