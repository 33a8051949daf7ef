// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/progresswindow.h"

#include "core/intervaltimer.h"
#include "progress/classroomlink.h"
#include "progress/csvexport.h"
#include "progress/drilllink.h"
#include "progress/historymodel.h"
#include "progress/keyheatmap.h"
#include "progress/progress.h"
#include "progress/progressdata.h"
#include "progress/progresstexts.h"
#include "progress/speedchartmodule.h"
#include "store/learnername.h"
#include "ui/dialogs.h"
#include "ui/escapekey.h"
#include "ui/learnercaption.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace kt::progress {

namespace {

// Builds and fills frmProgress, the window over one store's progress: a top row with the learner
// box, status lines, drill and buttons, and tabs for the speed chart with a best-results table,
// the history table, and the marks table with a key heat map. The constructor builds every widget
// once; reload() then refills them all from m_store, at construction, when a learner is chosen
// here and when the program's learner changes while the window is visible. Without a chart module
// a label replaces the chart and showSpeed draws nothing. A name typed but not confirmed is set
// aside and reported, not taken.
QTableWidgetItem* cell(const QString& text, bool number = false)
{
    auto* item = new QTableWidgetItem(text);
    // Leaving out ItemIsEditable keeps each cell read-only on its own, apart from the table's edit
    // triggers.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString day(qint64 ms)
{
    // A time of 0 or less stands for no date and gives an empty text.
    return ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void tidyTable(QTableView* table)
{
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setStretchLastSection(true);
    // Row height follows the font, plus 6 pixels, so rows grow with a larger font or scale.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}

} // namespace

ProgressWindow::ProgressWindow(store::ProgressStore* store, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_store(store)
{
    setObjectName(QStringLiteral("frmProgress"));
    ui::setCaption(this, texts::windowTitle());
    // Closing only hides it: the shell keeps it, and showing it again reloads
    // what the store holds.
    build();
    ui::closeOnEscape(this);
    // Starts at 980 × 680, shrunk to the screen's free area and centred on it; with no primary
    // screen it keeps that size and the default place.
    resize(980, 680);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        resize(size().boundedTo(free.size()));
        move(free.center() - rect().center());
    }
    // Filled before the first show, so the window never opens empty.
    reload();
}

void ProgressWindow::build()
{
    // The top row comes first because it makes m_drill, whose report is laid out below;
    // connectActions runs last, once every widget it connects exists.
    QHBoxLayout* top = buildTopRow();
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabProgress"));
    buildSpeedPage();
    buildHistoryPage();
    buildMarksPage();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_drill->report());
    layout->addWidget(m_tabs, 1);
    connectActions();
}

// The learner, the status lines, the drill and the buttons across the top.
QHBoxLayout* ProgressWindow::buildTopRow()
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(texts::learnerLabel(), this));
    m_learnerBox = new QComboBox(this);
    m_learnerBox->setObjectName(QStringLiteral("cboLearner"));
    m_learnerBox->setEditable(true);
    // Typing never adds an item; a name becomes a learner only through chooseLearner.
    m_learnerBox->setInsertPolicy(QComboBox::NoInsert);
    m_learnerBox->setMinimumContentsLength(16);
    m_learnerBox->setToolTip(texts::learnerTip());
    top->addWidget(m_learnerBox);
    m_statusLines = new QLabel(this);
    m_statusLines->setObjectName(QStringLiteral("lblProgressStatus"));
    top->addWidget(m_statusLines, 1);
    // The drill is for the learner chosen; a name typed but not chosen is
    // set aside first, visibly, as when the box loses the focus.
    m_drill = new DrillLink(this, m_store, [this] {
        learnerBoxLeft();
        return m_store->learner();
    });
    top->addWidget(m_drill->button());
    m_exportButton = new QPushButton(texts::exportCaption(), this);
    m_exportButton->setObjectName(QStringLiteral("cmdExportCsv"));
    top->addWidget(m_exportButton);
    m_classroomButton = new QPushButton(texts::classroomCaption(), this);
    m_classroomButton->setObjectName(QStringLiteral("cmdClassroom"));
    m_classroomButton->setToolTip(texts::classroomTip());
    top->addWidget(m_classroomButton);
    m_classButton = new QPushButton(texts::classCaption(), this);
    m_classButton->setObjectName(QStringLiteral("cmdClass"));
    m_classButton->setToolTip(texts::classTip());
    // Stays hidden until showClassroom finds the program's own store and a teaching login.
    m_classButton->hide();
    top->addWidget(m_classButton);
    return top;
}

// Speed: the chart of one exercise, and the best and last of each.
void ProgressWindow::buildSpeedPage()
{
    auto* speedPage = new QWidget;
    auto* speedLayout = new QVBoxLayout(speedPage);
    auto* chooser = new QHBoxLayout;
    m_exerciseBox = new QComboBox(speedPage);
    m_exerciseBox->setObjectName(QStringLiteral("cboExercise"));
    m_exerciseBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_periodBox = new QComboBox(speedPage);
    m_periodBox->setObjectName(QStringLiteral("cboPeriod"));
    // Items 0, 1 and 2 are session, day and week, the period numbers showSpeed passes on; day is
    // chosen first.
    for (int p = 0; p < 3; ++p)
        m_periodBox->addItem(texts::periodName(p));
    m_periodBox->setCurrentIndex(1);
    chooser->addWidget(m_exerciseBox);
    chooser->addWidget(m_periodBox);
    chooser->addStretch(1);
    speedLayout->addLayout(chooser);
    buildSpeedChart(speedPage);
    // Small enough that the whole window fits a low screen at a large scale.
    m_speedChart->setMinimumHeight(120);
    speedLayout->addWidget(m_speedChart, 3);
    auto* bestTitle = new QLabel(texts::bestTitle(), speedPage);
    bestTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    speedLayout->addWidget(bestTitle);
    // Six columns, filled at indexes 0 to 5 by fillExercises.
    m_bestTable = new QTableWidget(0, 6, speedPage);
    m_bestTable->setObjectName(QStringLiteral("tblBest"));
    m_bestTable->setHorizontalHeaderLabels({QStringLiteral("Bài"), QStringLiteral("Mức"), QStringLiteral("Số câu"),
                                            QStringLiteral("Tốt nhất (cú gõ/phút)"),
                                            QStringLiteral("Gần nhất (cú gõ/phút)"),
                                            QStringLiteral("Chính xác gần nhất")});
    tidyTable(m_bestTable);
    // The file column, not the last one, takes the spare width.
    m_bestTable->horizontalHeader()->setStretchLastSection(false);
    m_bestTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    speedLayout->addWidget(m_bestTable, 2);
    m_tabs->addTab(speedPage, texts::speedTab());
}

// The chart module's view, or a label saying why there is none.
void ProgressWindow::buildSpeedChart(QWidget* speedPage)
{
    if (const SpeedChartModule* module = speedChartModule()) {
        // m_chart is set only here, so with no module it never points to a chart.
        m_chart = module;
        m_speedChart = module->create(speedPage);
        return;
    }
    auto* missing = new QLabel(texts::chartMissing(speedChartProblem()), speedPage);
    missing->setObjectName(QStringLiteral("lblChartMissing"));
    missing->setWordWrap(true);
    missing->setAlignment(Qt::AlignCenter);
    m_speedChart = missing;
}

void ProgressWindow::buildHistoryPage()
{
    m_history = new HistoryModel(this);
    // Made without a parent; addTab gives the page to the tab widget.
    m_historyTable = new QTableView;
    m_historyTable->setObjectName(QStringLiteral("tblHistory"));
    m_historyTable->setModel(m_history);
    tidyTable(m_historyTable);
    m_historyTable->horizontalHeader()->setStretchLastSection(false);
    m_historyTable->horizontalHeader()->setSectionResizeMode(HistoryModel::File, QHeaderView::Stretch);
    // The date column fits a full date and time plus a 16-pixel margin.
    m_historyTable->setColumnWidth(
        HistoryModel::Date, m_historyTable->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 16);
    m_tabs->addTab(m_historyTable, texts::historyTab());
}

// Marks and keys.
void ProgressWindow::buildMarksPage()
{
    auto* marksPage = new QWidget;
    auto* marksLayout = new QVBoxLayout(marksPage);
    auto* marksTitle = new QLabel(texts::marksTitle(), marksPage);
    marksTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    marksLayout->addWidget(marksTitle);
    m_marksTable = new QTableWidget(0, 6, marksPage);
    m_marksTable->setObjectName(QStringLiteral("tblMarks"));
    m_marksTable->setHorizontalHeaderLabels(
        {QStringLiteral("Dấu"), QStringLiteral("Kiểu gõ"), QStringLiteral("Số lần gõ"), QStringLiteral("Phím thừa"),
         QStringLiteral("Phím thừa mỗi lần"), QStringLiteral("Thời gian thêm mỗi lần")});
    tidyTable(m_marksTable);
    // What the two figures per occurrence mean, on their column headers.
    m_marksTable->horizontalHeaderItem(4)->setToolTip(texts::markKeysTip());
    m_marksTable->horizontalHeaderItem(5)->setToolTip(texts::markTimeTip());
    m_marksTable->horizontalHeader()->setStretchLastSection(false);
    marksLayout->addWidget(m_marksTable, 3);
    auto* heatTitle = new QLabel(texts::heatTitle(), marksPage);
    heatTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    marksLayout->addWidget(heatTitle);
    m_heat = new KeyHeatMap(marksPage);
    marksLayout->addWidget(m_heat, 2);
    m_tabs->addTab(marksPage, texts::marksTab());
}

void ProgressWindow::connectActions()
{
    // activated comes only from the user's pick, so the clear and refill in fillLearners never
    // choose a learner.
    connect(m_learnerBox, &QComboBox::activated, this,
            [this](int index) { chooseLearner(m_learnerBox->itemText(index)); });
    // After Enter, editingFinished follows; the box by then shows the learner taken, so
    // learnerBoxLeft finds the same name and sets nothing aside.
    connect(m_learnerBox->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { chooseLearner(m_learnerBox->currentText()); });
    // Leaving the box without Enter: a known name (in any case) was chosen
    // by the box itself; any other name is set aside, and the window says so.
    connect(m_learnerBox->lineEdit(), &QLineEdit::editingFinished, this, &ProgressWindow::learnerBoxLeft);
    // Another learner chosen elsewhere (the launcher): this window follows.
    connect(&ui::LearnerName::instance(), &ui::LearnerName::changed, this, [this] {
        // m_choosing stops a reload halfway through setLearner, as chooseLearner reloads once
        // itself; a hidden window skips it, since showProgress reloads it.
        if (!m_choosing && isVisible())
            reload();
    });
    // Each box reads the other's current index, so changing the exercise keeps the period and the
    // reverse.
    connect(m_exerciseBox, &QComboBox::activated, this,
            [this](int row) { showSpeed(row, m_periodBox->currentIndex()); });
    connect(m_periodBox, &QComboBox::activated, this,
            [this](int period) { showSpeed(m_exerciseBox->currentIndex(), period); });
    connect(m_exportButton, &QPushButton::clicked, this, &ProgressWindow::onExportClicked);
    connect(m_classroomButton, &QPushButton::clicked, this, [] { showClassroomPage(); });
    connect(m_classButton, &QPushButton::clicked, this, [] { showClassWindow(); });
    // Each tick refreshes the classroom buttons and waiting line, only while the window is shown.
    m_classroomTimer = new IntervalTimer(this, 2000, true);
    m_classroomTimer->onTick([this] {
        if (isVisible())
            showClassroom();
    });
}

ProgressWindow::~ProgressWindow()
{
    // A window being deleted is closed after its members are gone, and the
    // focus leaving the learner box then makes it choose the name typed in
    // it: nothing here may answer that any more.
    for (QObject* box : {static_cast<QObject*>(m_learnerBox), static_cast<QObject*>(m_learnerBox->lineEdit()),
                         static_cast<QObject*>(m_exerciseBox), static_cast<QObject*>(m_periodBox),
                         static_cast<QObject*>(&ui::LearnerName::instance())})
        disconnect(box, nullptr, this, nullptr);
}

void ProgressWindow::reload()
{
    // With no store every widget stays as built.
    if (!m_store)
        return;
    // Learners first, so the status lines name the learner now kept; showStatus runs even if
    // showClassroom did not call it.
    fillLearners();
    showClassroom();
    showStatus();
    m_history->reload(m_store);
    fillExercises();
    fillMarks();
    fillKeys();
}

void ProgressWindow::fillLearners()
{
    const QStringList names = m_store->learners();
    m_learnerBox->clear();
    m_learnerBox->addItems(names);
    m_learnerBox->setCurrentText(m_store->learner());
}

void ProgressWindow::showStatus()
{
    QStringList lines;
    // Order of the lines: the name set aside, then the notice that nothing is kept, then the
    // classroom's waiting line; with none the label is blank.
    if (!m_setAside.isEmpty())
        lines << texts::learnerNotChosen(m_setAside, m_store->learner());
    if (!m_store->kept())
        lines << QStringLiteral("Tiến bộ lần này không được lưu lại.");
    if (!m_waiting.isEmpty())
        lines << m_waiting;
    m_statusLines->setText(lines.join(QLatin1Char('\n')));
}

void ProgressWindow::showClassroom()
{
    // Only the program's own store is the classroom's; a learner's records
    // shown to their teacher are not.
    const bool own = m_store == store::progressStore();
    const ClassroomLink& link = ClassroomLink::instance();
    m_classroomButton->setVisible(own);
    m_classButton->setVisible(own && link.teacher());
    const QString waiting = own ? waitingLine(link.status(), link.sending()) : QString();
    // The timer calls this every tick, so the status is redrawn only when the waiting line
    // changes.
    if (waiting != m_waiting) {
        m_waiting = waiting;
        showStatus();
    }
}

void ProgressWindow::chooseLearner(const QString& name)
{
    // Blank after tidying, or no store: nothing happens, and the text stays in the box until it
    // loses the focus.
    if (store::tidyLearnerName(name).isEmpty() || !m_store)
        return;
    // Raised around setLearner so the learner-changed handler does not reload; the reload below
    // follows once.
    m_choosing = true;
    setLearner(name);
    m_choosing = false;
    // A name was chosen, so any name set aside earlier stops being reported.
    m_setAside.clear();
    reload();
}

void ProgressWindow::learnerBoxLeft()
{
    if (!m_store)
        return;
    // With learner "Lan": typed "lan" puts "Lan" back and sets nothing aside; typed "Minh" sets
    // "Minh" aside, puts "Lan" back and says so in the status.
    const QString typed = store::tidyLearnerName(m_learnerBox->currentText());
    if (typed.isEmpty() || store::sameLearner(typed, m_store->learner())) {
        // Blank, or the learner's own name in another case: the name as kept.
        if (m_learnerBox->currentText() != m_store->learner())
            m_learnerBox->setCurrentText(m_store->learner());
        return;
    }
    m_setAside = typed;
    m_learnerBox->setCurrentText(m_store->learner());
    showStatus();
}

void ProgressWindow::fillExercises()
{
    // Kept so that an exercise box index and a best-table row both mean m_exercises[row], in the
    // same order.
    m_exercises = m_store->exerciseResults();
    m_exerciseBox->clear();
    m_bestTable->setRowCount(int(m_exercises.size()));
    for (int i = 0; i < int(m_exercises.size()); ++i) {
        const store::ExerciseResult& e = m_exercises[std::size_t(i)];
        m_exerciseBox->addItem(exerciseLabel(e.file, e.level));
        m_bestTable->setItem(i, 0, cell(e.file));
        m_bestTable->setItem(i, 1, cell(texts::levelName(e.level)));
        m_bestTable->setItem(i, 2, cell(texts::number(e.count), true));
        m_bestTable->setItem(
            i, 3, cell(QStringLiteral("%1  (%2)").arg(texts::number(qRound(e.bestSpeed)), day(e.bestAtMs)), true));
        m_bestTable->setItem(
            i, 4, cell(QStringLiteral("%1  (%2)").arg(texts::number(qRound(e.lastSpeed)), day(e.lastAtMs)), true));
        m_bestTable->setItem(i, 5, cell(QStringLiteral("%1 %").arg(texts::number(e.lastAccuracy)), true));
    }
    m_bestTable->resizeColumnsToContents();
    // Shows the first exercise, or -1 on an empty store, which gives the no-history title.
    showSpeed(m_exercises.empty() ? -1 : 0, m_periodBox->currentIndex());
}

void ProgressWindow::showSpeed(int row, int period)
{
    // The boxes follow only a row that exists; an invalid row leaves them as they are.
    if (row >= 0 && row < int(m_exercises.size())) {
        if (m_exerciseBox->currentIndex() != row)
            m_exerciseBox->setCurrentIndex(row);
        if (m_periodBox->currentIndex() != period)
            m_periodBox->setCurrentIndex(period);
    }
    if (!m_chart)
        return;
    SpeedChartData data;
    if (row < 0 || row >= int(m_exercises.size())) {
        data.title = texts::noHistory();
        m_chart->show(m_speedChart, data);
        return;
    }
    const store::ExerciseResult& e = m_exercises[std::size_t(row)];
    const std::vector<store::SpeedPoint> points =
        m_store->speedSeries(e.file, e.level, store::Period(std::clamp(period, 0, 2)));
    data.title = QStringLiteral("%1 — %2").arg(exerciseLabel(e.file, e.level), texts::periodName(period));
    data.hasSeries = true;
    data.speedName = texts::speedSeries();
    data.accuracyName = texts::accuracySeries();
    // Starts at 10, the floor roundScale keeps too, so no data still gives a 0–10 axis.
    double top = 10;
    for (const store::SpeedPoint& p : points) {
        data.points.push_back({p.startMs, p.speed, p.accuracy, speedPointTip(p, period)});
        top = std::max(top, p.speed);
    }
    if (!points.empty()) {
        // The first and last points bound the day axis.
        const DayScale days = dayScale(points.front().startMs, points.back().startMs);
        data.hasTimeRange = true;
        data.timeFromMs = days.fromMs;
        data.timeToMs = days.toMs;
        data.timeTicks = days.ticks;
    }
    const ValueScale speedScale = roundScale(top);
    data.speedTop = speedScale.top;
    // The speed axis's interval count is shared with the chart, so the 0–100 accuracy axis uses
    // the same grid lines.
    data.valueIntervals = speedScale.intervals;
    m_chart->show(m_speedChart, data);
}

void ProgressWindow::fillMarks()
{
    const std::vector<MarkRow> rows = markRows(m_store->markTotals());
    m_marksTable->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const MarkRow& r = rows[std::size_t(i)];
        m_marksTable->setItem(i, 0, cell(r.mark));
        m_marksTable->setItem(i, 1, cell(r.method));
        m_marksTable->setItem(i, 2, cell(texts::number(r.occurrences), true));
        m_marksTable->setItem(i, 3, cell(texts::number(r.extraKeys), true));
        m_marksTable->setItem(i, 4, cell(texts::number(r.extraKeysEach, 2), true));
        // Extra time rounded to whole milliseconds.
        m_marksTable->setItem(i, 5, cell(QStringLiteral("%1 ms").arg(texts::number(qRound(r.extraMsEach))), true));
    }
    m_marksTable->resizeColumnsToContents();
    // Stretch is set after fitting to contents, so the mark column takes the rest of the width.
    m_marksTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void ProgressWindow::fillKeys()
{
    KeyCounts c = keyCounts(m_store->keyTotals());
    // Both maps move into the heat map; c is not used after.
    m_heat->setCounts(std::move(c.missed), std::move(c.struck));
}

bool ProgressWindow::exportTo(const QString& path)
{
    QString error;
    // The outcome is reported either way, as information or warning, and returned to the caller.
    const bool ok = exportHistory(*m_store, path, &error);
    dialogs::ask(this, ok ? texts::exportDone(path) : texts::exportFailed(error), {}, dialogs::Buttons::Ok,
                 ok ? dialogs::Icon::Information : dialogs::Icon::Warning);
    return ok;
}

void ProgressWindow::onExportClicked()
{
    // Proposes a file named after the learner in the Documents folder; a cancelled dialog gives an
    // empty path and nothing is written, and the .csv suffix is ensured before writing.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = csvFileName(m_store->learner());
    const QString path = QFileDialog::getSaveFileName(this, texts::exportCaption(), QDir(folder).filePath(name),
                                                      QStringLiteral("CSV (*.csv)"));
    if (!path.isEmpty())
        exportTo(withCsvSuffix(path));
}

} // namespace kt::progress

#include "moc_progresswindow.cpp"
