// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/framecache.h"

#include <QLineEdit>
#include <QPalette>
#include <QTest>

using namespace kt;

class TestFrameCache : public QObject {
    Q_OBJECT

private:
    // A box of its own window with the colours a window sets, painted once.
    static int panelsAfterPainting(const QColor& base)
    {
        QLineEdit box;
        QPalette p = box.palette();
        p.setColor(QPalette::Base, base);
        box.setPalette(p);
        box.resize(240, 28);
        ui::cachePanels(&box);
        (void)box.grab();
        return ui::panelsDrawn();
    }

private slots:
    // Every window copies its palette anew; a box of a window opened again
    // in the same colours finds the panel drawn for the last one, while new
    // colours get a panel of their own, drawn in them.
    void panelsAreKeptByColourNotByPalette()
    {
        const int first = panelsAfterPainting(QColor(255, 255, 224));
        QVERIFY(first > 0);
        QCOMPARE(panelsAfterPainting(QColor(255, 255, 224)), first);
        QCOMPARE(panelsAfterPainting(QColor(255, 255, 224)), first);
        QVERIFY(panelsAfterPainting(QColor(224, 255, 224)) > first);

        QLineEdit box;
        QPalette p = box.palette();
        p.setColor(QPalette::Base, QColor(224, 255, 224));
        box.setPalette(p);
        box.resize(240, 28);
        ui::cachePanels(&box);
        const QImage drawn = box.grab().toImage();
        QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() - 6), QColor(224, 255, 224));
    }
};

QTEST_MAIN(TestFrameCache)
#include "tst_framecache.moc"
