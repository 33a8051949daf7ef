// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/classwindow.h"

#include "progress/csvexport.h"
#include "progress/progresstexts.h"
#include "progress/progresswindow.h"
#include "ui/dialogs.h"
#include "ui/escapekey.h"
#include "ui/learnercaption.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>

namespace kt::progress {

namespace {

// Learners' records are read this many sentences back for their weak spots.
constexpr int kRecentSentences = 20;

// The cell is enabled and selectable but not editable.
QTableWidgetItem* textCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A cell that shows its text and sorts by the value kept with it.
class ValueItem : public QTableWidgetItem {
public:
    // The value goes under UserRole and operator< compares those values, so numbers and dates sort
    // by value rather than by text.
    ValueItem(const QString& text, double value) : QTableWidgetItem(text) { setData(Qt::UserRole, value); }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

// Right-aligned, and it sorts by value through ValueItem.
QTableWidgetItem* numberCell(double value, const QString& text)
{
    auto* item = new ValueItem(text, value);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// The window owns the server link. It opens at 900 by 600, shrinks to the primary screen's free
// area if needed, centres there and then loads the class.
ClassWindow::ClassWindow(std::unique_ptr<classroom::ClassroomServer> server, QString className, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_server(std::move(server))
    , m_className(std::move(className))
{
    setObjectName(QStringLiteral("frmClass"));
    ui::setCaption(this, QStringLiteral("%1 %2").arg(texts::classCaption(), m_className));
    build();
    ui::closeOnEscape(this);
    resize(900, 600);
    // Within the screen, also at a large scale.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        resize(size().boundedTo(free.size()));
        move(free.center() - rect().center());
    }
    reload();
}

// Learner windows are deleted here, before the stores they read are destroyed along with the map.
ClassWindow::~ClassWindow()
{
    for (auto& [login, shown] : m_shown)
        delete shown.window;
}

void ClassWindow::build()
{
    m_statusLine = new QLabel(this);
    m_statusLine->setObjectName(QStringLiteral("lblClassStatus"));
    m_statusLine->setWordWrap(true);
    m_showLearnerButton = new QPushButton(QStringLiteral("Xem học viên"), this);
    m_showLearnerButton->setObjectName(QStringLiteral("cmdShowLearner"));
    m_exportButton = new QPushButton(texts::exportCaption(), this);
    m_exportButton->setObjectName(QStringLiteral("cmdExportClassCsv"));
    auto* top = new QHBoxLayout;
    top->addWidget(m_statusLine, 1);
    top->addWidget(m_showLearnerButton);
    top->addWidget(m_exportButton);

    // Seven columns, matching the cells fillTable sets at 0..6. The table first sorts by login,
    // ascending.
    m_learnersTable = new QTableWidget(0, 7, this);
    m_learnersTable->setObjectName(QStringLiteral("tblClass"));
    m_learnersTable->setHorizontalHeaderLabels({QStringLiteral("Học viên"), QStringLiteral("Bài trong tuần"),
                                                QStringLiteral("Tốc độ (cú gõ/phút)"), QStringLiteral("Chính xác"),
                                                QStringLiteral("Dấu yếu nhất"), QStringLiteral("Phím yếu nhất"),
                                                QStringLiteral("Lần tập cuối")});
    m_learnersTable->verticalHeader()->hide();
    m_learnersTable->verticalHeader()->setDefaultSectionSize(m_learnersTable->fontMetrics().height() + 6);
    m_learnersTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_learnersTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_learnersTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_learnersTable->setAlternatingRowColors(true);
    m_learnersTable->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    m_learnersTable->setSortingEnabled(true);
    m_learnersTable->horizontalHeader()->setStretchLastSection(true);

    auto* marksTitle = new QLabel(QStringLiteral("Dấu cả lớp hay gõ sai (phím thừa mỗi lần)"), this);
    marksTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    m_marksTable = new QTableWidget(0, 3, this);
    m_marksTable->setObjectName(QStringLiteral("tblClassMarks"));
    m_marksTable->setHorizontalHeaderLabels(
        {QStringLiteral("Dấu"), QStringLiteral("Số lần gõ"), QStringLiteral("Phím thừa mỗi lần")});
    m_marksTable->verticalHeader()->hide();
    m_marksTable->verticalHeader()->setDefaultSectionSize(m_marksTable->fontMetrics().height() + 6);
    m_marksTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_marksTable->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_learnersTable, 3);
    layout->addWidget(marksTitle);
    layout->addWidget(m_marksTable, 2);

    // The selected row's column 0 holds the login. No selection, or a missing cell, gives an empty
    // login, which showLearner ignores. Both a double-click and the button go through this.
    const auto chosen = [this] {
        const int row = m_learnersTable->currentRow();
        return row >= 0 && m_learnersTable->item(row, 0) ? m_learnersTable->item(row, 0)->text() : QString();
    };
    connect(m_learnersTable, &QTableWidget::cellDoubleClicked, this, [this, chosen] { showLearner(chosen()); });
    connect(m_showLearnerButton, &QPushButton::clicked, this, [this, chosen] { showLearner(chosen()); });
    connect(m_exportButton, &QPushButton::clicked, this, &ClassWindow::onExportClicked);
}

// The three server calls stop at the first failure, and its error is shown. The previous view and
// tables then stay as they were, so export still writes the earlier view. Activity counts from
// this week's Monday.
bool ClassWindow::reload()
{
    QString error;
    std::vector<classroom::LearnerActivity> activity;
    std::map<QString, std::vector<classroom::RecentSentence>> recent;
    const bool ok =
        m_server->connect(&error)
        && m_server->classActivity(m_className, weekStartMs(QDateTime::currentDateTime()), &activity, &error)
        && m_server->recentSentences(m_className, kRecentSentences, &recent, &error);
    if (!ok) {
        m_statusLine->setText(
            QStringLiteral("Không đọc được lớp %1 từ máy chủ: %2").arg(m_className, error.simplified()));
        return false;
    }
    m_view = classView(activity, recent);
    // %2 is the row count, one row per learner in the activity.
    m_statusLine->setText(QStringLiteral("Lớp %1: %2 học viên.").arg(m_className).arg(m_view.rows.size()));
    fillTable();
    fillMarks();
    return true;
}

void ClassWindow::fillTable()
{
    // Sorting is off while rows fill, because with it on, a row can move as its cells are set and
    // later cells would land in the wrong row. Turning it back on sorts again by the chosen
    // column.
    m_learnersTable->setSortingEnabled(false);
    m_learnersTable->setRowCount(int(m_view.rows.size()));
    for (int i = 0; i < int(m_view.rows.size()); ++i) {
        const ClassRow& r = m_view.rows[std::size_t(i)];
        m_learnersTable->setItem(i, 0, textCell(r.login));
        m_learnersTable->setItem(i, 1, numberCell(r.lessonsThisWeek, texts::number(r.lessonsThisWeek)));
        // No figures for a week without practice.
        const bool practised = r.lessonsThisWeek > 0;
        // Sort values are kept even where the text is blank, so a week without practice sorts as
        // speed and accuracy 0.
        m_learnersTable->setItem(i, 2,
                                 numberCell(qRound(r.speed), practised ? texts::number(qRound(r.speed)) : QString()));
        m_learnersTable->setItem(
            i, 3,
            numberCell(r.accuracy, practised ? QStringLiteral("%1 %").arg(texts::number(r.accuracy, 1)) : QString()));
        m_learnersTable->setItem(i, 4, textCell(r.weakMarks));
        m_learnersTable->setItem(i, 5, textCell(r.weakKeys));
        // A last time of 0 sorts first and shows a fixed text instead of a date.
        m_learnersTable->setItem(i, 6,
                                 numberCell(double(r.lastMs), r.lastMs > 0
                                                                  ? QDateTime::fromMSecsSinceEpoch(r.lastMs).toString(
                                                                      QStringLiteral("dd/MM/yyyy HH:mm"))
                                                                  : QStringLiteral("chưa tập")));
    }
    m_learnersTable->setSortingEnabled(true);
    m_learnersTable->resizeColumnsToContents();
}

// Marks keep the class view's order, worst first; this table does not sort.
void ClassWindow::fillMarks()
{
    m_marksTable->setRowCount(int(m_view.marks.size()));
    for (int i = 0; i < int(m_view.marks.size()); ++i) {
        const ClassMark& m = m_view.marks[std::size_t(i)];
        m_marksTable->setItem(i, 0, textCell(m.mark));
        m_marksTable->setItem(i, 1, numberCell(m.occurrences, texts::number(m.occurrences)));
        m_marksTable->setItem(i, 2, numberCell(m.extraKeysEach, texts::number(m.extraKeysEach, 2)));
    }
    m_marksTable->resizeColumnsToContents();
}

// Reads the learner's records afresh on each call; a failure is shown on the status line and
// returns null. Each login keeps one window: the old one is deleted before its store is replaced,
// since the window reads from that store. A window is deleted on the next call for the same login
// or in the destructor.
ProgressWindow* ClassWindow::showLearner(const QString& login)
{
    if (login.isEmpty())
        return nullptr;
    std::vector<store::ServerRecord> records;
    QString error;
    if (!m_server->learnerRecords(m_className, login, &records, &error)) {
        m_statusLine->setText(QStringLiteral("Không đọc được tiến bộ của %1: %2").arg(login, error.simplified()));
        return nullptr;
    }
    Shown& shown = m_shown[login];
    delete shown.window;
    shown.window = nullptr;
    // The progress window's own parts, over the learner's records kept in memory.
    shown.store = std::make_unique<store::ProgressStore>(QString());
    shown.store->setLearner(login);
    shown.store->importRecords(login, records);
    shown.window = new ProgressWindow(shown.store.get());
    shown.window->show();
    shown.window->raise();
    return shown.window;
}

// Writes the UTF-8 byte order mark, then the CSV. Success needs the file opened, some bytes
// written and a flush. Either way a dialog reports the result.
bool ClassWindow::exportTo(const QString& path)
{
    QFile f(path);
    const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    && f.write("\xEF\xBB\xBF" + classCsv(m_view).toUtf8()) > 0 && f.flush();
    dialogs::ask(this, ok ? texts::exportDone(path) : texts::exportFailed(f.errorString()), {}, dialogs::Buttons::Ok,
                 ok ? dialogs::Icon::Information : dialogs::Icon::Warning);
    return ok;
}

// Proposes a name built from the class name in the documents folder. Cancelling gives an empty
// path and nothing is written. The suffix is added if needed before writing.
void ClassWindow::onExportClicked()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        dialogs::ownerWindow(this), texts::exportCaption(),
        QDir(folder).filePath(csvFileName(QStringLiteral("lop-") + m_className)), QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        exportTo(withCsvSuffix(path));
}

} // namespace kt::progress

#include "moc_classwindow.cpp"
