// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keyboardmodel.h"
#include "lessons/lessonswindow.h"
#include "lessons/markdemo.h"
#include "lessons/overviewdemo.h"
#include "narrator/recordingnarrator.h"
#include "ui/dialogs.h"
#include "ui/paths.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

using kt::lessons::KeyButton;
using kt::lessons::LessonsWindow;
namespace demo = kt::lessons::demo;
namespace kb = kt::keyboard;

namespace {

// The three demonstrations: the keyboard overview, VNI and TELEX.
enum Demo { Overview, Vni, Telex };

// Picks the script for a Demo value; any value other than Overview or Vni gives the TELEX script.
// The script's counter is reached through a pointer, so the step it holds outlives any one
// LessonsWindow: init() sets it back to 0, and stopAndResume relies on it surviving a new window.
demo::Script scriptOf(int d)
{
    return d == Overview ? demo::overviewDemo() : d == Vni ? demo::vniDemo() : demo::telexDemo();
}

// Maps a demonstration to its menu index: Overview 0, VNI 4, TELEX 5. Any other value also gives
// 5. The indices between them belong to no demonstration, and otherItemsWaitWhileRunning uses them
// to check that they stay disabled.
int menuItemOf(int d)
{
    return d == Overview ? 0 : d == Vni ? 4 : 5;
}

// Includes both ends, so range(1, 9) gives the nine values 1 to 9. When from is greater than to,
// the list is empty. Rows combine several ranges, for example range(15, 24) + range(27, 35) +
// range(38, 44).
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// Takes the list by value, so the caller's list keeps its order. Sorting both sides of a
// comparison makes the order of the table's columns irrelevant.
QList<int> sorted(QList<int> keys)
{
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Orders button names the same way keysIn orders indices, so greenButtons can be compared with a
// row in any order.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Keeps only what the narrator is asked to say, play, think or hide. It drops bookkeeping entries
// such as Load, Show and SoundEffects. The first three kinds match by prefix; Hide must match
// exactly.
bool isNarratorRequest(const QString& entry)
{
    return entry.startsWith(QLatin1String("Speak:")) || entry.startsWith(QLatin1String("Play:"))
           || entry.startsWith(QLatin1String("Think:")) || entry == QLatin1String("Hide");
}

// Set as the program folder in initTestCase. Each tick's first log entry must start with
// "Load:Agent," followed by this path.
const QString Folder = QStringLiteral("/opt/keytrava-demos");

} // namespace

// Holds one lessons window at a time. QTest runs init before each test function and data row, and
// cleanup after it. Dialogs never appear: the responder installed in initTestCase records each
// request in m_asked and answers Ok.
class TestDemos : public QObject {
    Q_OBJECT

    std::unique_ptr<LessonsWindow> m_win;
    // Every dialog request made since init cleared it; tests count closing boxes with its size.
    QList<kt::dialogs::Request> m_asked;
    // Runs inside the responder, while the box counts as open and before Ok is returned. Tests use
    // it to look at, or tick, the window at that moment. Null means nothing extra runs.
    std::function<void()> m_whileAsked;

    // Returns the window's own timer for that demonstration; enabled means that demonstration is
    // running.
    kt::IntervalTimer& timerOf(int d)
    {
        return d == Overview ? m_win->overviewDemoTimer : d == Vni ? m_win->vniDemoTimer : m_win->telexDemoTimer;
    }
    // Calls the step function directly instead of waiting for the timer, so each call advances
    // exactly one step, with no delay.
    void tick(int d)
    {
        if (d == Overview)
            m_win->stepOverviewDemo();
        else if (d == Vni)
            m_win->stepVniDemo();
        else
            m_win->stepTelexDemo();
    }
    // Reads the shared step counter: 0 before the first step and again after the closing step.
    int counter(int d) { return *scriptOf(d).counter; }
    // Chooses the demonstration's menu item. When the demonstration is idle this starts it; when
    // it is running this stops it, as stopAndResume shows.
    void click(int d) { m_win->chooseMenuEntry(menuItemOf(d)); }
    // The text under the keyboard, found by the object name "lblBt".
    QString lblBt() { return m_win->findChild<QLabel*>(QStringLiteral("lblBt"))->text(); }
    QString caption(int item) { return m_win->menuItem(item)->text(); }
    // Checks all six menu items, 0 to 5, and stops at the first disabled one.
    bool allItemsEnabled()
    {
        for (int i = 0; i < 6; ++i)
            if (!m_win->menuItem(i)->isEnabled())
                return false;
        return true;
    }
    // Compares each character key's back colour with the exact RGB value. The result comes out in
    // ascending key order, which is why expected lists go through sorted().
    QList<int> keysIn(QRgb colour)
    {
        QList<int> out;
        for (int i = 0; i < kb::KeyCount; ++i)
            if (m_win->keyboard()->key(i)->backColour().rgb() == colour)
                out << i;
        return out;
    }
    // Every button of the keyboard (character and special keys) painted green.
    QStringList greenButtons()
    {
        QStringList out;
        for (KeyButton* b : m_win->findChildren<KeyButton*>())
            if (b->backColour().rgb() == kb::colour::SignalGreen)
                out << b->objectName();
        return sorted(out);
    }
    // Packs the left hand's picture index into x and the right hand's into y. (0, 0) is what the
    // closing step leaves.
    QPoint fingers() { return {m_win->keyboard()->leftPicture(), m_win->keyboard()->rightPicture()}; }
    // Starts the demonstration from the menu and runs it up to `step`.
    void runTo(int d, int step)
    {
        click(d);
        while (counter(d) < step)
            tick(d);
    }
    // Destroys the old window before building the new one, so only one exists at a time. Turning
    // off WA_DeleteOnClose keeps Qt from deleting the window on close, which leaves the unique_ptr
    // as its only owner.
    void newWindow()
    {
        m_win.reset();
        m_win = std::make_unique<LessonsWindow>();
        m_win->setAttribute(Qt::WA_DeleteOnClose, false);
    }

private slots:
    // Runs once for the whole run. The responder stays installed, so no real box ever blocks a
    // tick.
    void initTestCase()
    {
        kt::paths::setProgramFolder(Folder);
        kt::dialogs::setResponder([this](const kt::dialogs::Request& r) {
            m_asked << r;
            if (m_whileAsked)
                m_whileAsked();
            return kt::dialogs::Answer::Ok;
        });
    }
    // The counters live in the scripts rather than in the window, so they must be reset here as
    // well as getting a new window.
    void init()
    {
        kt::RecordingNarrator::install();
        // A fresh program: every demonstration starts at its first step.
        for (int d : {Overview, Vni, Telex})
            *scriptOf(d).counter = 0;
        m_asked.clear();
        m_whileAsked = nullptr;
        newWindow();
    }
    // Destroys the window after each test function or row.
    void cleanup() { m_win.reset(); }

    // The state of the keyboard, the hands, the text under the keyboard and
    // the narrator's requests right after one step.
    void stepShowsKeysFingersAndTexts_data()
    {
        // Column meanings: grey holds the character key indices painted HighlightGrey, and green
        // holds the object names of green buttons. Black is the number of black keys, either 0 or
        // every key. Hands are the left and right pictures, dCaption and spaceCaption are the
        // captions of key 29 and the space key, and said lists the narrator requests.
        QTest::addColumn<int>("demo");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("grey");
        QTest::addColumn<QStringList>("green");
        QTest::addColumn<int>("black");
        QTest::addColumn<QPoint>("hands");
        QTest::addColumn<QString>("dCaption");
        QTest::addColumn<QString>("spaceCaption");
        QTest::addColumn<QStringList>("said");

        // An empty list of keys, and the single left Shift button, used by the rows that type a
        // capital letter.
        const QList<int> none;
        const QStringList shift{"BtnShft_0"};
        // Example: "vni 10 d9" expects keys 9 and 29 in grey, with the right hand on picture 4.
        // "vni 15 space" expects seven grey keys and both hands on picture 1.
        QTest::newRow("vni 1 plays") << int(Vni) << 1 << "" << none << QStringList() << 0 << QPoint(0, 0) << "d"
                                     << "" << QStringList{"Play:Pleased"};
        QTest::newRow("vni 4 digit keys") << int(Vni) << 4 << " VNI dùng phím số để bỏ dấu" << range(1, 9)
                                          << QStringList() << 0 << QPoint(0, 0) << "d"
                                          << "" << QStringList{"Speak:Ve-nie,"};
        QTest::newRow("vni 7 two lines") << int(Vni) << 7 << "Cách bỏ dấu NGAY. Ví dụ gõ:\nÐánh máy tiếng Việt" << none
                                         << QStringList() << 0 << QPoint(0, 0) << "d"
                                         << "" << QStringList{"Speak:cack bor gio ngay?"};
        QTest::newRow("vni 9 capital D") << int(Vni) << 9 << "D" << QList<int>{29} << shift << 0 << QPoint(3, 0) << "D"
                                         << "" << QStringList{"Speak:yay"};
        QTest::newRow("vni 10 d9") << int(Vni) << 10 << "Ð" << QList<int>{9, 29} << QStringList() << 0 << QPoint(0, 4)
                                   << "d"
                                   << "" << QStringList{"Speak:so chin?"};
        QTest::newRow("vni 15 space") << int(Vni) << 15 << "Ðánh |" << QList<int>{1, 9, 27, 29, 32, 43, 47}
                                      << QStringList() << 0 << QPoint(1, 1) << "d"
                                      << "" << QStringList{"Speak:space"};
        QTest::newRow("vni 16 reset") << int(Vni) << 16 << "Ðánh m" << QList<int>{44} << QStringList() << 0
                                      << QPoint(0, 3) << "d"
                                      << "" << QStringList{"Speak:em-mer"};
        QTest::newRow("vni 33 hands stay") << int(Vni) << 33 << "Ðánh máy tiếng Việ" << QList<int>{5, 6, 17, 22, 41}
                                           << QStringList() << 0 << QPoint(2, 2) << "d"
                                           << "" << QStringList{"Speak:so nalm"};
        QTest::newRow("vni 34 t not lit") << int(Vni) << 34 << "Ðánh máy tiếng Việt" << QList<int>{5, 6, 17, 22, 41}
                                          << QStringList() << 0 << QPoint(2, 0) << "d"
                                          << "" << QStringList{"Speak:Danh may tieng Viet."};
        // A black count equal to KeyCount means every character key is painted black at this step.
        QTest::newRow("vni 35 black") << int(Vni) << 35 << "" << none << QStringList() << kb::KeyCount << QPoint(2, 0)
                                      << "d"
                                      << "" << QStringList{"Play:Restpose"};
        QTest::newRow("vni 38 capital D again")
            << int(Vni) << 38 << "D" << QList<int>{29} << shift << 0 << QPoint(3, 0) << "D"
            << "" << QStringList{"Speak:yay"};
        QTest::newRow("vni 42 lower again")
            << int(Vni) << 42 << "Ðanh" << QList<int>{9, 27, 29, 32, 43} << QStringList() << 0 << QPoint(0, 4) << "d"
            << "" << QStringList{"Speak:so chin?"};
        QTest::newRow("vni 56 marks after")
            << int(Vni) << 56 << "Ðánh máy tiếng " << QList<int>{1, 6, 17, 19, 22, 31, 43} << QStringList() << 0
            << QPoint(5, 0) << "d"
            << "" << QStringList{"Speak:so moet"};
        QTest::newRow("vni 58 capital V")
            << int(Vni) << 58 << "Ðánh máy tiếng V" << QList<int>{41} << shift << 0 << QPoint(2, 0) << "d"
            << "" << QStringList{"Speak:vai"};
        QTest::newRow("vni 66 farewell") << int(Vni) << 66 << "" << none << QStringList() << 0 << QPoint(0, 0) << "d"
                                         << ""
                                         << QStringList{"Play:GestureLeft",
                                                        "Speak:Ah ha! new \\emp\\mom\\sem ly, click ly noot-ddor?"};

        // An empty said list means the step asks the narrator for nothing after the first eight
        // log entries.
        QTest::newRow("telex 6 no digits") << int(Telex) << 6 << " Telex không dùng phím số để bỏ dấu" << range(1, 9)
                                           << QStringList() << 0 << QPoint(0, 0) << "d"
                                           << "" << QStringList();
        QTest::newRow("telex 10 capital D")
            << int(Telex) << 10 << "D" << QList<int>{29} << shift << 0 << QPoint(3, 0) << "D"
            << "" << QStringList{"Speak:yay"};
        QTest::newRow("telex 11 type d again")
            << int(Telex) << 11 << "Gõ lại D\nDD = Ð" << QList<int>{29} << QStringList() << 0 << QPoint(3, 0) << "d"
            << "" << QStringList{"Speak:gor laap ly yay."};
        QTest::newRow("telex 12 dd") << int(Telex) << 12 << "Ð" << QList<int>{29} << QStringList() << 0 << QPoint(3, 0)
                                     << "d"
                                     << "" << QStringList();
        QTest::newRow("telex 26 type e again")
            << int(Telex) << 26 << "Gõ lại e\nee = ê" << QList<int>{17} << QStringList() << 0 << QPoint(3, 0) << "d"
            << "" << QStringList{"Speak:gor laap ly. air"};
        QTest::newRow("telex 38 phrase") << int(Telex) << 38 << "Ðánh máy tiếng Việt" << QList<int>{17, 19, 33}
                                         << QStringList() << 0 << QPoint(2, 0) << "d"
                                         << "" << QStringList{"Speak:tae"};
        QTest::newRow("telex 50 hands stay") << int(Telex) << 50 << "Ðánh |" << QList<int>{27, 28, 29, 32, 43, 47}
                                             << QStringList() << 0 << QPoint(4, 0) << "d"
                                             << "" << QStringList{"Speak:space"};
        QTest::newRow("telex 62 hands stay") << int(Telex) << 62 << "Ðánh máy tiêng" << QList<int>{17, 31, 43}
                                             << QStringList() << 0 << QPoint(0, 2) << "d"
                                             << "" << QStringList{"Speak:jai"};
        QTest::newRow("telex 74 phrase again")
            << int(Telex) << 74 << "Ðánh máy tiếng Việt" << none << QStringList() << 0 << QPoint(0, 0) << "d"
            << "" << QStringList{"Speak:Ah ha! new \\emp\\mom\\sem ly,"};

        QTest::newRow("overview 1 title")
            << int(Overview) << 1 << " KHÁI QUÁT " << none << QStringList() << 0 << QPoint(0, 0) << "d"
            << "" << QStringList();
        QTest::newRow("overview 3 black")
            << int(Overview) << 3 << "" << none << QStringList() << kb::KeyCount << QPoint(0, 0) << "d"
            << "" << QStringList();
        QTest::newRow("overview 5 digits") << int(Overview) << 5 << " § VNI DÙNG CÁC PHÍM SỐ ÐỂ BỎ DẤU." << range(1, 9)
                                           << QStringList() << 0 << QPoint(0, 0) << "d"
                                           << "" << QStringList{"Speak:VeNIE, "};
        QTest::newRow("overview 13 telex keys")
            << int(Overview) << 13 << " § TELEX DÙNG CÁC PHÍM CHỮ ÐỂ BỎ DẤU."
            << QList<int>{16, 18, 25, 26, 28, 30, 33, 38, 39} << QStringList() << 0 << QPoint(0, 0) << "d"
            << "" << QStringList{"Speak:telex,"};
        // Three ranges of 10, 9 and 7 keys give 26 grey keys, together with both Shift buttons and
        // Btncap in green.
        QTest::newRow("overview 25 letters with shift")
            << int(Overview) << 25 << "* ÐÂY LÀ CÁC KÝ TỰ GÕ CHỮ HOA HAY chữ thường"
            << range(15, 24) + range(27, 35) + range(38, 44) << QStringList{"BtnShft_0", "BtnShft_1", "Btncap"} << 0
            << QPoint(0, 0) << "d"
            << "" << QStringList();
        // Here key 29 shows "D", and the next row checks that the reset at step 34 keeps that
        // capital caption.
        QTest::newRow("overview 33 symbols")
            << int(Overview) << 33 << "* ÐÂY LÀ CÁC PHÍM KÝ HIỆU KHÁC..."
            << range(1, 13) + QList<int>{25, 26, 36, 37, 45, 46, 48} << QStringList() << 0 << QPoint(0, 0) << "D"
            << "" << QStringList{"Speak:day la cac \\Emp\\symbols\\ khac?"};
        QTest::newRow("overview 34 reset keeps upper") << int(Overview) << 34 << "* ÐÂY LÀ CÁC PHÍM KÝ HIỆU KHÁC..."
                                                       << none << QStringList() << 0 << QPoint(0, 0) << "D"
                                                       << "" << QStringList();
        QTest::newRow("overview 42 shift, both hands")
            << int(Overview) << 42 << "CÁC PHÍM CHỨC NĂNG KHÁC" << none
            << QStringList{"BtnShft_0", "BtnShft_1", "BtnTab", "Btncap"} << 0 << QPoint(5, 5) << "D"
            << "" << QStringList{"Speak:shift"};
        QTest::newRow("overview 47 special keys")
            << int(Overview) << 47 << "CÁC PHÍM CHỨC NĂNG KHÁC" << none
            << QStringList{"BtnAlt_0",  "BtnAlt_1", "BtnCtrl_0", "BtnCtrl_1", "BtnEnte", "BtnShft_0",
                           "BtnShft_1", "BtnTab",   "Btn1_14",   "Btn1_47",   "Btncap"}
            << 0 << QPoint(1, 1) << "D"
            << "" << QStringList{"Speak:fim. Space"};
        QTest::newRow("overview 54 CITY")
            << int(Overview) << 54 << "CITY" << none << QStringList{"Btncap"} << 0 << QPoint(5, 0) << "D"
            << "" << QStringList{"Speak:ee-cre"};
        QTest::newRow("overview 55 CITY again")
            << int(Overview) << 55 << "CITY" << none << QStringList{"Btncap"} << 0 << QPoint(5, 0) << "D"
            << "" << QStringList{"Speak:city"};
        QTest::newRow("overview 58 caps off") << int(Overview) << 58 << " Ví dụ khi gõ 1 chuỗi chữ thường" << none
                                              << QStringList() << 0 << QPoint(5, 0) << "D"
                                              << "" << QStringList();
        QTest::newRow("overview 59 lower")
            << int(Overview) << 59 << "c" << none << QStringList() << 0 << QPoint(5, 0) << "d"
            << "" << QStringList();
        QTest::newRow("overview 66 shift")
            << int(Overview) << 66 << "C" << none << QStringList{"BtnShft_0"} << 0 << QPoint(0, 0) << "d"
            << "" << QStringList{"Speak: hi chu thong."};
        QTest::newRow("overview 77 backspace")
            << int(Overview) << 77 << "Gõ chữ thư" << none << QStringList{"Btn1_14"} << 0 << QPoint(0, 5) << "d"
            << "" << QStringList{"Speak:\\Emp\\njen?\\"};
        QTest::newRow("overview 79 same text")
            << int(Overview) << 79 << "Gõ chữ thư" << none << QStringList{"Btn1_14"} << 0 << QPoint(0, 5) << "d"
            << "" << QStringList{"Speak:\\Emp\\njen?\\"};
        QTest::newRow("overview 80 white")
            << int(Overview) << 80 << "Gõ chữ thư" << none << QStringList() << 0 << QPoint(0, 5) << "d"
            << "" << QStringList();
        QTest::newRow("overview 88 space caption")
            << int(Overview) << 88 << "A" << none << QStringList{"Btn1_47"} << 0 << QPoint(1, 0) << "d"
            << "Gõ 1 cách" << QStringList{"Speak:space"};
        QTest::newRow("overview 93 left hand rests")
            << int(Overview) << 93 << "A B C" << none << QStringList() << 0 << QPoint(0, 1) << "d"
            << "Gõ 1 cách" << QStringList();
        QTest::newRow("overview 94 both white")
            << int(Overview) << 94 << "A B C" << none << QStringList() << 0 << QPoint(0, 0) << "d"
            << "Gõ 1 cách" << QStringList();
        QTest::newRow("overview 95 caption cleared")
            << int(Overview) << 95 << "A B C" << none << QStringList() << kb::KeyCount << QPoint(0, 0) << "d"
            << "" << QStringList{"Speak:new moi sem ly,"};
    }
    // Runs up to the step before, then does one tick, so every check sees the effect of exactly
    // that step. The log size is taken before the tick, so earlier steps' entries are ignored. The
    // timer must still be enabled because none of these rows is a closing step.
    void stepShowsKeysFingersAndTexts()
    {
        QFETCH(int, demo);
        QFETCH(int, step);
        QFETCH(QString, text);
        QFETCH(QList<int>, grey);
        QFETCH(QStringList, green);
        QFETCH(int, black);
        QFETCH(QPoint, hands);
        QFETCH(QString, dCaption);
        QFETCH(QString, spaceCaption);
        QFETCH(QStringList, said);

        runTo(demo, step - 1);
        const qsizetype from = kt::RecordingNarrator::log().size();
        tick(demo);
        QCOMPARE(counter(demo), step);
        QVERIFY(timerOf(demo).isEnabled());

        QCOMPARE(lblBt(), text);
        QCOMPARE(keysIn(kb::colour::HighlightGrey), sorted(grey));
        QCOMPARE(greenButtons(), sorted(green));
        QCOMPARE(keysIn(kb::colour::Black).size(), black);
        QCOMPARE(fingers(), hands);
        // Key 29's caption follows the shift state, for example "D" in the capital-letter rows.
        QCOMPARE(m_win->keyboard()->key(29)->text(), dCaption);
        QCOMPARE(m_win->keyboard()->key(kb::KeySpace)->text(), spaceCaption);

        // Every tick first loads the narrator, shows it again and silences it.
        const QStringList log = kt::RecordingNarrator::log().mid(from);
        // The first eight entries of a tick are fixed. Entry 0 loads the agent from Folder,
        // entries 5 to 7 are Show, Show and SoundEffects:0, and entries 1 to 4 are not checked.
        // Requests are read from entry 8 onward.
        QVERIFY(log.size() >= 8);
        QVERIFY(log[0].startsWith(QStringLiteral("Load:Agent,") + Folder));
        QCOMPARE(log.mid(5, 3), (QStringList{"Show", "Show", "SoundEffects:0"}));
        QStringList requests;
        for (const QString& entry : log.mid(8))
            if (isNarratorRequest(entry))
                requests << entry;
        QCOMPARE(requests, said);
    }

    // Stopping from the menu keeps the step; the next start goes on with the
    // following step, even in a lessons window opened anew.
    void stopAndResume_data()
    {
        // restCaption is the caption the item shows when idle. When reopen is true, the window is
        // rebuilt between stopping and starting again.
        QTest::addColumn<int>("demo");
        QTest::addColumn<int>("stopAfter");
        QTest::addColumn<bool>("reopen");
        QTest::addColumn<QString>("nextText");
        QTest::addColumn<QList<int>>("nextGrey");
        QTest::addColumn<QString>("restCaption");

        // Example: stopped at 20, the next tick makes the counter 21, shows "Ðánh máy t" and greys
        // key 19, in the old window or in a new one.
        QTest::newRow("vni after 20") << int(Vni) << 20 << false << "Ðánh máy t" << QList<int>{19} << "VNI";
        QTest::newRow("vni after 20, new window") << int(Vni) << 20 << true << "Ðánh máy t" << QList<int>{19} << "VNI";
        QTest::newRow("telex after 49") << int(Telex) << 49 << false << "Ðánh |" << QList<int>{47} << "TELEX";
        QTest::newRow("overview after 53") << int(Overview) << 53 << false << "CITY" << QList<int>() << "Demo";
        QTest::newRow("overview after 4, new window")
            << int(Overview) << 4 << true << " § VNI DÙNG CÁC PHÍM SỐ ÐỂ BỎ DẤU." << range(1, 9) << "Demo";
    }
    // While running, the item's caption is "Stop". Choosing it again disables the timer, restores
    // the caption, re-enables every item and clears the label, but keeps the counter at the step
    // where it stopped.
    void stopAndResume()
    {
        QFETCH(int, demo);
        QFETCH(int, stopAfter);
        QFETCH(bool, reopen);
        QFETCH(QString, nextText);
        QFETCH(QList<int>, nextGrey);
        QFETCH(QString, restCaption);

        runTo(demo, stopAfter);
        QCOMPARE(caption(menuItemOf(demo)), QStringLiteral("Stop"));
        click(demo);
        QVERIFY(!timerOf(demo).isEnabled());
        QCOMPARE(caption(menuItemOf(demo)), restCaption);
        QVERIFY(allItemsEnabled());
        QCOMPARE(lblBt(), QString());
        QCOMPARE(counter(demo), stopAfter);

        // A new window has fresh timers and widgets, but the counter survives because it lives in
        // the script.
        if (reopen)
            newWindow();
        click(demo);
        QVERIFY(timerOf(demo).isEnabled());
        QCOMPARE(caption(menuItemOf(demo)), QStringLiteral("Stop"));
        tick(demo);
        QCOMPARE(counter(demo), stopAfter + 1);
        QCOMPARE(lblBt(), nextText);
        QCOMPARE(keysIn(kb::colour::HighlightGrey), nextGrey);
    }

    // While a demonstration runs only its own item reacts.
    void otherItemsWaitWhileRunning_data()
    {
        QTest::addColumn<int>("demo");
        QTest::newRow("overview") << int(Overview);
        QTest::newRow("vni") << int(Vni);
        QTest::newRow("telex") << int(Telex);
    }
    // Step 22 is below every script's last step (67, 76 and 97), so the demonstration is still
    // running. Every other item must be disabled, and choosing it anyway must leave the timer,
    // caption, label and grey keys exactly as they were. QVERIFY2 reports the item index.
    void otherItemsWaitWhileRunning()
    {
        QFETCH(int, demo);
        runTo(demo, 22);
        const QString text = lblBt();
        const QList<int> grey = keysIn(kb::colour::HighlightGrey);
        for (int item = 0; item < 6; ++item) {
            if (item == menuItemOf(demo))
                continue;
            QVERIFY(!m_win->menuItem(item)->isEnabled());
            m_win->chooseMenuEntry(item);
            QVERIFY2(timerOf(demo).isEnabled(), qPrintable(QString::number(item)));
            QCOMPARE(caption(menuItemOf(demo)), QStringLiteral("Stop"));
            QCOMPARE(lblBt(), text);
            QCOMPARE(keysIn(kb::colour::HighlightGrey), grey);
        }
        // No item change may have advanced the counter, and after stopping no timer of any
        // demonstration may still run.
        QCOMPARE(counter(demo), 22);
        click(demo);
        QVERIFY(!timerOf(demo).isEnabled());
        QVERIFY(allItemsEnabled());
        for (int d : {Overview, Vni, Telex})
            QVERIFY(!timerOf(d).isEnabled());
    }

    // The closing step: the message box, the item's caption, the menu, the
    // counter back to 0 and the next start from step 1.
    void closingStep_data()
    {
        // tickingDuringBox says whether the demonstration's timer is still enabled while its
        // closing box is shown; only the TELEX row expects it to be. said holds the requests made
        // after the first eight entries of the closing tick.
        QTest::addColumn<int>("demo");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("restCaption");
        QTest::addColumn<bool>("tickingDuringBox");
        QTest::addColumn<QStringList>("said");

        QTest::newRow("overview") << int(Overview) << " Click chon các Nút khác ...\n* Click xem Demo VNI hay TELEX)"
                                  << "Demo" << false << QStringList();
        QTest::newRow("vni") << int(Vni) << " Click chon các Nút khác ...\n* Click xem Demo hay TELEX)"
                             << "VNI" << false << QStringList{"Speak:Toi thawng nhe?", "Hide"};
        QTest::newRow("telex") << int(Telex) << " Click chon các Nút khác ...\n* Click xem Demo hay VNI)"
                               << "TELEX" << true
                               << QStringList{"Speak:Thoi, toi bay njair?", "Think:Thoi! Toi thang nhe!", "Hide"};
    }
    // Runs to the step before the last, so the next tick is the closing step. The hook records the
    // timer state and caption at the moment the box is asked. The caption must already show
    // restCaption by then.
    void closingStep()
    {
        QFETCH(int, demo);
        QFETCH(QString, message);
        QFETCH(QString, restCaption);
        QFETCH(bool, tickingDuringBox);
        QFETCH(QStringList, said);

        const int last = demo::lastStep(scriptOf(demo));
        runTo(demo, last - 1);
        QVERIFY(m_asked.isEmpty());
        bool ticking = false;
        QString captionDuringBox;
        m_whileAsked = [&] {
            ticking = timerOf(demo).isEnabled();
            captionDuringBox = caption(menuItemOf(demo));
        };
        const qsizetype from = kt::RecordingNarrator::log().size();
        tick(demo);

        // Exactly one box, with an empty title and only an Ok button.
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked[0].text, message);
        QCOMPARE(m_asked[0].title, QString());
        QCOMPARE(m_asked[0].buttons, kt::dialogs::Buttons::Ok);
        QCOMPARE(ticking, tickingDuringBox);
        QCOMPARE(captionDuringBox, restCaption);

        // After the box, the window is back at rest: timer off, every item enabled, label empty,
        // every key white, hands at (0, 0) and counter 0.
        QVERIFY(!timerOf(demo).isEnabled());
        QCOMPARE(caption(menuItemOf(demo)), restCaption);
        QVERIFY(allItemsEnabled());
        QCOMPARE(lblBt(), QString());
        QCOMPARE(keysIn(kb::colour::White).size(), kb::KeyCount);
        QCOMPARE(fingers(), QPoint(0, 0));
        QCOMPARE(counter(demo), 0);
        QStringList requests;
        // Skips the eight fixed entries checked in the step test before filtering requests.
        for (const QString& entry : kt::RecordingNarrator::log().mid(from + 8))
            if (isNarratorRequest(entry))
                requests << entry;
        QCOMPARE(requests, said);

        // The next start begins again with step 1.
        click(demo);
        // Because the closing step reset the counter to 0, a new start shows step 1 again.
        tick(demo);
        QCOMPARE(counter(demo), 1);
    }

    // The TELEX timer is stopped only after its closing box: a tick while the
    // box is open only counts, and the closing step still ends at 0.
    void telexTickWhileClosingBoxIsOpen()
    {
        // The hook ticks once while the box is open. std::exchange sets nested to true and returns
        // the old value, so only the first call goes on and any re-entered call returns at once.
        const int last = demo::lastStep(demo::telexDemo());
        runTo(Telex, last - 1);
        int counterInBox = -1;
        QString textInBox;
        int asksInBox = 0;
        bool nested = false;
        m_whileAsked = [&] {
            if (std::exchange(nested, true))
                return;
            m_win->stepTelexDemo();
            counterInBox = counter(Telex);
            textInBox = lblBt();
            asksInBox = int(m_asked.size());
        };
        tick(Telex);
        // Example: if the last step is 76, the tick inside the box only raises the counter to 77.
        // It leaves the label on the phrase and asks no second box.
        QCOMPARE(counterInBox, last + 1);
        QCOMPARE(textInBox, QStringLiteral("Ðánh máy tiếng Việt"));
        QCOMPARE(asksInBox, 1);
        QCOMPARE(m_asked.size(), 1);
        // When the outer closing tick finishes, the counter is back at 0, the timer is off and
        // item 5 shows "TELEX" again.
        QCOMPARE(counter(Telex), 0);
        QVERIFY(!m_win->telexDemoTimer.isEnabled());
        QCOMPARE(caption(5), QStringLiteral("TELEX"));
    }

    // Every step of each script runs through the real window, the table holds
    // only keys, captions and fingers that exist, and a whole run ends by
    // itself after the expected number of ticks.
    void wholeRun_data()
    {
        QTest::addColumn<int>("demo");
        QTest::addColumn<int>("steps");
        QTest::newRow("overview") << int(Overview) << 97;
        QTest::newRow("vni") << int(Vni) << 67;
        QTest::newRow("telex") << int(Telex) << 76;
    }
    void wholeRun()
    {
        QFETCH(int, demo);
        QFETCH(int, steps);

        // First checks the action table without the window, then runs the whole script through it.
        const demo::Script script = scriptOf(demo);
        int expected = 1;
        for (const demo::Action& a : script.actions) {
            // Steps ascend without gaps.
            QVERIFY(a.step == expected || a.step == expected + 1);
            expected = a.step;
            switch (a.op) {
            case demo::Op::Light:
                // keyWithCaption gives a negative index when no key carries that caption.
                QVERIFY2(demo::keyWithCaption(a.text) >= 0, qPrintable(a.text));
                break;
            case demo::Op::PaintSpecial:
                // The special key is looked up by its Latin-1 name and the index in a; a false
                // result means no such button exists.
                QVERIFY2(m_win->keyboard()->specialKey(a.text.toLatin1().constData(), a.a), qPrintable(a.text));
                break;
            case demo::Op::ShowFingers:
                QVERIFY(a.a >= 0 && a.a < kb::HandPictureCount && a.b >= 0 && a.b < kb::HandPictureCount);
                break;
            case demo::Op::LeftHand:
            case demo::Op::RightHand:
                QVERIFY(a.a >= 0 && a.a < kb::HandPictureCount);
                break;
            case demo::Op::HighlightKey:
            case demo::Op::PaintKey:
                QVERIFY(a.a >= 0 && a.a < kb::KeyCount);
                break;
            default:
                break;
            }
        }
        // The highest step in the table must match the row, for example 67 for VNI.
        QCOMPARE(demo::lastStep(script), steps);

        click(demo);
        int ticks = 0;
        // The loop ends when the demonstration stops itself. The cap of ten times the step count,
        // 670 for VNI, stops a run that never ends. The run must take exactly the expected number
        // of ticks, show one closing box and leave the counter at 0.
        while (timerOf(demo).isEnabled() && ticks < 10 * steps) {
            tick(demo);
            ++ticks;
        }
        QCOMPARE(ticks, steps);
        QCOMPARE(counter(demo), 0);
        QCOMPARE(m_asked.size(), 1);
        QVERIFY(allItemsEnabled());
    }
};

// Creates the application object and runs every private slot. The moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDemos)
#include "tst_demos.moc"
