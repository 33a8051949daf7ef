// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/historymodel.h"

#include "progress/progresstexts.h"

#include <QDateTime>

namespace kt::progress {

void HistoryModel::reload(store::ProgressStore* store)
{
    // The reset brackets the change of both store and rows, so that attached views drop their
    // indexes into the old rows.
    beginResetModel();
    m_store = store;
    // A null store gives an empty table with nothing to fetch.
    m_rows = store ? store->history(kPage, 0) : std::vector<store::HistoryRow>{};
    // A full first page means more may follow; a history of exactly 200 rows costs one extra read
    // that returns nothing.
    m_more = int(m_rows.size()) == kPage;
    endResetModel();
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    // The tooltip on every cell of a row is that row's sentence.
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const store::HistoryRow& r = m_rows[std::size_t(index.row())];
    if (role == Qt::ToolTipRole)
        return r.sentence;
    // Speed and Accuracy, the columns from Speed on, are right aligned as numbers.
    if (role == Qt::TextAlignmentRole && index.column() >= Speed)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Date:
        return QDateTime::fromMSecsSinceEpoch(r.atMs).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    case File:
        return r.kind == store::Kind::TypeAlong ? texts::typeAlongFile()
               : r.kind == store::Kind::Course  ? texts::courseFile()
                                                : r.file;
    case Line:
        return r.line;
    case Level:
        return texts::levelName(r.level);
    case Method:
        return r.method;
    case Speed:
        return qRound(r.speed);
    case Accuracy:
        // Whole percent here, so 96.6 shows as "97 %", while the CSV export keeps one decimal.
        return QStringLiteral("%1 %").arg(r.accuracy, 0, 'f', 0);
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Date:
        return QStringLiteral("Ngày");
    case File:
        return QStringLiteral("Bài");
    case Line:
        return QStringLiteral("Dòng");
    case Level:
        return QStringLiteral("Mức");
    case Method:
        return QStringLiteral("Kiểu gõ");
    case Speed:
        return QStringLiteral("Cú gõ/phút");
    case Accuracy:
        return QStringLiteral("Chính xác");
    default:
        return {};
    }
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_more && m_store;
}

void HistoryModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // The next page starts at the number of rows already held, so pages follow on in the store's
    // newest-first order.
    std::vector<store::HistoryRow> more = m_store->history(kPage, int(m_rows.size()));
    m_more = int(more.size()) == kPage;
    // An empty page still clears m_more, so the view stops asking.
    if (more.empty())
        return;
    // New rows are announced by their new places: with 200 held and 150 fetched, rows 200 to 349.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + more.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    endInsertRows();
}

} // namespace kt::progress

#include "moc_historymodel.cpp"
