// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/designwidgets.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace kt::ui {

namespace {

void setRoles(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles)
        p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace

// Builds a QFont from the family name alone, then sets the size in points, so fractional sizes
// such as 8.25 are kept rather than rounded to whole points.
QFont designFont(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Before apply() the widget and font are only queued. The QPointer lets apply() skip a widget
// destroyed in the meantime. After apply() the font is set at once.
void FontsOnShow::add(QWidget* w, const QFont& font)
{
    if (m_applied)
        w->setFont(font);
    else
        m_waiting.emplace_back(w, font);
}

void FontsOnShow::apply()
{
    m_applied = true;
    // std::exchange empties m_waiting before the loop runs. Later calls to add() therefore set
    // fonts directly, and lookUpFaces() no longer sees fonts that have already been given.
    for (auto& [w, font] : std::exchange(m_waiting, {})) {
        if (w)
            w->setFont(font);
    }
}

// Collects each distinct font: the window's, every descendant widget's and every one still waiting
// here. Duplicates are dropped by QFont equality, so each font is shaped only once.
void FontsOnShow::lookUpFaces(const QWidget* window) const
{
    QList<QFont> fonts;
    const auto note = [&fonts](const QFont& f) {
        if (!fonts.contains(f))
            fonts.append(f);
    };
    note(window->font());
    for (const QWidget* w : window->findChildren<QWidget*>())
        note(w->font());
    for (const auto& waiting : m_waiting)
        note(waiting.second);
    // Shaping a line with marked letters also finds the fallback faces a
    // family without them needs.
    const QString sample = QStringLiteral("Tổng quan: ắ ằ ẳ ẵ ặ ấ ề ổ ỡ ự đ Ư Ơ Đ ~ [ ] <--- {[]}");
    // The width is thrown away. Measuring the sample is what makes each face and its fallbacks get
    // looked up and loaded.
    for (const QFont& f : fonts)
        QFontMetricsF(f).horizontalAdvance(sample);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place)
{
    return named(new QLabel(text, parent), name, place);
}

void setTextColour(QWidget* w, const QColor& colour)
{
    setRoles(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, colour);
}

void setBackground(QWidget* w, const QColor& colour)
{
    setRoles(w, {QPalette::Window, QPalette::Base, QPalette::Button}, colour);
    // Without filling, a plain widget does not paint its Window role, and the new ground would not
    // show.
    w->setAutoFillBackground(true);
}

void setColours(QWidget* w, const QColor& text, const QColor& background)
{
    setTextColour(w, text);
    // The default QColor() is invalid, so a call with the text colour alone leaves the palette's
    // ground roles and the filling as they were.
    if (background.isValid())
        setBackground(w, background);
}

void setCaptionColour(QWidget* w, const QColor& colour)
{
    // Text and Base are left out, so the typing boxes and lists inside keep their own colours.
    setRoles(w, {QPalette::WindowText, QPalette::ButtonText}, colour);
}

void setFaceColour(QWidget* w, const QColor& colour)
{
    setRoles(w, {QPalette::Window, QPalette::Button}, colour);
    w->setAutoFillBackground(true);
}

} // namespace kt::ui
