// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

class QWidget;

// The speed chart of the progress window is drawn by a module of its own,
// loaded the first time the window is built, so that the charting library
// is not loaded (and relocated) at every start of the program. The window
// and the module share only this header: plain data and a table of entry
// points.
namespace kt::progress {

struct SpeedChartPoint {
    qint64 startMs = 0;
    double speed = 0;    // keystrokes per minute
    double accuracy = 0; // per cent
    QString tip;         // shown while the pointer is on the point
};

// What the chart shows. Without series, only the title (nothing kept yet).
struct SpeedChartData {
    QString title;
    bool hasSeries = false;
    QString speedName;
    QString accuracyName;
    std::vector<SpeedChartPoint> points;
    // The time axis, when there are points; ticks along it.
    bool hasTimeRange = false;
    qint64 timeFromMs = 0;
    qint64 timeToMs = 0;
    int timeTicks = 2;
    // The speed axis runs from 0 to this, accuracy from 0 to 100, both in
    // this many steps (their grid lines fall together).
    double speedTop = 10;
    int valueIntervals = 5;
};

// The module's entry points. A module from another build is refused by its
// version and by the size of the data it expects.
struct SpeedChartModule {
    int version;
    int dataSize;
    // A chart view (objectName "chartSpeed"), owned by parent.
    QWidget* (*create)(QWidget* parent);
    // Replaces what the view shows; the previous chart is deleted.
    void (*show)(QWidget* view, const SpeedChartData& data);
};

inline constexpr int speedChartModuleVersion = 2;

} // namespace kt::progress

// The one symbol the module exports.
extern "C" const kt::progress::SpeedChartModule* kt_speed_chart_module();
