// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/intervaltimer.h"
#include "core/randomdraw.h"

#include <QSignalSpy>
#include <QTest>

#include <deque>

using kt::IntervalTimer;

// Covers two unrelated helpers: IntervalTimer's enabled, interval and ticking rules, and drawIndex
// with both a fixed and a live random source.
class TestShared : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs cleanup after every test function and every data row, so the fixed source that
    // one drawIndexFollowsTheFloorRule row installs is replaced before the next row or test runs.
    void cleanup() { kt::setRandomSource({}); }

    void intervalZeroNeverTicks()
    {
        // Enabled and ticking are separate: a timer can be enabled with interval 0 and still not
        // tick, and it ticks only once the interval is nonzero.
        IntervalTimer t(nullptr, 0, true);
        QVERIFY(t.isEnabled());
        QVERIFY(!t.isTicking());
        t.setInterval(5);
        QVERIFY(t.isTicking());
        t.setInterval(0);
        QVERIFY(!t.isTicking());
        QVERIFY(t.isEnabled());
    }

    void disabledTimerKeepsItsInterval()
    {
        IntervalTimer t(nullptr, 1000, false);
        QVERIFY(!t.isTicking());
        QCOMPARE(t.interval(), 1000);
        t.setEnabled(true);
        QVERIFY(t.isTicking());
        t.setEnabled(false);
        QVERIFY(!t.isTicking());
        QCOMPARE(t.interval(), 1000);
    }

    void reEnablingOrSameIntervalDoesNotRestartTheCount()
    {
        IntervalTimer t(nullptr, 10000, true);
        // After 60 ms of a 10000 ms count, under 9990 ms is left; enabling again or setting the
        // same interval must not push it back to 10000.
        QTest::qWait(60);
        const int before = t.remainingTime();
        QVERIFY(before < 9990);
        t.setEnabled(true);
        t.setInterval(10000);
        QVERIFY(t.remainingTime() <= before);
        // A new interval does restart the count.
        t.setInterval(20000);
        // The count starts over at 20000, so more than 10000 remains even though time has already
        // passed.
        QVERIFY(t.remainingTime() > 10000);
    }

    void enabledTimerTicks()
    {
        IntervalTimer t(nullptr, 1, true);
        QSignalSpy spy(&t, &IntervalTimer::tick);
        // QTRY_VERIFY keeps the event loop running until the 1 ms timer has ticked twice; after
        // stop, 20 ms more must bring no tick.
        QTRY_VERIFY(spy.count() >= 2);
        t.stop();
        const int seen = spy.count();
        QTest::qWait(20);
        QCOMPARE(spy.count(), seen);
    }

    void drawIndexFollowsTheFloorRule_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        // The expected index is floor(r * n); for example 0.2499 * 4 = 0.9996 gives 0, 0.99999 *
        // 261 = 260.997 gives 260, and n = 0 gives -1.
        QTest::newRow("lowest") << 0.0 << 5 << 0;
        QTest::newRow("middle") << 0.5 << 4 << 2;
        QTest::newRow("just below a step") << 0.2499 << 4 << 0;
        QTest::newRow("on a step") << 0.25 << 4 << 1;
        QTest::newRow("highest") << 0.99999 << 261 << 260;
        QTest::newRow("one item") << 0.7 << 1 << 0;
        QTest::newRow("nothing to draw") << 0.3 << 0 << -1;
    }
    void drawIndexFollowsTheFloorRule()
    {
        QFETCH(double, r);
        QFETCH(int, n);
        QFETCH(int, expected);
        kt::setRandomSource([r] { return r; });
        QCOMPARE(kt::drawIndex(n), expected);
    }

    void drawsInQuickSuccessionDiffer()
    {
        // One generator for the whole run: back-to-back draws are not equal
        // the way draws from a generator restarted on a coarse clock are.
        QSet<int> seen;
        // 50 draws out of 1000 allow a few repeats, but more than 40 distinct values rule out
        // repeated identical draws.
        for (int i = 0; i < 50; ++i)
            seen.insert(kt::drawIndex(1000));
        QVERIFY(seen.size() > 40);
        for (int i = 0; i < 1000; ++i) {
            const int k = kt::drawIndex(7);
            QVERIFY(k >= 0 && k < 7);
        }
    }
};

QTEST_GUILESS_MAIN(TestShared)
#include "tst_shared.moc"
