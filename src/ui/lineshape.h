// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

namespace kt {

// A straight line drawn on its parent, given by its two end points in the
// parent's pixel coordinates. It follows the line convention of
// app/resizeforms.h: the properties "x1", "y1", "x2", "y2", which scaling
// reads and writes. The widget covers the line's bounding box and ignores
// the mouse.
class LineShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int x1 READ x1 WRITE setX1)
    Q_PROPERTY(int y1 READ y1 WRITE setY1)
    Q_PROPERTY(int x2 READ x2 WRITE setX2)
    Q_PROPERTY(int y2 READ y2 WRITE setY2)

public:
    explicit LineShape(QWidget* parent = nullptr);

    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    void setX1(int v);
    void setY1(int v);
    void setX2(int v);
    void setY2(int v);
    void setPoints(int px1, int py1, int px2, int py2);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    void setPenWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    QColor m_color = Qt::black;
    int m_penWidth = 1;
};

} // namespace kt
