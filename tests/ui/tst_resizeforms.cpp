// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Proportional scaling: the arithmetic on its own, then a small window whose
// widgets cover every kind of record (plain, parked, line, exempt, inside a
// frame, widget array members).
#include "ui/lineshape.h"
#include "ui/resizeforms.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <map>
#include <memory>

using namespace kt::resizeforms;

namespace {

// Calls resizeForm for another window from inside a scaling pass.
class ReentrantProbe : public QLabel {
public:
    using QLabel::QLabel;
    // Set only after the first pass; when non-null, each resize of the probe asks for a pass over
    // that other window.
    QWidget* other = nullptr;
    // Latches true once any resize of the probe sees busy() report a pass in progress; nothing
    // resets it.
    bool sawBusy = false;

protected:
    // Runs inside a scaling pass only when the window is shown, since Qt holds back resize events
    // of a hidden widget until it is shown.
    void resizeEvent(QResizeEvent* e) override
    {
        QLabel::resizeEvent(e);
        sawBusy = sawBusy || busy();
        if (other)
            resizeForm(other);
    }
};

// The fixture's widgets in pixels; the comments give the twips.
std::unique_ptr<QWidget> makeFixture(const QString& name = QStringLiteral("frmFixture"))
{
    auto w = std::make_unique<QWidget>();
    w->setObjectName(name);
    w->resize(800, 560); // 12000 x 8400
    auto add = [&](const char* objectName, QRect g, QWidget* parent) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(objectName));
        l->setGeometry(g);
        return l;
    };
    add("lblA", {40, 16, 80, 20}, w.get());         // 600, 240, 1200 x 300
    add("lblHidden", {-4960, 16, 80, 20}, w.get()); // -74400: parked
    // A LineShape is recorded by its end points rather than a box: x1, y1, x2, y2 in twips fill
    // the left, top, width and height fields, as registersAtFirstPass checks.
    auto* line = new kt::LineShape(w.get());
    line->setObjectName(QStringLiteral("Line1"));
    line->setPoints(8, 52, 104, 52); // 120, 780 .. 1560, 780
    // The tag starts with "Resize=N", so isExempt holds and this label keeps its design geometry
    // at every size.
    add("lblFixed", {100, 100, 50, 50}, w.get())->setProperty("tag", QStringLiteral("Resize=No"));
    auto* frame = new QFrame(w.get());
    frame->setObjectName(QStringLiteral("fraPanel"));
    frame->setGeometry(48, 368, 712, 161);
    // Coordinates are relative to fraPanel, and the record keeps them so: top 16 px is stored as
    // 240 twips.
    add("lblInner", {8, 16, 185, 137}, frame);
    // Named Btn1_<n>, these two are members 0 and 1 of array Btn1 by splitArrayName; widths 30 and
    // 31 make the rounding show.
    add("Btn1_0", {200, 80, 30, 30}, w.get());
    add("Btn1_1", {233, 80, 31, 30}, w.get());
    return w;
}

// Returns null when no descendant has that name and type; findChild searches recursively, so
// lblInner inside the frame is found.
template <class T = QWidget> T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QLatin1String(name));
}

// Keyed by object name, so widgets sharing a name collapse into one entry; comparing two maps
// checks every named descendant at once.
std::map<QString, QRect> geometries(QWidget* w)
{
    std::map<QString, QRect> g;
    for (QWidget* c : w->findChildren<QWidget*>())
        g[c->objectName()] = c->geometry();
    return g;
}

} // namespace

class TestResizeForms : public QObject {
    Q_OBJECT

private slots:
    // The records live in tables that outlive each window, so each test starts empty or form
    // counts and reused records from earlier tests would leak in.
    void init() { clearTables(); }

    void percent_data()
    {
        QTest::addColumn<double>("client");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("expected");
        // 18000 / 12000 = 1.5, so 150 percent.
        QTest::newRow("wider by half") << 18000.0 << 12000 << 150;
        // 14000 / 11985 * 100 = 116.81, and the expected 116 shows the fraction is dropped, not
        // rounded.
        QTest::newRow("truncated 116.8") << 14000.0 << 11985 << 116;
        QTest::newRow("narrower") << 6000.0 << 12000 << 50;
        QTest::newRow("first call") << 12000.0 << 12000 << 100;
        // 0.125 * 100 = 12.5 lands on a half and goes to the even 12; 0.375 gives 37.5 and goes to
        // 38.
        QTest::newRow("half rounds down to even") << 0.125 << 1 << 12;
        QTest::newRow("half rounds up to even") << 0.375 << 1 << 38;
        // A zero record gives 100 percent, leaving sizes as recorded instead of dividing by zero.
        QTest::newRow("nothing recorded") << 500.0 << 0 << 100;
    }
    void percent()
    {
        QFETCH(double, client);
        QFETCH(int, recorded);
        QFETCH(int, expected);
        QCOMPARE(percentOf(client, recorded), expected);
    }

    void arithmetic_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("expected");
        QTest::newRow("S widens") << "S" << 600 << 150 << 0 << 900;
        // -7 * 50 / 100 = -3.5, truncated toward zero to -3, not floored to -4.
        QTest::newRow("S truncates toward zero") << "S" << -7 << 50 << 0 << -3;
        QTest::newRow("S truncates positive") << "S" << 7 << 50 << 0 << 3;
        // 20000000 * 150 exceeds the 32-bit int range, so the product has to be formed in a wider
        // type before dividing by 100.
        QTest::newRow("S no intermediate overflow") << "S" << 20000000 << 150 << 0 << 30000000;
        // A parked left of -74400 twips normalises to 600; zero and positive lefts pass through
        // unchanged.
        QTest::newRow("normalise parked") << "N" << -74400 << 0 << 0 << 600;
        QTest::newRow("normalise zero") << "N" << 0 << 0 << 0 << 0;
        QTest::newRow("normalise placed") << "N" << 600 << 0 << 0 << 600;
        // A negative current pixel left (-4960) marks the widget parked, so the scaled 900 comes
        // back as -74100, shifted by the same 75000 twips that normalisation removes.
        QTest::newRow("X parked stays parked") << "X" << 600 << 150 << -4960 << -74100;
        QTest::newRow("X placed") << "X" << 600 << 150 << 40 << 900;
        // Zero counts as placed: only a negative pixel left parks.
        QTest::newRow("X at zero is placed") << "X" << 600 << 150 << 0 << 900;
        // 807 px * 15 = 12105 twips.
        QTest::newRow("px to twips") << "T" << 807 << 0 << 0 << 12105;
        QTest::newRow("twips to px") << "P" << -74100 << 0 << 0 << -4940;
        // 1748 / 15 = 116.53, rounded to 117 rather than truncated.
        QTest::newRow("twips to px rounds") << "P" << 1748 << 0 << 0 << 117;
    }
    void arithmetic()
    {
        QFETCH(QString, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, expected);
        int got = 0;
        if (op == QLatin1String("S"))
            got = scaled(a, b);
        else if (op == QLatin1String("N"))
            got = normaliseX(a);
        else if (op == QLatin1String("X"))
            got = scaledX(a, b, c);
        else if (op == QLatin1String("T"))
            got = toTwips(a);
        else
            got = toPixels(a);
        QCOMPARE(got, expected);
    }

    void names_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasIndex");
        // Only a suffix of digits after an underscore, with a name before it, makes an index;
        // otherwise the whole name stands and hasIndex is false.
        QTest::newRow("array member") << "Btn1_15"
                                      << "Btn1" << 15 << true;
        QTest::newRow("member 0") << "lblCloseCommon_0"
                                  << "lblCloseCommon" << 0 << true;
        QTest::newRow("plain") << "lblHelp"
                               << "lblHelp" << 0 << false;
        QTest::newRow("trailing bar") << "lbl_"
                                      << "lbl_" << 0 << false;
        QTest::newRow("not digits") << "lbl_x1"
                                    << "lbl_x1" << 0 << false;
        QTest::newRow("leading bar") << "_3"
                                     << "_3" << 0 << false;
    }
    void names()
    {
        QFETCH(QString, objectName);
        const ArrayName an = splitArrayName(objectName);
        QTEST(an.name, "name");
        QTEST(an.index, "index");
        QTEST(an.hasIndex, "hasIndex");
    }

    void exemption_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("exempt");
        // A case-sensitive prefix match: text after "Resize=N" is ignored, but a leading space or
        // lower case fails.
        QTest::newRow("exact") << "Resize=N" << true;
        QTest::newRow("longer") << "Resize=No thanks" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("case differs") << "resize=N" << false;
        QTest::newRow("yes") << "Resize=Y" << false;
        QTest::newRow("not at start") << " Resize=N" << false;
    }
    void exemption()
    {
        QFETCH(QString, tag);
        QTEST(isExempt(tag), "exempt");
    }

    // The first pass records everything at its real place and moves nothing.
    void registersAtFirstPass()
    {
        auto w = makeFixture();
        const auto before = geometries(w.get());
        resizeForm(w.get());
        QCOMPARE(geometries(w.get()), before);
        QCOMPARE(int(forms().size()), 1);
        // 800 x 560 px at 15 twips a pixel gives 12000 x 8400.
        QCOMPARE(forms()[0].scaleWidth, 12000);
        QCOMPARE(forms()[0].scaleHeight, 8400);

        auto record = [&](const char* name) {
            // findControl looks a widget up under its window's object name and gives an index into
            // the shared controls() table.
            return controls()[std::size_t(findControl(child(w.get(), name), w->objectName()))];
        };
        // Stored after normalisation: the parked -74400 twips became 600.
        QCOMPARE(record("lblHidden").left, 600);
        const ControlRecord line = record("Line1");
        QCOMPARE(QList<int>({line.left, line.top, line.width, line.height}), QList<int>({120, 780, 1560, 780}));
        const ControlRecord b1 = record("Btn1_1");
        QCOMPARE(b1.name, QStringLiteral("Btn1"));
        QCOMPARE(b1.index, 1);
        QCOMPARE(b1.left, 233 * 15);
        QCOMPARE(record("lblInner").top, 240);
        // Every named widget is recorded once, the window's internals not at all.
        QCOMPARE(int(controls().size()), 8);
    }

    void scales_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QRect>("expected");
        const QSize wide(1200, 560); // h = 150, v = 100
        QTest::newRow("plain widens") << wide << "lblA" << QRect(60, 16, 120, 20);
        // -4960 px is -74400 twips, normalised to 600, scaled to 900, parked again at -74100
        // twips, which is -4940 px.
        QTest::newRow("parked stays parked") << wide << "lblHidden" << QRect(-4940, 16, 120, 20);
        QTest::newRow("exempt stays") << wide << "lblFixed" << QRect(100, 100, 50, 50);
        // 3495 twips -> 5242 -> 349.47 px
        QTest::newRow("array member 1") << wide << "Btn1_1" << QRect(349, 80, 46, 30);
        // 185 px = 2775 twips, scaled to 4162 and back to 277 px; the height stays since v is 100.
        QTest::newRow("inside a frame") << wide << "lblInner" << QRect(12, 16, 277, 137);
        const QSize small(400, 280); // h = 50, v = 50
        QTest::newRow("shrinks") << small << "lblA" << QRect(20, 8, 40, 10);
        // Height 161 px = 2415 twips, halved and truncated to 1207, back to 80 px.
        QTest::newRow("frame shrinks") << small << "fraPanel" << QRect(24, 184, 356, 80);
    }
    void scales()
    {
        QFETCH(QSize, size);
        QFETCH(QString, widget);
        QFETCH(QRect, expected);
        auto w = makeFixture();
        // The first call only records; the second scales from those records to the new size.
        resizeForm(w.get());
        w->resize(size);
        resizeForm(w.get());
        QCOMPARE(w->findChild<QWidget*>(widget)->geometry(), expected);
    }

    void scalesLine()
    {
        auto w = makeFixture();
        resizeForm(w.get());
        w->resize(1200, 560);
        resizeForm(w.get());
        auto* line = child<kt::LineShape>(w.get(), "Line1");
        // Only the x ends move: 8 and 104 px times 1.5 give 12 and 156, while y stays 52 with v =
        // 100.
        QCOMPARE(QList<int>({line->x1(), line->y1(), line->x2(), line->y2()}), QList<int>({12, 52, 156, 52}));
    }

    // Every pass starts from the records: odd sizes leave no trace.
    void returnsExactly()
    {
        auto w = makeFixture();
        const auto design = geometries(w.get());
        resizeForm(w.get());
        // Ratios that are not whole leave rounding errors that would build up if a pass started
        // from the current geometry rather than the records.
        for (QSize s : {QSize(933, 611), QSize(517, 301), QSize(1291, 977)}) {
            w->resize(s);
            resizeForm(w.get());
        }
        w->resize(800, 560);
        resizeForm(w.get());
        QCOMPARE(geometries(w.get()), design);
    }

    void parkedWindowIsSkipped_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("scaled");
        // The threshold is on the window's top in twips: 1999 px = 29985 is scaled, 2000 px =
        // 30000 counts as parked and is left alone.
        QTest::newRow("just above") << 1999 << true; // 29985 twips
        QTest::newRow("at 30000") << 2000 << false;
        QTest::newRow("far below") << 4000 << false;
    }
    void parkedWindowIsSkipped()
    {
        QFETCH(int, top);
        QFETCH(bool, scaled);
        auto w = makeFixture();
        resizeForm(w.get());
        w->move(0, top);
        w->resize(1200, 560);
        resizeForm(w.get());
        QCOMPARE(child(w.get(), "lblA")->x(), scaled ? 60 : 40);
        // The skipped pass still leaves busy() false, so later requests are not dropped.
        QVERIFY(!busy());
    }

    // A window shown again (a new instance under the same name) keeps the
    // geometry recorded at its first showing.
    void newInstanceReusesRecords()
    {
        auto first = makeFixture();
        resizeForm(first.get());
        // Destroying the window leaves its records in the tables, which are keyed by name.
        first.reset();
        auto again = makeFixture();
        again->resize(1200, 560);
        // Records already exist under frmFixture, so this first pass on the new instance scales at
        // once instead of registering.
        resizeForm(again.get());
        QCOMPARE(int(forms().size()), 1);
        QCOMPARE(int(controls().size()), 8);
        QCOMPARE(child(again.get(), "lblA")->geometry(), QRect(60, 16, 120, 20));
    }

    // A request that arrives during a pass is dropped.
    void busyDropsNestedRequest()
    {
        auto w = makeFixture();
        auto* probe = new ReentrantProbe(w.get());
        probe->setObjectName(QStringLiteral("lblProbe"));
        probe->setGeometry(0, 0, 40, 40);
        auto other = makeFixture(QStringLiteral("frmOther"));
        // Shown so the probe's resize event arrives during the pass, not after it.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        resizeForm(w.get());
        // Set after the first pass so registration does not make the nested call.
        probe->other = other.get();
        w->resize(1200, 560);
        resizeForm(w.get());
        // 40 px at 150 percent; the probe was recorded at the first pass.
        QCOMPARE(probe->width(), 60);
        QVERIFY(probe->sawBusy);
        // The nested request for frmOther was dropped, so it was never registered and findForm
        // gives -1.
        QCOMPARE(findForm(other.get()), -1);
        QVERIFY(!busy());
    }
};

QTEST_MAIN(TestResizeForms)
#include "tst_resizeforms.moc"
