// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// showPlainText: a read-only box that shows a few texts in turn keeps a
// document and a picture per text; what the learner sees and what the box
// holds must be exactly what setPlainText would give.
#include "ui/textpages.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

using kt::ui::showPlainText;

namespace {

QString longText(const QString& word)
{
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("%1 %2: Ngón trỏ gõ phím F, ngón út gõ phím A.").arg(word).arg(i);
    return lines.join(QLatin1Char('\n'));
}

// A read-only box as the lessons window makes it, shown on the screen.
struct Box {
    QPlainTextEdit edit;

    Box()
    {
        edit.setReadOnly(true);
        edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit.resize(380, 140);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
    }

    // Shows the text and lets the box paint it and settle.
    void show(const QString& text)
    {
        showPlainText(&edit, text);
        edit.viewport()->repaint();
        QTest::qWait(1);
    }

    QImage view() { return edit.viewport()->grab().toImage(); }
};

// What a box that was only ever given the text with setPlainText shows.
QImage plainView(const Box& like, const QString& text)
{
    QPlainTextEdit edit;
    edit.setReadOnly(true);
    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit.setPalette(like.edit.palette());
    edit.setFont(like.edit.font());
    edit.resize(like.edit.size());
    edit.show();
    if (!QTest::qWaitForWindowExposed(&edit))
        return {};
    edit.setPlainText(text);
    QTest::qWait(1);
    return edit.viewport()->grab().toImage();
}

} // namespace

class TestTextPages : public QObject {
    Q_OBJECT
private slots:
    void textCursorAndViewAsSetPlainText_data();
    void textCursorAndViewAsSetPlainText();
    void aTextWrittenInBetweenIsNotShownAgain();
    void aTextComingBackLooksAsFirstShown();
    void aChangedLookIsPaintedAfresh();
};

void TestTextPages::textCursorAndViewAsSetPlainText_data()
{
    QTest::addColumn<QStringList>("texts");
    const QString a = longText(QStringLiteral("A"));
    const QString b = longText(QStringLiteral("B"));
    QTest::newRow("new texts") << QStringList{a, b};
    QTest::newRow("a text again") << QStringList{a, b, a};
    QTest::newRow("the same text twice") << QStringList{a, a, b, b};
    QTest::newRow("more texts than are kept") << QStringList{a,
                                                             b,
                                                             QStringLiteral("1"),
                                                             QStringLiteral("2"),
                                                             QStringLiteral("3"),
                                                             QStringLiteral("4"),
                                                             QStringLiteral("5"),
                                                             QStringLiteral("6"),
                                                             QStringLiteral("7"),
                                                             QStringLiteral("8"),
                                                             a,
                                                             b};
    QTest::newRow("empty") << QStringList{a, QString(), a};
}

void TestTextPages::textCursorAndViewAsSetPlainText()
{
    QFETCH(QStringList, texts);
    Box box;
    QFont font = box.edit.font();
    for (const QString& text : texts) {
        // The learner scrolled down and a new font came with a scaled window.
        box.edit.verticalScrollBar()->setValue(box.edit.verticalScrollBar()->maximum());
        const int scrolled = box.edit.verticalScrollBar()->value();
        const bool same = box.edit.toPlainText() == text;
        font.setPointSizeF(font.pointSizeF() + 0.5);
        box.edit.setFont(font);
        box.show(text);
        QCOMPARE(box.edit.toPlainText(), text);
        // The text shown already stays where the learner put it.
        QCOMPARE(box.edit.textCursor().position(), 0);
        QCOMPARE(box.edit.verticalScrollBar()->value(), same ? scrolled : 0);
        QCOMPARE(box.edit.document()->defaultFont(), font);
        QCOMPARE(box.edit.document()->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
}

void TestTextPages::aTextWrittenInBetweenIsNotShownAgain()
{
    Box box;
    box.show(QStringLiteral("ngón trỏ"));
    box.show(QStringLiteral("ngón út"));
    // Other code writes into the box directly, into the kept document.
    box.edit.setPlainText(QStringLiteral("chữ khác"));
    box.show(QStringLiteral("ngón út"));
    QCOMPARE(box.edit.toPlainText(), QStringLiteral("ngón út"));
    box.edit.setPlainText(QStringLiteral("chữ khác"));
    box.show(QStringLiteral("ngón trỏ"));
    box.show(QStringLiteral("ngón út"));
    QCOMPARE(box.edit.toPlainText(), QStringLiteral("ngón út"));
}

void TestTextPages::aTextComingBackLooksAsFirstShown()
{
    Box box;
    const QString a = longText(QStringLiteral("Ă"));
    const QString b = QStringLiteral("Ngón giữa gõ E D C 3");
    box.show(a);
    box.show(b);
    box.show(a);
    const QImage again = box.view();
    QCOMPARE(again, plainView(box, a));
    box.show(b);
    QCOMPARE(box.view(), plainView(box, b));
}

void TestTextPages::aChangedLookIsPaintedAfresh()
{
    Box box;
    const QString a = QStringLiteral("Ngón cái gõ phím cách");
    const QString b = QStringLiteral("Ngón áp út gõ S X W 2");
    box.show(a);
    box.show(b);
    // The keyboard reset gives the box a new background; the picture taken
    // before must not come back.
    QPalette pal = box.edit.palette();
    pal.setColor(QPalette::Base, QColor(255, 250, 220));
    box.edit.setPalette(pal);
    box.show(a);
    QCOMPARE(box.view(), plainView(box, a));
    // Scrolled: the picture of the top of the text is not the view.
    box.show(longText(QStringLiteral("C")));
    box.show(a);
    box.show(longText(QStringLiteral("C")));
    box.edit.verticalScrollBar()->setValue(5);
    const QImage scrolled = box.view();
    box.edit.verticalScrollBar()->setValue(0);
    QVERIFY(scrolled != box.view());
    // A selection is painted as usual.
    QTextCursor c = box.edit.textCursor();
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    box.edit.setTextCursor(c);
    QVERIFY(box.view() != plainView(box, longText(QStringLiteral("C"))));
}

QTEST_MAIN(TestTextPages)
#include "tst_textpages.moc"
