// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keyboardmodel.h"
#include "lessons/lessons.h"
#include "lessons/lessonswindow.h"
#include "narrator/characternarrator.h"
#include "narrator/recordingnarrator.h"
#include "testshell.h"
#include "ui/dialogs.h"
#include "ui/paths.h"
#include "ui/shell.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextDocument>

using kt::lessons::KeyButton;
using kt::lessons::LessonsWindow;
using kt::lessons::MenuLabel;
namespace kb = kt::keyboard;

namespace {

// The finger pointer is a cross here: no widget of the window has it.
class TestShell : public kt::testsupport::TestShell {
public:
    // hoverAndPressLooks expects lblHelp to show Qt::CrossCursor, so changing the shape passed
    // here means changing that expectation too.
    TestShell() : kt::testsupport::TestShell(Qt::CrossCursor) {}
};

// initTestCase sets this as the program folder, and the first narrator request expected by
// loadNarratorRequests is built from it, so both must agree.
const QString Folder = QStringLiteral("/opt/keytrava-test");

// The recording double starts with the balloon-on flag and one more flag set;
// loading clears the balloon-on flag only.
QStringList loadNarratorRequests(int styleAfterLoad)
{
    // The recording double logs requests in call order, and the checks compare whole lists, so any
    // reordering fails. Start-up passes 2 as the style after loading, and menu clicks pass 0, as
    // the comment above describes.
    return {QStringLiteral("Load:Agent,") + Folder + QStringLiteral("/chars/merlin.acs"),
            QStringLiteral("Language:1033"),
            QStringLiteral("BalloonFont:Tahoma"),
            QStringLiteral("BalloonStyle:%1").arg(styleAfterLoad),
            QStringLiteral("SoundEffects:0"),
            QStringLiteral("Show")};
}

// What every menu click asks of the narrator before its own requests.
// After the greeting the style is exactly the balloon-on flag, so it clears to 0.
QStringList menuClickRequests()
{
    // menuModes and startCaptionsOnlyResetAndPrepare expect each enabled menu click to begin with
    // this full reload, followed by Show, a move to 120,180 and a Stop, before the item's own
    // requests.
    return loadNarratorRequests(0) << QStringLiteral("Show") << QStringLiteral("MoveTo:120,180")
                                   << QStringLiteral("Stop");
}

// Returns a QRgb so that key colours can be compared directly with the kb::colour constants.
QRgb keyColour(KeyButton* b)
{
    // QColor::rgb() returns the colour as opaque, so these comparisons ignore any alpha the key
    // may carry.
    return b->backColour().rgb();
}

} // namespace

// The tests drive the lessons window through its public entry points and read widgets by object
// name. The m_...WhenAsked fields are snapshots taken inside the dialog responder, so a test can
// see the window as it was at the moment the notice was raised.
class TestLessonsWindow : public QObject {
    Q_OBJECT

    TestShell m_shell;
    // Holds every dialog request in order. init clears it, so the counts are per test; a reopened
    // window adds one more notice.
    QList<kt::dialogs::Request> m_asked;
    // If this copy of the narrator log is empty, no narrator request was made before the notice.
    QStringList m_logWhenAsked;
    // lblHelp's caption at notice time, used to prove that the help caption is set before the
    // notice appears.
    QString m_helpWhenAsked;
    // The lesson text at notice time, used to prove that the overview is already in place behind
    // the notice.
    QString m_textWhenAsked;
    // The fonts the lesson text box lays out in, and the menu's, at the notice.
    QFont m_lessonTextFontWhenAsked;
    // Compared against Tahoma in startUpRunsInOrder to show that design fonts are not yet applied
    // while the notice is up.
    QFont m_menuFontWhenAsked;

    // Whatever kt::lessons::lessonsWindow() reports. The responder checks it for null, because a
    // dialog may come when no window exists.
    LessonsWindow* win() { return kt::lessons::lessonsWindow(); }
    // Looks up a child of the current window by object name. The name must be plain Latin-1, and
    // the type defaults to QWidget.
    template <typename T = QWidget> T* w(const char* name)
    {
        return kt::testsupport::child<T>(win(), QString::fromLatin1(name));
    }
    // Menu entries are indexed 0 to 5 throughout these tests.
    MenuLabel* item(int i) { return win()->menuItem(i); }
    // Keyboard keys by index, from 0 to kb::KeyCount - 1.
    KeyButton* key(int i) { return win()->keyboard()->key(i); }
    // Tests record the log size before an action and pass it here, so that they compare only the
    // requests made by that action.
    QStringList logSince(qsizetype from) { return kt::RecordingNarrator::log().mid(from); }
    // Reads exactly six captions, which assumes the menu has entries 0 to 5.
    QStringList captions()
    {
        QStringList out;
        for (int i = 0; i < 6; ++i)
            out << item(i)->text();
        return out;
    }
    // After unloading, the window object survives until deferred deletions are delivered, as
    // closingShowsLauncherAndUnloads shows with a QPointer. Flushing them here means the old
    // window's widgets are gone before the next test begins.
    void destroyWindow()
    {
        kt::lessons::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    // Runs once. It installs the shell double and the program folder, then sets a responder that
    // stands in for the user on every dialog.
    void initTestCase()
    {
        kt::Shell::setInstance(&m_shell);
        kt::paths::setProgramFolder(Folder);
        // Each request is recorded together with the narrator log and the window's help text,
        // lesson text and fonts at that instant. This lets start-up order be checked afterwards.
        kt::dialogs::setResponder([this](const kt::dialogs::Request& r) {
            m_asked << r;
            m_logWhenAsked = kt::RecordingNarrator::log();
            if (LessonsWindow* lw = kt::lessons::lessonsWindow()) {
                m_helpWhenAsked = lw->findChild<QLabel*>(QStringLiteral("lblHelp"))->text();
                auto* txthdd = lw->findChild<QPlainTextEdit*>(QStringLiteral("txthdd"));
                m_textWhenAsked = txthdd->toPlainText();
                m_lessonTextFontWhenAsked = txthdd->document()->defaultFont();
                m_menuFontWhenAsked = lw->findChild<QWidget*>(QStringLiteral("lblBH_0"))->font();
            }
            // The answer is always Ok, which matches the Ok-only button set checked in
            // startUpRunsInOrder.
            return kt::dialogs::Answer::Ok;
        });
    }
    // Installs a fresh recording narrator and zeroes the shell double's counters, so launcherShown
    // and helpOpened count only the current test's calls.
    void init()
    {
        kt::RecordingNarrator::install();
        m_asked.clear();
        m_shell.launcherShown = 0;
        m_shell.helpOpened = 0;
    }
    // Each test then starts again from showAtStartup or openLessons, never from a window left by
    // an earlier test.
    void cleanup() { destroyWindow(); }
    // Clears the shell instance so that nothing keeps pointing at m_shell once the test object is
    // destroyed.
    void cleanupTestCase() { kt::Shell::setInstance(nullptr); }

    void startUpRunsInOrder()
    {
        // The start-up path: build the window, raise the notice, then load the narrator and play
        // the greeting.
        kt::lessons::showAtStartup();
        QVERIFY(win());
        QCOMPARE(win()->objectName(), QStringLiteral("frmDM"));

        // The notice comes before the narrator is loaded, after the help caption and overview text.
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked[0].text, QStringLiteral(" Bài Huong-Dan này dùng phông UNICODE và kiêu-gõ là VNI"));
        QCOMPARE(m_asked[0].title, QStringLiteral("CHÚ Ý!"));
        QCOMPARE(m_asked[0].buttons, kt::dialogs::Buttons::Ok);
        // An empty snapshot proves the notice came before the narrator load.
        QVERIFY(m_logWhenAsked.isEmpty());
        QCOMPARE(m_helpWhenAsked, QStringLiteral("Trợ Giúp"));
        QVERIFY(m_textWhenAsked.startsWith(QStringLiteral("   Tổng quan")));

        // Start-up loads with style 2. The greeting then sets style 1 itself, plays and speaks its
        // lines, and ends by moving back to 120,180 and hiding.
        QStringList expected = loadNarratorRequests(2);
        expected << "MoveTo:120,180"
                 << "Show"
                 << "BalloonStyle:1"
                 << "Play:Greet"
                 << "Speak:\\Map=sin ciao,\\Toi ten la Vi-vov!"
                 << "Speak:\\Map=Toi moi hoc tieng Viet.\\"
                 << "Play:Pleased"
                 << "Speak:Mr. Corvel moi toi lam MC! cho chuong trinh nay."
                 << "Play:GestureLeft"
                 << "Speak:sin moii"
                 << "MoveTo:120,180"
                 << "Hide";
        QCOMPARE(kt::RecordingNarrator::log(), expected);

        QCOMPARE(w<QLabel>("lblHelp")->text(), QStringLiteral("Trợ Giúp"));
        QVERIFY(!w<QLabel>("imgDM")->pixmap().isNull());
        QVERIFY(w<QPlainTextEdit>("txthdd")->toPlainText().startsWith(QStringLiteral("   Tổng quan\n")));
        // With the cursor at 0, the overview is shown from its first line.
        QCOMPARE(w<QPlainTextEdit>("txthdd")->textCursor().position(), 0);

        // Centred on the screen; list empty; captions as built.
        const QRect screen = win()->screen()->geometry();
        // Centring uses integer division. For example, a screen 1920 wide and a window 807 wide
        // give (1920 - 807) / 2 = 556 from the left edge.
        QCOMPARE(win()->x(), screen.left() + (screen.width() - win()->width()) / 2);
        QCOMPARE(win()->y(), screen.top() + (screen.height() - win()->height()) / 2);
        // showAtStartup leaves the lesson list empty; openLessons is the path that fills it.
        QCOMPARE(w<QListWidget>("lsthdd")->count(), 0);
        // Start-up keeps the captions as built, without the accented names that openLessons sets.
        QCOMPARE(captions(), (QStringList{"Demo", "Anykey", "Theo bai", "Thoat", "VNI", "TELEX"}));
        QCOMPARE(w<QGroupBox>("Frame1")->title(), QStringLiteral("Bai Hoc"));
        QCOMPARE(item(2)->toolTip(), QStringLiteral("Theo Chuong trinh goi y"));
        QVERIFY(item(1)->toolTip().isEmpty());

        // The text boxes and the menu take their design fonts as the window
        // appears, not while it is built behind the notice.
        QVERIFY(m_lessonTextFontWhenAsked.family() != QStringLiteral("Tahoma"));
        QVERIFY(m_menuFontWhenAsked.family() != QStringLiteral("Tahoma"));
        // Expected design font for one named widget: family Tahoma, this point size, and this
        // weight.
        struct Designed {
            const char* name;
            double points;
            bool bold;
        };
        for (const Designed& d : {Designed{"txthdd", 9.75, false}, Designed{"txtTypeFollow", 14.25, false},
                                  Designed{"txtTypeAny", 12, false}, Designed{"Frame1", 8.25, true},
                                  Designed{"lblBH_0", 8.25, true}, Designed{"lblBH_5", 8.25, true}}) {
            const QFont f = w<QWidget>(d.name)->font();
            QCOMPARE(f.family(), QStringLiteral("Tahoma"));
            // The sizes are compared exactly, so fractional sizes like 9.75 must come through
            // unrounded.
            QCOMPARE(f.pointSizeF(), d.points);
            QCOMPARE(f.bold(), d.bold);
        }
        // The document's default font must follow the widget font, because the text box lays out
        // its text with the document font.
        QCOMPARE(w<QPlainTextEdit>("txthdd")->document()->defaultFont(), w<QWidget>("txthdd")->font());
        QCOMPARE(w<QPlainTextEdit>("txtTypeFollow")->document()->defaultFont(), w<QWidget>("txtTypeFollow")->font());
    }

    // Each rectangle is in design pixels and relative to the widget's parent. Rows marked "in
    // frahd" or "in Frame1" are offsets inside that frame.
    void geometryInPixels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Btn1_47 space") << "Btn1_47" << QRect(287, 198, 193, 29);
        QTest::newRow("Btn1_27 a") << "Btn1_27" << QRect(222, 138, 34, 29);
        QTest::newRow("BtnEnte") << "BtnEnte" << QRect(576, 109, 67, 58);
        QTest::newRow("BtnShft_1") << "BtnShft_1" << QRect(560, 168, 83, 29);
        QTest::newRow("Shape4") << "Shape4" << QRect(168, 88, 479, 143);
        QTest::newRow("Shape1") << "Shape1" << QRect(24, 80, 105, 169);
        QTest::newRow("lblAny") << "lblAny" << QRect(200, 16, 385, 65);
        QTest::newRow("txtTypeAny") << "txtTypeAny" << QRect(224, 320, 343, 25);
        QTest::newRow("frahd") << "frahd" << QRect(48, 368, 712, 161);
        QTest::newRow("lsthdd in frahd") << "lsthdd" << QRect(8, 16, 185, 137);
        QTest::newRow("imgminhhoa in frahd") << "imgminhhoa" << QRect(424, 8, 153, 153);
        QTest::newRow("lblBH_4 in Frame1") << "lblBH_4" << QRect(56, 13, 49, 16);
        QTest::newRow("lblBH_3 in Frame1") << "lblBH_3" << QRect(8, 104, 97, 20);
        QTest::newRow("lblHelp") << "lblHelp" << QRect(664, 544, 65, 17);
    }
    void geometryInPixels()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        kt::lessons::showAtStartup();
        // The window must be at its design size of 807 by 568, so no scaling has moved the
        // expected rectangles.
        QCOMPARE(win()->size(), QSize(807, 568));
        // The row name is turned into Latin-1 because w() takes a C string.
        QCOMPARE(w(name.toLatin1().constData())->geometry(), geometry);
    }

    // The buttons of the first menu reaction at program start.
    void startCaptionsOnlyResetAndPrepare()
    {
        kt::lessons::showAtStartup();
        // Key 5 is highlighted first, so the White check below shows that the click resets key
        // colours.
        win()->keyboard()->highlightKey(5);
        const qsizetype from = kt::RecordingNarrator::log().size();
        win()->chooseMenuEntry(1); // "Anykey"
        QCOMPARE(captions(), (QStringList{"Demo", "Anykey", "Theo bai", "Thoat", "VNI", "TELEX"}));
        QVERIFY(w<QPlainTextEdit>("txthdd")->toPlainText().startsWith(QStringLiteral("  GÕ TỰ DO ? ")));
        QVERIFY(w("picleft")->isVisible() && w("picrigh")->isVisible());
        // After the click the keyboard shows its lower-case captions again.
        QCOMPARE(key(0)->text(), QString(QChar(0x60)));
        QCOMPARE(keyColour(key(5)), kb::colour::White);
        // The clicked entry turns cream (255, 255, 192). The next click on another entry puts it
        // back to grey (224, 224, 224).
        QCOMPARE(item(1)->backColour(), QColor(255, 255, 192));
        // Even a first click reloads the narrator before anything else. The Anykey entry adds no
        // requests of its own here.
        QCOMPARE(logSince(from), menuClickRequests());

        const qsizetype from2 = kt::RecordingNarrator::log().size();
        win()->chooseMenuEntry(2); // "Theo bai"
        QVERIFY(w("txtTypeFollow")->isVisible());
        // Choosing typing along gives focus to its box and disables both the free-typing box and
        // the Tab key.
        QCOMPARE(win()->focusWidget(), w("txtTypeFollow"));
        QVERIFY(!w("txtTypeAny")->isEnabled());
        QVERIFY(!w("BtnTab")->isEnabled());
        QCOMPARE(logSince(from2), menuClickRequests());
        QCOMPARE(item(1)->backColour(), QColor(224, 224, 224));
        QCOMPARE(captions()[2], QStringLiteral("Theo bai"));
    }

    void openLessonsSetsMenuAndList()
    {
        kt::lessons::openLessons();
        QVERIFY(win()->isVisible());
        // openLessons renames the menu entries and the frame title with accented captions, unlike
        // start-up.
        QCOMPARE(captions(), (QStringList{"Demo", "Gõ tự do", "Gõ theo CT...", "Thóat", "VNI", "TELEX"}));
        QCOMPARE(w<QGroupBox>("Frame1")->title(), QStringLiteral("Bài Hoc"));
        QCOMPARE(win()->keyboard()->leftPicture(), 0);
        QCOMPARE(win()->keyboard()->rightPicture(), 0);
        // openLessons puts focus in the free-typing box.
        QCOMPARE(win()->focusWidget(), w("txtTypeAny"));
        auto* list = w<QListWidget>("lsthdd");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        QCOMPARE(items, (QStringList{"Tổng quan", "Hướng dẫn sử dụng", "Ngồi trước máy", "Ðặt tròn ngón",
                                     "Thế tay cơ bản", "Ngón út 2 tay", "Vài nguyên tắc cơ bản", "   - Bỏ dấu theo VNI",
                                     "   - Bỏ dấu theo TELEX", "Chữ hoa, chữ thường", "Gõ kí tự khác",
                                     "Phím xóa lui (BackSpace)"}));
        // The fourth title must begin with the exact code unit 0x00D0, so a look-alike letter in
        // its place fails here.
        QCOMPARE(items[3].at(0).unicode(), char16_t(0x00D0));
        // The list starts with no selection, so no lesson is chosen until a row is set.
        QVERIFY(list->selectedItems().isEmpty());

        // A second opening fills the list afresh instead of adding to it.
        kt::lessons::openLessons();
        QCOMPARE(list->count(), 12);
        QCOMPARE(m_asked.size(), 1);
    }

    // Two clicks on one item: into its mode and back out.
    void menuModes_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("firstSays");
        QTest::addColumn<QStringList>("secondSays");
        QTest::addColumn<QList<int>>("disabledWhileOn");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("lessonText");
        QTest::newRow("Demo")
            << 0 << "Stop"
            << "Demo" << QStringList{"Speak:khy quat vai", "Speak:ban phim tieng Viet"} << QStringList{}
            << QList<int>{1, 2, 3, 4, 5} << QString()
            << QStringLiteral(
                   "Hãy quan sát những gì dien ra trên bàn phím: Tập trung vào bàn phím đánh chữ thôi. Ðể ý 4 nhóm:");
        QTest::newRow("VNI") << 4 << "Stop"
                             << "VNI" << QStringList{"Speak:ta bawt daw, njair?"} << QStringList{}
                             << QList<int>{0, 1, 2, 3, 5} << "DEMO VNI"
                             << QStringLiteral("    Ở đây thể hiện cách bỏ dấu cơ bản của VNI.\n\n *  Lưu ý sau mỗi "
                                               "nguyên âm có dấu là một con số theo qui ước của VNI ");
        QTest::newRow("TELEX") << 5 << "Stop"
                               << "TELEX" << QStringList{"Speak:now, ta bawt daw, njair?"} << QStringList{}
                               << QList<int>{0, 1, 2, 3, 4} << "DEMO TELEX"
                               << QStringLiteral("   Ở đây thể hiện cách bỏ dấu cơ bản của TELEX.\n\n  * Lưu ý: Những "
                                                 "nguyên âm gõ lặp lại như: ee = ê ; aa = â ; oo = ô , dd = d ...");
        QTest::newRow("free typing") << 1 << "Gõ lại"
                                     << "Gõ tự do"
                                     << QStringList{"Speak:sin njaan len, hi gor? len baat kee, phim now."}
                                     << QStringList{"Speak:gor laap ly."} << QList<int>{} << "Gõ lâp lai"
                                     << QStringLiteral("  GÕ TỰ DO ? \n");
        QTest::newRow("typing along")
            << 2 << "Xóa Làm Lai"
            << "Gõ theo CT..." << QStringList{"Speak:Now, Gor thel toi \\Emp\\njair."}
            << (loadNarratorRequests(0) << "Stop"
                                        << "Speak:saw? lam ly.")
            << QList<int>{} << "Xóa, làm lai."
            << QStringLiteral(
                   "    GÕ THEO CHƯƠNH TRINH.\n     § Bài này dùng phông UNICODE và kiểu gõ là VNI để áp dụng.\n  - Gõ "
                   "vào bất kỳ phụ âm nào rồi gõ tiếp theo phím đổi màu xám trên màn hình.\n\n");
    }
    void menuModes()
    {
        QFETCH(int, item);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, firstSays);
        QFETCH(QStringList, secondSays);
        QFETCH(QList<int>, disabledWhileOn);
        QFETCH(QString, prompt);
        QFETCH(QString, lessonText);
        kt::lessons::openLessons();
        // Indexed by menu entry. Only Demo, VNI and TELEX have a demonstration timer; the other
        // entries are null and are skipped.
        kt::IntervalTimer* timers[6] = {&win()->overviewDemoTimer, nullptr, nullptr, nullptr, &win()->vniDemoTimer,
                                        &win()->telexDemoTimer};
        auto* typeAny = w<QLineEdit>("txtTypeAny");
        auto* typeFollow = w<QPlainTextEdit>("txtTypeFollow");

        qsizetype from = kt::RecordingNarrator::log().size();
        win()->chooseMenuEntry(item);
        QCOMPARE(this->item(item)->text(), first);
        QVERIFY(w<QPlainTextEdit>("txthdd")->toPlainText().startsWith(lessonText));
        QCOMPARE(logSince(from), menuClickRequests() + firstSays);
        // A demonstration entry's first click must start its timer.
        if (timers[item])
            QVERIFY(timers[item]->isEnabled());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(this->item(i)->isEnabled(), !disabledWhileOn.contains(i));
        // A disabled item does not react at all.
        if (!disabledWhileOn.isEmpty()) {
            const qsizetype before = kt::RecordingNarrator::log().size();
            const QStringList captionsBefore = captions();
            win()->chooseMenuEntry(disabledWhileOn.first());
            QCOMPARE(kt::RecordingNarrator::log().size(), before);
            QCOMPARE(captions(), captionsBefore);
        }

        // The boxes and lblBt are filled first, so that the second click's clearing can be seen.
        typeAny->setText(QStringLiteral("abc"));
        typeFollow->setPlainText(QStringLiteral("xyz"));
        w<QLabel>("lblBt")->setText(QStringLiteral("note"));
        from = kt::RecordingNarrator::log().size();
        win()->chooseMenuEntry(item);
        QCOMPARE(this->item(item)->text(), second);
        QCOMPARE(logSince(from), menuClickRequests() + secondSays);
        for (int i = 0; i < 6; ++i)
            QVERIFY(this->item(i)->isEnabled());
        // After any second click, none of the three demonstration timers may still be running.
        for (kt::IntervalTimer* t : timers)
            QVERIFY(!t || !t->isEnabled());
        QVERIFY(w<QLabel>("lblBt")->text().isEmpty());
        if (!prompt.isEmpty())
            QCOMPARE(w<QLabel>("lblAny1")->text(), prompt);
        // Free typing's second click empties its box; typing along's empties its
        // own, and emptying it resets the sentence shown in the free-typing box.
        QCOMPARE(typeAny->text().isEmpty(), item == 1 || item == 2);
        QCOMPARE(typeFollow->toPlainText().isEmpty(), item == 2);
    }

    void demonstrationItemsKeepTheirColour()
    {
        kt::lessons::openLessons();
        // These two clicks start and then stop the VNI demonstration, leaving entry 4 cream.
        win()->chooseMenuEntry(4);
        win()->chooseMenuEntry(4); // stop
        win()->chooseMenuEntry(0);
        QCOMPARE(item(4)->backColour(), QColor(255, 255, 192));
        QCOMPARE(item(0)->backColour(), QColor(255, 255, 192));
        win()->chooseMenuEntry(0); // stop
        win()->chooseMenuEntry(1);
        // Choosing free typing turns the stopped Demo entry grey, while VNI keeps its cream
        // colour.
        QCOMPARE(item(0)->backColour(), QColor(224, 224, 224));
        QCOMPARE(item(4)->backColour(), QColor(255, 255, 192));
        // Only the TELEX item sets its prompt on every click.
        win()->chooseMenuEntry(5);
        win()->chooseMenuEntry(5);
        QCOMPARE(w<QLabel>("lblAny1")->text(), QStringLiteral("DEMO TELEX"));
        QVERIFY(w("lblAny1")->isVisible());
        QVERIFY(!w("lblAny")->isVisible());
    }

    void lessonList_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("firstLine");
        // True for the entries that show an illustration in imgminhhoa instead of text alone.
        QTest::addColumn<bool>("picture");
        QTest::newRow("overview") << 0 << "   Tổng quan" << false;
        QTest::newRow("usage") << 1 << " * HƯỚNG DẪN SỬ DỤNG :" << false;
        QTest::newRow("posture") << 2 << "Ngồi trước máy" << true;
        QTest::newRow("curved") << 3 << "Ðặt tròn ngón" << true;
        QTest::newRow("home row") << 4 << "Thế tay cơ bản" << true;
        QTest::newRow("little fingers") << 5 << "Ngón út 2 tay" << true;
        QTest::newRow("rules") << 6 << "   VÀI NGUYÊN TẮC CƠ BẢN KHI BỎ DẤU TIẾNG VIỆT:" << false;
        QTest::newRow("vni") << 7 << "   - Bỏ dấu theo VNI" << false;
        QTest::newRow("telex") << 8 << "   - Bỏ dấu theo TELEX" << false;
        QTest::newRow("capitals") << 9 << "Chữ hoa, chữ thường" << false;
        QTest::newRow("other characters") << 10 << "GÕ KÍ TỰ KHÁC:" << false;
        QTest::newRow("backspace") << 11 << "Phím xóa lui (BackSpace)" << false;
    }
    void lessonList()
    {
        QFETCH(int, index);
        QFETCH(bool, picture);
        QFETCH(QString, firstLine);
        kt::lessons::openLessons();
        auto* list = w<QListWidget>("lsthdd");
        auto* text = w<QPlainTextEdit>("txthdd");
        auto* image = w<QLabel>("imgminhhoa");
        // Start from the other kind of entry, so that both directions are seen.
        list->setCurrentRow(picture ? 6 : 2);
        QCOMPARE(image->isVisible(), !picture);
        list->setCurrentRow(index);
        QCOMPARE(text->toPlainText().split(QLatin1Char('\n')).first(), firstLine);
        QCOMPARE(image->isVisible(), picture);
        QCOMPARE(image->pixmap().isNull(), !picture);
        // The posture entry's whole text is its title alone.
        if (index == 2)
            QCOMPARE(text->toPlainText(), QStringLiteral("Ngồi trước máy"));
        // Clearing the selection changes nothing.
        const QString before = text->toPlainText();
        // Clearing the selection leaves the current text and image as they were.
        list->clearSelection();
        QCOMPARE(text->toPlainText(), before);
        QCOMPARE(image->isVisible(), picture);
    }

    void keyboardOperations()
    {
        kt::lessons::showAtStartup();
        auto* kbd = win()->keyboard();
        auto* caps = kbd->specialKey("Btncap");
        auto* winKey = kbd->specialKey("Btnwin", 1);
        // At start the caps state reads "1" and no finger picture is set, which is reported as -1.
        QCOMPARE(kbd->capsState()->text(), QStringLiteral("1"));
        QCOMPARE(kbd->leftPicture(), -1);

        // A second highlight does not clear the first, so keys 3 and 40 are grey together.
        kbd->highlightKey(3);
        kbd->highlightKey(40);
        QCOMPARE(keyColour(key(3)), kb::colour::HighlightGrey);
        QCOMPARE(keyColour(key(40)), kb::colour::HighlightGrey);
        QCOMPARE(keyColour(key(4)), kb::colour::White);

        kbd->showLowerCaseCaptions();
        QCOMPARE(key(0)->text(), QString(QChar(0x60)));
        // Toggling from "1" to "0" greys the caps key and switches to shifted captions. Key 14
        // reads "<---", and the space key (47) has no caption.
        win()->session()->toggleCapsLock();
        QCOMPARE(kbd->capsState()->text(), QStringLiteral("0"));
        QCOMPARE(keyColour(caps), kb::colour::HighlightGrey);
        QCOMPARE(key(0)->text(), QStringLiteral("~"));
        QCOMPARE(key(7)->text(), QStringLiteral("&"));
        QCOMPARE(key(14)->text(), QStringLiteral("<---"));
        QCOMPARE(key(47)->text(), QString());

        // The Windows key is made green before blackening and resetting. The reset whitens every
        // key and caps, but leaves this special key green.
        winKey->setBackColour(QColor::fromRgb(kb::colour::SignalGreen));
        kbd->blackenKeyboard();
        kbd->resetKeyboard();
        for (int i = 0; i < kb::KeyCount; ++i)
            QCOMPARE(keyColour(key(i)), kb::colour::White);
        QCOMPARE(keyColour(caps), kb::colour::White);
        QCOMPARE(keyColour(winKey), kb::colour::SignalGreen);
        // The reset keeps the upper-case captions from the "0" state.
        QCOMPARE(key(27)->text(), QStringLiteral("A")); // captions survive a reset
        QCOMPARE(w<QPlainTextEdit>("txthdd")->palette().color(QPalette::Base).rgb(), kb::colour::LessonCream);
        QCOMPARE(kbd->leftPicture(), 0);
        QCOMPARE(kbd->rightPicture(), 0);

        // Toggling after a reset follows the stored state: "0" becomes "1", and the captions go
        // lower-case.
        win()->session()->toggleCapsLock(); // the state, not the white key, decides
        QCOMPARE(kbd->capsState()->text(), QStringLiteral("1"));
        QCOMPARE(key(27)->text(), QStringLiteral("a"));

        // When the state is Unknown, a toggle shows "x" and keeps lower-case captions.
        win()->session()->setCapsLock(kt::lessons::CapsLock::Unknown);
        win()->session()->toggleCapsLock();
        QCOMPARE(key(27)->text(), QStringLiteral("a"));
        QCOMPARE(kbd->capsState()->text(), QStringLiteral("x"));
    }

    void groupsAndFingers()
    {
        kt::lessons::showAtStartup();
        auto* kbd = win()->keyboard();
        // Exactly these nine key indices turn grey, and every other key stays white.
        kbd->highlightTelexKeys();
        for (int i = 0; i < kb::KeyCount; ++i) {
            const bool telex = QList<int>{16, 18, 25, 26, 28, 30, 33, 38, 39}.contains(i);
            QCOMPARE(keyColour(key(i)), telex ? kb::colour::HighlightGrey : kb::colour::White);
        }
        // Each stored picture is told apart, on each hand; every assignment is
        // reported, left hand first.
        QStringList reports;
        connect(kbd->leftHand(), &kt::lessons::HandBox::pictureChanged, this,
                [&reports](int n) { reports << QStringLiteral("L%1").arg(n); });
        connect(kbd->rightHand(), &kt::lessons::HandBox::pictureChanged, this,
                [&reports](int n) { reports << QStringLiteral("R%1").arg(n); });
        // The same pair is shown twice and still reported each time, giving four reports in
        // left-then-right order.
        kbd->showFingers(2, 2);
        kbd->showFingers(2, 2);
        QCOMPARE(reports, (QStringList{"L2", "R2", "L2", "R2"}));
        // The lambdas hold a reference to the local reports list and stay tied to this object.
        // Disconnecting stops later showFingers calls from writing through a dangling reference.
        disconnect(kbd->leftHand(), nullptr, this, nullptr);
        disconnect(kbd->rightHand(), nullptr, this, nullptr);
        // The right hand runs opposite to the left. For example, n = 0 gives right 5 and n = 5
        // gives right 0. The last pass leaves the left picture at 5.
        for (int n = 0; n < kb::HandPictureCount; ++n) {
            kbd->showFingers(n, 5 - n);
            QCOMPARE(kbd->leftPicture(), n);
            QCOMPARE(kbd->rightPicture(), 5 - n);
            QVERIFY(!kbd->leftHand()->pixmap().isNull());
        }
        const QImage a = kt::lessons::HandBox::storedPicture(kt::lessons::HandBox::Hand::Left, 0).toImage();
        const QImage b = kt::lessons::HandBox::storedPicture(kt::lessons::HandBox::Hand::Left, 2).toImage();
        // Stored pictures are 36 by 48, and pictures 0 and 2 of the left hand differ.
        QCOMPARE(a.size(), QSize(36, 48));
        QVERIFY(a != b);
        // 9 is out of range, so the left box keeps 5 from the loop while the right box takes 1.
        kbd->showFingers(9, 1); // not a picture: the left box keeps its own
        QCOMPARE(kbd->leftPicture(), 5);
        QCOMPARE(kbd->rightPicture(), 1);
    }

    void hoverAndPressLooks()
    {
        kt::lessons::openLessons();
        // Sends a mouse event straight to the widget: no button for a move, and the left button
        // for a press. The global position is mapped from the widget point.
        const auto send = [](QWidget* target, QEvent::Type type, QPoint at) {
            QMouseEvent e(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        };
        const auto looks = [this] {
            QList<MenuLabel::Look> out;
            for (int i = 0; i < 6; ++i)
                out << item(i)->look();
            return out;
        };
        using L = MenuLabel::Look;
        // Hovering one entry raises all six. Moving over the frame background turns them all to
        // Bump.
        send(item(2), QEvent::MouseMove, {3, 3});
        QCOMPARE(looks(), QList<L>(6, L::Raised));
        send(w("Frame1"), QEvent::MouseMove, {2, 60});
        QCOMPARE(looks(), QList<L>(6, L::Bump));
        send(item(2), QEvent::MouseMove, {3, 3});
        // A press gives the pressed entry the Bump look, while the others stay Raised.
        send(item(1), QEvent::MouseButtonPress, {3, 3});
        QCOMPARE(item(1)->look(), L::Bump);
        QCOMPARE(item(0)->look(), L::Raised);

        // A real click reaches the reaction.
        QTest::mouseClick(item(1), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(item(1)->text(), QStringLiteral("Gõ lại"));

        auto* help = w<QLabel>("lblHelp");
        // Hovering help turns it red. Hovering a key keeps it red; only the window background
        // resets it to black.
        send(help, QEvent::MouseMove, {2, 2});
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(help->cursor().shape(), Qt::CrossCursor);
        send(w("Btn1_5"), QEvent::MouseMove, {2, 2}); // a key is not the background
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        send(win(), QEvent::MouseMove, {5, 5});
        QCOMPARE(help->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // A click on help asks the shell once to open help.
        QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(m_shell.helpOpened, 1);
    }

    void resizingKeepsTheLayoutInProportion()
    {
        kt::lessons::openLessons();
        // Pending events are processed so that the design geometries are read after the window has
        // settled.
        QCoreApplication::processEvents();
        const QSize design = win()->size();
        const char* names[] = {"Btn1_15", "lsthdd", "lblBt", "Frame1", "txtTypeAny"};
        QList<QRect> before;
        for (const char* n : names)
            before << w(n)->geometry();
        // Line1 exposes its end point as the x2 property, which scales with the width like any
        // edge.
        const int x2Before = w("Line1")->property("x2").toInt();
        const int fontBefore = w("lblBt")->font().pointSize();

        // Twice as wide: every left edge and width doubles, tops and heights stay.
        win()->resize(design.width() * 2, design.height());
        QCoreApplication::processEvents();
        for (int i = 0; i < int(std::size(names)); ++i) {
            const QRect now = w(names[i])->geometry();
            QVERIFY2(qAbs(now.x() - before[i].x() * 2) <= 1, names[i]);
            QVERIFY2(qAbs(now.width() - before[i].width() * 2) <= 1, names[i]);
            QCOMPARE(now.y(), before[i].y());
            QCOMPARE(now.height(), before[i].height());
        }
        QVERIFY(qAbs(w("Line1")->property("x2").toInt() - x2Before * 2) <= 1);
        // Resizing does not change font sizes.
        QCOMPARE(w("lblBt")->font().pointSize(), fontBefore);

        // Back at the first size every widget is exactly where it was.
        win()->resize(design);
        QCoreApplication::processEvents();
        for (int i = 0; i < int(std::size(names)); ++i)
            QCOMPARE(w(names[i])->geometry(), before[i]);
        QCOMPARE(w("Line1")->property("x2").toInt(), x2Before);
    }

    // Where the narrator is drawn inside its window (native Wayland), it is
    // drawn in the lessons window, inside it, and typing along keeps the
    // keyboard while it appears and talks; the window's scaling leaves it be.
    void narratorInTheWindowLeavesTheKeyboardToTheTypingBox()
    {
        // An in-window, silent, visible character replaces the recording double for this test, so
        // that a real child widget appears.
        kt::setNarratorFactory([] {
            kt::CharacterOptions o;
            o.visual = true;
            o.voice = false;
            o.stage = kt::Stage::InWindow;
            return std::make_unique<kt::CharacterNarrator>(o);
        });
        kt::lessons::showAtStartup();
        win()->activateWindow();
        // Keys are sent to the focus window below, so the window must be active first.
        QVERIFY(QTest::qWaitForWindowActive(win()));
        win()->chooseMenuEntry(2);
        auto* box = w<QPlainTextEdit>("txtTypeFollow");
        // Focus may move after the click has returned, so the check retries until it holds.
        QTRY_COMPARE(QApplication::focusWidget(), box);

        auto* character = win()->findChild<QWidget*>(QStringLiteral("narratorCharacter"));
        QVERIFY(character);
        QTRY_VERIFY(character->isVisible());
        // The character must be a plain child inside the window's rectangle, not a separate
        // top-level window.
        QVERIFY(!character->isWindow());
        QVERIFY(win()->rect().contains(character->geometry()));
        // Each key must reach the typing box, with the lessons window still active after the
        // character reacts.
        for (const char key : {'b', 'a'}) {
            QTest::keyClick(QGuiApplication::focusWindow(), key);
            QTest::qWait(50);
            QCOMPARE(QApplication::activeWindow(), win());
            QCOMPARE(QApplication::focusWidget(), box);
        }
        QCOMPARE(box->toPlainText(), QStringLiteral("ba"));

        const QSize size = character->size();
        // For example, 807 * 3 / 2 = 1210. The character keeps its size and stays inside the wider
        // window.
        const int wider = win()->width() * 3 / 2;
        win()->resize(wider, win()->height());
        QTRY_COMPARE(win()->width(), wider);
        QCOMPARE(character->size(), size);
        QVERIFY(win()->rect().contains(character->geometry()));
    }

    void closingShowsLauncherAndUnloads()
    {
        kt::lessons::openLessons();
        QPointer<QWidget> first = win();
        win()->chooseMenuEntry(3); // "Thóat"
        // Exit ends with StopAll, shows the launcher once, and leaves no loaded window.
        QCOMPARE(kt::RecordingNarrator::log().last(), QStringLiteral("StopAll"));
        QCOMPARE(m_shell.launcherShown, 1);
        QVERIFY(!kt::lessons::window());
        // The old window object disappears only once deferred deletions are delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        // Opening again loads a fresh window with its start-up.
        kt::lessons::openLessons();
        QVERIFY(win());
        // Reopening raises the notice again, giving a second request in this test.
        QCOMPARE(m_asked.size(), 2);
        QCOMPARE(captions()[1], QStringLiteral("Gõ tự do"));

        // The window's close box does the same; unloading twice is harmless.
        win()->close();
        QCOMPARE(m_shell.launcherShown, 2);
        kt::lessons::unload();
        QCOMPARE(m_shell.launcherShown, 2);
    }
};

// Creates the application object the widgets need and runs every private slot as a test. The moc
// include provides the Q_OBJECT code.
QTEST_MAIN(TestLessonsWindow)
#include "tst_lessonswindow.moc"
