// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The speed chart module: Qt Charts behind the table of entry points of
// progress/speedchart.h. It uses nothing of the program but that header.
#include "progress/speedchart.h"

#include <QDateTime>
#include <QMouseEvent>
#include <QStringList>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <vector>

namespace {

using kt::progress::SpeedChartData;

// A point of either line near the pointer (within a few pixels) says its
// values in a tool tip. It watches the view while its chart is shown: it
// belongs to the chart and goes with it.
class PointTips : public QObject {
public:
    // Parented to the chart, so deleting the chart deletes it. Mouse tracking makes the viewport
    // report moves with no button held.
    PointTips(QChartView* view, QChart* chart, std::vector<QLineSeries*> lines, QStringList tips)
        : QObject(chart)
        , m_view(view)
        , m_chart(chart)
        , m_lines(std::move(lines))
        , m_tips(std::move(tips))
    {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }

    // Returns false so the view still handles every event this filter watches.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            showAt(static_cast<QMouseEvent*>(event)->position());
        else if (event->type() == QEvent::Leave)
            QToolTip::hideText();
        return false;
    }

private:
    // Compares squared distances in viewport pixels against 8 squared; a point 5 and 6 pixels away
    // gives 61, which is within 64. Index i is the same point on both lines, so the tip comes from
    // m_tips whichever line is nearer. Points past the tip list are skipped, and on equal distance
    // the later point wins. With no point in reach, or an empty tip, any shown tip is hidden.
    void showAt(const QPointF& at)
    {
        constexpr qreal reach = 8; // pixels
        qreal best = reach * reach;
        int nearest = -1;
        for (QLineSeries* line : m_lines) {
            for (int i = 0; i < line->count() && i < m_tips.size(); ++i) {
                const QPointF p = m_view->mapFromScene(m_chart->mapToPosition(line->at(i), line));
                const QPointF d = p - at;
                if (QPointF::dotProduct(d, d) <= best) {
                    best = QPointF::dotProduct(d, d);
                    nearest = i;
                }
            }
        }
        if (nearest >= 0 && !m_tips[nearest].isEmpty())
            QToolTip::showText(m_view->viewport()->mapToGlobal(at.toPoint()), m_tips[nearest], m_view->viewport());
        else
            QToolTip::hideText();
    }

    QChartView* m_view;
    QChart* m_chart;
    std::vector<QLineSeries*> m_lines;
    QStringList m_tips;
};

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

// The tick count is intervals plus one, so 5 intervals on a top of 100 label 0, 20, 40, 60, 80 and
// 100.
QValueAxis* valueAxis(QChart* chart, double top, int intervals, const QString& title, Qt::Alignment side)
{
    auto* axis = new QValueAxis(chart);
    axis->setRange(0, top);
    axis->setTickCount(intervals + 1);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    chart->addAxis(axis, side);
    return axis;
}

// A widget that is not a chart view is left alone. Without series, the new chart carries only its
// title.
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
        // Each point adds its start time in ms as x on both lines and its tip at the same index,
        // which showAt relies on.
        for (const kt::progress::SpeedChartPoint& p : data.points) {
            speed->append(double(p.startMs), p.speed);
            accuracy->append(double(p.startMs), p.accuracy);
            tips << p.tip;
        }
        chart->addSeries(speed);
        chart->addSeries(accuracy);

        // The axes are added to the chart before the series attach to them. The accuracy axis
        // always spans 0..100.
        auto* time = new QDateTimeAxis(chart);
        time->setFormat(QStringLiteral("dd/MM"));
        if (data.hasTimeRange)
            time->setRange(QDateTime::fromMSecsSinceEpoch(data.timeFromMs),
                           QDateTime::fromMSecsSinceEpoch(data.timeToMs));
        time->setTickCount(data.timeTicks);
        chart->addAxis(time, Qt::AlignBottom);
        QValueAxis* speedAxis = valueAxis(chart, data.speedTop, data.valueIntervals, data.speedName, Qt::AlignLeft);
        QValueAxis* accuracyAxis = valueAxis(chart, 100, data.valueIntervals, data.accuracyName, Qt::AlignRight);
        speed->attachAxis(time);
        speed->attachAxis(speedAxis);
        accuracy->attachAxis(time);
        accuracy->attachAxis(accuracyAxis);
        new PointTips(view, chart, {speed, accuracy}, tips);
    }
    // The view hands the previous chart back rather than deleting it.
    QChart* previous = view->chart();
    view->setChart(chart);
    delete previous;
}

// The table pairs the interface version and the size of SpeedChartData with the two entry points.
const kt::progress::SpeedChartModule entryPoints{kt::progress::speedChartModuleVersion, int(sizeof(SpeedChartData)),
                                                 &create, &show};

} // namespace

// extern "C" keeps the name unmangled, so the module's one export can be looked up by that name.
extern "C" Q_DECL_EXPORT const kt::progress::SpeedChartModule* kt_speed_chart_module()
{
    return &entryPoints;
}
