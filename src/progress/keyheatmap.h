// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <map>

namespace kt::progress {

// The key index (0..48) of the on-screen keyboard that types `key`
// (store::keyOfCode form), or -1.
int keyIndexOf(int key);

// The keys of the on-screen keyboard, drawn from its model, each filled the
// redder the more often the learner had to strike it again after erasing a
// wrong key, with that number in its corner.
class KeyHeatMap : public QWidget {
    Q_OBJECT
public:
    explicit KeyHeatMap(QWidget* parent = nullptr);

    // Misses and strikes by key index.
    void setCounts(std::map<int, int> missed, std::map<int, int> struck);
    int missed(int index) const;

    QSize sizeHint() const override { return {560, 200}; }
    QSize minimumSizeHint() const override { return {360, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::map<int, int> m_missed;
    std::map<int, int> m_struck;
};

} // namespace kt::progress
