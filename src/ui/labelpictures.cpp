// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/labelpictures.h"

#include "ui/picturekeeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>

#include <optional>

namespace kt::ui {

namespace {

// Two event filters that take over a QLabel's paint events. LabelPictures compares the label's
// current Look with the Look its kept picture was rendered for. When they match, it answers the
// paint by copying only the asked-for parts of that picture. When they differ, it lets QLabel
// paint as usual and asks the PictureKeeper base to take a new picture from a posted event.
// BandedPicture keeps a smoothly stretched copy of a scaled-contents label's pixmap and paints it
// in bands. The two free functions attach a filter as a child of the label, and only when no such
// child is already there.
class LabelPictures : public PictureKeeper {
public:
    explicit LabelPictures(QLabel* label) : PictureKeeper(label), m_label(label)
    {
        setObjectName(QStringLiteral("kt_labelPictures"));
        // Filters the label's own events: returning true from eventFilter replaces QLabel's paint,
        // and returning false keeps it.
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // m_rendering lets the paint sent by render() inside capture() reach QLabel; otherwise
        // that render would be answered from the old picture.
        if (e->type() != QEvent::Paint || watched != m_label || m_rendering)
            return QObject::eventFilter(watched, e);
        const std::optional<Look> look = currentLook();
        // No look means the label is interactive, so QLabel paints it on every paint and no
        // picture is ever taken.
        if (!look)
            return false;
        // A first paint (m_look empty) or any changed field, such as new text or a resize, is
        // drawn normally once and captured afterwards.
        if (!(m_look && *m_look == *look)) {
            // Painted as usual this time; the picture is taken after the
            // repaint, never inside one.
            captureLater();
            return false;
        }
        const qreal ratio = look->ratio;
        // Only the event's region is copied, so a small repaint from an overlapping typing box
        // costs a copy of a few rectangles.
        paintFrom(m_label, static_cast<QPaintEvent*>(e), m_picture, ratio);
        return true;
    }

private:
    // Everything a plain label's picture depends on.
    struct Look {
        QString text;
        // The pixmap and palette are compared by their cache keys, not by their contents.
        qint64 pixmap = 0;
        QSize size;
        qreal ratio = 1;
        qint64 palette = 0;
        QFont font;
        int alignment = 0;
        bool wordWrap = false;
        bool enabled = true;
        int indent = 0;
        int margin = 0;
        QMargins contents;
        // The defaulted equality compares every field, so a field added here joins the cache test.
        bool operator==(const Look&) const = default;
    };

    std::optional<Look> currentLook() const
    {
        // Text that can be selected, or links that light up under the
        // mouse, change the look without the label changing.
        const Qt::TextInteractionFlags flags = m_label->textInteractionFlags();
        // Any one of selection, keyboard link focus or editing turns the cache off.
        if (flags
            & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByKeyboard
               | Qt::TextEditable))
            return std::nullopt;
        const bool rich = m_label->textFormat() == Qt::RichText
                          || (m_label->textFormat() == Qt::AutoText && Qt::mightBeRichText(m_label->text()));
        // Mouse links matter only in rich text; plain text that carries the flag is still cached.
        if (rich && (flags & Qt::LinksAccessibleByMouse))
            return std::nullopt;
        return Look{m_label->text(),
                    m_label->pixmap().cacheKey(),
                    m_label->size(),
                    m_label->devicePixelRatioF(),
                    m_label->palette().cacheKey(),
                    m_label->font(),
                    int(m_label->alignment()),
                    m_label->wordWrap(),
                    m_label->isEnabled(),
                    m_label->indent(),
                    m_label->margin(),
                    m_label->contentsMargins()};
    }

    void capture() override
    {
        const std::optional<Look> look = currentLook();
        // Skipped when hidden or of zero size, and when the picture already matches the label.
        if (!look || !m_label->isVisible() || look->size.isEmpty() || (m_look && *m_look == *look))
            return;
        // Sized in device pixels: a 200×40 label at ratio 1.5 gives a 300×60 pixmap, which then
        // paints as 200×40 logical pixels.
        QPixmap picture(look->size * look->ratio);
        picture.setDevicePixelRatio(look->ratio);
        picture.fill(Qt::transparent);
        m_rendering = true;
        // The label alone: what lies beneath is painted by its own widgets.
        m_label->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
        m_rendering = false;
        m_picture = picture;
        m_look = look;
    }

    QLabel* m_label;
    std::optional<Look> m_look;
    QPixmap m_picture;
    bool m_rendering = false;
};

class BandedPicture : public QObject {
public:
    explicit BandedPicture(QLabel* label) : QObject(label), m_label(label)
    {
        setObjectName(QStringLiteral("kt_bandedPicture"));
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || watched != m_label)
            return QObject::eventFilter(watched, e);
        const QPixmap shown = m_label->pixmap();
        // Each of these cases falls back to QLabel's own paint.
        if (shown.isNull() || !m_label->hasScaledContents() || !m_label->isEnabled()
            || m_label->frameShape() != QFrame::NoFrame)
            return false;
        // The stretched picture, made as the label makes it: smoothly, at
        // the size of its contents in device pixels.
        const QRect cr = m_label->contentsRect();
        const qreal ratio = m_label->devicePixelRatio();
        // For example, contents of 300×200 at ratio 2 give a 600×400 stretched image.
        const QSize size = cr.size() * ratio;
        // Rebuilt only when the contents size or the source pixmap's cache key changes; otherwise
        // it is reused for every paint.
        if (m_stretched.size() != size || m_source != shown.cacheKey()) {
            m_stretched =
                QPixmap::fromImage(shown.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            m_stretched.setDevicePixelRatio(ratio);
            m_source = shown.cacheKey();
        }
        QPainter p(m_label);
        // The region is clipped to the contents rectangle and offset by its top left, so picture
        // pixel (0,0) lands at cr.topLeft().
        paintParts(p, static_cast<QPaintEvent*>(e)->region() & cr, m_stretched, ratio, cr.topLeft());
        return true;
    }

private:
    QLabel* m_label;
    QPixmap m_stretched;
    qint64 m_source = 0;
};

} // namespace

void paintPictureInBands(QLabel* label)
{
    // Looks up the object name among direct children, so a second call adds no second filter.
    if (label && !label->findChild<BandedPicture*>(QStringLiteral("kt_bandedPicture"), Qt::FindDirectChildrenOnly))
        new BandedPicture(label);
}

void keepLabelPictures(QLabel* label)
{
    if (label && !label->findChild<LabelPictures*>(QStringLiteral("kt_labelPictures"), Qt::FindDirectChildrenOnly))
        new LabelPictures(label);
}

} // namespace kt::ui
