// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/characterart.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace kt::art {

namespace {

// A palette shared by every paint function; outlines derive darker() shades from it where they
// need more contrast.
const QColor featherDark(0x6e, 0x42, 0x26);
const QColor feather(0x9a, 0x66, 0x40);
const QColor featherLight(0xb8, 0x84, 0x58);
const QColor wingColor(0x7a, 0x4a, 0x2c);
const QColor cream(0xf6, 0xe6, 0xcb);
const QColor creamLine(0xdc, 0xc0, 0x98);
const QColor faceDisc(0xee, 0xd3, 0xab);
const QColor ink(0x3b, 0x24, 0x14);
const QColor beakLight(0xf4, 0xa9, 0x3c);
const QColor beakDark(0xc9, 0x7c, 0x1e);
const QColor hatLight(0x4a, 0x6c, 0xd4);
const QColor hatDark(0x23, 0x33, 0x7a);
const QColor gold(0xff, 0xd4, 0x4a);
const QColor goldDark(0xc2, 0x92, 0x10);

// paintCharacter shifts everything down by this much. As a result the hat tip, near y 2, stays
// inside the box even when the figure rises by 14.
constexpr qreal top = 14; // figure coordinates start this far down the box

// Alternates the outer and inner radius over 2 × points corners, spaced 180 / points degrees
// apart, starting at angle `turn`. Because y points down, -90 puts the first outer point straight
// up; five points give ten corners 36 degrees apart.
QPainterPath star(QPointF c, qreal outer, qreal inner, int points = 5, qreal turn = -90)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = qDegreesToRadians(turn + i * 180.0 / points);
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    p.closeSubpath();
    return p;
}

// A wing hanging from the origin, bulging towards +x, tip at about (2, 34).
QPainterPath wingPath()
{
    QPainterPath p;
    p.moveTo(-2, -7);
    p.cubicTo(14, -5, 13, 24, 3, 35);
    p.cubicTo(-4, 31, -10, 12, -8, -2);
    p.closeSubpath();
    return p;
}

// The wing is translated to the shoulder, rotated, and then the left one is mirrored. Angle 0
// therefore hangs the tip down, and 90 swings it outward on either side. For the right wing,
// rotate(-90) takes the tip at (3, 35) to (35, -3). save/restore keeps the transform, pen and
// brush from leaking out.
void paintWing(QPainter& g, QPointF shoulder, qreal angle, bool left, bool wand)
{
    g.save();
    g.translate(shoulder);
    g.rotate(left ? angle : -angle);
    if (left)
        g.scale(-1, 1);
    // Drawn before the wing, so the wing covers the grip and only the stick and star show past the
    // tip.
    if (wand) {
        // The wand sticks out of the wing tip, a little outwards.
        const QPointF grip(4, 28);
        const QPointF end(14, 46);
        g.setPen(QPen(QColor(0x4a, 0x2e, 0x1a), 3.2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(grip, end);
        g.setPen(QPen(goldDark, 1));
        g.setBrush(gold);
        // qAtan2(24, 12) is about 63 degrees, close to the stick's slope from grip to end. One
        // star point therefore leads on along the wand.
        g.drawPath(star(end + QPointF(1.5, 3), 6.5, 2.8, 5, qRadiansToDegrees(qAtan2(24, 12))));
    }
    g.setPen(QPen(featherDark.darker(120), 1.2));
    g.setBrush(wingColor);
    g.drawPath(wingPath());
    g.setPen(QPen(featherLight, 1.4, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(1, 8), QPointF(6, 24));
    g.drawLine(QPointF(-3, 10), QPointF(0, 27));
    g.restore();
}

void paintEye(QPainter& g, QPointF c, const Pose& pose, qreal turnShift)
{
    constexpr qreal r = 10.5;
    // A happy face swaps the open eye for a closed arc and returns early, so look and lids have no
    // effect then.
    if (pose.happy >= 0.5f) {
        QPainterPath arc;
        arc.moveTo(c + QPointF(-8, 3));
        arc.quadTo(c + QPointF(0, -9), c + QPointF(8, 3));
        g.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        g.drawPath(arc);
        return;
    }
    g.setPen(QPen(ink, 1.4));
    g.setBrush(Qt::white);
    g.drawEllipse(c, r, r);
    // The pupil moves up to 4.2 px with the gaze, and a little more with the head turn. For
    // example, lookX -1 with headTurn -0.9 (ts -6.3) gives -4.2 - 1.26 = -5.46 px.
    const QPointF pupil = c + QPointF(pose.lookX * 4.2 + turnShift * 0.2, pose.lookY * 4.2);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0x2a, 0x1a, 0x10));
    g.drawEllipse(pupil, 5.6, 5.6);
    g.setBrush(Qt::white);
    g.drawEllipse(pupil + QPointF(-1.9, -2.1), 1.9, 1.9);
    // The lid is a feather-coloured rect clipped to the eye circle, reaching down 2r × lids. lids
    // 0.25 covers the top 5.25 px of the 21 px eye, and values above 1 are capped at a fully
    // closed eye.
    if (pose.lids > 0.01f) {
        g.save();
        QPainterPath eye;
        eye.addEllipse(c, r, r);
        g.setClipPath(eye);
        const qreal edge = c.y() - r + 2 * r * qMin<qreal>(1, pose.lids);
        g.setBrush(feather);
        g.drawRect(QRectF(c.x() - r, c.y() - r - 1, 2 * r, edge - (c.y() - r) + 1));
        g.setPen(QPen(ink, 1.6));
        g.drawLine(QPointF(c.x() - r, edge), QPointF(c.x() + r, edge));
        g.restore();
    }
}

// Drawn in fixed figure coordinates. paintHead calls it last, inside the head's tilt, so the hat
// covers the top of the head and tilts with it. The gold band is clipped to the cone, and the
// brim, drawn afterwards, hides the cone's base.
void paintHat(QPainter& g)
{
    QPainterPath cone;
    cone.moveTo(51, 51);
    cone.cubicTo(60, 32, 70, 18, 94, 5);
    cone.cubicTo(88, 20, 99, 36, 109, 51);
    cone.closeSubpath();
    QLinearGradient shade(55, 10, 105, 50);
    shade.setColorAt(0, hatLight);
    shade.setColorAt(1, hatDark);
    g.setPen(QPen(hatDark.darker(130), 1.2));
    g.setBrush(shade);
    g.drawPath(cone);

    g.save();
    g.setClipPath(cone);
    g.setPen(QPen(gold, 5));
    QPainterPath band;
    band.moveTo(48, 40);
    band.quadTo(80, 48, 112, 40);
    g.setBrush(Qt::NoBrush);
    g.drawPath(band);
    g.restore();

    QLinearGradient brimShade(0, 44, 0, 58);
    brimShade.setColorAt(0, hatLight);
    brimShade.setColorAt(1, hatDark);
    g.setPen(QPen(hatDark.darker(130), 1.2));
    g.setBrush(brimShade);
    g.drawEllipse(QPointF(80, 52), 37, 7.5);

    g.setPen(QPen(goldDark, 0.8));
    g.setBrush(gold);
    g.drawPath(star(QPointF(79, 31), 5.5, 2.3));
    g.drawPath(star(QPointF(89, 17), 3.4, 1.4));
    g.drawPath(star(QPointF(69, 42), 2.8, 1.2));
    g.drawEllipse(QPointF(94, 5), 3.2, 3.2);
}

void paintHead(QPainter& g, const Pose& pose)
{
    // The head turn slides the face disc, eyes, brows and blush by up to 7 px, and the beak 1.2
    // times as far. The head ellipse and the tufts stay put.
    const qreal ts = pose.headTurn * 7;

    // Ear tufts peeking out under the brim.
    g.setPen(QPen(featherDark, 1));
    g.setBrush(feather);
    QPainterPath tufts;
    tufts.moveTo(50, 64);
    tufts.lineTo(40, 48);
    tufts.lineTo(60, 56);
    tufts.closeSubpath();
    tufts.moveTo(110, 64);
    tufts.lineTo(120, 48);
    tufts.lineTo(100, 56);
    tufts.closeSubpath();
    g.drawPath(tufts);

    QRadialGradient shade(QPointF(70, 64), 46);
    shade.setColorAt(0, featherLight);
    shade.setColorAt(1, feather);
    g.setPen(QPen(featherDark, 1.3));
    g.setBrush(shade);
    g.drawEllipse(QPointF(80, 77), 33, 30);

    QPainterPath disc;
    disc.addEllipse(QPointF(67 + ts, 80), 15.5, 15);
    QPainterPath other;
    other.addEllipse(QPointF(93 + ts, 80), 15.5, 15);
    disc = disc.united(other);
    g.setPen(Qt::NoPen);
    g.setBrush(faceDisc);
    g.drawPath(disc);

    paintEye(g, QPointF(67 + ts, 80), pose, ts);
    paintEye(g, QPointF(93 + ts, 80), pose, ts);

    // Brows: raised when surprised or eager, inner ends down when cross.
    const qreal raise = pose.brows * 4;
    // For example, brows -0.8 gives raise -3.2, lowering both brows, and frown 4.8, which drops
    // only the inner ends further. Positive brows only lift.
    const qreal frown = pose.brows < 0 ? -pose.brows * 6 : 0;
    g.setPen(QPen(QColor(0x5a, 0x35, 0x20), 3.4, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(56 + ts, 65 - raise), QPointF(75 + ts, 66 - raise + frown));
    g.drawLine(QPointF(104 + ts, 65 - raise), QPointF(85 + ts, 66 - raise + frown));

    if (pose.blush > 0.01f) {
        g.setPen(Qt::NoPen);
        // Alpha scales up to 150; blush 0.3 gives 45.
        g.setBrush(QColor(240, 120, 130, int(150 * qMin<qreal>(1, pose.blush))));
        g.drawEllipse(QPointF(56 + ts, 94), 6, 3.5);
        g.drawEllipse(QPointF(104 + ts, 94), 6, 3.5);
    }

    // Beak: the lower half drops when speaking.
    g.save();
    g.translate(80 + ts * 1.2, 89);
    // The opening is clamped to 0..1, and below 0.02 no mouth or lower half is drawn. As the beak
    // opens, the upper beak's tip rises by up to 3 px while the lower tip drops to 15 px below the
    // beak's origin.
    const qreal open = qBound<qreal>(0, pose.beak, 1);
    if (open > 0.02) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x6a, 0x22, 0x16));
        g.drawEllipse(QPointF(0, 4 + open * 3), 4.2, 1 + open * 4);
        QPainterPath lower;
        lower.moveTo(-4.5, 3 + open * 4);
        lower.lineTo(4.5, 3 + open * 4);
        lower.lineTo(0, 8 + open * 7);
        lower.closeSubpath();
        g.setPen(QPen(beakDark, 1));
        g.setBrush(beakDark);
        g.drawPath(lower);
    }
    QPainterPath upper;
    upper.moveTo(-6.5, -2);
    upper.quadTo(0, -6, 6.5, -2);
    upper.lineTo(0, 9 - open * 3);
    upper.closeSubpath();
    g.setPen(QPen(beakDark, 1));
    g.setBrush(beakLight);
    g.drawPath(upper);
    g.restore();

    paintHat(g);
}

void paintBody(QPainter& g)
{
    QRadialGradient shade(QPointF(70, 105), 48);
    shade.setColorAt(0, featherLight);
    shade.setColorAt(1, featherDark);
    g.setPen(QPen(featherDark.darker(115), 1.3));
    g.setBrush(shade);
    g.drawEllipse(QPointF(80, 117), 35, 33);

    g.setPen(Qt::NoPen);
    g.setBrush(cream);
    g.drawEllipse(QPointF(80, 125), 23, 22);
    g.setPen(QPen(creamLine, 1.3, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    // Three rows of V marks, 9 px apart, with the marks 11 px apart and centred on x 80. A row of
    // 3 sits at 69, 80 and 91; the middle row of 4 starts at 63.5.
    for (int row = 0; row < 3; ++row) {
        const qreal y = 114 + row * 9;
        const int n = row == 1 ? 4 : 3;
        const qreal x0 = 80 - (n - 1) * 5.5;
        for (int i = 0; i < n; ++i) {
            QPainterPath v;
            v.moveTo(x0 + i * 11 - 4, y);
            v.quadTo(x0 + i * 11, y + 5, x0 + i * 11 + 4, y);
            g.drawPath(v);
        }
    }
}

void paintFeet(QPainter& g)
{
    g.setPen(QPen(beakDark, 1));
    g.setBrush(beakLight);
    for (qreal x : {68.0, 92.0})
        for (qreal dx : {-5.0, 0.0, 5.0})
            g.drawEllipse(QPointF(x + dx, 150), 3.4, 2.6);
}

void paintProp(QPainter& g, const Pose& pose)
{
    // The level fades the prop through opacity and, for sparkles, also scales the stars.
    // save/restore puts the opacity back afterwards.
    const qreal level = qBound<qreal>(0, pose.propLevel, 1);
    if (pose.prop == PoseProp::None || level <= 0.01)
        return;
    g.save();
    g.setOpacity(level);
    switch (pose.prop) {
    case PoseProp::Sparkles:
        g.setPen(QPen(goldDark, 0.8));
        g.setBrush(gold);
        for (const QPointF c :
             {QPointF(22, 40), QPointF(140, 34), QPointF(14, 100), QPointF(148, 92), QPointF(42, 10), QPointF(122, 8)})
            g.drawPath(star(c, 7 * level, 2.6 * level, 4, 0));
        break;
    case PoseProp::Bulb: {
        const QPointF c(134, 28);
        QRadialGradient glow(c, 20);
        glow.setColorAt(0, QColor(255, 240, 150, 200));
        glow.setColorAt(1, QColor(255, 240, 150, 0));
        g.setPen(Qt::NoPen);
        g.setBrush(glow);
        g.drawEllipse(c, 20, 20);
        g.setPen(QPen(goldDark, 1.2));
        g.setBrush(QColor(0xff, 0xe8, 0x70));
        g.drawEllipse(c, 8, 8.5);
        g.setBrush(QColor(0x9a, 0x9a, 0xa4));
        g.drawRect(QRectF(c.x() - 4, c.y() + 7, 8, 6));
        g.setPen(QPen(goldDark, 1.4, Qt::SolidLine, Qt::RoundCap));
        // Rays go every 45 degrees, but 90 is skipped: in y-down coordinates it points down, where
        // the bulb's base sits.
        for (int a = 0; a < 360; a += 45) {
            if (a == 90)
                continue;
            const qreal rad = qDegreesToRadians(qreal(a));
            g.drawLine(c + QPointF(12 * qCos(rad), 12 * qSin(rad)), c + QPointF(16 * qCos(rad), 16 * qSin(rad)));
        }
        break;
    }
    case PoseProp::Question: {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(30);
        f.setBold(true);
        QPainterPath q;
        q.addText(QPointF(122, 42), f, QStringLiteral("?"));
        // The glyph is stroked in white first, then filled with no pen over it, leaving a white
        // halo around the purple mark.
        g.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setBrush(Qt::NoBrush);
        g.drawPath(q);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0x6b, 0x4b, 0xc2));
        g.drawPath(q);
        break;
    }
    case PoseProp::Ponder:
        g.setPen(QPen(QColor(0x8a, 0x96, 0xb0), 1.2));
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(114, 44), 2.6, 2.6);
        g.drawEllipse(QPointF(122, 34), 3.8, 3.8);
        g.drawEllipse(QPointF(133, 21), 5.5, 5.5);
        break;
    case PoseProp::Listen:
        g.setPen(QPen(QColor(0x5a, 0x7a, 0xc0), 2, Qt::SolidLine, Qt::RoundCap));
        g.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            const qreal r = 6 + i * 5;
            // drawArc takes sixteenths of a degree, so this draws the left-hand quarter, 135 to
            // 225 degrees, of circles around (30, 70) with radii 6, 11 and 16.
            g.drawArc(QRectF(30 - r, 70 - r, 2 * r, 2 * r), 135 * 16, 90 * 16);
        }
        break;
    case PoseProp::None:
        break;
    }
    g.restore();
}

} // namespace

QSize characterSize()
{
    return {160, 172};
}

void paintCharacter(QPainter& g, const Pose& pose)
{
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(0, top);

    // The shadow stays on the ground and shrinks as the figure rises.
    const qreal lift = qMax<qreal>(0, pose.rise);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0, 0, 0, int(55 - lift * 2)));
    g.drawEllipse(QPointF(80, 153), 30 - lift, 4);

    // Lifts the figure by rise and leans it about the feet at (80, 150) rather than the box
    // origin, by translating there, rotating and translating back.
    g.translate(80, 150 - pose.rise);
    g.rotate(pose.lean);
    g.translate(-80, -150);

    paintFeet(g);
    paintBody(g);
    const QPointF leftShoulder(46, 103);
    const QPointF rightShoulder(114, 103);
    // Wings go behind the head, except raised ones (waving, cheering) and
    // those folded across the body, which come in front.
    const auto behind = [](float angle) { return angle >= 0 && angle <= 110; };
    // Angle 110 still counts as behind, and 111 already comes in front. Only the right wing
    // carries the wand, whichever side of the head it lands on.
    if (behind(pose.wingL))
        paintWing(g, leftShoulder, pose.wingL, true, false);
    if (behind(pose.wingR))
        paintWing(g, rightShoulder, pose.wingR, false, true);

    g.save();
    // The head tilts about the neck at (80, 102); save/restore undoes the tilt before the front
    // wings and the prop are drawn.
    g.translate(80, 102);
    g.rotate(pose.headTilt);
    g.translate(-80, -102);
    paintHead(g, pose);
    g.restore();

    if (!behind(pose.wingL))
        paintWing(g, leftShoulder, pose.wingL, true, false);
    if (!behind(pose.wingR))
        paintWing(g, rightShoulder, pose.wingR, false, true);

    // Drawn last but still under the rise and lean, so a prop moves with the figure.
    paintProp(g, pose);
    g.restore();
}

QPainterPath balloonShape(const QRectF& body, QPointF tip, bool thought)
{
    // The tail leaves the side of the body that faces the tip.
    const bool side = tip.x() < body.left() || tip.x() > body.right();
    // When the tip is neither left nor right of the body, the tail leaves through the bottom if
    // the tip is below it. In every other case, including a tip inside the body, it leaves through
    // the top.
    const bool towardsEnd = side ? tip.x() > body.right() : tip.y() > body.bottom();
    const qreal out = towardsEnd ? 1 : -1;
    QPointF base;
    QPointF spread;
    if (side) {
        // The tail base stays 14 px from the top and bottom, or 18 px from the sides, which keeps
        // it off the rounded corners.
        base = QPointF(towardsEnd ? body.right() : body.left(), qBound(body.top() + 14, tip.y(), body.bottom() - 14));
        spread = QPointF(0, 8);
    } else {
        base = QPointF(qBound(body.left() + 18, tip.x(), body.right() - 18), towardsEnd ? body.bottom() : body.top());
        spread = QPointF(8, 0);
    }
    // Starting the tail 2 px inside the body makes the union overlap, so no seam shows. For
    // example, body (0, 0, 100, 50) with tip (120, 25) gives base (100, 25) and the triangle (98,
    // 17), (120, 25), (98, 33).
    const QPointF inward = side ? QPointF(-2 * out, 0) : QPointF(0, -2 * out);

    QPainterPath shape;
    if (!thought) {
        shape.addRoundedRect(body, 12, 12);
        QPainterPath tail;
        tail.moveTo(base + inward - spread);
        tail.lineTo(tip);
        tail.lineTo(base + inward + spread);
        tail.closeSubpath();
        return shape.united(tail);
    }
    // A cloud: the body with round puffs all along an outline just inside
    // its edge, so the corners come out round too.
    shape.addRoundedRect(body, 14, 14);
    const QRectF inner = body.adjusted(7, 6, -7, -6);
    const qreal perimeter = 2 * (inner.width() + inner.height());
    // One puff per 19 px of the inner outline, with at least 8, spaced evenly clockwise from its
    // top-left corner. A 120 by 50 body has a 106 by 38 inner rect, a perimeter of 288 and 15
    // puffs 19.2 px apart.
    const int puffs = qMax(8, int(perimeter / 19));
    for (int i = 0; i < puffs; ++i) {
        qreal d = perimeter * i / puffs;
        QPointF c;
        // d walks the top, right, bottom and left edges in turn, each branch subtracting the
        // lengths of the edges already passed.
        if (d < inner.width()) {
            c = QPointF(inner.left() + d, inner.top());
        } else if ((d -= inner.width()) < inner.height()) {
            c = QPointF(inner.right(), inner.top() + d);
        } else if ((d -= inner.height()) < inner.width()) {
            c = QPointF(inner.right() - d, inner.bottom());
        } else {
            d -= inner.width();
            c = QPointF(inner.left(), inner.bottom() - d);
        }
        QPainterPath puff;
        puff.addEllipse(c, 11, 11);
        shape = shape.united(puff);
    }
    // The trailing bubbles start 8 px beyond the body's edge, towards the tip. They sit at 1/3.2,
    // 2/3.2 and 3/3.2 of the way to the tip, shrinking from radius 4.3 to 1.9.
    const QPointF from = base - inward * 4;
    for (int i = 1; i <= 3; ++i) {
        const qreal f = i / 3.2;
        const qreal r = 5.5 - i * 1.2;
        shape.addEllipse(from + (tip - from) * f, r, r);
    }
    return shape;
}

void paintBalloon(QPainter& g, const QRectF& body, QPointF tip, bool thought, const QString& text, const QFont& font)
{
    // A thought cloud gets a cool white and a speech balloon a warm one. The text sits 10 and 6 px
    // inside the body, centred and word-wrapped.
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = balloonShape(body, tip, thought);
    g.setPen(QPen(QColor(0x4a, 0x44, 0x3c), 1.4));
    g.setBrush(thought ? QColor(0xf4, 0xf7, 0xff) : QColor(0xff, 0xfd, 0xf2));
    g.drawPath(shape);
    g.setFont(font);
    g.setPen(QColor(0x22, 0x22, 0x22));
    g.drawText(body.adjusted(10, 6, -10, -6), Qt::AlignCenter | Qt::TextWordWrap, text);
    g.restore();
}

} // namespace kt::art
