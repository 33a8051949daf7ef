// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built-in driver on real typing boxes, driven by key events.
#include "input/input.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

using namespace kt::input;

// Each slot builds its own boxes, and init restores the shared input state before each one, so the
// method and language that one test row sets never carry over to the next.
class TestInputFilter : public QObject {
    Q_OBJECT
private slots:
    void init() { InputState::shared()->restoreDefaults(); }
    void typingStates_data();
    void typingStates();
    void multiLineBoxes();
    void wordBeforeTheCaret();
    void keysLeftAlone();
    void indicatorSwitches();
};

void TestInputFilter::typingStates_data()
{
    QTest::addColumn<bool>("telex");
    QTest::addColumn<bool>("vniWindows");
    QTest::addColumn<bool>("vietnamese");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("states");
    // The states column lists the box's text after each textChanged, joined with '|', so it shows
    // every step a key causes and not just the end result.
    QTest::newRow("VNI into Unicode") << false << false << true << "ba5"
                                      << "b|ba|bạ";
    // In a VNI Windows box a mark key takes the text back to before the marked letter and types
    // the letter again with its mark, so b and ba are reported a second time before baù.
    QTest::newRow("VNI into VNI Windows") << false << true << true << "ba1"
                                          << "b|ba|b|ba|baù";
    QTest::newRow("horn into VNI Windows") << false << true << true << "bo7"
                                           << "b|bo|b|bô";
    QTest::newRow("TELEX into Unicode") << true << false << true << "Vieetj"
                                        << "V|Vi|Vie|Viê|Viêt|Việt";
    // The second d first empties the box and then puts in the VNI Windows form ñ, which gives the
    // empty state between d and ñ.
    QTest::newRow("TELEX dd into VNI Windows") << true << true << true << "dda"
                                               << "d||ñ|ña";
    QTest::newRow("two words") << false << false << true << "to6i ba5n"
                               << "t|to|tô|tôi|tôi |tôi b|tôi ba|tôi bạ|tôi bạn";
    // With Vietnamese off, a mark key is typed as an ordinary digit.
    QTest::newRow("English mode") << false << false << false << "ba1"
                                  << "b|ba|ba1";
}

void TestInputFilter::typingStates()
{
    QFETCH(bool, telex);
    QFETCH(bool, vniWindows);
    QFETCH(bool, vietnamese);
    QFETCH(QString, keys);
    QFETCH(QString, states);
    // The method and language go into the shared state before attach and before any key, because
    // the filter reads them while the keys are handled.
    InputState::shared()->setMethod(telex ? Method::Telex : Method::Vni);
    InputState::shared()->setVietnamese(vietnamese);
    QLineEdit box;
    const Attachment a = attach(&box, vniWindows ? Charset::VniWindows : Charset::Unicode);
    // attach must return both the key filter and the text helper for a box it accepts.
    QVERIFY(a.filter && a.text);
    QStringList seen;
    connect(&box, &QLineEdit::textChanged, this, [&seen](const QString& t) { seen << t; });
    QTest::keyClicks(&box, keys);
    QCOMPARE(seen.join(u'|'), states);
}

// The same driver on the multi-line boxes: one change per key in Unicode.
void TestInputFilter::multiLineBoxes()
{
    QTextEdit rich;
    QPlainTextEdit plain;
    for (QWidget* box : {static_cast<QWidget*>(&rich), static_cast<QWidget*>(&plain)}) {
        attach(box, Charset::Unicode);
        int changes = 0;
        if (box == &rich)
            connect(&rich, &QTextEdit::textChanged, this, [&changes] { ++changes; });
        else
            connect(&plain, &QPlainTextEdit::textChanged, this, [&changes] { ++changes; });
        // In Unicode the '2' turns hoa into hoà in a single change, so five keys give exactly five
        // changes, with no retyping steps as in a VNI Windows box.
        QTest::keyClicks(box, QStringLiteral("hoa2n"));
        QCOMPARE(box == &rich ? rich.toPlainText() : plain.toPlainText(), QStringLiteral("hoàn"));
        QCOMPARE(changes, 5);
    }
}

void TestInputFilter::wordBeforeTheCaret()
{
    QLineEdit box(QStringLiteral("xin chao ban"));
    attach(&box, Charset::VniWindows);
    // Position 8 puts the caret right after chao, so that word is marked and ban after the caret
    // is left as it is; the mark adds one character, and the caret ends at 9, still at the word's
    // end.
    box.setCursorPosition(8);
    QTest::keyClick(&box, '2');
    QCOMPARE(box.text(), QStringLiteral("xin chaøo ban"));
    QCOMPARE(box.cursorPosition(), 9);
}

void TestInputFilter::keysLeftAlone()
{
    QLineEdit box;
    attach(&box, Charset::Unicode);
    for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        box.setText(QStringLiteral("ba"));
        // Only the start of the text is checked, because the box may treat a held modifier as a
        // shortcut; what matters is that ba is not marked.
        QTest::keyClick(&box, '1', held);
        QVERIFY2(box.text().startsWith(QStringLiteral("ba")), qPrintable(box.text()));
    }
    box.setText(QStringLiteral("ba"));
    box.selectAll();
    // With everything selected, the key replaces the selection and leaves no word to mark, so the
    // box holds just 1.
    QTest::keyClick(&box, '1');
    QCOMPARE(box.text(), QStringLiteral("1"));
    box.setText(QStringLiteral("ba"));
    box.setReadOnly(true);
    QTest::keyClick(&box, '1');
    QCOMPARE(box.text(), QStringLiteral("ba"));
}

void TestInputFilter::indicatorSwitches()
{
    QWidget window;
    window.resize(400, 300);
    auto* box = new QLineEdit(&window);
    attach(box, Charset::Unicode);
    VietInputIndicator* indicator = addIndicator(&window);
    // A second addIndicator on the same window returns the first indicator instead of adding
    // another.
    QCOMPARE(addIndicator(&window), indicator);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(indicator->languageText(), QStringLiteral("V"));
    QCOMPARE(indicator->methodText(), QStringLiteral("VNI"));
    // The indicator sits 3 pixels inside the window's bottom-right corner; the check after the
    // resize below shows that it follows the window.
    QCOMPARE(indicator->geometry().bottomRight(), QPoint(window.width() - 3, window.height() - 3));

    auto* method = indicator->findChild<QLabel*>(QStringLiteral("vietInputMethod"));
    QVERIFY(method);
    QTest::mouseClick(method, Qt::LeftButton);
    QCOMPARE(InputState::shared()->method(), Method::Telex);
    QCOMPARE(indicator->methodText(), QStringLiteral("TELEX"));
    // After the click switches to TELEX, "as" gives á.
    QTest::keyClicks(box, QStringLiteral("as"));
    QCOMPARE(box->text(), QStringLiteral("á"));

    auto* language = indicator->findChild<QLabel*>(QStringLiteral("vietInputLanguage"));
    QTest::mouseClick(language, Qt::LeftButton);
    QCOMPARE(indicator->languageText(), QStringLiteral("E"));
    // In English mode the same keys stay plain.
    QTest::keyClicks(box, QStringLiteral(" as"));
    QCOMPARE(box->text(), QStringLiteral("á as"));

    // The F12 shortcuts are only checked once the window is active and the box has focus; F12
    // switches the language and Shift+F12 the method.
    window.activateWindow();
    box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(box, Qt::Key_F12);
    QCOMPARE(indicator->languageText(), QStringLiteral("V"));
    QTest::keyClick(box, Qt::Key_F12, Qt::ShiftModifier);
    QCOMPARE(indicator->methodText(), QStringLiteral("VNI"));
    window.resize(500, 350);
    QCOMPARE(indicator->geometry().bottomRight(), QPoint(window.width() - 3, window.height() - 3));
}

QTEST_MAIN(TestInputFilter)
#include "tst_inputfilter.moc"
