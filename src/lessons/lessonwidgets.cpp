// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lessonwidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <qdrawutil.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace kt::lessons {

ShapeWidget::ShapeWidget(Kind kind, QColor fill, QColor border, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_fill(fill)
    , m_border(border)
{
    // Decoration only: without this the shape would take the clicks and hover on its whole area.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Antialiasing only for ovals; a rectangle stays on whole pixels and keeps sharp edges.
    p.setRenderHint(QPainter::Antialiasing, m_kind == Kind::Oval);
    p.setBrush(m_fill);
    // A border colour that is not valid, such as a default-built QColor, means no outline at all.
    if (m_border.isValid())
        p.setPen(QPen(m_border, 1));
    else
        p.setPen(Qt::NoPen);
    // Inset by half a pixel so a 1-pixel pen lies on whole pixels inside the widget; a
    // 10-pixel-wide widget gets a rectangle from 0.5 to 9.5.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == Kind::Oval)
        p.drawEllipse(r);
    else
        p.drawRect(r);
}

MenuLabel::MenuLabel(QWidget* parent) : QLabel(parent)
{
    // Makes mouseMoveEvent, and so hovered(), fire on plain movement with no button held.
    setMouseTracking(true);
    // Fills the background from the palette's Window colour, the one setBackColour changes.
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    setLook(Look::Single);
    // Reached with Tab; a click leaves the focus where it was (a typing box).
    setFocusPolicy(Qt::TabFocus);
}

void MenuLabel::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Accepted even when disabled, so the key never reaches the parent; auto-repeat is
        // ignored, so holding the key gives one click.
        e->accept();
        if (isEnabled() && !e->isAutoRepeat())
            emit clicked();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
        e->accept();
        const bool forward = e->key() == Qt::Key_Down || e->key() == Qt::Key_Right;
        // Gathers the sibling MenuLabels of the same parent that are shown and enabled; children()
        // comes in creation order, hence the sort by y.
        QList<MenuLabel*> entries;
        if (QWidget* menu = parentWidget()) {
            for (QObject* o : menu->children()) {
                auto* entry = qobject_cast<MenuLabel*>(o);
                if (entry && entry->isVisibleTo(menu) && entry->isEnabled())
                    entries << entry;
            }
        }
        // In the order they stand, top to bottom.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const MenuLabel* a, const MenuLabel* b) { return a->y() < b->y(); });
        const qsizetype at = entries.indexOf(this);
        // If this label is not among them (it is hidden or disabled) or stands alone, the focus
        // stays.
        if (at >= 0 && entries.size() > 1) {
            const qsizetype n = entries.size();
            // Wraps round at both ends: with 4 entries, going back from 0 gives ((0 - 1) % 4 + 4)
            // % 4 = 3, the last one. The added n is needed because % of a negative number stays
            // negative in C++.
            entries[((at + (forward ? 1 : -1)) % n + n) % n]->setFocus(Qt::TabFocusReason);
        }
        return;
    }
    default:
        QLabel::keyPressEvent(e);
    }
}

void MenuLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(3, 3, -4, -4));
}

// Raised has a 2-pixel panel edge, Single and Bump a 1-pixel box; the focus frame in paintEvent is
// inset far enough to clear both.
void MenuLabel::setLook(Look look)
{
    m_look = look;
    switch (look) {
    case Look::Single:
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        setMidLineWidth(0);
        break;
    case Look::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(2);
        setMidLineWidth(0);
        break;
    case Look::Bump:
        // A single raised ridge round a flat face.
        setFrameStyle(QFrame::Box | QFrame::Raised);
        setLineWidth(1);
        setMidLineWidth(0);
        break;
    }
}

// Changes only the Window role, which the auto-filled background paints; setPalette then repaints
// the label.
void MenuLabel::setBackColour(QColor colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

QColor MenuLabel::backColour() const
{
    return palette().color(QPalette::Window);
}

void MenuLabel::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    emit hovered();
}

void MenuLabel::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    m_down = true;
    emit pressed();
}

void MenuLabel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    const bool wasDown = m_down;
    m_down = false;
    // A click needs a press on this label and a release inside it while enabled, so dragging off
    // before release cancels. m_down is cleared first, so a release with no press before it does
    // nothing.
    if (wasDown && rect().contains(e->position().toPoint()) && isEnabled())
        emit clicked();
}

KeyButton::KeyButton(QWidget* parent) : QPushButton(parent)
{
    // Clicking a key leaves the focus where it was.
    setFocusPolicy(Qt::NoFocus);
    // The face covers the whole key: nothing beneath it is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KeyButton::setBackColour(QColor colour)
{
    // An unchanged colour returns before update(), so no repaint is queued.
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void KeyButton::paintEvent(QPaintEvent* e)
{
    // FaceLook holds everything the face depends on, the palette through its cacheKey, so the
    // pixmap is redrawn only when one of them changes.
    const FaceLook look{size(),   devicePixelRatioF(), m_colour.rgba(), palette().cacheKey(),
                        isDown(), isEnabled(),         text(),          font()};
    if (m_face.isNull() || !(look == m_faceLook)) {
        m_faceLook = look;
        // Sized in device pixels and tagged with the ratio, so it is painted in logical
        // coordinates.
        m_face = QPixmap(size() * look.ratio);
        m_face.setDevicePixelRatio(look.ratio);
        // Filled first: with WA_OpaquePaintEvent every pixel of the key must be covered.
        m_face.fill(m_colour);
        QPainter face(&m_face);
        drawFace(face);
    }
    QPainter p(this);
    // Copies only the exposed rectangles, scaling the source by the ratio: at ratio 2, a 10x4
    // rectangle at (3,5) takes the source rectangle at (6,10), 20x8.
    for (const QRect& r : e->region())
        p.drawPixmap(r, m_face, QRectF(QPointF(r.topLeft()) * look.ratio, QSizeF(r.size()) * look.ratio));
}

void KeyButton::drawFace(QPainter& p)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Button, m_colour);
    const QBrush fill(m_colour);
    // Draws the raised or, when down, sunken edge and fills the inside with the key colour; the
    // palette's Button role gets the same colour.
    qDrawWinButton(&p, rect(), pal, isDown(), &fill);
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128));
    p.setFont(font());
    // Pressed, the caption moves one pixel right and down.
    const QRect face = rect().adjusted(2, 2, -2, -2).translated(isDown() ? 1 : 0, isDown() ? 1 : 0);
    // A single line centred on the face, as drawText(face, AlignCenter |
    // TextSingleLine) places it, from the prepared layout.
    QString caption = text();
    caption.replace(QLatin1Char('\n'), QLatin1Char(' ')); // one line, as TextSingleLine draws it
    // The QStaticText is rebuilt and prepared only when the one-line caption or the font changes.
    if (caption != m_captionText || font() != m_captionFont) {
        m_captionText = caption;
        m_captionFont = font();
        m_caption = QStaticText(caption);
        m_caption.setTextFormat(Qt::PlainText);
        m_caption.setTextOption(QTextOption(Qt::AlignLeft));
        m_caption.prepare(QTransform(), font());
    }
    const QSizeF size = m_caption.size();
    const QFontMetricsF metrics(font());
    // drawText centres the line box (ascent + descent) in the rectangle.
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    // Centred across: a 40-pixel face and a 10-pixel caption put it 15 pixels in. Down, it centres
    // ascent plus descent, not the static text's height.
    const QPointF at(face.x() + (face.width() - size.width()) / 2.0, face.y() + (face.height() - lineHeight) / 2.0);
    p.drawStaticText(at, m_caption);
}

namespace {

QString handResource(HandBox::Hand hand, int n)
{
    // For example Right and 3 give ":/art/hand_right_3.svg".
    return QStringLiteral(":/art/hand_%1_%2.svg")
        .arg(hand == HandBox::Hand::Left ? QStringLiteral("left") : QStringLiteral("right"))
        .arg(n);
}

} // namespace

HandBox::HandBox(Hand hand, QWidget* parent) : QLabel(parent), m_hand(hand)
{
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QPixmap HandBox::storedPicture(Hand hand, int n, qreal pixelRatio)
{
    // Numbers outside 0..5 return a null pixmap before the cache is touched, so its index stays in
    // range.
    if (n < 0 || n > 5)
        return {};
    // One rendering per picture and pixel ratio: a box that is asked for the
    // same picture again gets the very same pixmap.
    struct Cached {
        qreal ratio = 0;
        QPixmap pixmap;
    };
    // One slot per hand and picture, shared by all boxes; a slot is rendered again when asked for
    // another ratio than its last.
    static std::array<std::array<Cached, 6>, 2> cache;
    Cached& c = cache[hand == Hand::Left ? 0 : 1][n];
    if (c.ratio != pixelRatio || c.pixmap.isNull()) {
        QSvgRenderer svg(handResource(hand, n));
        // An SVG that fails to load leaves a transparent pixmap of 36 (left) or 37 (right) by 48
        // logical pixels.
        const QSize logical = svg.isValid() ? svg.defaultSize() : QSize(hand == Hand::Left ? 36 : 37, 48);
        // Device size is rounded: 37 at ratio 1.5 is 55.5, giving 56.
        QPixmap pm(QSize(std::lround(logical.width() * pixelRatio), std::lround(logical.height() * pixelRatio)));
        pm.fill(Qt::transparent);
        if (svg.isValid()) {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            svg.render(&p);
        }
        pm.setDevicePixelRatio(pixelRatio);
        c.ratio = pixelRatio;
        c.pixmap = pm;
    }
    return c.pixmap;
}

// An n outside 0..5 changes nothing and emits nothing; any valid n, even the one shown, sets the
// pixmap, resizes the box to it and emits pictureChanged.
void HandBox::showPicture(int n)
{
    if (n < 0 || n > 5)
        return;
    m_picture = n;
    setPixmap(storedPicture(m_hand, n, devicePixelRatioF()));
    adjustSize();
    emit pictureChanged(n);
}

} // namespace kt::lessons

#include "moc_lessonwidgets.cpp"
