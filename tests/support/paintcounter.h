// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace kttest {

// Counts the paint events a widget receives, and gathers what they painted
// (in the widget's coordinates).
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;
    QRegion painted;

    // Whether the text just left of a text cursor rectangle, where the
    // letter typed last stands, has been painted.
    bool paintedBefore(const QRect& cursor) const
    {
        return painted.contains(QPoint(cursor.left() - 2, cursor.center().y()));
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

} // namespace kttest
