// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/unittiles.h"

#include "course/coursemodel.h"
#include "course/coursetexts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace kt::course {

namespace {

constexpr int kGap = 4;

QColor tileColour(const CourseModel& model, const UnitState& u)
{
    // Locked tiles are grey; in-play ones take hue 120 times closeness, so 0 gives red, 0.5 yellow
    // (60) and 1 green (120).
    if (!u.inPlay)
        return QColor(200, 200, 200);
    // Red (far) through yellow to green (learned).
    const double c = model.closeness(u);
    const int hue = int(120 * c);
    return QColor::fromHsv(hue, 150, 235);
}

} // namespace

UnitTiles::UnitTiles(const CourseModel* model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("picUnits"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Repaint and relayout on every model change, since the unit count sets the height; qOverload
    // picks update()'s no-argument form.
    connect(model, &CourseModel::changed, this, qOverload<>(&QWidget::update));
    connect(model, &CourseModel::changed, this, &QWidget::updateGeometry);
}

QSize UnitTiles::tileSize() const
{
    // Wide enough for a tone's name; longer names are drawn smaller.
    const QFontMetrics fm(font());
    // Room for two text lines, the name and the figure, plus padding; the width is that of the
    // sample tone name with 10 pixels to spare.
    return {fm.horizontalAdvance(QStringLiteral("nặng")) + 10, fm.height() * 2 + 4};
}

int UnitTiles::columns(int width) const
{
    // The last tile needs no gap, so one gap is added to the width: 300 wide with 60-wide tiles
    // fits 304 / 64 = 4 columns; never fewer than 1.
    return std::max(1, (width + kGap) / (tileSize().width() + kGap));
}

QSize UnitTiles::sizeHint() const
{
    // The preferred width fits 15 tiles a row.
    const int w = 15 * (tileSize().width() + kGap);
    return {w, heightForWidth(w)};
}

QSize UnitTiles::minimumSizeHint() const
{
    const int w = 12 * (tileSize().width() + kGap);
    return {w, heightForWidth(w)};
}

int UnitTiles::heightForWidth(int width) const
{
    // Rounds the row count up: 20 units in 6 columns take 4 rows; an empty model still reserves
    // one row.
    const int n = std::max<int>(1, int(m_model->units().size()));
    const int rows = (n + columns(width) - 1) / columns(width);
    return rows * (tileSize().height() + kGap);
}

QRect UnitTiles::tileRect(int index) const
{
    const QSize t = tileSize();
    const int cols = columns(width());
    // Row-major: index 7 with 4 columns lies in row 1, column 3.
    return QRect(QPoint((index % cols) * (t.width() + kGap), (index / cols) * (t.height() + kGap)), t);
}

QString UnitTiles::tipText(int index) const
{
    const std::vector<UnitState>& units = m_model->units();
    // An index outside the model's units gives an empty tip.
    if (index < 0 || index >= int(units.size()))
        return {};
    return texts::unitTip(units[std::size_t(index)], m_model->method(), m_model->targetMsPerKey());
}

void UnitTiles::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<UnitState>& units = m_model->units();
    const QFontMetrics fm(font());
    for (int i = 0; i < int(units.size()); ++i) {
        const UnitState& u = units[std::size_t(i)];
        // Inset by 1.5 pixels so the 3-pixel focus outline stays inside the tile and away from its
        // neighbours.
        const QRectF r = QRectF(tileRect(i)).adjusted(1.5, 1.5, -1.5, -1.5);
        p.setBrush(tileColour(*m_model, u));
        const bool focus = u.inPlay && u.unit == m_model->focus();
        p.setPen(QPen(focus ? QColor(20, 40, 160) : QColor(120, 120, 120), focus ? 3 : 1));
        p.drawRoundedRect(r, 4, 4);
        p.setPen(u.inPlay ? Qt::black : QColor(110, 110, 110));
        const QRectF top = r.adjusted(2, 2, -2, -r.height() / 2);
        const QRectF bottom = r.adjusted(2, r.height() / 2 - 2, -2, -2);
        const QString& name = unitNames().at(u.unit);
        QFont nameFont = font();
        const int wide = fm.horizontalAdvance(name);
        // A name wider than the top half is drawn at a proportionally smaller point size: 80
        // pixels into 60 uses three quarters of the size.
        if (wide > top.width())
            nameFont.setPointSizeF(font().pointSizeF() * top.width() / wide);
        p.setFont(nameFont);
        p.drawText(top, Qt::AlignCenter, name);
        QFont small = font();
        small.setPointSizeF(font().pointSizeF() * 0.8);
        p.setFont(small);
        p.drawText(bottom, Qt::AlignCenter, texts::tileFigure(u, u.learned));
        p.setFont(font());
    }
}

bool UnitTiles::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (int i = 0; i < int(m_model->units().size()); ++i) {
            // Passing the tile's rect makes the tooltip close when the pointer leaves that tile.
            if (tileRect(i).contains(help->pos())) {
                QToolTip::showText(help->globalPos(), tipText(i), this, tileRect(i));
                return true;
            }
        }
        QToolTip::hideText();
        // Off every tile the tooltip is hidden and the event ignored, yet it is still reported as
        // handled.
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

} // namespace kt::course

#include "moc_unittiles.cpp"
