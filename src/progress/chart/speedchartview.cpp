// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The speed chart module: Qt Charts behind the table of entry points of
// progress/speedchart.h. It uses nothing of the program but that header.
#include "progress/speedchart.h"

#include <QCursor>
#include <QDateTime>
#include <QStringList>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace {

using kt::progress::SpeedChartData;

QWidget* create(QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setObjectName(QStringLiteral("chartSpeed"));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QLineSeries* series(QChart* chart, const QString& name, const QColor& colour, qreal width, Qt::PenStyle style)
{
    auto* line = new QLineSeries(chart);
    line->setName(name);
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(style);
    line->setPen(pen);
    line->setPointsVisible(true);
    return line;
}

QValueAxis* valueAxis(QChart* chart, double top, const QString& title, Qt::Alignment side)
{
    auto* axis = new QValueAxis(chart);
    axis->setRange(0, top);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    chart->addAxis(axis, side);
    return axis;
}

void show(QWidget* widget, const SpeedChartData& data)
{
    auto* view = qobject_cast<QChartView*>(widget);
    if (!view)
        return;
    auto* chart = new QChart;
    chart->setObjectName(QStringLiteral("chartSpeedChart"));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitle(data.title);
    if (data.hasSeries) {
        QLineSeries* speed = series(chart, data.speedName, QColor(30, 90, 200), 2.5, Qt::SolidLine);
        QLineSeries* accuracy = series(chart, data.accuracyName, QColor(40, 150, 70), 1.5, Qt::DashLine);
        QStringList tips;
        for (const kt::progress::SpeedChartPoint& p : data.points) {
            speed->append(double(p.startMs), p.speed);
            accuracy->append(double(p.startMs), p.accuracy);
            tips << p.tip;
        }
        // A point under the pointer says its values: the nearest point in
        // time of the line hovered.
        for (QLineSeries* line : {speed, accuracy}) {
            QObject::connect(line, &QLineSeries::hovered, view, [view, line, tips](const QPointF& at, bool on) {
                int nearest = -1;
                for (int i = 0; i < line->count() && i < tips.size(); ++i) {
                    if (nearest < 0 || qAbs(line->at(i).x() - at.x()) < qAbs(line->at(nearest).x() - at.x()))
                        nearest = i;
                }
                if (on && nearest >= 0 && !tips[nearest].isEmpty())
                    QToolTip::showText(QCursor::pos(), tips[nearest], view);
                else
                    QToolTip::hideText();
            });
        }
        chart->addSeries(speed);
        chart->addSeries(accuracy);

        auto* time = new QDateTimeAxis(chart);
        time->setFormat(QStringLiteral("dd/MM"));
        if (data.hasTimeRange)
            time->setRange(QDateTime::fromMSecsSinceEpoch(data.timeFromMs), QDateTime::fromMSecsSinceEpoch(data.timeToMs));
        time->setTickCount(data.timeTicks);
        chart->addAxis(time, Qt::AlignBottom);
        QValueAxis* speedAxis = valueAxis(chart, data.speedTop, data.speedName, Qt::AlignLeft);
        QValueAxis* accuracyAxis = valueAxis(chart, 100, data.accuracyName, Qt::AlignRight);
        speed->attachAxis(time);
        speed->attachAxis(speedAxis);
        accuracy->attachAxis(time);
        accuracy->attachAxis(accuracyAxis);
    }
    // The view hands the previous chart back rather than deleting it.
    QChart* previous = view->chart();
    view->setChart(chart);
    delete previous;
}

const kt::progress::SpeedChartModule entryPoints{
    kt::progress::speedChartModuleVersion, int(sizeof(SpeedChartData)), &create, &show};

} // namespace

extern "C" Q_DECL_EXPORT const kt::progress::SpeedChartModule* kt_speed_chart_module()
{
    return &entryPoints;
}
