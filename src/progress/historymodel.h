// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/progressstore.h"

#include <QAbstractTableModel>

namespace kt::progress {

// The learner's history for tblHistory, newest first, read from the store a
// page at a time as the table scrolls, so that a long history opens at once.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, File, Line, Level, Method, Speed, Accuracy, ColumnCount };
    static constexpr int kPage = 200;

    explicit HistoryModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Starts again from the newest sentence of the store's learner.
    void reload(store::ProgressStore* store);
    const store::HistoryRow& row(int r) const { return m_rows[std::size_t(r)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    store::ProgressStore* m_store = nullptr;
    std::vector<store::HistoryRow> m_rows;
    bool m_more = false;
};

} // namespace kt::progress
