// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small laptop's screen, 1024 x 600, on which the window system has not
// framed a window yet when it is first shown (the frame comes a moment
// later): a window scaled down to fit is placed so that the frame still to
// come, title bar included, lies on the screen.
#include "ui/resizeforms.h"
#include "ui/windowcare.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

using namespace kt;

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        windowcare::install();
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QCOMPARE(screen->geometry().size(), QSize(1024, 600));
    }
    void cleanup() { resizeforms::clearTables(); }

    void theTitleBarStaysOnTheScreen_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<bool>("fixed");
        // The practice window at 96 dots an inch: it fits without its title bar.
        QTest::newRow("practice window") << QSize(807, 573) << true;
        QTest::newRow("taller than the screen") << QSize(900, 700) << true;
        QTest::newRow("wider and taller") << QSize(1200, 760) << true;
        QTest::newRow("resizable, as the progress window") << QSize(980, 680) << false;
    }
    void theTitleBarStaysOnTheScreen()
    {
        QFETCH(QSize, design);
        QFETCH(bool, fixed);
        QWidget w(nullptr, Qt::Window);
        w.setObjectName(QStringLiteral("frmSmall"));
        if (fixed)
            w.setFixedSize(design);
        else {
            w.setMinimumSize(400, 300);
            w.resize(design);
        }
        auto* button = new QPushButton(QStringLiteral("Ðóng"), &w);
        button->setObjectName(QStringLiteral("cmdClose"));
        button->setGeometry(10, design.height() - 40, 100, 30);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        const QRect area = w.screen()->availableGeometry();
        QVERIFY(!windowcare::frameKnown(&w));
        const QMargins frame = windowcare::frameMargins(&w);
        QVERIFY(frame.top() > 0);
        const QRect outer = w.geometry().marginsAdded(frame);
        QVERIFY2(outer.top() >= area.top(), qPrintable(QStringLiteral("title bar from y %1").arg(outer.top())));
        QVERIFY2(
            area.contains(outer),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())));
        if (design.height() + frame.top() + frame.bottom() > area.height())
            QVERIFY(w.height() < design.height()); // it was made smaller to fit
    }
};

// The platform is the offscreen one with a 1024 x 600 screen and windows
// that get no frame of their own, as a window does before the window system
// has framed it.
int main(int argc, char** argv)
{
    const QString config =
        QDir::temp().filePath(QStringLiteral("kt-smallscreen-%1.json").arg(QCoreApplication::applicationPid()));
    {
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(R"({"windowFrameMargins": false,
                    "screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 600,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestSmallScreen test;
    const int failed = QTest::qExec(&test, argc, argv);
    QFile::remove(config);
    return failed;
}

#include "tst_smallscreen.moc"
