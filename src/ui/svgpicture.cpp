// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/svgpicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kt::ui {

QPixmap fittedSvgPicture(const QString& resource, QSize box, qreal ratio)
{
    QSvgRenderer svg(resource);
    if (!svg.isValid())
        return {};
    const QSize size = svg.defaultSize().scaled(box, Qt::KeepAspectRatio);
    QPixmap pm(size * ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    pm.setDevicePixelRatio(ratio);
    return pm;
}

} // namespace kt::ui
