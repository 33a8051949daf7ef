// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise chooser and the practice window, driven headless: message
// boxes are answered by a responder, timers are ticked by hand.
#include "core/cp1252.h"
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "practice/chooserwindow.h"
#include "practice/practice.h"
#include "practice/practiceaids.h"
#include "practice/practicetimed.h"
#include "practice/practiceuntimed.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "practicetestdata.h"
#include "ui/dialogs.h"
#include "ui/paths.h"
#include "ui/settings.h"
#include "ui/shell.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace kt;
using namespace kt::practice;
using dialogs::Answer;
using namespace practicetest;

namespace {

// Catches what "With Notepad" hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // One entry per call to open, in call order.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by the name "open" passed to setUrlHandler, so the name and
    // the QUrl parameter must stay as they are.
    void open(const QUrl& url) { urls.append(url); }
};

// The edits a VNI keyboard driver makes while the learner types `vni`: a mark
// key first takes back the vowel and then writes it with its mark byte; a
// letter of its own byte is first typed as its base letter.
QStringList driverEdits(const QString& vni)
{
    // The keys are letters that the driver writes by first typing a base letter and then replacing
    // it. Each value is the base letter typed first.
    static const QHash<QChar, QChar> bases{{u'\u00F6', u'u'}, {u'\u00F4', u'o'}, {u'\u00F1', u'd'},
                                           {u'\u00ED', u'i'}, {u'\u00EC', u'i'}, {u'\u00E6', u'i'},
                                           {u'\u00F3', u'i'}, {u'\u00F2', u'i'}, {u'\u00EE', u'y'}};
    QStringList edits;
    QString text;
    // For each character: a mark key (correction of 2 or more) takes back the last character and
    // writes the text again. A letter from bases shows its base letter, then takes it back. Then
    // the character is appended. The comment in timedSentenceFromChooserToReport traces the result
    // for kBan: b, ba, b, ba, then the marked vowel, then the n.
    for (const QChar c : vni) {
        // The emptiness check stops a mark key at the very start from taking back a character that
        // is not there.
        if (typedKeystrokeCorrection(c) >= 2 && !text.isEmpty()) {
            edits << text.left(text.size() - 1) << text;
        } else if (bases.contains(c)) {
            edits << text + bases.value(c) << text;
        }
        text += c;
        // Every character ends with the whole text so far, so the last edit is always the full
        // input. Callers rely on this when they hold back the final edit with takeLast.
        edits << text;
    }
    return edits;
}

// QVERIFY returns from this helper on failure, which is why the helper must return void.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each line is encoded with encodeCp1252 and followed by end, CRLF by default, and the last line
// gets it too. filesThatLoad passes "\n" for the LF-only case.
QByteArray vniFile(const QStringList& lines, const char* end = "\r\n")
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encodeCp1252(line) + end;
    return bytes;
}

} // namespace

// Drives ChooserWindow and PracticeWindow without a display. A responder answers every dialog, and
// the tests call the timer steps directly.
class TestPracticeWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startFolder_data();
    void startFolder();
    void fontChoiceSetsUpTheChooser_data();
    void fontChoiceSetsUpTheChooser();
    void familySetUp_data();
    void familySetUp();
    void nameCheck();
    void wrongNameStillOpensOnDoubleClick();
    void chooserCaptionsAreNotItsState();
    void openWithoutFontOnlyFillsTheList();
    void timedSentenceFromChooserToReport();
    void allowanceRunsOutAndEnterRestarts();
    void lastSentenceStays();
    void methodQuestionAndOpenButton_data();
    void methodQuestionAndOpenButton();
    void linesWithoutSeparators();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void filesThatLoad_data();
    void filesThatLoad();
    void typingBoxKeys();
    void speedBoxFiltersKeys();
    void notepadOpensTheChosenFile();
    void closingShowsTheLauncher();

private:
    ChooserWindow* chooser();
    PracticeWindow* openVni(const QString& fileName, Answer method = Answer::Yes);
    template <typename T> T* child(QWidget* window, const QString& name);
    void typeEdits(TypingBox* box, const QStringList& edits);
    void finishScan(PracticeWindow* window);
    QStringList texts(dialogs::Buttons buttons) const;

    // Holds the shipped exercise folders for the whole run; initTestCase creates them once.
    QTemporaryDir m_dir;
    // The test shell installed as the Shell instance, so launcher showings are counted in
    // launcherShown.
    TestShell m_shell;
    // Every dialog request the responder received, in order, both messages and method questions.
    QList<dialogs::Request> m_requests;
    QList<Answer> m_answers; // answers to the method question, in order
    // Runs inside the responder while the dialog would be up, so a test can read widgets at that
    // moment.
    std::function<void(const dialogs::Request&)> m_onAsk;
};

// Runs once before all tests.
void TestPracticeWindows::initTestCase()
{
    // The learner's folders and settings of this run are the test's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
    QCoreApplication::setApplicationName(QStringLiteral("keytrava-test-practice"));
    // Removes learner data left by an earlier run under the test-mode data location, so it cannot
    // change the chooser's start folder.
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/keytrava").removeRecursively();
    QVERIFY(m_dir.isValid());
    const QDir root(m_dir.path());
    QVERIFY(root.mkpath(QStringLiteral("Baitap VNI")));
    QVERIFY(root.mkpath(QStringLiteral("Baitap UNI")));
    const QString vni = root.filePath(QStringLiteral("Baitap VNI"));
    // Vni1 has three lines and Vni2 one. Their sentences come from the shared test data, each with
    // a VNI hint and a TELEX hint after the section mark.
    writeFile(vni + "/Vni1.txt",
              vniFile({"01 " + kBan + "~ba1n" + kSection + "bans", "02 " + kNgau + "~a64 e6" + kSection + "aax ee",
                       "03 " + kTot + "~o61" + kSection + "oos"}));
    writeFile(vni + "/Vni2.txt", vniFile({"01 abc~x" + kSection + "y"}));
    // The Unicode exercise is written as raw bytes: a single line with a character reference in
    // its sentence.
    writeFile(root.filePath("Baitap UNI/Uni1.txt"), QByteArray("01 b&#7843;n~b3n\xA7"
                                                               "brn\r\n"));
    // With the test shell installed, closing windows raises m_shell.launcherShown instead of going
    // to a real launcher.
    Shell::setInstance(&m_shell);
    // The program folder and the current folder both point at m_dir, so the shipped exercises are
    // found there.
    paths::setProgramFolder(m_dir.path());
    QDir::setCurrent(m_dir.path());
}

// Runs before every test and resets the recorded requests, the queued answers, the hook and the
// launcher count.
void TestPracticeWindows::init()
{
    // Clearing the last exercise folder makes each chooser start at the shipped exercises unless a
    // test sets one.
    settings::write(settings::LastExerciseFolder, QString());
    m_requests.clear();
    m_answers.clear();
    m_onAsk = nullptr;
    m_shell.launcherShown = 0;
    // The responder records the request and runs m_onAsk. It answers the YesNoCancel method
    // question from m_answers in order, falling back to Yes, and answers every other box with Ok.
    dialogs::setResponder([this](const dialogs::Request& request) {
        m_requests.append(request);
        if (m_onAsk)
            m_onAsk(request);
        if (request.buttons == dialogs::Buttons::YesNoCancel)
            return m_answers.isEmpty() ? Answer::Yes : m_answers.takeFirst();
        return Answer::Ok;
    });
}

// Both windows are unloaded, then posted DeferredDelete events are delivered, so any window
// removed through deleteLater is gone before the checks.
void TestPracticeWindows::cleanup()
{
    unloadPractice();
    unloadChooser();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!practiceWindow());
    QVERIFY(!chooserWindow());
    // An empty responder is installed so no test's lambda outlives it.
    dialogs::setResponder({});
}

template <typename T> T* TestPracticeWindows::child(QWidget* window, const QString& name)
{
    return testsupport::child<T>(window, name);
}

// Shows the chooser, loading it if needed. The Q_ASSERT only acts in debug builds.
ChooserWindow* TestPracticeWindows::chooser()
{
    showChooser();
    auto* window = qobject_cast<ChooserWindow*>(chooserWindow());
    Q_ASSERT(window);
    return window;
}

// Picks the VNI font, opens the VNI folder, chooses the file, queues the answer to the method
// question and clicks Open. Returns null when no practice window was created.
PracticeWindow* TestPracticeWindows::openVni(const QString& fileName, Answer method)
{
    ChooserWindow* open = chooser();
    child<QRadioButton>(open, "optFont_0")->click();
    open->openFolder(m_dir.filePath("Baitap VNI"));
    open->chooseFile(fileName);
    m_answers.append(method);
    child<QPushButton>(open, "cmdload")->click();
    return qobject_cast<PracticeWindow*>(practiceWindow());
}

// Each edit is a separate setModelText call, so the window sees every intermediate text just as a
// driver's edits would arrive.
void TestPracticeWindows::typeEdits(TypingBox* box, const QStringList& edits)
{
    for (const QString& edit : edits)
        box->setModelText(edit);
}

// Calls the scan step directly until its timer is disabled. The 10000 cap stops a scan that never
// rests from hanging the test.
void TestPracticeWindows::finishScan(PracticeWindow* window)
{
    for (int i = 0; i < 10000 && window->vniScanTimer()->isEnabled(); ++i)
        window->timed().scanNextVniPattern();
}

// Picks out the texts of requests with one button set: Ok for messages, YesNoCancel for the method
// question.
QStringList TestPracticeWindows::texts(dialogs::Buttons buttons) const
{
    QStringList result;
    for (const auto& request : m_requests)
        if (request.buttons == buttons)
            result << request.text;
    return result;
}

void TestPracticeWindows::startFolder_data()
{
    QTest::addColumn<bool>("currentHoldsExercises");
    QTest::addColumn<bool>("learnerHasFiles");
    QTest::addColumn<bool>("lastStillThere");
    QTest::addColumn<QString>("expected"); // shipped, learner or last
    // The first row expects the shipped folder even though every folder is empty or missing.
    QTest::newRow("fresh install, started elsewhere") << false << false << false << "shipped";
    QTest::newRow("working folder with exercises is not used") << true << false << false << "shipped";
    QTest::newRow("learner's own files") << true << true << false << "learner";
    QTest::newRow("last folder first") << false << true << true << "last";
}

// The chooser opens at the last exercise folder, else the learner's own
// folder when it holds files, else the shipped exercises; a working folder
// that happens to hold exercise folders is never taken.
void TestPracticeWindows::startFolder()
{
    QFETCH(bool, currentHoldsExercises);
    QFETCH(bool, learnerHasFiles);
    QFETCH(bool, lastStillThere);
    QFETCH(QString, expected);

    // Current and learner both get empty family folders, so only the file written below decides
    // whether a folder "holds exercises".
    QTemporaryDir current;
    QTemporaryDir learner;
    QTemporaryDir last;
    for (const QString& family : {QStringLiteral("Baitap VNI"), QStringLiteral("Baitap UNI")}) {
        QVERIFY(QDir(current.path()).mkpath(family));
        QVERIFY(QDir(learner.path()).mkpath(family));
    }
    if (currentHoldsExercises)
        writeFile(current.filePath("Baitap VNI/Vni9.txt"), vniFile({"01 abc~x" + kSection + "y"}));
    if (learnerHasFiles)
        writeFile(learner.filePath("Baitap UNI/Uni7.txt"), QByteArray("01 b&#7843;n~b3n\xA7"
                                                                      "brn\r\n"));
    // The last folder always holds a file. When lastStillThere is false, the path given is a
    // subfolder that was never created.
    writeFile(last.filePath("Vni5.txt"), vniFile({"01 abc~x" + kSection + "y"}));
    const QString lastFolder = lastStillThere ? last.path() : last.path() + QStringLiteral("/gone");

    QDir::setCurrent(current.path());
    // The arguments are the last folder, then the learner's folder, then the shipped folder.
    const QString start = ChooserWindow::chooseStartFolder(lastFolder, learner.path(), m_dir.path());
    const QString want = expected == "last" ? last.path() : expected == "learner" ? learner.path() : m_dir.path();
    // QDir equality compares cleaned absolute paths, so separators or trailing slashes do not
    // matter.
    QCOMPARE(QDir(start), QDir(want));

    // The window itself, on a fresh install (no last folder, nothing of the
    // learner's own): the shipped exercises.
    ChooserWindow* open = chooser();
    // The real settings were cleared in init and the learner data removed in initTestCase, so the
    // window opens at m_dir.
    QCOMPARE(QDir(open->folder()), QDir(m_dir.path()));
    // The chooser is unloaded and its deletion delivered before the current folder is restored for
    // later tests.
    unloadChooser();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(m_dir.path());
}

void TestPracticeWindows::fontChoiceSetsUpTheChooser_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shownPicture");
    QTest::newRow("VNI") << 0 << "Open Vni"
                         << "Baitap VNI"
                         << "SetVni";
    QTest::newRow("Unicode") << 1 << "Open Uni"
                             << "Baitap UNI"
                             << "SetUni";
}

// Before a font is picked the folder tree is disabled. The font option sets the Open caption and
// enables the tree, and Open stays disabled until a file passes the name check.
void TestPracticeWindows::fontChoiceSetsUpTheChooser()
{
    QFETCH(int, option);
    QFETCH(QString, caption);
    QFETCH(QString, folder);
    QFETCH(QString, shownPicture);
    ChooserWindow* open = chooser();
    QCOMPARE(open->objectName(), QStringLiteral("frmOpen"));
    // The chooser is built at a fixed size.
    QCOMPARE(open->size(), QSize(534, 381));
    auto* tree = child<QTreeView>(open, "TreeDir");
    QVERIFY(!tree->isEnabled());
    QVERIFY(child<QLabel>(open, "lblThuyetminhOpen")->text().startsWith(" Tóm tắt phông tiếng Việt:"));

    child<QRadioButton>(open, QStringLiteral("optFont_%1").arg(option))->click();
    QCOMPARE(child<QPushButton>(open, "cmdload")->text(), caption);
    QVERIFY(!child<QPushButton>(open, "cmdload")->isEnabled());
    QVERIFY(tree->isEnabled());
    QVERIFY(child<QLabel>(open, "Image1")->isVisible());
    QVERIFY(child<QLabel>(open, shownPicture)->isVisible());
    QVERIFY(child<QLabel>(open, "lblhdOpenB")->text().contains(folder));
    // The family's folder is highlighted by its name; the file list stays.
    QCOMPARE(QFileInfo(open->selectedFolder()).fileName(), folder);
    // Only the selection moves to the family's folder; the folder whose files are listed stays at
    // m_dir.
    QCOMPARE(QDir(open->folder()), QDir(m_dir.path()));
}

void TestPracticeWindows::familySetUp_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("levelFrame");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("listHeight");
    QTest::addColumn<bool>("timedLevels");
    // The VNI list item shows its sentence already converted. listHeight and timedLevels differ
    // between the two layouts.
    QTest::newRow("VNI") << 0 << "Baitap VNI/Vni1.txt"
                         << "   *** Ðang là Phông VNI      "
                         << "Phông Vni"
                         << "01 bán~ba1n" + kSection + "bans"
                         << "txtTH" << 116 << true;
    QTest::newRow("Unicode") << 1 << "Baitap UNI/Uni1.txt"
                             << "   *** Ðang là Phông UNICODE       "
                             << "Phông Unicode"
                             << "01 bản~b3n" + kSection + "brn"
                             << "txtTHUni" << 148 << false;
}

void TestPracticeWindows::familySetUp()
{
    QFETCH(int, option);
    QFETCH(QString, file);
    QFETCH(QString, box);
    QFETCH(bool, timedLevels);
    ChooserWindow* open = chooser();
    child<QRadioButton>(open, QStringLiteral("optFont_%1").arg(option))->click();
    open->openFolder(QFileInfo(m_dir.filePath(file)).path());
    open->chooseFile(QFileInfo(file).fileName());
    QVERIFY(child<QPushButton>(open, "cmdload")->isEnabled());
    child<QPushButton>(open, "cmdload")->click();
    auto* window = qobject_cast<PracticeWindow*>(practiceWindow());
    QVERIFY(window && window->isVisible());
    QVERIFY(open->isHidden());
    QFETCH(QString, caption);
    // The window title is the family caption followed by the file's native path.
    QCOMPARE(window->windowTitle(), caption + QDir::toNativeSeparators(m_dir.filePath(file)));
    // QTEST compares against the current row's column of that name.
    QTEST(child<QGroupBox>(window, "fraTringdo")->title(), "levelFrame");
    auto* list = child<QListWidget>(window, "lstItem");
    QTEST(list->item(0)->text(), "firstItem");
    QTEST(list->height(), "listHeight");
    QVERIFY(!list->isEnabled());
    // Options 0 to 3 are the timed levels, shown only for VNI; option 4 is the Unicode family's
    // single level.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(child<QRadioButton>(window, QStringLiteral("optTrinhdo_%1").arg(i))->isVisible(), timedLevels);
    QCOMPARE(child<QRadioButton>(window, "optTrinhdo_4")->isVisible(), !timedLevels);
    QCOMPARE(child<QLineEdit>(window, "txtDemtu")->isVisible(), timedLevels);
    QVERIFY(child<QLineEdit>(window, "txtDemtu")->text().isEmpty());
    // Exactly one typing box is visible, the one named in the row.
    for (const char* name : {"txtTH", "txtTHRan", "txtTHUni"})
        QCOMPARE(child<QWidget>(window, name)->isVisible(), box == QLatin1String(name));
    QCOMPARE(child<QPushButton>(window, "cmdHelp")->text(), timedLevels ? QString() : QStringLiteral("."));
    QVERIFY(child<QWidget>(window, "FraTK_1")->isVisible());
    QCOMPARE(child<QLabel>(window, "lblNhacTop")->text(),
             timedLevels ? QStringLiteral("Áp dụng kiểu gõ căn bản  hay theo gợi ý của chương trình.")
                         : QStringLiteral("Phông tiếng Việt Unicode và kiểu gõ của bạn"));
    // These widgets must be hidden in the VNI layout only. QVERIFY2 names the widget when the
    // check fails.
    for (const char* name : {"Command1", "cmdclrsb", "lblTinh", "lblChars", "lblMin", "lblBtBack"})
        QVERIFY2(child<QWidget>(window, name)->isHidden() || !timedLevels, name);
    // In the Unicode layout the restart button carries "Làm Lai" without the leading dot used in
    // the timed layout.
    if (!timedLevels)
        QCOMPARE(child<QPushButton>(window, "cmdclrsb")->text(), QStringLiteral("Làm Lai"));
}

void TestPracticeWindows::nameCheck()
{
    ChooserWindow* open = chooser();
    auto* load = child<QPushButton>(open, "cmdload");
    open->openFolder(m_dir.filePath("Baitap VNI"));

    // Before any font the prefix is compared with "pen".
    open->chooseFile("Vni1.txt");
    // Choosing the file brings up one Ok message with the Information icon and leaves Open
    // disabled.
    QCOMPARE(texts(dialogs::Buttons::Ok), QStringList{"Xin chon bai tap dung nhu huong dan"});
    QCOMPARE(m_requests.last().icon, dialogs::Icon::Information);
    QVERIFY(!load->isEnabled());
    // The address field shows the chosen path even when the name check fails.
    QCOMPARE(child<QLineEdit>(open, "txtAddress")->text(),
             QDir::toNativeSeparators(m_dir.filePath("Baitap VNI/Vni1.txt")));

    // A font after the file disables Open; the same prefix does not enable it.
    child<QRadioButton>(open, "optFont_0")->click();
    open->chooseFile("Vni2.txt");
    QVERIFY(!load->isEnabled());
    // Still one request: the same prefix as before is not checked again.
    QCOMPARE(m_requests.size(), 1);
    // Another prefix runs the check: a wrong one warns, the right one enables.
    open->chooseFile("Uni1.txt");
    // Uni1's prefix differs, so the check runs and warns once more.
    QCOMPARE(m_requests.size(), 2);
    QVERIFY(!load->isEnabled());
    open->chooseFile("Vni1.txt");
    // Vni1's prefix matches the VNI font: no new message, and Open is enabled.
    QCOMPARE(m_requests.size(), 2);
    QVERIFY(load->isEnabled());
}

void TestPracticeWindows::wrongNameStillOpensOnDoubleClick()
{
    ChooserWindow* open = chooser();
    child<QRadioButton>(open, "optFont_0")->click();
    open->openFolder(m_dir.filePath("Baitap UNI"));
    open->chooseFile("Uni1.txt");
    // openFile opens the file despite the warning. Uni1 has one line, so the list gets one item.
    open->openFile("Uni1.txt");
    // The only Ok message is the warning from chooseFile, since the method question is a
    // YesNoCancel request.
    QCOMPARE(texts(dialogs::Buttons::Ok), QStringList{"Xin chon bai tap dung nhu huong dan"});
    auto* practice = qobject_cast<PracticeWindow*>(practiceWindow());
    QVERIFY(practice && practice->isVisible());
    QCOMPARE(child<QListWidget>(practice, "lstItem")->count(), 1);
    QVERIFY(open->isHidden());
}

// The font chosen and the last prefix are the chooser's own state: captions
// changed behind its back neither skip the name check nor change the family
// the file opens as.
void TestPracticeWindows::chooserCaptionsAreNotItsState()
{
    ChooserWindow* open = chooser();
    child<QRadioButton>(open, "optFont_0")->click();
    open->openFolder(m_dir.filePath("Baitap VNI"));
    auto* load = child<QPushButton>(open, "cmdload");
    // Both captions now claim the other family.
    load->setText(QStringLiteral("Open Uni"));
    child<QLabel>(open, "lblOpentxt")->setText(QStringLiteral("Vni"));
    open->chooseFile("Vni1.txt");
    // No warning: the check followed the chosen radio option, not the edited captions.
    QVERIFY(texts(dialogs::Buttons::Ok).isEmpty());
    QVERIFY(load->isEnabled());

    m_answers << Answer::Yes;
    load->click();
    auto* practice = qobject_cast<PracticeWindow*>(practiceWindow());
    QVERIFY(practice && practice->isVisible());
    // The file still opens as VNI, with the VNI level frame title.
    QCOMPARE(practice->family(), FontFamily::Vni);
    QCOMPARE(child<QGroupBox>(practice, "fraTringdo")->title(), QStringLiteral("Phông Vni"));
}

// With no font chosen and No as the answer, the three lines are loaded into a hidden practice
// window and the chooser stays visible.
void TestPracticeWindows::openWithoutFontOnlyFillsTheList()
{
    ChooserWindow* open = chooser();
    open->openFolder(m_dir.filePath("Baitap VNI"));
    open->chooseFile("Vni1.txt");
    m_answers << Answer::No;
    open->openFile("Vni1.txt");
    auto* practice = qobject_cast<PracticeWindow*>(practiceWindow());
    QVERIFY(practice);
    QCOMPARE(child<QListWidget>(practice, "lstItem")->count(), 3);
    QVERIFY(!practice->isVisible());
    QVERIFY(open->isVisible());
    QCOMPARE(texts(dialogs::Buttons::YesNoCancel).size(), 1);
    // The No answer sets the method to TELEX.
    QCOMPARE(child<QGroupBox>(practice, "fraTh")->title(), QStringLiteral(" Kiểu gõ TELEX - "));
}

void TestPracticeWindows::timedSentenceFromChooserToReport()
{
    PracticeWindow* window = openVni("Vni1.txt");
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(chooserWindow()->isHidden());
    // The practice window is built at a fixed size.
    QCOMPARE(window->size(), QSize(807, 573));
    QCOMPARE(window->windowTitle(), QStringLiteral("   *** Ðang là Phông VNI      ")
                                        + QDir::toNativeSeparators(m_dir.filePath("Baitap VNI/Vni1.txt")));
    // A copy is taken because m_requests is cleared before the report is caught.
    const auto questions = m_requests;
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].title, QStringLiteral("Chon KIÊU GÕ NÀO?"));
    // The lines of the question are separated by CRLF.
    QCOMPARE(questions[0].text, QStringLiteral("Hãy chon kiêu-gõ ban muôn tâp.\r\n - Chon VNI : click nút YES\r\n"
                                               " - Chon TELEX : click nút NO\r\n - KHOAN! XEM LAI, Click nút CANCEL"));
    QCOMPARE(child<QGroupBox>(window, "fraTh")->title(), QStringLiteral(" Kiểu gõ VNI - "));
    QCOMPARE(child<QGroupBox>(window, "fraTringdo")->title(), QStringLiteral("Phông Vni"));
    auto* list = child<QListWidget>(window, "lstItem");
    QVERIFY(!list->isEnabled());
    QVERIFY(child<QRadioButton>(window, "optTrinhdo_3")->isVisible());
    QVERIFY(!child<QRadioButton>(window, "optTrinhdo_4")->isVisible());

    // Level "-Mới Học ": 1000 ms, first sentence loaded, scan running.
    child<QRadioButton>(window, "optTrinhdo_0")->click();
    // Choosing a level enables the list and loads its first line.
    QVERIFY(list->isEnabled());
    QCOMPARE(child<QLineEdit>(window, "txtDemtu")->text(), QStringLiteral("1000"));
    // Level 0 sets the allowance timer interval to 1000 ms, the value shown in txtDemtu and in the
    // prompt.
    QCOMPARE(window->allowanceTimer()->interval(), 1000);
    QCOMPARE(child<QLabel>(window, "lblNhacTop")->text(),
             QStringLiteral("Yêu cầu tối thiểu phải gõ ít nhất 1 kí tự trong 1 giây! (Value = 1000)"));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(window->sentence(), kBan);
    QCOMPARE(child<QLabel>(window, "lblBtBack")->text(), QStringLiteral("bán"));
    QCOMPARE(child<QLabel>(window, "lblVN")->text(), QStringLiteral("ba1n"));
    // The scan timer runs at 1 ms until the required count can no longer change.
    QVERIFY(window->vniScanTimer()->isTicking());
    QCOMPARE(window->vniScanTimer()->interval(), 1);
    finishScan(window);
    QVERIFY(!window->vniScanTimer()->isEnabled()); // rests once nothing can change
    // After the scan, the required count equals requiredKeystrokesVni of the sentence and is shown
    // in lblTinh.
    QCOMPARE(window->requiredCount(), requiredKeystrokesVni(kBan));
    QCOMPARE(child<QLabel>(window, "lblTinh")->text(), QString::number(requiredKeystrokesVni(kBan)));

    // Type "bán" as a driver does (b a 1 n), with three seconds on the clock
    // and two bar ticks, and catch the report while the message is up.
    auto* box = child<TypingBox>(window, "txtTH");
    // The last edit is held back so the hook can be set before the sentence finishes.
    QStringList edits = driverEdits(kBan);
    const QString last = edits.takeLast();
    typeEdits(box, edits);
    // The first change starts both the allowance and the clock timers.
    QVERIFY(window->allowanceTimer()->isTicking());
    QVERIFY(window->clockTimer()->isTicking());
    // The front label shows the converted form of what has been typed so far.
    QCOMPARE(child<QLabel>(window, "lblBtFront")->text(), QStringLiteral("bá"));
    for (int i = 0; i < 3; ++i)
        window->tickClock();
    for (int i = 0; i < 2; ++i)
        window->timed().growAllowanceBar();
    QString report, rate;
    bool reportShown = false;
    // Runs while the finishing message is up: it captures the report and rate texts and whether
    // the report frame has replaced the prompt frame.
    m_onAsk = [&](const dialogs::Request&) {
        report = child<QLabel>(window, "lblNhac")->text();
        rate = child<QLabel>(window, "lblTip")->text();
        reportShown = child<QWidget>(window, "FraTK_0")->isVisible() && !child<QWidget>(window, "FraTK_1")->isVisible();
    };
    m_requests.clear();
    // The final edit finishes the sentence, which brings up the Ok message.
    box->setModelText(last);
    QCOMPARE(texts(dialogs::Buttons::Ok), QStringList{"Good! Xem Thông kê bài này.\r\n- Bài tiêp theo, gõ [SPACE]!"});
    QVERIFY(reportShown);
    // b, ba, b, ba, baù (less 2), baùn: K = 4 = N; 4 keys in 3 s = 80 a minute;
    // the bar went 1 + 2 x 712 / 4 = 357 px of 712: 50 %.
    const QStringList lines = report.split("\r\n");
    // The report has seven CRLF-separated lines; its first line is not checked.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[1], QStringLiteral(" - Chọn: Phông Vni - Mức độ gõ phím:  Kiểu gõ VNI - "));
    QCOMPARE(lines[2], QStringLiteral(" - Câu này có: 4 cú gõ (gồm kí tự + bỏ dấu + khoảng trắng)"));
    QCOMPARE(lines[3], QStringLiteral(" - Bạn đã gõ: 4  - Sai lệch : 0"));
    // The 50 % comes from the allowance bar traced above, not from the typing speed.
    QCOMPARE(lines[4], QStringLiteral(" - Thời gian hoàn tất: 0 phút 3 giây    * Tỉ lệ đạt: 50 %. "));
    QCOMPARE(rate, QStringLiteral(" Thao tác gõ bàn phím của bạn là: 80 cú gõ \\ phút."));

    // The next sentence is loaded: report emptied, counts and clock at 0.
    QCOMPARE(list->currentRow(), 1);
    // Answering Ok loads the next line by itself.
    QCOMPARE(window->sentence(), kNgau);
    QCOMPARE(child<QLabel>(window, "lblBtBack")->text(), QStringLiteral("Ngẫu nhiên"));
    QVERIFY(child<QLabel>(window, "lblNhac")->text().isEmpty());
    QVERIFY(!child<QPushButton>(window, "Command1")->isVisible());
    QVERIFY(box->modelText().isEmpty());
    QCOMPARE(window->timed().typedCount(), 0);
    QCOMPARE(window->clock().seconds, 0);
    // The bar goes back to its 1 px starting width.
    QCOMPARE(window->timed().bar().width(), 1);
    QVERIFY(!window->allowanceTimer()->isEnabled());
    // The scan starts again for the new sentence.
    QVERIFY(window->vniScanTimer()->isEnabled());
    // Typing before the scan has finished keeps the smaller count found so far.
    box->setModelText("N");
    // The key press sets the scan interval to 0, and the required count stays at the sentence's
    // length, the value the scan had when typing began.
    QTest::keyClick(box, Qt::Key_G);
    QCOMPARE(window->vniScanTimer()->interval(), 0);
    QCOMPARE(window->requiredCount(), int(kNgau.size()));

    // Clicking a line loads it; clicking the selected line loads it again.
    const auto clickRow = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    clickRow(2);
    QCOMPARE(window->sentence(), kTot);
    // Clicking the selected row again reloads it, which empties the box.
    box->setModelText("t");
    clickRow(2);
    QVERIFY(box->modelText().isEmpty());
    QCOMPARE(window->sentence(), kTot);
}

void TestPracticeWindows::allowanceRunsOutAndEnterRestarts()
{
    PracticeWindow* window = openVni("Vni1.txt");
    child<QRadioButton>(window, "optTrinhdo_2")->click();
    // Level 2 sets a 250 ms allowance.
    QCOMPARE(window->allowanceTimer()->interval(), 250);
    window->chooseLine(1);
    finishScan(window);
    const int required = window->requiredCount();
    QCOMPARE(required, 13);
    auto* box = child<TypingBox>(window, "txtTH");
    auto* again = child<QPushButton>(window, "cmdclrsb");
    box->setModelText("N");
    const int width = 712;
    int ticks = 0;
    // The 100-tick cap stops the loop if no beep ever comes.
    while (window->timed().beeps() == 0 && ticks < 100) {
        window->timed().growAllowanceBar();
        ++ticks;
    }
    // The bar grows by 712 / 13 = 54 px a tick; the tick after it passes the
    // frame's width stops both timers.
    QCOMPARE(ticks, (width - 1 + width / required - 1) / (width / required) + 1);
    QVERIFY(window->timed().bar().percent() >= 100);
    QCOMPARE(window->timed().beeps(), 1);
    QVERIFY(!window->allowanceTimer()->isEnabled());
    QVERIFY(!window->clockTimer()->isEnabled());
    QVERIFY(again->isVisible());
    // In the timed layout the restart button's caption starts with a dot.
    QCOMPARE(again->text(), QStringLiteral(".Làm Lai"));

    // Typing on: the key hides the button, the change starts the timers,
    // the next tick stops them and beeps again.
    QTest::keyClick(box, Qt::Key_G);
    // The key alone hides the button; the text change then restarts the allowance timer.
    QVERIFY(!again->isVisible());
    QVERIFY(window->allowanceTimer()->isTicking());
    window->timed().growAllowanceBar();
    // One more tick is enough, since the bar is already past the frame.
    QCOMPARE(window->timed().beeps(), 2);
    QVERIFY(again->isVisible());

    // Enter empties the box: clock, bar and typed count start again.
    window->tickClock();
    // The clock tick just before makes it visible that Return resets the clock to 0.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(box->modelText().isEmpty());
    QCOMPARE(window->timed().typedCount(), 0);
    QCOMPARE(window->clock().seconds, 0);
    QCOMPARE(window->timed().bar().width(), 1);
    // The percent label goes back to 0 with the bar.
    QCOMPARE(child<QLabel>(window, "lblPercentPic")->text(), QStringLiteral("0"));

    // ".Làm Lai" does the same.
    box->setModelText("Ng");
    // One tick grows the bar, so the restart below has something to undo.
    window->timed().growAllowanceBar();
    again->show();
    again->click();
    QVERIFY(box->modelText().isEmpty());
    QCOMPARE(window->timed().bar().width(), 1);
    // Restarting also leaves the allowance timer disabled until typing begins again.
    QVERIFY(!window->allowanceTimer()->isEnabled());

    // A learner's own speed: 2000 ms doubles the allowance; empty stops the bar.
    auto* speed = child<QLineEdit>(window, "txtDemtu");
    speed->setText("2000");
    // Editing the speed box sets the interval at once.
    QCOMPARE(window->allowanceTimer()->interval(), 2000);
    speed->clear();
    // An empty speed box gives an interval of 0.
    QCOMPARE(window->allowanceTimer()->interval(), 0);
}

void TestPracticeWindows::lastSentenceStays()
{
    PracticeWindow* window = openVni("Vni1.txt");
    // Level 1, then the last line, typed in full from its driver edits.
    child<QRadioButton>(window, "optTrinhdo_1")->click();
    window->chooseLine(2);
    auto* box = child<TypingBox>(window, "txtTH");
    typeEdits(box, driverEdits(kTot));
    // Finishing gives one Ok message.
    QCOMPARE(texts(dialogs::Buttons::Ok).size(), 1);
    // There is no next line, so the row stays at 2 and the box keeps the typed sentence.
    QCOMPARE(child<QListWidget>(window, "lstItem")->currentRow(), 2);
    QCOMPARE(box->modelText(), kTot);
    // The "i" button stays visible with the report filled in.
    QVERIFY(child<QPushButton>(window, "Command1")->isVisible());
    QVERIFY(!child<QLabel>(window, "lblNhac")->text().isEmpty());
    // "i" shows and hides the report.
    auto* report = child<QWidget>(window, "FraTK_0");
    const bool shown = report->isVisible();
    child<QPushButton>(window, "Command1")->click();
    // Each click toggles the report frame.
    QCOMPARE(report->isVisible(), !shown);
}

void TestPracticeWindows::methodQuestionAndOpenButton_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("hintShown");
    // Yes selects VNI, whose hint is the part before the section mark. No selects TELEX, whose
    // hint is the part after it, and the hint label is hidden for TELEX.
    QTest::newRow("Yes: VNI") << int(Answer::Yes) << " Kiểu gõ VNI - "
                              << "a64 e6" << true;
    QTest::newRow("No: TELEX") << int(Answer::No) << " Kiểu gõ TELEX - "
                               << "aax ee" << false;
}

void TestPracticeWindows::methodQuestionAndOpenButton()
{
    QFETCH(int, answer);
    QFETCH(QString, method);
    QFETCH(QString, hint);
    QFETCH(bool, hintShown);
    PracticeWindow* window = openVni("Vni1.txt", Answer(answer));
    auto* fraTh = child<QGroupBox>(window, "fraTh");
    QCOMPARE(fraTh->title(), method);
    auto* lblVN = child<QLabel>(window, "lblVN");
    // lblVN is shown only for the VNI method, and Label2 stays hidden in both.
    QCOMPARE(!lblVN->isHidden(), hintShown);
    QVERIFY(child<QLabel>(window, "Label2")->isHidden());
    child<QRadioButton>(window, "optTrinhdo_0")->click();
    window->chooseLine(1);
    QCOMPARE(lblVN->text(), hint);

    // "Mở Bài ": no method until the question is answered again; Cancel
    // leaves none, and the hint label keeps what it had.
    child<QPushButton>(window, "cmdOpen")->click();
    // "Mở Bài" empties the method, shows its title and brings the chooser back.
    QCOMPARE(fraTh->title(), QStringLiteral("Mở Bài"));
    QVERIFY(chooserWindow()->isVisible());
    // Cancel on the question leaves the method empty.
    m_answers << Answer::Cancel;
    child<QPushButton>(chooserWindow(), "cmdload")->click();
    QCOMPARE(fraTh->title(), QStringLiteral("Mở Bài"));
    child<QRadioButton>(window, "optTrinhdo_0")->click();
    // Choosing a level again leaves the hint label as it was.
    QCOMPARE(lblVN->text(), hint);
}

void TestPracticeWindows::linesWithoutSeparators()
{
    const QString path = m_dir.filePath("Baitap VNI/VniOdd.txt");
    // Four odd lines: an empty sentence, a normal line, a line with no "~", and a line with no
    // "§".
    writeFile(path, vniFile({"01 ~only" + kSection + "hints", "02 first~h1" + kSection + "t1",
                             "03 nosentence" + kSection + "x", "04 second~nosection"}));
    PracticeWindow* window = openVni("VniOdd.txt");
    child<QRadioButton>(window, "optTrinhdo_0")->click();
    auto* box = child<TypingBox>(window, "txtTH");
    auto* back = child<QLabel>(window, "lblBtBack");
    auto* hint = child<QLabel>(window, "lblVN");

    // An empty sentence: the empty box does not finish it, the bar cannot grow.
    QCOMPARE(window->sentence(), QString());
    QCOMPARE(window->requiredCount(), 0);
    // Only the method question so far: loading an empty sentence finished nothing.
    QCOMPARE(m_requests.size(), 1);
    box->setModelText("x");
    window->timed().growAllowanceBar();
    // With nothing required the bar stays at 1 px, and neither the timer nor a beep starts.
    QCOMPARE(window->timed().bar().width(), 1);
    QVERIFY(!window->allowanceTimer()->isEnabled());
    QCOMPARE(window->timed().beeps(), 0);
    // Loading it again empties the box: an empty text finishes nothing.
    window->chooseLine(0);
    // Reloading empties the box and brings no message.
    QVERIFY(box->modelText().isEmpty());
    QCOMPARE(m_requests.size(), 1);

    window->chooseLine(1);
    QCOMPARE(back->text(), QStringLiteral("first"));
    QCOMPARE(hint->text(), QStringLiteral("h1"));
    // No "~": the sentence stays, the whole rest is the hint part.
    window->chooseLine(2);
    QCOMPARE(window->sentence(), QStringLiteral("first"));
    QCOMPARE(back->text(), QStringLiteral("first"));
    // Label2 shows the line without its leading number.
    QCOMPARE(child<QLabel>(window, "Label2")->text(), "nosentence" + kSection + "x");
    // The hint is the text before the section mark.
    QCOMPARE(hint->text(), QStringLiteral("nosentence"));
    // No "§": the VNI hint stays.
    window->chooseLine(3);
    QCOMPARE(window->sentence(), QStringLiteral("second"));
    QCOMPARE(hint->text(), QStringLiteral("nosentence"));
    // 6 equals the six letters of "second".
    QCOMPARE(window->requiredCount(), 6);
}

void TestPracticeWindows::badFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("write");
    // Missing file, a folder, binary bytes, a file twice the size limit, and three readable files
    // with nothing to type.
    QTest::newRow("missing") << "Baitap VNI/VniGone.txt" << QByteArray() << false;
    QTest::newRow("a folder") << "Baitap VNI" << QByteArray() << false;
    QTest::newRow("binary") << "Baitap VNI/VniBin.txt"
                            << QByteArray("\x7F"
                                          "ELF\x02\x01\x01\x00\x00\x00",
                                          10)
                            << true;
    // Twice kMaxExerciseFileBytes is always above the limit, whatever the limit is.
    QTest::newRow("huge") << "Baitap VNI/VniHuge.txt" << QByteArray(kMaxExerciseFileBytes * 2, 'x') << true;
    // Nothing to type: no line holds a sentence before its "~".
    QTest::newRow("empty") << "Baitap VNI/VniEmpty.txt" << QByteArray() << true;
    QTest::newRow("no ~ at all") << "Baitap VNI/VniNoTilde.txt" << QByteArray("01 hello\r\n02 world") << true;
    QTest::newRow("only empty sentences") << "Baitap VNI/VniBlank.txt"
                                          << QByteArray("01 ~a\xA7"
                                                        "b\r\n\r\n")
                                          << true;
}

void TestPracticeWindows::badFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, write);
    const QString path = m_dir.filePath(name);
    if (write)
        writeFile(path, bytes);
    // A good file is opened first, so the test can check that the failed load changes none of it.
    PracticeWindow* window = openVni("Vni1.txt");
    child<QRadioButton>(window, "optTrinhdo_0")->click();
    const QString caption = window->windowTitle();
    // Clearing makes the failed load's message the only one counted.
    m_requests.clear();

    ChooserWindow* open = chooser();
    // A typed address goes straight to Open, with no name check.
    child<QLineEdit>(open, "txtAddress")->setText(QDir::toNativeSeparators(path));
    child<QPushButton>(open, "cmdload")->click();
    // Exactly one Warning, naming the path in native or plain form.
    QCOMPARE(m_requests.size(), 1);
    QCOMPARE(m_requests[0].icon, dialogs::Icon::Warning);
    QVERIFY(m_requests[0].text.contains(QDir::toNativeSeparators(path)) || m_requests[0].text.contains(path));
    // The list, title and sentence of Vni1 remain.
    QCOMPARE(child<QListWidget>(window, "lstItem")->count(), 3);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->sentence(), kBan);
    QVERIFY(open->isVisible());
    // Written files are removed so later folder listings show only the fixture files.
    if (write)
        QFile::remove(path);
}

void TestPracticeWindows::filesThatLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sentence"); // after choosing level 0
    QTest::addColumn<int>("lines");
    // LF line ends, with the file still in CP1252.
    QTest::newRow("LF only") << vniFile({"01 " + kBan + "~a" + kSection + "b", "02 x~y" + kSection + "z"}, "\n") << kBan
                             << 2;
    // UTF-8 bytes are accepted and give the same sentence as the CP1252 form.
    QTest::newRow("UTF-8") << QByteArray("01 b\xC3\xA1n~ba1n\xC2\xA7"
                                         "bans\r\n")
                           << kBan << 1;
    // A line without "~" still counts in the list. Level 0 loads row 0, which has no sentence, so
    // the sentence is empty.
    QTest::newRow("one sentence among lines without")
        << QByteArray("01 hello\r\n02 " + encodeCp1252(kBan) + "~x\r\n") << QString() << 2;
}

void TestPracticeWindows::filesThatLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    writeFile(m_dir.filePath("Baitap VNI/VniCase.txt"), bytes);
    PracticeWindow* window = openVni("VniCase.txt");
    QVERIFY(window);
    QCOMPARE(child<QListWidget>(window, "lstItem")->count(), lines);
    child<QRadioButton>(window, "optTrinhdo_0")->click();
    QTEST(window->sentence(), "sentence");
    // Level 0 selects row 0 whenever the file has lines.
    QCOMPARE(child<QListWidget>(window, "lstItem")->currentRow(), lines > 0 ? 0 : -1);
    QFile::remove(m_dir.filePath("Baitap VNI/VniCase.txt"));
}

void TestPracticeWindows::typingBoxKeys()
{
    // A bare TypingBox in VNI mode, outside any window.
    TypingBox box(TypingBox::Mode::Vni);
    QStringList changes;
    QList<int> keys;
    connect(&box, &TypingBox::modelTextChanged, this, [&](const QString& t) { changes << t; });
    connect(&box, &TypingBox::keyDown, this, [&](int k) { keys << k; });
    // Two keys, two changes: "b" and "ba".
    QTest::keyClicks(&box, "ba");
    // A letter that arrives composed (a system input method) is held as VNI.
    QKeyEvent composed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u1ea5"));
    QCoreApplication::sendEvent(&box, &composed);
    // The held text stores the letter in its VNI form, while text() shows the composed letter.
    QCOMPARE(box.modelText(), QStringLiteral("baa\u00E1"));
    QCOMPARE(box.text(), QStringLiteral("baấ"));
    // Backspace removes the last held character, leaving "baa".
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.modelText(), QStringLiteral("baa"));
    QCOMPARE(changes, (QStringList{"b", "ba", "baa\u00E1", "baa"}));
    // keyDown is emitted for all four key events, the composed one and Backspace included.
    QCOMPARE(keys.size(), 4);
    // Setting the same text is no change.
    box.setModelText("baa");
    // Setting the text it already holds emits no modelTextChanged.
    QCOMPARE(changes.size(), 4);
}

void TestPracticeWindows::speedBoxFiltersKeys()
{
    PracticeWindow* window = openVni("Vni1.txt");
    child<QRadioButton>(window, "optTrinhdo_0")->click();
    auto* speed = child<QLineEdit>(window, "txtDemtu");
    // Selecting all makes the first key replace "1000".
    speed->selectAll();
    QTest::keyClicks(speed, "2a0");
    QTest::keyClick(speed, Qt::Key_Backspace);
    // The letter and the Backspace are both refused, each with a beep, so the text stays "20".
    QCOMPARE(speed->text(), QStringLiteral("20"));
    QCOMPARE(window->timed().beeps(), 2);
    // The interval follows the new text.
    QCOMPARE(window->allowanceTimer()->interval(), 20);
    auto* box = child<TypingBox>(window, "txtTH");
    box->setModelText("b");
    // Return in the speed box empties the typing box.
    QTest::keyClick(speed, Qt::Key_Return);
    QVERIFY(box->modelText().isEmpty());
}

void TestPracticeWindows::notepadOpensTheChosenFile()
{
    UrlCatcher catcher;
    // File URLs are routed to catcher.open instead of the desktop.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    ChooserWindow* open = chooser();
    child<QPushButton>(open, "cmdOpenwith")->click();
    // With no file chosen the button opens nothing.
    QVERIFY(catcher.urls.isEmpty());
    open->openFolder(m_dir.filePath("Baitap VNI"));
    open->chooseFile("Vni1.txt");
    child<QPushButton>(open, "cmdOpenwith")->click();
    // After a file is chosen, its local-file URL is handed over.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(m_dir.filePath("Baitap VNI/Vni1.txt"))});
    // A typed address keeps its case: Linux file names are case-sensitive.
    auto* address = child<QLineEdit>(open, "txtAddress");
    address->clear();
    QTest::keyClicks(address, m_dir.filePath("Baitap UNI/Uni1.txt"));
    child<QPushButton>(open, "cmdOpenwith")->click();
    QCOMPARE(catcher.urls.last(), QUrl::fromLocalFile(m_dir.filePath("Baitap UNI/Uni1.txt")));
    // The handler is removed so no other test sends URLs to a dead catcher.
    QDesktopServices::unsetUrlHandler("file");
}

void TestPracticeWindows::closingShowsTheLauncher()
{
    PracticeWindow* window = openVni("Vni1.txt");
    QVERIFY(window);
    window->close();
    // Closing the practice window shows the launcher once and unloads that window.
    QCOMPARE(m_shell.launcherShown, 1);
    QVERIFY(!practiceWindow());
    QVERIFY(chooserWindow()); // hidden, still loaded
    chooserWindow()->close();
    // Closing the chooser shows the launcher again and unloads it.
    QCOMPARE(m_shell.launcherShown, 2);
    QVERIFY(!chooserWindow());
    // The next showing starts afresh.
    ChooserWindow* open = chooser();
    // A new chooser starts with no font, so Open has its plain caption.
    QCOMPARE(child<QPushButton>(open, "cmdload")->text(), QStringLiteral("Open"));
}

// Same role as in the session test: builds the application and runs every slot.
QTEST_MAIN(TestPracticeWindows)
#include "tst_practicewindows.moc"
