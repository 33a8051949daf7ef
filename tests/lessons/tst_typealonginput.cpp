// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons window's typing-along box takes Vietnamese in Unicode through
// the built-in input layer; the free-typing box takes raw keys.
#include "input/input.h"
#include "lessons/lessonswindow.h"
#include "narrator/recordingnarrator.h"
#include "paintcounter.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using kt::lessons::LessonsWindow;
namespace input = kt::input;

// Qt Test cases for the lessons window's two typing boxes: the Vietnamese conversion of the
// typing-along box, the order of painting and reacting, the widgets each box carries, and the F12
// switch.
class TestTypeAlongInput : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. Resetting the shared input state keeps a
    // method or V/E setting from an earlier row from carrying over, and the responder answers
    // every dialog with Ok so that none waits for a click.
    void init()
    {
        kt::RecordingNarrator::install();
        input::InputState::shared()->restoreDefaults();
        kt::dialogs::setResponder([](const kt::dialogs::Request&) { return kt::dialogs::Answer::Ok; });
    }
    // Runs after each test function, so the Ok responder does not outlive this test's functions.
    void cleanup() { kt::dialogs::setResponder({}); }

    void typingAlongStates_data()
    {
        QTest::addColumn<bool>("vietnamese");
        QTest::addColumn<input::Method>("method");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("states");
        // The two Vietnamese rows share their expected states: the third key, 5 in VNI or j in
        // TELEX, gives one new text in which "ba" turns into "bạ".
        const QStringList ba{"b", "ba", "b\u1EA1"};
        QTest::newRow("VNI b a 5") << true << input::Method::Vni << "ba5" << ba;
        QTest::newRow("TELEX b a j") << true << input::Method::Telex << "baj" << ba;
        // The marks come after the whole word: V, i, e and t add a letter each, 6 puts the
        // circumflex on the e behind the t ("Viêt"), and 5 adds the dot below ("Việt"). That is
        // six keys and six states.
        QTest::newRow("VNI, capital, marks after the word")
            << true << input::Method::Vni << "Viet65"
            << QStringList{"V", "Vi", "Vie", "Viet", "Vi\u00EAt", "Vi\u1EC7t"};
        // With Vietnamese off, the method is not used and "5" stays a typed digit.
        QTest::newRow("English: keys as typed")
            << false << input::Method::Vni << "ba5" << QStringList{"b", "ba", "ba5"};
    }

    // Each key gives exactly one new text of the box, as the typing-along
    // reaction expects.
    void typingAlongStates()
    {
        QFETCH(bool, vietnamese);
        QFETCH(input::Method, method);
        QFETCH(QString, keys);
        QFETCH(QStringList, states);
        input::InputState::shared()->setMethod(method);
        input::InputState::shared()->setVietnamese(vietnamese);
        LessonsWindow window;
        auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("txtTypeFollow"));
        QVERIFY(box);
        QStringList seen;
        // Records the text at every textChanged. A key that changed the text twice, or not at all,
        // makes the list differ from the expected states.
        connect(box, &QPlainTextEdit::textChanged, this, [&] { seen << box->toPlainText(); });
        QTest::keyClicks(box, keys);
        QCOMPARE(seen, states);
        QCOMPARE(input::ImeAwareText::of(box)->effectiveText(), states.last());
    }

    // The letter is painted in the box within its key's own handling, before
    // the reactions light keys and change the hint.
    void typedLetterShownBeforeTheReactions()
    {
        LessonsWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.chooseMenuEntry(2);
        auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("txtTypeFollow"));
        QVERIFY(box && box->isVisible());
        box->setFocus();
        // Lets the paints from showing and focusing the window finish, so that the counter below
        // starts from the key's own handling.
        QTest::qWait(20);
        kttest::PaintCounter counter(box->viewport());
        int paintsAfterReaction = -1;
        bool letterPainted = false;
        // This runs when the effective text changes, during the key's handling. It takes the paint
        // count at that moment and whether the cursor's area was painted by then.
        connect(input::ImeAwareText::of(box), &input::ImeAwareText::effectiveTextChanged, this, [&] {
            paintsAfterReaction = counter.paints;
            letterPainted = counter.paintedBefore(box->cursorRect());
        });
        QTest::keyClick(box, Qt::Key_B);
        QVERIFY2(paintsAfterReaction > 0, "the box was not painted within the key's handling");
        QVERIFY2(letterPainted, "the typed letter was not among what was painted");
        QCOMPARE(box->toPlainText(), QStringLiteral("b"));
    }

    void boxesAndSwitch()
    {
        LessonsWindow window;
        const auto* follow = window.findChild<QPlainTextEdit*>(QStringLiteral("txtTypeFollow"));
        const auto* any = window.findChild<QLineEdit*>(QStringLiteral("txtTypeAny"));
        QVERIFY(follow && any);
        // Only the typing-along box has the input filter and the IME-aware text, both set to
        // Unicode. The free-typing box has neither, so its keys arrive raw.
        QCOMPARE(input::VietInputFilter::of(follow)->charset(), input::Charset::Unicode);
        QCOMPARE(input::ImeAwareText::of(follow)->charset(), input::Charset::Unicode);
        QVERIFY(!input::VietInputFilter::of(any));
        QVERIFY(!input::ImeAwareText::of(any));
        window.show();
        auto* indicator = window.findChild<input::VietInputIndicator*>();
        QVERIFY(indicator && indicator->isVisible());
        // The indicator sits in the bottom-right corner. Its right and bottom edges lie within 12
        // pixels of the window's edges.
        QVERIFY(indicator->geometry().right() > window.width() - 12);
        QVERIFY(indicator->geometry().bottom() > window.height() - 12);
        // VNI is the method that restoreDefaults in init leaves in place.
        QCOMPARE(indicator->methodText(), QStringLiteral("VNI"));
    }

    // F12 switches V/E from the typing-along box; free typing keeps it, to
    // name the key.
    void f12StaysWithFreeTyping_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("switches");
        QTest::newRow("typing along") << "txtTypeFollow" << true;
        QTest::newRow("free typing") << "txtTypeAny" << false;
    }
    void f12StaysWithFreeTyping()
    {
        QFETCH(QString, box);
        QFETCH(bool, switches);
        LessonsWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* target = window.findChild<QWidget*>(box);
        // The box is enabled and shown before it takes focus. The focus check makes sure that F12
        // reaches it through the normal focus path.
        target->setEnabled(true);
        target->show();
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_F12);
        // Expecting !switches means Vietnamese starts on: F12 from the typing-along box turns it
        // off, and free typing leaves it on.
        QCOMPARE(input::InputState::shared()->vietnamese(), !switches);
    }
};

QTEST_MAIN(TestTypeAlongInput)
#include "tst_typealonginput.moc"
