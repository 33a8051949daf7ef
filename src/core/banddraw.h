// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace kt {

// Qt's raster engine shares a picture drawn through a clip region over about
// a hundred rows or more between the threads of the global pool, and the GUI
// thread waits for them. For the small repaints a keystroke or an animation
// frame asks for, the hand-over costs more than the drawing (two threads
// woken and waited for, more when the X server and other programs hold the
// cores), so such pictures are drawn in bands of at most this many device
// rows, each of which stays on the GUI thread.
inline constexpr int kBandRows = 64;

// Draws `source` (in the picture's own pixels) of `picture` into `target`
// (in the painter's coordinates), band by band from the top. Bands fall on
// whole logical rows, so that at any scale they meet without a seam.
template <class Picture>
void drawInBands(QPainter& p, const QRectF& target, const Picture& picture, const QRectF& source)
{
    if (target.isEmpty() || source.isEmpty())
        return;
    const qreal ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const qreal band = std::max<qreal>(1.0, std::floor(kBandRows / std::max<qreal>(ratio, 1.0)));
    const qreal scale = source.height() / target.height();
    for (qreal y = target.top(); y < target.bottom(); y += band) {
        const qreal h = std::min(band, target.bottom() - y);
        const QRectF to(target.left(), y, target.width(), h);
        const QRectF from(source.left(), source.top() + (y - target.top()) * scale, source.width(), h * scale);
        if constexpr (std::is_same_v<Picture, QImage>)
            p.drawImage(to, picture, from);
        else
            p.drawPixmap(to, picture, from);
    }
}

} // namespace kt
