// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small helpers every window uses to build itself from its design: places
// and sizes in twips, fonts as designed, named widgets and colours.

#include "core/keyboardmodel.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QLabel;

namespace kt::ui {

// A length in twips as device-independent pixels (15 twips a pixel,
// rounded to the nearest pixel, halves away from zero).
constexpr int px(int twips)
{
    return keyboard::twipsToPixels(twips);
}

// A place given in twips, in device-independent pixels.
constexpr QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// A font as the design gives it: family, point size, weight and slant.
QFont designFont(const QString& family, double points, bool bold = false, bool italic = false);

// Design fonts a window gives some of its text boxes only as it is first
// shown. A box lays out its text in its font as soon as it gets one; a window
// built behind the start-up notice need not do that before the notice is on
// the screen. The window calls apply() from its setVisible(true), ahead of
// its polish and show.
class FontsOnShow {
public:
    void add(QWidget* w, const QFont& font);
    // Gives every waiting font; fonts added after that are given at once.
    void apply();
    // Looks up, ahead of the first paint, the faces of every font that
    // `window`'s widgets have or wait for here, Vietnamese letters included:
    // the window then appears without that work.
    void lookUpFaces(const QWidget* window) const;

private:
    std::vector<std::pair<QPointer<QWidget>, QFont>> m_waiting;
    bool m_applied = false;
};

// Gives a widget its objectName and place; returns it for chaining.
template <typename T> T* named(T* w, const QString& name, const QRect& place)
{
    w->setObjectName(name);
    w->setGeometry(place);
    return w;
}

// A plain label with a name, text and place.
QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& place);

// Colours. setTextColour/setBackground colour everything the widget paints
// its text or ground with, typing boxes and lists included
// (WindowText/Text/ButtonText, Window/Base/Button); the background also
// switches on filling.
void setTextColour(QWidget* w, const QColor& colour);
void setBackground(QWidget* w, const QColor& colour);
// Both at once; an invalid background leaves the ground alone.
void setColours(QWidget* w, const QColor& text, const QColor& background = QColor());

// setCaptionColour/setFaceColour leave typing boxes and lists (Text, Base)
// as they are, also in the widget's children: only captions
// (WindowText/ButtonText) and faces (Window/Button, filled) change.
void setCaptionColour(QWidget* w, const QColor& colour);
void setFaceColour(QWidget* w, const QColor& colour);

} // namespace kt::ui
