// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/lineshape.h"

#include <QPainter>

#include <algorithm>

namespace kt {

// A widget that draws one straight line between two end points given in its parent's coordinates.
// Every setter stores its values and calls place(), which fits the widget to the line's bounding
// box widened by the pen width. paintEvent then subtracts the widget's top left to bring the
// points into widget coordinates.
LineShape::LineShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void LineShape::setX1(int v)
{
    setPoints(v, m_y1, m_x2, m_y2);
}
void LineShape::setY1(int v)
{
    setPoints(m_x1, v, m_x2, m_y2);
}
void LineShape::setX2(int v)
{
    setPoints(m_x1, m_y1, v, m_y2);
}
void LineShape::setY2(int v)
{
    setPoints(m_x1, m_y1, m_x2, v);
}

void LineShape::setPoints(int px1, int py1, int px2, int py2)
{
    m_x1 = px1;
    m_y1 = py1;
    m_x2 = px2;
    m_y2 = py2;
    place();
}

void LineShape::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void LineShape::setPenWidth(int width)
{
    // Widths below 1 are raised to 1.
    m_penWidth = std::max(1, width);
    place();
}

void LineShape::place()
{
    // For example, points (10,5) and (50,5) with a pen width of 3 give x 7, y 2, 47 wide and 7
    // high, with room for the pen's edges.
    const int margin = m_penWidth;
    const int left = std::min(m_x1, m_x2) - margin;
    const int top = std::min(m_y1, m_y2) - margin;
    const int right = std::max(m_x1, m_x2) + margin;
    const int bottom = std::max(m_y1, m_y2) + margin;
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    update();
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(m_color, m_penWidth, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = geometry().topLeft();
    p.drawLine(QPoint(m_x1, m_y1) - origin, QPoint(m_x2, m_y2) - origin);
}

} // namespace kt

#include "moc_lineshape.cpp"
