// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/banddraw.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

namespace kt::ui {

// Paints the parts of `region` from `picture`, whose top left lies at
// `origin` and which has `ratio` device pixels to a logical one.
inline void paintParts(QPainter& p, const QRegion& region, const QPixmap& picture, qreal ratio, QPoint origin = {})
{
    for (const QRect& r : region)
        drawInBands(p, r, picture, QRectF(QPointF(r.topLeft() - origin) * ratio, QSizeF(r.size()) * ratio));
}

// What the widgets that paint from a kept picture share: the picture is
// taken after a repaint, from a posted event (never inside a paint), and a
// paint event is answered by copying the picture's parts it asks for.
class PictureKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    // Takes the picture again; called once after any number of requests.
    virtual void capture() = 0;

    void captureLater()
    {
        if (m_capturePosted)
            return;
        m_capturePosted = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }

    static void paintFrom(QPaintDevice* target, const QPaintEvent* e, const QPixmap& picture, qreal ratio)
    {
        QPainter p(target);
        paintParts(p, e->region(), picture, ratio);
    }

    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        m_capturePosted = false;
        capture();
        return true;
    }

private:
    bool m_capturePosted = false;
};

} // namespace kt::ui
