// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "narrator/animations.h"

#include <QPainterPath>
#include <QRectF>
#include <QSize>

class QFont;
class QPainter;

namespace kt::art {

// The character's drawing box in device-independent pixels. The figure
// itself stands about 120 x 140 in the middle; the margin leaves room for
// raised wings, hops and the little extras.
QSize characterSize();

// Draws the character (a small owl wizard with a pointed hat and a wand) in
// `pose` into the box at the painter's origin.
void paintCharacter(QPainter& painter, const Pose& pose);

// The outline of a balloon around `body` with a tail towards `tip`: a rounded
// speech balloon, or a cloud with small trailing bubbles for thoughts.
QPainterPath balloonShape(const QRectF& body, QPointF tip, bool thought);

// Draws a balloon and its text (word-wrapped, centred) in `font`.
void paintBalloon(QPainter& painter, const QRectF& body, QPointF tip, bool thought, const QString& text,
                  const QFont& font);

} // namespace kt::art
