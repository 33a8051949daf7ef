// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/framecache.h"

#include "ui/appstyleproxy.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace kt::ui {

namespace {

int g_panelsDrawn = 0;

QString lookOf(const QPalette& palette)
{
    QString look;
    look.reserve(QPalette::NColorRoles * 9);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brush = palette.brush(QPalette::ColorRole(role));
        if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
            return QStringLiteral("p") + QString::number(palette.cacheKey());
        look += QString::number(brush.color().rgba(), 16) + QLatin1Char('.');
    }
    return look;
}

// What the panel's look depends on in a palette: the colours of its current
// group. A window's palettes are copies with keys of their own, and keyed
// by those, every window opened anew would leave a set of panels behind in
// the pixmap cache (up to its 10 MB); keyed by colour, the panels of the
// last window are found again. A textured or gradient brush keeps the
// palette's own key.
QString paletteLook(const QPalette& palette)
{
    // A box repainted key after key asks with the same palette each time.
    static qint64 lastKey = 0;
    static QPalette::ColorGroup lastGroup = QPalette::Active;
    static QString lastLook;
    if (palette.cacheKey() == lastKey && palette.currentColorGroup() == lastGroup && !lastLook.isEmpty())
        return lastLook;
    lastKey = palette.cacheKey();
    lastGroup = palette.currentColorGroup();
    lastLook = lookOf(palette);
    return lastLook;
}

class PanelCachingStyle : public AppStyleProxy {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != PE_PanelLineEdit || !frame || option->rect.isEmpty()
            || painter->transform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QStyle::State state = option->state
                                    & (State_Enabled | State_HasFocus | State_ReadOnly | State_Sunken | State_Raised
                                       | State_MouseOver | State_Active);
        const QString key = QStringLiteral("kt-panel-%1-%2x%3-%4-%5-%6-%7-%8")
                                .arg(paletteLook(option->palette))
                                .arg(option->rect.width())
                                .arg(option->rect.height())
                                .arg(uint(state))
                                .arg(frame->lineWidth)
                                .arg(frame->midLineWidth)
                                .arg(uint(frame->features))
                                .arg(ratio);
        QPixmap panel;
        if (!QPixmapCache::find(key, &panel)) {
            panel = QPixmap(option->rect.size() * ratio);
            panel.setDevicePixelRatio(ratio);
            panel.fill(Qt::transparent);
            QPainter p(&panel);
            QStyleOptionFrame atOrigin(*frame);
            atOrigin.rect.moveTopLeft(QPoint(0, 0));
            QProxyStyle::drawPrimitive(element, &atOrigin, &p, widget);
            p.end();
            QPixmapCache::insert(key, panel);
            ++g_panelsDrawn;
        }
        painter->drawPixmap(option->rect.topLeft(), panel);
    }
};

QStyle* panelCachingStyle()
{
    // One style for every box.
    return sharedAppStyleProxy<PanelCachingStyle>();
}

} // namespace

int panelsDrawn()
{
    return g_panelsDrawn;
}

void cachePanels(QWidget* textBox)
{
    if (textBox && qobject_cast<QApplication*>(QCoreApplication::instance()))
        textBox->setStyle(panelCachingStyle());
}

} // namespace kt::ui
