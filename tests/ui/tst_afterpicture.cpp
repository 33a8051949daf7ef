// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Work put off until the next window's first picture is on the screen.
#include "ui/afterpicture.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

class CountingWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

} // namespace

class TestAfterPicture : public QObject {
    Q_OBJECT
private slots:
    void runsOnceTheWindowHasPainted()
    {
        QObject context;
        CountingWidget window;
        window.resize(120, 80);
        int runs = 0;
        int paintsWhenRun = -1;
        kt::ui::afterNextPicture(&context, [&] {
            ++runs;
            paintsWhenRun = window.paints;
        });
        // Nothing on the screen yet: posted events and timers alone do not start it.
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCOMPARE(runs, 0);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsWhenRun >= 1);

        // Once only.
        CountingWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTest::qWait(20);
        QCOMPARE(runs, 1);
    }

    void droppedWithItsContext()
    {
        int runs = 0;
        auto context = std::make_unique<QObject>();
        kt::ui::afterNextPicture(context.get(), [&] { ++runs; });
        context.reset();
        CountingWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(20);
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(TestAfterPicture)
#include "tst_afterpicture.moc"
