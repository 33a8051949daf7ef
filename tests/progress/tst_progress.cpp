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
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "progress/csvexport.h"
#include "progress/keyheatmap.h"
#include "progress/progress.h"
#include "progress/progressdata.h"
#include "progress/progresswindow.h"
#include "progress/speedchartmodule.h"
#include "store/progressstore.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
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

private:
    // Types `keys` into the practice window's box for `sentence` (Unicode)
    // at level 0 with VNI, through the built-in input layer.
    void practise(const QString& sentence, const QString& keys);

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
}

void TestProgress::csvFieldsAreSafe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "VniBai1.txt" << "\"VniBai1.txt\"";
    QTest::newRow("quotes") << "a \"b\", c" << "\"a \"\"b\"\", c\"";
    QTest::newRow("formula") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::newRow("plus") << "+1" << "\"'+1\"";
    QTest::newRow("minus") << "-2+3" << "\"'-2+3\"";
    QTest::newRow("at") << "@SUM(A1)" << "\"'@SUM(A1)\"";
    QTest::newRow("tab") << "\t=1" << "\"'\t=1\"";
    QTest::newRow("Vietnamese") << "Học hỏi" << "\"Học hỏi\"";
    QTest::newRow("empty") << "" << "\"\"";
}

void TestProgress::csvFieldsAreSafe()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(progress::csvField(text), field);
}

void TestProgress::practise(const QString& sentence, const QString& keys)
{
    practice::PracticeWindow window;
    const QString vni = unicodeToVni(sentence);
    window.setExerciseLines({QStringLiteral("01 %1~x\u00A7y").arg(vni)}, practice::FontFamily::Vni);
    window.setUpForVni(m_xdg.filePath(QStringLiteral("Baitap VNI/VniHoc.txt")));
    window.applyMethodAnswer(dialogs::Answer::Yes);
    window.optTrinhdo_Click(0);
    practice::TypingBox* box = window.typingBox();
    for (const QChar c : keys) {
        // A learner's pace, so that the sentence takes some time.
        if (c == QLatin1Char('<'))
            QTest::keyClick(box, Qt::Key_Backspace, Qt::NoModifier, 15);
        else
            QTest::keyClicks(box, QString(c), Qt::NoModifier, 15);
    }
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
    QCOMPARE(m_asked.size(), 1);   // the sentence was finished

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
    QCOMPARE(model->index(0, 6).data().toString(), QStringLiteral("90 %"));   // 9 of 10 keys kept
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
    QVERIFY(lines[1].contains(QStringLiteral("\"VniHoc.txt\",\"01\",\"1000 ms\",\"VNI\"")));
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
    QVERIFY(m_asked.isEmpty());   // nothing said before progress is used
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
    QVERIFY2(path.startsWith(m_xdg.filePath(QStringLiteral("data/keytrava/exercises/Baitap VNI/VniLuyen-"))), qPrintable(path));

    auto* practiceWindow = practice::practiceWindow();
    QVERIFY(practiceWindow && practiceWindow->isVisible());
    auto* list = practiceWindow->findChild<QListWidget*>(QStringLiteral("lstItem"));
    QVERIFY(list && list->count() > 10);
    // The list shows its lines in Unicode.
    const QString title = practice::parseExerciseLine(list->item(0)->text()).sentence;
    QVERIFY2(title.startsWith(QStringLiteral("Luyện điểm yếu: ngã")), qPrintable(title));
    practice::unloadPractice();
}

void TestProgress::csvFileNames_data()
{
    QTest::addColumn<QString>("learner");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Lan" << "tien-bo-Lan.csv";
    QTest::newRow("Vietnamese with a blank") << "Bé Na" << "tien-bo-Bé-Na.csv";
    QTest::newRow("formula") << "=HYPERLINK(\"…\"&A1;\"Bấm\")" << "tien-bo-HYPERLINK-A1-Bấm.csv";
    QTest::newRow("folders") << "../../.config/x" << "tien-bo-config-x.csv";
    QTest::newRow("quotes and stars") << "\"Minh\" *2*" << "tien-bo-Minh-2.csv";
    QTest::newRow("nothing usable") << "=+-@ \"" << "tien-bo.csv";
    QTest::newRow("empty") << "" << "tien-bo.csv";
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
    QCOMPARE(row[0], QStringLiteral("\"'=Lan\""));   // the learner, kept from being a formula
    QCOMPARE(row[2], QStringLiteral("\"VniHoc.txt\""));
    QCOMPARE(row[3], QStringLiteral("\"01\""));      // the line "01 " without its blank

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
    practiceWindow->optTrinhdo_Click(0);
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
