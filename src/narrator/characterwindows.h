// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The narrator's two widgets: the character, drawn from pictures kept per
// pose, and the speech or thought balloon. Made by the CharacterNarrator the
// first time it is shown: floating windows of their own, or children drawn
// over the window given as their stage. Neither takes the keyboard focus.

#include "core/intervaltimer.h"
#include "narrator/animations.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QWidget>

#include <list>

class QAction;
class QLabel;
class QMenu;

namespace kt {

class CharacterNarrator;

class CharacterWindow : public QWidget {
public:
    // `stage` null: a floating window of its own.
    CharacterWindow(CharacterNarrator* owner, QWidget* stage);

    // The figure's own menu (right click), built when first wanted.
    QMenu* menu();
    // Shows the figure in `pose`: from its kept picture when the pose was
    // drawn a moment ago at this pixel ratio (a talking figure opens and
    // shuts its beak through a handful of poses), drawn afresh otherwise.
    // On X11 the window's outline follows the figure, set again only when
    // it changes.
    // A pose that will not come back (a step of a played animation) is not
    // kept once another is shown: `recurs` false.
    void setPose(const Pose& pose, bool recurs = true);
    // The figure rests: once it has rested for a while (RestBeforeDropMs),
    // every kept picture but the one shown is let go, and its next movement
    // draws its poses again. A short pause between two sentences keeps them.
    void startResting();
    IntervalTimer& restTimer() { return m_restTimer; }
    int keptFrames() const { return int(m_frames.size()); }
    // How many poses were drawn afresh so far.
    int posesDrawn() const { return m_posesDrawn; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    struct Frame {
        Pose pose;
        qreal ratio = 1;
        QImage image;
        QRegion outline;
        bool recurs = true;
    };

    void showReading();
    void dropKeptFrames();
    Frame drawFrame(const Pose& pose, qreal ratio) const;

    CharacterNarrator* m_owner;
    bool m_cutToOutline = false; // the widget's mask follows the figure
    QMenu* m_menu = nullptr;
    QAction* m_vietnamese = nullptr;
    QAction* m_english = nullptr;
    std::list<Frame> m_frames; // the most recently shown first
    bool m_hasFrame = false;   // the first frame is the one shown
    QRegion m_outline;         // the mask the window has
    int m_posesDrawn = 0;
    IntervalTimer m_restTimer;
    bool m_dragging = false;
    QPoint m_grab;
};

class BalloonWindow : public QWidget {
public:
    explicit BalloonWindow(QWidget* stage);

    QLabel* label = nullptr;
    bool thought = false;
    QRectF body;
    QPointF tip;
    QFont font;

    // Takes the new body and tail: repaints, and on X11 cuts the window to
    // the balloon's outline.
    void reshape();

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace kt
