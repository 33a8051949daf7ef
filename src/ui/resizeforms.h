// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Proportional scaling of a resizable window's widgets.
//
// When a window's client area changes size, every widget is moved and sized
// by the same horizontal and vertical percentages, always computed from the
// geometry recorded when the window was first scaled. Errors of the
// whole-number arithmetic therefore never accumulate, and returning to the
// first size restores every widget exactly. Fonts are not scaled.
//
// Units. Every recorded value is in twips: a Qt device-independent pixel is
// 15 twips, so a widget at x = 40 px is recorded at 600 twips. New places are
// converted back to pixels, rounding to the nearest pixel.
//
// Which widgets take part: every descendant widget of the window (also those
// inside frames and picture boxes, in QObject::findChildren order) whose
// objectName is set and does not begin with "qt_" (the internal parts of
// composite widgets, such as a list's viewport, are left to their owner).
// Child windows (dialogs parented to the window) are not part of it.
//
// Names and widget arrays: a widget named NAME_N (N all digits) is member N
// of the widget array NAME; it is recorded as name NAME with index N. Any
// other widget has no index (recorded as 0) and is found by name alone.
//
// Exemption: a widget whose dynamic property "tag" (a QString) begins with
// the 8 characters "Resize=N" is never moved or sized.
//
// Hidden widgets: a widget parked 75000 twips (5000 px) to the left of its
// real place is recorded at its real place (x < 0 is recorded as x + 75000)
// and stays parked after scaling.
//
// Lines: a widget (or any QObject child) that carries the four properties
// "x1", "y1", "x2", "y2" (ints, pixels in its parent's coordinates; declared
// Q_PROPERTYs or dynamic properties) is a line. Its record holds Y1 as top,
// normalised X1 as left, Y2 as height and normalised X2 as width, and
// scaling writes the four properties back with setProperty; the line owns
// its drawing and its own widget geometry (see kt::LineShape in
// app/lineshape.h, which follows this convention).
//
// State: the tables live for the whole run, not per window instance, so a
// window closed and shown again reuses its first recorded geometry. The
// tables are searched linearly in insertion order. A busy flag drops a
// request that arrives while one is being carried out.

#include <QString>
#include <QtGlobal>

#include <vector>

class QObject;
class QWidget;

namespace kt::resizeforms {

struct FormRecord {
    QString name;
    qint32 top = 0;
    qint32 left = 0;
    qint32 height = 0;
    qint32 width = 0;
    qint32 scaleHeight = 0;
    qint32 scaleWidth = 0;
};

struct ControlRecord {
    QString name;
    qint32 index = 0;
    QString formName;
    qint32 top = 0;    // a line's Y1
    qint32 left = 0;   // a line's X1, normalised
    qint32 height = 0; // a line's Y2
    qint32 width = 0;  // a line's X2, normalised
};

// ---- The arithmetic, free of widgets -------------------------------------

// Twips per device-independent pixel.
inline constexpr qint32 TwipsPerPixel = 15;
// How far to the left a hidden widget is parked.
inline constexpr qint32 ParkingOffset = 75000;
// A window whose top edge is this far down (twips) is not scaled.
inline constexpr qint32 ParkedWindowTop = 30000;

// x < 0 -> x + 75000, else x.
qint32 normaliseX(qint32 x);
// S(a, p) = (a * p) div 100, truncating toward zero.
qint32 scaled(qint32 recorded, qint32 percent);
// R(client * 100) div recorded: R rounds to the nearest integer, halves to
// even. A recorded size of 0 gives 100 (nothing to scale against).
qint32 percentOf(double clientTwips, qint32 recordedTwips);
// New horizontal place from a recorded (normalised) one: S(recorded, h),
// parked again (minus 75000) when the widget's current place is below 0.
qint32 scaledX(qint32 recordedX, qint32 percent, qint32 currentX);
// Pixels <-> twips.
qint32 toTwips(double pixels);
qint32 toPixels(qint32 twips);
// "Resize=N" exemption test on a tag text.
bool isExempt(const QString& tag);
// Splits an objectName into array name and index: "Btn1_15" -> ("Btn1", 15,
// true); "lblHelp" -> ("lblHelp", 0, false).
struct ArrayName {
    QString name;
    qint32 index = 0;
    bool hasIndex = false;
};
ArrayName splitArrayName(const QString& objectName);

// ---- The module ------------------------------------------------------------

// The entry point, called from a window's resize reaction.
void resizeForm(QWidget* window);

int findForm(const QWidget* window);
int registerForm(QWidget* window);
int findControl(const QObject* widget, const QString& windowName);
int registerControl(QObject* widget, const QString& windowName);
qint32 HorizontalScale(QWidget* window);
qint32 VerticalScale(QWidget* window);
void resizeControl(QObject* widget, QWidget* window);

// The widgets of a window that take part, in order.
std::vector<QObject*> controlsOf(const QWidget* window);

// Read access to the tables and the busy flag.
const std::vector<FormRecord>& forms();
const std::vector<ControlRecord>& controls();
bool busy();

// Empties both tables (tests only; the program never forgets a window).
void clearTables();

} // namespace kt::resizeforms
