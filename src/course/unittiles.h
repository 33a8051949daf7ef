// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kt::course {

class CourseModel;

// picUnits: every unit of the course as a tile, in the order they come in.
// Locked units are grey; the others go from red to green as they come close
// to learned; the focus is outlined. A tile's tooltip gives its speed,
// accuracy and keys.
class UnitTiles : public QWidget {
    Q_OBJECT

public:
    explicit UnitTiles(const CourseModel* model, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // The tile of unit position `index` (in the model's units), for tests.
    QRect tileRect(int index) const;
    // What hovering tile `index` shows.
    QString tipText(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QSize tileSize() const;
    int columns(int width) const;

    const CourseModel* m_model;
};

} // namespace kt::course
