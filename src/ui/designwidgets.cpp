#include "ui/designwidgets.h"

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

QFont designFont(const QString& family, double points, bool bold, bool italic)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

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
    for (auto& [w, font] : std::exchange(m_waiting, {})) {
        if (w)
            w->setFont(font);
    }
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
    w->setAutoFillBackground(true);
}

void setColours(QWidget* w, const QColor& text, const QColor& background)
{
    setTextColour(w, text);
    if (background.isValid())
        setBackground(w, background);
}

void setCaptionColour(QWidget* w, const QColor& colour)
{
    setRoles(w, {QPalette::WindowText, QPalette::ButtonText}, colour);
}

void setFaceColour(QWidget* w, const QColor& colour)
{
    setRoles(w, {QPalette::Window, QPalette::Button}, colour);
    w->setAutoFillBackground(true);
}

} // namespace kt::ui
