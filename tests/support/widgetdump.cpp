// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgetdump.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QWidget>

namespace kt::testsupport {

namespace {

QString colourName(const QColor& c)
{
    return c.name(QColor::HexArgb);
}

QString textOf(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text() + (b->isCheckable() ? (b->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]")) : QString());
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows.join(u'|') + QStringLiteral(" @%1").arg(list->currentRow());
    }
    if (w->isWindow())
        return w->windowTitle();
    return {};
}

QString line(const QWidget* w, const QWidget* window)
{
    const QFont f = w->font();
    const QPalette p = w->palette();
    const QRect g = w->geometry();
    return QStringLiteral("%1 %2x%3+%4+%5 %6%7 font=%8/%9%10%11 fg=%12 bg=%13 text=%14 base=%15 btn=%16 fill=%17 \"%18\"")
        .arg(QString::fromLatin1(w->metaObject()->className()))
        .arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y())
        .arg(w->isVisibleTo(window) || w == window ? QStringLiteral("shown") : QStringLiteral("hidden"))
        .arg(w->isEnabled() ? QString() : QStringLiteral(" disabled"))
        .arg(f.family()).arg(f.pointSizeF()).arg(f.bold() ? QStringLiteral(" bold") : QString())
        .arg(f.italic() ? QStringLiteral(" italic") : QString())
        .arg(colourName(p.color(QPalette::WindowText)), colourName(p.color(QPalette::Window)),
             colourName(p.color(QPalette::Text)), colourName(p.color(QPalette::Base)),
             colourName(p.color(QPalette::ButtonText)))
        .arg(w->autoFillBackground() ? 1 : 0)
        .arg(textOf(w).replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r")));
}

void walk(const QWidget* w, const QWidget* window, const QString& path, QMap<QString, QStringList>& out)
{
    for (const QObject* child : w->children()) {
        const auto* cw = qobject_cast<const QWidget*>(child);
        if (!cw || cw->isWindow())
            continue;
        const QString name = cw->objectName();
        const bool own = !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
        const QString childPath = own ? path + u'/' + name : path;
        if (own)
            out[childPath] << line(cw, window);
        walk(cw, window, childPath, out);
    }
}

} // namespace

QString dumpWidgets(const QWidget* window, const QList<QPair<QString, QString>>& replace)
{
    QMap<QString, QStringList> lines;
    const QString root = window->objectName();
    lines[root] << line(window, window);
    walk(window, window, root, lines);
    QString result;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        for (const QString& l : it.value())
            result += it.key() + u' ' + l + u'\n';
    for (const auto& [from, to] : replace)
        if (!from.isEmpty())
            result.replace(from, to);
    return result;
}

} // namespace kt::testsupport
