// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace kt::ui {

// The SVG picture `resource` fitted into `box` with its proportions kept, on
// a transparent ground, drawn at `ratio` device pixels per pixel; null when
// the file cannot be read. Drawn straight from the file each time: a QIcon
// would leave a copy per window in the application's pixmap cache.
QPixmap fittedSvgPicture(const QString& resource, QSize box, qreal ratio);

} // namespace kt::ui
