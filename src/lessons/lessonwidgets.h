// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStaticText>

// Small widgets of the lessons window: painted shapes, the menu labels, the
// coloured keys and the hand picture boxes.
namespace kt::lessons {

// A filled rectangle or oval that only decorates (mouse events pass through).
class ShapeWidget : public QWidget {
public:
    enum class Kind { Rectangle, Oval };
    ShapeWidget(Kind kind, QColor fill, QColor border, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind m_kind;
    QColor m_fill;
    QColor m_border;
};

// A label used as a button, with a switchable 3-D edge.
class MenuLabel : public QLabel {
    Q_OBJECT
public:
    enum class Look { Single, Raised, Bump };
    explicit MenuLabel(QWidget* parent);

    void setLook(Look look);
    Look look() const { return m_look; }
    void setBackColour(QColor colour);
    QColor backColour() const;

signals:
    void hovered();
    void pressed();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Enter or Space is a click; the arrow keys go to the next or previous
    // entry of the menu.
    void keyPressEvent(QKeyEvent* e) override;
    // The keyboard focus shows as a dotted frame inside the entry.
    void paintEvent(QPaintEvent* e) override;

private:
    Look m_look = Look::Single;
    bool m_down = false;
};

// A key of the on-screen keyboard: a flat button whose face colour is set by
// the program. The caption is drawn as it is (an ampersand shows as itself).
class KeyButton : public QPushButton {
    Q_OBJECT
public:
    explicit KeyButton(QWidget* parent);

    void setBackColour(QColor colour);
    QColor backColour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void drawFace(QPainter& p);

    QColor m_colour = Qt::white;
    // The caption laid out once per text and font: a key is repainted far
    // more often than its caption changes.
    QStaticText m_caption;
    QString m_captionText;
    QFont m_captionFont;
    // The whole face drawn once per look: a key is repainted far more often
    // than it changes, and most repaints are slivers where a neighbour or a
    // label overlaps it.
    QPixmap m_face;
    struct FaceLook {
        QSize size;
        qreal ratio = 0;
        QRgb colour = 0;
        qint64 palette = 0;
        bool down = false;
        bool enabled = true;
        QString caption;
        QFont font;
        bool operator==(const FaceLook&) const = default;
    } m_faceLook;
};

// A hand picture box: shows one of the six stored pictures of its hand, can
// tell which one (-1 while it shows none) and reports each new picture.
class HandBox : public QLabel {
    Q_OBJECT
public:
    enum class Hand { Left, Right };
    HandBox(Hand hand, QWidget* parent);

    // Shows stored picture n (0..5); other numbers leave the box as it is.
    void showPicture(int n);
    int picture() const { return m_picture; }
    Hand hand() const { return m_hand; }

    // The stored picture n of a hand, rendered for the given pixel ratio.
    static QPixmap storedPicture(Hand hand, int n, qreal pixelRatio = 1.0);

signals:
    // Every assignment of a stored picture, also of the one already shown.
    void pictureChanged(int n);

private:
    Hand m_hand;
    int m_picture = -1;
};

} // namespace kt::lessons
