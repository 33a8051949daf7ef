// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows that fit the screen: the shrink percentage and placement rules,
// fonts that shrink and come back, a fixed window larger than the screen
// scaled down with its widgets and fonts and placed on screen, and names for
// screen readers.
#include "ui/resizeforms.h"
#include "ui/windowcare.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace kt;

class TestWindowCare : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { resizeforms::clearTables(); }

    void fitPercent_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<int>("percent");
        QTest::newRow("fits") << QSize(807, 598) << QSize(1280, 1024) << 100;
        QTest::newRow("exactly") << QSize(640, 512) << QSize(640, 512) << 100;
        // Scale factor 2 on 1280x1024: the lessons window with a title bar.
        QTest::newRow("too wide") << QSize(815, 602) << QSize(640, 512) << 78;
        QTest::newRow("too tall") << QSize(600, 800) << QSize(1366, 768) << 96;
        QTest::newRow("tiny screen keeps a floor")
            << QSize(1000, 1000) << QSize(100, 100) << windowcare::MinimumPercent;
        QTest::newRow("no screen") << QSize(800, 600) << QSize() << 100;
    }
    void fitPercent()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, available);
        QFETCH(int, percent);
        QCOMPARE(windowcare::fitPercent(frame, available), percent);
    }

    void placeInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("expected");
        const QRect area(0, 30, 1280, 994); // a panel on top
        QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        QTest::newRow("off the bottom right") << QRect(1000, 900, 400, 300) << QRect(880, 724, 400, 300);
        QTest::newRow("above the panel") << QRect(-50, 0, 400, 300) << QRect(0, 30, 400, 300);
        QTest::newRow("larger than the area: top left") << QRect(300, 300, 1400, 1200) << QRect(0, 30, 1400, 1200);
    }
    void placeInside()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, expected);
        QCOMPARE(windowcare::placeInside(frame, QRect(0, 30, 1280, 994)), expected);
    }

    // Fonts shrink by the percentage and come back exactly at 100; a font a
    // window sets later is taken as its new design.
    void fontsScaleAndReturn()
    {
        QWidget w;
        w.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        auto* caption = new QLabel(QStringLiteral("Enter"), &w);
        caption->setObjectName(QStringLiteral("lblCaption"));
        caption->setFont(QFont(QStringLiteral("DejaVu Serif"), 12, QFont::Bold));
        auto* plain = new QLabel(QStringLiteral("Demo"), &w); // inherits the window's font

        windowcare::scaleFonts(&w, 80);
        QCOMPARE(w.font().pointSizeF(), 8.0);
        QCOMPARE(caption->font().pointSizeF(), 9.5); // 9.6 down to the quarter point
        QVERIFY(caption->font().bold());
        QCOMPARE(plain->font().pointSizeF(), 8.0);
        QCOMPARE(windowcare::fontPercent(&w), 80);

        caption->setFont(QFont(QStringLiteral("DejaVu Serif"), 20)); // the window's own change
        windowcare::scaleFonts(&w, 50);
        QCOMPARE(caption->font().pointSizeF(), 10.0);
        windowcare::scaleFonts(&w, 100);
        QCOMPARE(caption->font().pointSizeF(), 20.0);
        QCOMPARE(w.font().pointSizeF(), 10.0);
    }

    // A fixed window larger than the screen: made smaller, its widgets
    // scaled from their design places, its fonts smaller, and placed fully
    // on the available area.
    void fixedWindowLargerThanScreenFits()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        const QSize design(area.width() * 3 / 2, area.height());

        QWidget w(nullptr, Qt::Window);
        w.setObjectName(QStringLiteral("frmBig"));
        w.setFixedSize(design);
        w.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
        auto* button = new QPushButton(QStringLiteral("Đóng"), &w);
        button->setObjectName(QStringLiteral("cmdClose"));
        button->setGeometry(design.width() - 200, design.height() - 60, 180, 40);
        w.move(area.topLeft() + QPoint(200, 200));

        windowcare::fitToScreen(&w);

        const QMargins m = windowcare::frameMargins(&w);
        const int percent = windowcare::fitPercent(design.grownBy(m), area.size());
        QVERIFY(percent < 100);
        QCOMPARE(w.size(), QSize(design.width() * percent / 100, design.height() * percent / 100));
        QVERIFY(area.contains(QRect(w.pos(), w.size().grownBy(m))));
        // The button keeps its proportional place and stays inside.
        QVERIFY(w.rect().contains(button->geometry()));
        QVERIFY(qAbs(button->x() - (design.width() - 200) * percent / 100) <= 1);
        QVERIFY(qAbs(button->width() - 180 * percent / 100) <= 1);
        QVERIFY(w.font().pointSizeF() < 12);
    }

    // A check box's mark does not shrink with its font: a caption that just
    // fits at the design size gets a font small enough to fit the smaller box.
    void captionStillFitsWhenScaled()
    {
        QWidget w(nullptr, Qt::Window);
        w.setObjectName(QStringLiteral("frmTest"));
        w.setFixedSize(600, 200);
        auto* box = new QCheckBox(QStringLiteral("Danh sách câu"), &w);
        box->setObjectName(QStringLiteral("chkList"));
        box->setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold));
        box->setGeometry(10, 10, box->sizeHint().width(), box->sizeHint().height());
        resizeforms::resizeForm(&w);
        w.setFixedSize(360, 120);
        resizeforms::resizeForm(&w);
        windowcare::scaleFonts(&w, 60);
        QVERIFY(box->sizeHint().width() <= box->width());
        QVERIFY(box->font().pointSizeF() <= 6.0);
        // Back at the design size, the design font.
        w.setFixedSize(600, 200);
        resizeforms::resizeForm(&w);
        windowcare::scaleFonts(&w, 100);
        QCOMPARE(box->font().pointSizeF(), 10.0);
    }

    void windowThatFitsOnlyMovesOnScreen()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        QWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
        w.setFixedSize(300, 200);
        w.move(area.right() - 100, area.bottom() - 50);
        windowcare::fitToScreen(&w);
        QCOMPARE(w.size(), QSize(300, 200));
        QVERIFY(area.contains(w.geometry()));
    }

    // Every named widget gets a name a screen reader can say: its caption,
    // its tool tip, else its objectName; a name the window gave stays.
    void namesForScreenReaders()
    {
        QWidget w;
        w.setObjectName(QStringLiteral("frmTest"));
        w.setWindowTitle(QStringLiteral("Bài Hướng dẫn"));
        auto* caption = new QLabel(QStringLiteral("<b>Trợ Giúp</b>"), &w);
        caption->setObjectName(QStringLiteral("lblHelp"));
        auto* button = new QPushButton(QStringLiteral("&Open"), &w);
        button->setObjectName(QStringLiteral("cmdload"));
        auto* ampersands = new QPushButton(QStringLiteral("Save && &Close&&"), &w);
        ampersands->setObjectName(QStringLiteral("cmdSaveClose"));
        auto* tipped = new QLabel(&w);
        tipped->setObjectName(QStringLiteral("imgHelp"));
        tipped->setToolTip(QStringLiteral("Trợ giúp"));
        auto* bare = new QWidget(&w);
        bare->setObjectName(QStringLiteral("picBar"));
        auto* given = new QLabel(QStringLiteral("x"), &w);
        given->setObjectName(QStringLiteral("lblGiven"));
        given->setAccessibleName(QStringLiteral("đồng hồ"));
        auto* unnamed = new QLabel(QStringLiteral("y"), &w);

        windowcare::nameForScreenReaders(&w);
        QCOMPARE(w.accessibleName(), QStringLiteral("Bài Hướng dẫn"));
        QCOMPARE(caption->accessibleName(), QStringLiteral("Trợ Giúp"));
        QCOMPARE(button->accessibleName(), QStringLiteral("Open"));
        QCOMPARE(ampersands->accessibleName(), QStringLiteral("Save & Close&&")); // an & goes before anything but an &
        QCOMPARE(tipped->accessibleName(), QStringLiteral("Trợ giúp"));
        QCOMPARE(bare->accessibleName(), QStringLiteral("picBar"));
        QCOMPARE(given->accessibleName(), QStringLiteral("đồng hồ"));
        QVERIFY(unnamed->accessibleName().isEmpty());

        // A caption that changed is said as it is now at the next showing.
        caption->setText(QStringLiteral("Thoát"));
        windowcare::nameForScreenReaders(&w);
        QCOMPARE(caption->accessibleName(), QStringLiteral("Thoát"));
    }
};

QTEST_MAIN(TestWindowCare)
#include "tst_windowcare.moc"
