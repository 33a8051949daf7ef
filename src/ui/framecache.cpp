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
                                .arg(QString::number(option->palette.cacheKey()))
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

void cachePanels(QWidget* textBox)
{
    if (textBox && qobject_cast<QApplication*>(QCoreApplication::instance()))
        textBox->setStyle(panelCachingStyle());
}

} // namespace kt::ui
