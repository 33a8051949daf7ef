// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's progress from end to end: a sentence typed in the practice
// window, the program's store closed and opened again, and the progress
// window showing it; the CSV export; the marks table and the heat map; a
// store that cannot keep progress.
#include "core/vnicodec.h"
#include "game/gamewindow.h"
#include "input/inputstate.h"
#include "practice/exercisefile.h"
#include "practice/exerciseline.h"
#include "practice/practice.h"
#include "practice/practicetexts.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "progress/csvexport.h"
#include "progress/keyheatmap.h"
#include "progress/progress.h"
#include "progress/progressdata.h"
#include "progress/progresstexts.h"
#include "progress/progresswindow.h"
#include "progress/speedchartmodule.h"
#include "store/learnername.h"
#include "store/progressstore.h"
#include "ui/dialogs.h"
#include "ui/learnercaption.h"
#include "ui/settings.h"
#include "ui/shell.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtTest>

using namespace kt;

namespace {

class TestShell : public Shell {
public:
    int progressShown = 0;
    void showLauncher() override {}
    QPixmap barPicture() override { return QPixmap(8, 8); }
    QCursor fingerCursor() override { return QCursor(Qt::PointingHandCursor); }
    void openHelp() override {}
    void showProgress() override
    {
        ++progressShown;
        progress::showProgress();
    }
    QStringList practised;
    void practiseFile(const QString& path, bool telex) override
    {
        practised << path + (telex ? QStringLiteral(" TELEX") : QStringLiteral(" VNI"));
        practice::practiseFile(path, telex);
    }
    bool sentenceBeingTyped() override { return practice::sentenceBeingTyped(); }
};

QString tableText(const QTableWidget* t, int row, int column)
{
    const QTableWidgetItem* item = t->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void csvFieldsAreSafe_data();
    void csvFieldsAreSafe();
    void chartAxesTickOnRoundValues_data();
    void chartAxesTickOnRoundValues();
    void chartDaysTickAtMidnight_data();
    void chartDaysTickAtMidnight();
    void aPractisedSentenceOutlivesTheProgram();
    void practiceAndGameOpenTheWindow();
    void theWindowGoesWithTheLearnerBoxFocused();
    void aStoreThatCannotKeepProgressSaysSoOnce();
    void theDrillButtonOpensADrillOfTheLearnersWeakMark();
    void csvFileNames_data();
    void csvFileNames();
    void csvExportNamesTheLearnerAndSaysWhenItFails();
    void theSameHistoryMakesOneDrill();
    void aDrillWaitsForTheLearnersSayWhileASentenceIsTyped_data();
    void aDrillWaitsForTheLearnersSayWhileASentenceIsTyped();

    void theReportAndTheWindowAgreeOnSpeed();
    void levelsAreNamedAsInPractice_data();
    void levelsAreNamedAsInPractice();
    void numbersAreWrittenTheVietnameseWay_data();
    void numbersAreWrittenTheVietnameseWay();
    void markFiguresPerOccurrence_data();
    void markFiguresPerOccurrence();
    void aChartPointSaysItsValues();

    void aTypedNameIsChosenOrSetAside_data();
    void aTypedNameIsChosenOrSetAside();
    void everyWindowNamesTheLearner();
    void theStartAsksWhoIsPractisingWhenSeveral();

private:
    // Types `keys` into the practice window's box for `sentence` (Unicode)
    // at level 0 with VNI, through the built-in input layer, `delayMs`
    // before each key; returns the report's rate line.
    QString practise(const QString& sentence, const QString& keys, int delayMs = 15);

    QTemporaryDir m_xdg;
    TestShell m_shell;
    QStringList m_asked;
};

void TestProgress::initTestCase()
{
    QVERIFY(m_xdg.isValid());
    qputenv("XDG_DATA_HOME", m_xdg.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", m_xdg.filePath(QStringLiteral("config")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
    QCoreApplication::setApplicationName(QStringLiteral("keytrava"));
    Shell::setInstance(&m_shell);
    // The chart module is built next to the program, not next to the tests.
    progress::setSpeedChartModuleFolder(QStringLiteral(KT_BUILD_DIR));
}

void TestProgress::init()
{
    input::InputState::shared()->restoreDefaults();
    m_asked.clear();
    dialogs::setResponder([this](const dialogs::Request& request) {
        m_asked << request.text;
        return dialogs::Answer::Yes;
    });
}

void TestProgress::cleanup()
{
    progress::closeStore();
    dialogs::setResponder({});
    dialogs::setNameResponder({});
    // The next test starts with the account's name again.
    settings::write(settings::ProgressLearner, QString());
}

void TestProgress::csvFieldsAreSafe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "VniBai1.txt"
                           << "\"VniBai1.txt\"";
    QTest::newRow("quotes") << "a \"b\", c"
                            << "\"a \"\"b\"\", c\"";
    QTest::newRow("formula") << "=HYPERLINK(\"x\")"
                             << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("plus") << "+1"
                          << "\"'+1\"";
    QTest::newRow("minus") << "-2+3"
                           << "\"'-2+3\"";
    QTest::newRow("at") << "@SUM(A1)"
                        << "\"'@SUM(A1)\"";
    QTest::newRow("tab") << "\t=1"
                         << "\"'\t=1\"";
    QTest::newRow("Vietnamese") << "Học hỏi"
                                << "\"Học hỏi\"";
    QTest::newRow("empty") << ""
                           << "\"\"";
}

void TestProgress::csvFieldsAreSafe()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(progress::csvField(text), field);
}

QString TestProgress::practise(const QString& sentence, const QString& keys, int delayMs)
{
    practice::PracticeWindow window;
    const QString vni = unicodeToVni(sentence);
    window.setExerciseLines({QStringLiteral("01 %1~x\u00A7y").arg(vni)}, practice::FontFamily::Vni);
    window.setUpForVni(m_xdg.filePath(QStringLiteral("Baitap VNI/VniHoc.txt")));
    window.applyMethodAnswer(dialogs::Answer::Yes);
    window.chooseLevel(0);
    practice::TypingBox* box = window.typingBox();
    for (const QChar c : keys) {
        // A learner's pace, so that the sentence takes some time.
        if (c == QLatin1Char('<'))
            QTest::keyClick(box, Qt::Key_Backspace, Qt::NoModifier, delayMs);
        else
            QTest::keyClicks(box, QString(c), Qt::NoModifier, delayMs);
    }
    return window.findChild<QLabel*>(QStringLiteral("lblTip"))->text();
}

// The speed axis: every label a whole number with one round step, room for
// the highest point without wasting most of the chart, and four or five
// intervals so that the accuracy axis (0-100) shares its grid lines.
void TestProgress::chartAxesTickOnRoundValues_data()
{
    QTest::addColumn<double>("highest");
    for (double h : {0.0, 3.0, 10.0, 47.5, 99.0, 100.0, 187.0, 501.0, 960.0, 995.0, 1300.0, 1492.0, 2400.0, 12345.0})
        QTest::addRow("%g", h) << h;
}

void TestProgress::chartAxesTickOnRoundValues()
{
    QFETCH(double, highest);
    const progress::ValueScale scale = progress::roundScale(highest);
    QVERIFY2(scale.intervals == 4 || scale.intervals == 5, qPrintable(QString::number(scale.intervals)));
    QVERIFY(scale.top >= highest);
    QVERIFY(scale.top <= std::max(20.0, 2 * highest));
    const double step = scale.top / scale.intervals;
    QCOMPARE(step, std::round(step));
    // The step's leading digits are one of 1, 2, 25, 4, 5.
    double lead = step;
    while (lead >= 10 && std::fmod(lead, 10) == 0)
        lead /= 10;
    QVERIFY2(lead == 1 || lead == 2 || lead == 25 || lead == 4 || lead == 5, qPrintable(QString::number(step)));
    QCOMPARE(100.0 / scale.intervals, std::round(100.0 / scale.intervals));
}

// The time axis: its ends and every tick fall on a midnight, around every
// point, with at most eight ticks.
void TestProgress::chartDaysTickAtMidnight_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("firstHour");
    QTest::addColumn<int>("lastHour");
    QTest::newRow("one sentence") << 0 << 14 << 14;
    QTest::newRow("one evening") << 0 << 19 << 23;
    QTest::newRow("two days") << 1 << 23 << 0;
    QTest::newRow("a week") << 6 << 8 << 20;
    QTest::newRow("eight days") << 7 << 8 << 20;
    QTest::newRow("a month") << 30 << 10 << 9;
    QTest::newRow("a year") << 364 << 10 << 9;
}

void TestProgress::chartDaysTickAtMidnight()
{
    QFETCH(int, days);
    QFETCH(int, firstHour);
    QFETCH(int, lastHour);
    const QDate start(2026, 11, 2);
    const qint64 first = QDateTime(start, QTime(firstHour, 17)).toMSecsSinceEpoch();
    const qint64 last = QDateTime(start.addDays(days), QTime(lastHour, 5)).toMSecsSinceEpoch();
    const progress::DayScale scale = progress::dayScale(first, last);
    QVERIFY(scale.ticks >= 2 && scale.ticks <= 8);
    QVERIFY(scale.fromMs <= first && scale.toMs > last);
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(scale.fromMs);
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(scale.toMs);
    QCOMPARE(from.time(), QTime(0, 0));
    QCOMPARE(to.time(), QTime(0, 0));
    QCOMPARE(from.date(), start);
    const qint64 spanDays = from.date().daysTo(to.date());
    QCOMPARE(spanDays % (scale.ticks - 1), 0);
    // Not more than one step of empty days after the last point.
    const qint64 step = spanDays / (scale.ticks - 1);
    QVERIFY(spanDays - (days + 1) < step);
}

void TestProgress::aPractisedSentenceOutlivesTheProgram()
{
    progress::openStore();
    store::ProgressStore* s = store::progressStore();
    QVERIFY(s);
    QVERIFY2(s->kept(), qPrintable(s->problem()));
    // The file is under the XDG data folder, not next to the program.
    QVERIFY2(s->path().startsWith(m_xdg.path()), qPrintable(s->path()));

    // "Học hỏi": an x struck by mistake and erased in the first word.
    practise(QStringLiteral("Học hỏi"), QStringLiteral("Hx<o5c ho3i"));
    QCOMPARE(m_asked.size(), 1); // the sentence was finished

    // The program ends and starts again.
    progress::closeStore();
    QVERIFY(QFile::exists(store::ProgressStore::defaultPath()));
    progress::openStore();
    m_shell.showProgress();
    auto* window = qobject_cast<progress::ProgressWindow*>(progress::progressWindow());
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("frmProgress"));

    auto* history = window->findChild<QTableView*>(QStringLiteral("tblHistory"));
    QVERIFY(history);
    QAbstractItemModel* model = history->model();
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("VniHoc.txt"));
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("01 "));
    QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("VNI"));
    QVERIFY(model->index(0, 5).data().toInt() > 0);
    QCOMPARE(model->index(0, 6).data().toString(), QStringLiteral("90 %")); // 9 of 10 keys kept
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Học hỏi"));

    // The chart, drawn by the chart module: one point of speed and one of
    // accuracy. Another period replaces the chart and deletes the old one.
    QVERIFY2(progress::speedChartModule(), qPrintable(progress::speedChartProblem()));
    auto* view = window->findChild<QChartView*>(QStringLiteral("chartSpeed"));
    QVERIFY(view);
    QPointer<QChart> chart = view->chart();
    QVERIFY(chart);
    QCOMPARE(chart->series().size(), 2);
    for (QAbstractSeries* series : chart->series())
        QCOMPARE(static_cast<QLineSeries*>(series)->count(), 1);
    QVERIFY(chart->title().startsWith(QStringLiteral("VniHoc.txt")));
    window->showSpeed(0, 2);
    QVERIFY(chart.isNull());
    QVERIFY(view->chart()->title().endsWith(QStringLiteral("Theo tuần")));
    QCOMPARE(view->chart()->series().size(), 2);

    // The marks: nặng cost the two keys of the mistake, hỏi none.
    auto* marks = window->findChild<QTableWidget*>(QStringLiteral("tblMarks"));
    QVERIFY(marks);
    QCOMPARE(marks->rowCount(), 2);
    QCOMPARE(tableText(marks, 0, 0), QStringLiteral("hỏi"));
    QCOMPARE(tableText(marks, 0, 3), QStringLiteral("0"));
    QCOMPARE(tableText(marks, 1, 0), QStringLiteral("nặng"));
    QCOMPARE(tableText(marks, 1, 1), QStringLiteral("VNI"));
    QCOMPARE(tableText(marks, 1, 2), QStringLiteral("1"));
    QCOMPARE(tableText(marks, 1, 3), QStringLiteral("2"));
    QCOMPARE(tableText(marks, 1, 4), QStringLiteral("2,00")); // a decimal comma

    // The heat map: o was the key to strike again.
    auto* heat = window->findChild<progress::KeyHeatMap*>(QStringLiteral("picKeyHeat"));
    QVERIFY(heat);
    QCOMPARE(heat->missed(progress::keyIndexOf('o')), 1);
    QCOMPARE(heat->missed(progress::keyIndexOf('x')), 0);

    auto* best = window->findChild<QTableWidget*>(QStringLiteral("tblBest"));
    QCOMPARE(best->rowCount(), 1);
    QCOMPARE(tableText(best, 0, 2), QStringLiteral("1"));

    // The export: a byte order mark, the header, the sentence.
    const QString csv = m_xdg.filePath(QStringLiteral("history.csv"));
    m_asked.clear();
    QVERIFY(window->exportTo(csv));
    QCOMPARE(m_asked.size(), 1);
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"H"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[1].contains(QStringLiteral("\"VniHoc.txt\",\"01\",\"Mới Học\",\"VNI\"")));
    QVERIFY(lines[1].endsWith(QStringLiteral("\"Học hỏi\"")));

    // Another learner starts with nothing; the first one's history stays.
    window->chooseLearner(QStringLiteral("Bé Na"));
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(marks->rowCount(), 0);
    window->chooseLearner(store::ProgressStore::defaultLearner());
    QCOMPARE(model->rowCount(), 1);
}

// The program ends (or the store closes) while the learner's name box has
// the focus, with another learner's name typed into it: the box answers the
// loss of focus by choosing that learner, which the window, going, must not
// act on (its members are gone by then).
void TestProgress::theWindowGoesWithTheLearnerBoxFocused()
{
    progress::openStore();
    const QString first = store::progressStore()->learner();
    m_shell.showProgress();
    auto* window = qobject_cast<progress::ProgressWindow*>(progress::progressWindow());
    QVERIFY(window);
    window->chooseLearner(QStringLiteral("Mai"));
    window->chooseLearner(QStringLiteral("Lan"));
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* learner = window->findChild<QComboBox*>(QStringLiteral("cboLearner"));
    QVERIFY(learner);
    QCOMPARE(learner->currentText(), QStringLiteral("Lan"));
    learner->lineEdit()->setFocus();
    QTRY_VERIFY(learner->lineEdit()->hasFocus());
    learner->lineEdit()->setText(QStringLiteral("Mai"));

    progress::closeStore();
    QVERIFY(!progress::progressWindow());
    progress::openStore();
    QCOMPARE(store::progressStore()->learner(), QStringLiteral("Lan"));
    m_shell.showProgress();
    qobject_cast<progress::ProgressWindow*>(progress::progressWindow())->chooseLearner(first);
}

void TestProgress::practiceAndGameOpenTheWindow()
{
    progress::openStore();
    practice::PracticeWindow practiceWindow;
    game::GameWindow gameWindow;
    for (QWidget* window : {static_cast<QWidget*>(&practiceWindow), static_cast<QWidget*>(&gameWindow)}) {
        const int before = m_shell.progressShown;
        auto* button = window->findChild<QPushButton*>(QStringLiteral("cmdProgress"));
        QVERIFY2(button, qPrintable(window->objectName()));
        QCOMPARE(button->text(), QStringLiteral("Tiến bộ"));
        button->click();
        QCOMPARE(m_shell.progressShown, before + 1);
        QVERIFY(progress::progressWindow());
        QVERIFY(progress::progressWindow()->isVisible());
    }
}

void TestProgress::aStoreThatCannotKeepProgressSaysSoOnce()
{
    const QString path = m_xdg.filePath(QStringLiteral("broken/progress.sqlite"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'k'));
    }
    progress::openStore(path);
    QVERIFY(m_asked.isEmpty()); // nothing said before progress is used
    practise(QStringLiteral("ba"), QStringLiteral("ba"));
    practise(QStringLiteral("ba"), QStringLiteral("ba"));
    m_shell.showProgress();
    const QStringList warnings = m_asked.filter(QStringLiteral("không được lưu lại"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings[0].contains(QStringLiteral("hỏng")));
    // This session's sentences are there all the same.
    auto* history = progress::progressWindow()->findChild<QTableView*>(QStringLiteral("tblHistory"));
    QCOMPARE(history->model()->rowCount(), 2);
    QVERIFY(QFile::exists(store::progressStore()->keptAside()));
}

// A learner who keeps striking the wrong tone on ngã words clicks cmdDrill:
// a drill of ngã is written to their own exercise folder and opens in the
// practice window for their method.
void TestProgress::theDrillButtonOpensADrillOfTheLearnersWeakMark()
{
    progress::openStore();
    for (int i = 0; i < 2; ++i) {
        practise(QStringLiteral("Mẹ nghĩ mãi"), QStringLiteral("Me5 nghi3<4 ma3<4i"));
        practise(QStringLiteral("Bé ngã đau"), QStringLiteral("Be1 nga3<4 d9au"));
        practise(QStringLiteral("Cá sống dưới nước"), QStringLiteral("Ca1 so61ng du7o71i nu7o71c"));
    }
    m_shell.showProgress();
    auto* window = qobject_cast<progress::ProgressWindow*>(progress::progressWindow());
    QVERIFY(window);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("cmdDrill"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Luyện điểm yếu"));
    m_shell.practised.clear();
    button->click();
    QCOMPARE(m_shell.practised.size(), 1);
    const QString path = m_shell.practised[0].chopped(4);
    QVERIFY(m_shell.practised[0].endsWith(QStringLiteral(" VNI")));
    // The family of the file the learner practised: VNI.
    QVERIFY2(path.startsWith(m_xdg.filePath(QStringLiteral("data/keytrava/exercises/Baitap VNI/VniLuyen-"))),
             qPrintable(path));

    auto* practiceWindow = practice::practiceWindow();
    QVERIFY(practiceWindow && practiceWindow->isVisible());
    auto* list = practiceWindow->findChild<QListWidget*>(QStringLiteral("lstItem"));
    QVERIFY(list && list->count() > 10);
    // The list shows its lines in Unicode.
    const QString title = practice::parseExerciseLine(list->item(0)->text()).sentence;
    QVERIFY2(title.startsWith(QStringLiteral("Luyện điểm yếu: ngã")), qPrintable(title));
    practice::unloadPractice();
}

// The report after a sentence and the progress window give one speed for
// it. The clock shows whole seconds: a sentence of a little over a second
// must not be reported as one of a second (nearly twice as fast).
void TestProgress::theReportAndTheWindowAgreeOnSpeed()
{
    progress::openStore(m_xdg.filePath(QStringLiteral("agree/progress.sqlite")));
    const QString rateLine = practise(QStringLiteral("Học hỏi"), QStringLiteral("Ho5c ho3i"), 140);
    // The rate line keeps its wording.
    const QRegularExpressionMatch rate =
        QRegularExpression(QStringLiteral("^ Thao tác gõ bàn phím của bạn là: (\\d+) cú gõ \\\\ phút\\.$"))
            .match(rateLine);
    QVERIFY2(rate.hasMatch(), qPrintable(rateLine));
    const std::vector<store::HistoryRow> rows = store::progressStore()->history(1);
    QCOMPARE(rows.size(), std::size_t(1));
    QVERIFY2(rows[0].speed > 0, "the sentence took some time");

    m_shell.showProgress();
    auto* history = progress::progressWindow()->findChild<QTableView*>(QStringLiteral("tblHistory"));
    QCOMPARE(history->model()->index(0, 5).data().toString(), rate.captured(1));
    auto* best = progress::progressWindow()->findChild<QTableWidget*>(QStringLiteral("tblBest"));
    QVERIFY2(tableText(best, 0, 3).startsWith(rate.captured(1) + QStringLiteral("  (")),
             qPrintable(tableText(best, 0, 3)));
}

void TestProgress::levelsAreNamedAsInPractice_data()
{
    QTest::addColumn<int>("level");
    for (int level = 0; level <= 4; ++level)
        QTest::addRow("%d", level) << level;
}

// The progress window names a level as the practice window's level button
// does, without its dash and question mark.
void TestProgress::levelsAreNamedAsInPractice()
{
    QFETCH(int, level);
    QString button = practice::texts::levelCaption(level);
    button.remove(QLatin1Char('-')).remove(QLatin1Char('?'));
    QCOMPARE(progress::texts::levelName(level), button.trimmed());
    QCOMPARE(progress::exerciseLabel(QStringLiteral("VniHoc.txt"), level),
             QStringLiteral("VniHoc.txt · ") + button.trimmed());
}

void TestProgress::numbersAreWrittenTheVietnameseWay_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 501.0 << 0 << "501";
    QTest::newRow("rounded") << 96.46 << 0 << "96";
    QTest::newRow("decimal comma") << 0.25 << 2 << "0,25";
    QTest::newRow("thousands, no dots") << 1250.5 << 1 << "1250,5";
}

void TestProgress::numbersAreWrittenTheVietnameseWay()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QTEST(progress::texts::number(value, decimals), "text");
}

// Per occurrence of a mark: the extra keys and time. Time is never below
// nothing, even from totals that an older version kept below it.
void TestProgress::markFiguresPerOccurrence_data()
{
    QTest::addColumn<int>("occurrences");
    QTest::addColumn<int>("extraKeys");
    QTest::addColumn<qint64>("extraMs");
    QTest::addColumn<double>("keysEach");
    QTest::addColumn<double>("msEach");
    QTest::newRow("slower") << 4 << 2 << qint64(1000) << 0.5 << 250.0;
    QTest::newRow("no cost") << 3 << 0 << qint64(0) << 0.0 << 0.0;
    QTest::newRow("kept below nothing") << 4 << 1 << qint64(-300) << 0.25 << 0.0;
}

void TestProgress::markFiguresPerOccurrence()
{
    QFETCH(int, occurrences);
    QFETCH(int, extraKeys);
    QFETCH(qint64, extraMs);
    const std::vector<progress::MarkRow> rows = progress::markRows(
        {store::MarkTotal{QStringLiteral("VNI"), store::Mark::Sac, occurrences, extraKeys, extraMs}});
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].mark, QStringLiteral("sắc"));
    QTEST(rows[0].extraKeysEach, "keysEach");
    QTEST(rows[0].extraMsEach, "msEach");
}

// Pointing at (or next to) a point of the speed chart shows its day, speed,
// accuracy and number of sentences.
void TestProgress::aChartPointSaysItsValues()
{
    progress::openStore(m_xdg.filePath(QStringLiteral("chart/progress.sqlite")));
    store::SentenceRecord r;
    r.file = QStringLiteral("VniHoc.txt");
    r.family = QStringLiteral("VNI");
    r.level = 1;
    r.method = QStringLiteral("VNI");
    r.charset = QStringLiteral("VNI");
    r.sentence = QStringLiteral("ba");
    r.required = 3;
    r.typed = 3;
    r.elapsedMs = 1500;
    r.atMs = QDateTime(QDate(2026, 12, 3), QTime(17, 0)).toMSecsSinceEpoch();
    store::progressStore()->recordSentence(r);
    store::progressStore()->flush();

    m_shell.showProgress();
    QWidget* window = progress::progressWindow();
    QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("cboExercise"))->currentText(),
             QStringLiteral("VniHoc.txt · Trung Bình"));
    QVERIFY2(progress::speedChartModule(), qPrintable(progress::speedChartProblem()));
    auto* view = window->findChild<QChartView*>(QStringLiteral("chartSpeed"));
    QVERIFY(view);
    QCOMPARE(view->chart()->series().size(), 2);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The pointer goes through the window system, as a learner's does.
    const auto moveTo = [view](const QPointF& at) { QTest::mouseMove(view->viewport(), at.toPoint()); };
    for (QAbstractSeries* s : view->chart()->series()) {
        auto* line = static_cast<QLineSeries*>(s);
        const QPointF point = view->mapFromScene(view->chart()->mapToPosition(line->at(0), line));
        moveTo(point + QPointF(3, -2));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Ngày 03/12/2026\n120 cú gõ/phút · chính xác 100,0 %\n1 câu"));
        // Away from the points, nothing is said.
        moveTo(point + QPointF(40, 0));
        QTRY_VERIFY(!QToolTip::isVisible());
    }
}

// A name typed into the learner box is taken with Enter, or when it names a
// learner already kept (in any case); any other name left without Enter is
// set aside, and the window says so. The box never shows one learner while
// the program records for another.
void TestProgress::aTypedNameIsChosenOrSetAside_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("learner"); // the learner afterwards
    QTest::addColumn<bool>("setAside");   // the window says the name was not taken
    QTest::newRow("new name, Enter") << "Minh" << true << "Minh" << false;
    QTest::newRow("new name, left without Enter") << "Minh" << false << "Lan" << true;
    QTest::newRow("kept name in lower case, Enter") << "mai" << true << "Mai" << false;
    QTest::newRow("kept name in capitals, left") << "MAI" << false << "Mai" << false;
    QTest::newRow("own name in lower case, left") << "lan" << false << "Lan" << false;
}

void TestProgress::aTypedNameIsChosenOrSetAside()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, learner);
    QFETCH(bool, setAside);
    progress::openStore(m_xdg.filePath(QStringLiteral("names/%1.sqlite").arg(QTest::currentDataTag())));
    progress::setLearner(QStringLiteral("Mai"));
    progress::setLearner(QStringLiteral("Lan"));
    m_shell.showProgress();
    QWidget* window = progress::progressWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* box = window->findChild<QComboBox*>(QStringLiteral("cboLearner"));
    QCOMPARE(box->currentText(), QStringLiteral("Lan"));
    box->lineEdit()->setFocus();
    QTRY_VERIFY(box->lineEdit()->hasFocus());
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);
    if (enter) {
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    } else {
        window->findChild<QPushButton*>(QStringLiteral("cmdExportCsv"))->setFocus();
        QTRY_VERIFY(!box->lineEdit()->hasFocus());
    }
    QCOMPARE(store::progressStore()->learner(), learner);
    QCOMPARE(box->currentText(), learner);
    QCOMPARE(ui::LearnerName::instance().name(), learner);
    QCOMPARE(settings::readText(settings::ProgressLearner), learner);
    const QString status = window->findChild<QLabel*>(QStringLiteral("lblProgressStatus"))->text();
    QCOMPARE(status.contains(typed), setAside);
    QCOMPARE(int(store::progressStore()->learners().size()), learner == QLatin1String("Minh") ? 3 : 2);

    // The next sentence goes to the learner the box shows.
    practise(QStringLiteral("ba"), QStringLiteral("ba"));
    QCOMPARE(store::progressStore()->historyCount(), 1);
    progress::setLearner(learner == QLatin1String("Lan") ? QStringLiteral("Mai") : QStringLiteral("Lan"));
    QCOMPARE(store::progressStore()->historyCount(), 0);
}

// The practice, game and progress windows name the learner in their titles,
// before their own captions, and follow another choice of learner.
void TestProgress::everyWindowNamesTheLearner()
{
    progress::openStore(m_xdg.filePath(QStringLiteral("titles/progress.sqlite")));
    progress::setLearner(QStringLiteral("Lan"));
    practice::PracticeWindow practiceWindow;
    const QString exercise = m_xdg.filePath(QStringLiteral("Baitap VNI/VniHoc.txt"));
    practiceWindow.setExerciseLines({QStringLiteral("01 ba~x\u00A7y")}, practice::FontFamily::Vni);
    practiceWindow.setUpForVni(exercise);
    game::GameWindow gameWindow;
    m_shell.showProgress();
    const std::vector<QWidget*> windows{&practiceWindow, &gameWindow, progress::progressWindow()};
    for (const QString& name : {QStringLiteral("Lan"), QStringLiteral("Bé Na")}) {
        progress::setLearner(name);
        for (QWidget* w : windows)
            QVERIFY2(w->windowTitle().startsWith(QStringLiteral("Học viên %1 — ").arg(name)),
                     qPrintable(w->windowTitle()));
    }
    QVERIFY(practiceWindow.windowTitle().endsWith(QDir::toNativeSeparators(exercise)));
    QVERIFY(progress::progressWindow()->windowTitle().endsWith(QStringLiteral("Tiến bộ")));
    // Without a store no learner is recorded, and the captions stand alone.
    progress::closeStore();
    QCOMPARE(practiceWindow.windowTitle(), practice::texts::vniWindowCaption(QDir::toNativeSeparators(exercise)));
}

// At start, when more than one learner is kept, the program asks who is
// practising; with one learner it does not.
void TestProgress::theStartAsksWhoIsPractisingWhenSeveral()
{
    QStringList asked;
    QString answer = QStringLiteral("lan");
    dialogs::setNameResponder([&](const dialogs::NameRequest& r) {
        asked << r.text;
        return answer;
    });
    progress::openStore(m_xdg.filePath(QStringLiteral("start/progress.sqlite")));
    progress::setLearner(QStringLiteral("Lan"));
    progress::askLearnerAtStart(nullptr);
    QVERIFY(asked.isEmpty());

    progress::setLearner(QStringLiteral("Minh"));
    progress::askLearnerAtStart(nullptr);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].contains(QStringLiteral("Minh")), qPrintable(asked[0])); // who practised last
    QCOMPARE(store::progressStore()->learner(), QStringLiteral("Lan"));
    QCOMPARE(ui::LearnerName::instance().name(), QStringLiteral("Lan"));

    // Cancelled: the learner stays.
    answer.clear();
    progress::askLearnerAtStart(nullptr);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(store::progressStore()->learner(), QStringLiteral("Lan"));
}

void TestProgress::csvFileNames_data()
{
    QTest::addColumn<QString>("learner");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Lan"
                           << "tien-bo-Lan.csv";
    QTest::newRow("Vietnamese with a blank") << "Bé Na"
                                             << "tien-bo-Bé-Na.csv";
    QTest::newRow("formula") << "=HYPERLINK(\"…\"&A1;\"Bấm\")"
                             << "tien-bo-HYPERLINK-A1-Bấm.csv";
    QTest::newRow("folders") << "../../.config/x"
                             << "tien-bo-config-x.csv";
    QTest::newRow("quotes and stars") << "\"Minh\" *2*"
                                      << "tien-bo-Minh-2.csv";
    QTest::newRow("nothing usable") << "=+-@ \""
                                    << "tien-bo.csv";
    QTest::newRow("empty") << ""
                           << "tien-bo.csv";
}

// The name offered for the export is a plain file name that ends in .csv,
// whatever the learner is called; a chosen name without .csv gets it.
void TestProgress::csvFileNames()
{
    QFETCH(QString, learner);
    QFETCH(QString, name);
    QCOMPARE(progress::csvFileName(learner), name);
    QCOMPARE(progress::withCsvSuffix(QStringLiteral("/tmp/") + name), QStringLiteral("/tmp/") + name);
    QCOMPARE(progress::withCsvSuffix(QStringLiteral("/tmp/lop-4a")), QStringLiteral("/tmp/lop-4a.csv"));
    QCOMPARE(progress::withCsvSuffix(QStringLiteral("/tmp/LOP.CSV")), QStringLiteral("/tmp/LOP.CSV"));
}

// Every line of the export names its learner, so that a class's files can
// be put together; fields lose their end blanks; a file that cannot be
// written is said to have failed, and nothing claims it was saved.
void TestProgress::csvExportNamesTheLearnerAndSaysWhenItFails()
{
    progress::openStore();
    store::progressStore()->setLearner(QStringLiteral("=Lan"));
    practise(QStringLiteral("ba"), QStringLiteral("ba"));
    m_shell.showProgress();
    auto* window = qobject_cast<progress::ProgressWindow*>(progress::progressWindow());
    QVERIFY(window);

    const QString csv = m_xdg.filePath(QStringLiteral("lan.csv"));
    QVERIFY(window->exportTo(csv));
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QStringList header = lines[0].split(QLatin1Char(','));
    QCOMPARE(header.value(0), QStringLiteral("\"Học viên\""));
    QCOMPARE(header.value(3), QStringLiteral("\"Dòng\""));
    const QStringList row = lines[1].split(QLatin1Char(','));
    QCOMPARE(row.size(), header.size());
    QCOMPARE(row[0], QStringLiteral("\"'=Lan\"")); // the learner, kept from being a formula
    QCOMPARE(row[2], QStringLiteral("\"VniHoc.txt\""));
    QCOMPARE(row[3], QStringLiteral("\"01\"")); // the line "01 " without its blank

    m_asked.clear();
    QVERIFY(!window->exportTo(m_xdg.filePath(QStringLiteral("no such folder/lan.csv"))));
    QCOMPARE(m_asked.size(), 1);
    QVERIFY2(m_asked[0].startsWith(QStringLiteral("Không ghi được")), qPrintable(m_asked[0]));
    QVERIFY(!QFile::exists(m_xdg.filePath(QStringLiteral("no such folder/lan.csv"))));
    store::progressStore()->setLearner(store::ProgressStore::defaultLearner());
}

// Twice the button from the same history: one file, opened again, and the
// window says so; the practice window's help says it is a drill. A click
// leaves no focus on the button, so a Space that reaches the window later
// makes nothing. Once more is typed, the next click makes a new drill.
void TestProgress::theSameHistoryMakesOneDrill()
{
    progress::openStore();
    store::progressStore()->setLearner(QStringLiteral("Tuấn"));
    practise(QStringLiteral("Mẹ nghĩ mãi"), QStringLiteral("Me5 nghi3<4 ma3<4i"));
    practise(QStringLiteral("Bé ngã đau"), QStringLiteral("Be1 nga3<4 d9au"));
    m_shell.showProgress();
    auto* window = qobject_cast<progress::ProgressWindow*>(progress::progressWindow());
    QVERIFY(window);
    auto* button = window->findChild<QPushButton*>(QStringLiteral("cmdDrill"));
    auto* said = window->findChild<QLabel*>(QStringLiteral("lblDrill"));
    QVERIFY(button && said);
    m_shell.practised.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_shell.practised.size(), 1);
    QVERIFY(!button->hasFocus());
    const QString first = m_shell.practised[0].chopped(4);
    const QDir folder = QFileInfo(first).dir();
    const QStringList drills = folder.entryList({QStringLiteral("VniLuyen-tuan-*")}, QDir::Files);
    QCOMPARE(drills.size(), 1);
    QVERIFY(said->isVisibleTo(window));
    QVERIFY2(said->text().contains(QDir::toNativeSeparators(first)), qPrintable(said->text()));
    QVERIFY2(said->text().contains(QStringLiteral("ngã")), qPrintable(said->text()));
    auto* help = practice::practiceWindow()->findChild<QLabel*>(QStringLiteral("lblNhacHlp"));
    QVERIFY(help);
    QVERIFY2(help->text().startsWith(QStringLiteral("§ ÐÂY LÀ BÀI LUYỆN")), qPrintable(help->text()));
    QVERIFY2(help->text().contains(QStringLiteral("ngã")), qPrintable(help->text()));

    // A stray Space in the progress window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Space);
    QCOMPARE(m_shell.practised.size(), 1);

    button->click();
    QCOMPARE(m_shell.practised.size(), 2);
    QCOMPARE(m_shell.practised[1].chopped(4), first);
    QCOMPARE(folder.entryList({QStringLiteral("VniLuyen-tuan-*")}, QDir::Files), drills);
    QVERIFY2(said->text().contains(QStringLiteral("không tạo tệp mới")), qPrintable(said->text()));

    practise(QStringLiteral("Cá sống dưới nước"), QStringLiteral("Ca1 so61ng du7o71i nu7o71c"));
    button->click();
    QCOMPARE(m_shell.practised.size(), 3);
    QVERIFY(m_shell.practised[2].chopped(4) != first);
    QCOMPARE(folder.entryList({QStringLiteral("VniLuyen-tuan-*")}, QDir::Files).size(), 2);
    practice::unloadPractice();
    store::progressStore()->setLearner(store::ProgressStore::defaultLearner());
}

void TestProgress::aDrillWaitsForTheLearnersSayWhileASentenceIsTyped_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("the learner says no") << false;
    QTest::newRow("the learner says yes") << true;
}

// A sentence half typed in the practice window: the drill button asks
// before it makes anything, and a No leaves the sentence where it was.
void TestProgress::aDrillWaitsForTheLearnersSayWhileASentenceIsTyped()
{
    QFETCH(bool, yes);
    progress::openStore();
    practise(QStringLiteral("Bé ngã đau"), QStringLiteral("Be1 nga3<4 d9au"));
    QVERIFY(practice::practiseFile(QStringLiteral(KT_DATA_DIR "/Baitap VNI/Vni01.txt"), false));
    auto* practiceWindow = qobject_cast<practice::PracticeWindow*>(practice::practiceWindow());
    QVERIFY(practiceWindow);
    practiceWindow->chooseLevel(0);
    QTest::keyClicks(practiceWindow->typingBox(), QStringLiteral("Ba"));
    QVERIFY(practice::sentenceBeingTyped());

    QStringList questions;
    dialogs::setResponder([&](const dialogs::Request& request) {
        questions << request.text;
        if (request.buttons == dialogs::Buttons::YesNo)
            return yes ? dialogs::Answer::Yes : dialogs::Answer::No;
        return dialogs::Answer::Ok;
    });
    m_shell.showProgress();
    m_shell.practised.clear();
    auto* button = progress::progressWindow()->findChild<QPushButton*>(QStringLiteral("cmdDrill"));
    QVERIFY(button);
    const QString folder = m_xdg.filePath(QStringLiteral("data/keytrava/exercises/Baitap VNI"));
    const int filesBefore = int(QDir(folder).entryList(QDir::Files).size());
    button->click();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions[0].contains(QStringLiteral("gõ dở")), qPrintable(questions[0]));
    QCOMPARE(m_shell.practised.size(), yes ? 1 : 0);
    if (!yes) {
        QCOMPARE(int(QDir(folder).entryList(QDir::Files).size()), filesBefore);
        QCOMPARE(practiceWindow->typingBox()->typedText(), QStringLiteral("Ba"));
    } else {
        QVERIFY(!practice::sentenceBeingTyped());
    }
    practice::unloadPractice();
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
