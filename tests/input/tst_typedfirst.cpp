// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// showTypedNow: a typing box's new text reaches the screen within the key's
// own handling, before the reactions to it; a hidden box is left alone.
#include "input/typedfirst.h"
#include "paintcounter.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using kttest::PaintCounter;

class TestTypedFirst : public QObject {
    Q_OBJECT
private slots:
    void paintedBeforeTheReactions_data();
    void paintedBeforeTheReactions();
    void hiddenBoxIsLeftAlone();
};

void TestTypedFirst::paintedBeforeTheReactions_data()
{
    // Whether showTypedNow is connected ahead of the reaction, or Qt is left to paint in its usual
    // order.
    QTest::addColumn<bool>("first");
    QTest::newRow("shown first") << true;
    QTest::newRow("as Qt would") << false;
}

void TestTypedFirst::paintedBeforeTheReactions()
{
    QFETCH(bool, first);
    QWidget window;
    auto* box = new QLineEdit(&window);
    box->setGeometry(10, 10, 300, 30);
    auto* hint = new QLabel(&window);
    hint->setGeometry(10, 50, 300, 30);
    window.resize(320, 90);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    // The short wait lets the first paints after showing settle, so the count below starts from a
    // quiet box.
    QTest::qWait(20);

    PaintCounter counter(box);
    int paintsBefore = -1;
    int paintsAtReaction = -1;
    bool letterPainted = false;
    // Qt calls slots in the order they were connected, so showTypedNow runs before the hint's
    // reaction.
    if (first)
        QObject::connect(box, &QLineEdit::textChanged, box, [box] { kt::input::showTypedNow(box); });
    QObject::connect(box, &QLineEdit::textChanged, hint, [&](const QString& text) {
        paintsAtReaction = counter.paints;
        // The cursor rectangle after the key covers the new letter, so a painted area that
        // contains it shows the letter was drawn.
        letterPainted = counter.paintedBefore(box->inputMethodQuery(Qt::ImCursorRectangle).toRect());
        hint->setText(text);
    });
    paintsBefore = counter.paints;
    QTest::keyClick(box, Qt::Key_A);
    if (first) {
        QVERIFY2(paintsAtReaction > paintsBefore, "the box was not painted before the reaction ran");
        QVERIFY2(letterPainted, "the typed letter was not among what was painted");
    } else {
        // Without showTypedNow, no paint comes before the reaction, which shows the counter can
        // tell the two cases apart.
        QCOMPARE(paintsAtReaction, paintsBefore); // the detection works
        QVERIFY(!letterPainted);
    }
    // Either way the window ends up showing both.
    QTest::qWait(20);
    QCOMPARE(hint->text(), QStringLiteral("a"));
    QVERIFY(counter.paints > paintsBefore);
}

void TestTypedFirst::hiddenBoxIsLeftAlone()
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->hide();
    PaintCounter counter(box);
    // A hidden box and a null pointer must both cause no paint.
    kt::input::showTypedNow(box);
    kt::input::showTypedNow(nullptr);
    QTest::qWait(20);
    QCOMPARE(counter.paints, 0);
}

QTEST_MAIN(TestTypedFirst)
#include "tst_typedfirst.moc"
