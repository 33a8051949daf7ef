// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>

namespace kt::ui {

// A proxy over a style of the application's own kind (a proxy owns its
// base, so it gets an instance of its own).
class AppStyleProxy : public QProxyStyle {
public:
    AppStyleProxy() : QProxyStyle(QApplication::style()->name()) {}
};

// One `Style` for every widget that asks, made for the application's style
// and made again should that change; the application owns it.
template <class Style> QStyle* sharedAppStyleProxy()
{
    static QPointer<QStyle> style;
    static QString madeFor;
    const QString current = QApplication::style()->name();
    if (!style || madeFor != current) {
        style = new Style;
        style->setParent(qApp);
        madeFor = current;
    }
    return style;
}

} // namespace kt::ui
