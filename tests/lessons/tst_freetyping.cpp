// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Free typing in txtTypeAny and the clickable on-screen keyboard, driven
// through the real lessons window with key events and mouse clicks.

#include "core/keyboardmodel.h"
#include "lessons/keyexplainer.h"
#include "lessons/keytables.h"
#include "lessons/lessons.h"
#include "lessons/lessonswindow.h"
#include "narrator/recordingnarrator.h"
#include "testshell.h"
#include "ui/dialogs.h"
#include "ui/paths.h"
#include "ui/shell.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using kt::lessons::KeyButton;
using kt::lessons::LessonsWindow;
namespace kb = kt::keyboard;
namespace kl = kt::lessons;

namespace {

// The finger pointer is a cross here: no key has it of its own.
class TestShell : public kt::testsupport::TestShell {
public:
    // Passing Qt::CrossCursor as the finger pointer gives it a shape that no key has of its own,
    // so fingerCursorOverCharacterKeys can tell the finger pointer apart from the arrow that the
    // special keys keep.
    TestShell() : kt::testsupport::TestShell(Qt::CrossCursor) {}
};

using Fingers = QPair<int, int>;

// Special keys that the program paints, by object name.
const QStringList PaintableSpecialKeys = {"BtnTab",    "BtnEnte",   "Btncap",   "BtnShft_0", "BtnShft_1",
                                          "BtnCtrl_0", "BtnCtrl_1", "BtnAlt_0", "BtnAlt_1"};

// Looks up the window's reaction to a key name and turns its explanation into display text, the
// form lblBt is compared in; a name with no explanation gives the display text of an empty string.
QString nameExplanation(const char* keyName)
{
    return kl::displayText(kl::reactionForKeyName(QString::fromUtf8(keyName)).explanation.value_or(QString()));
}

// What the lesson text box shows after showFingers(left, right) when it
// showed `before`: the text of the last hand that came to show a finger.
QString fingerTextAfter(Fingers f, const QString& before)
{
    // The right hand is checked first because it is the last to write the lesson text. For
    // example, h gives Fingers{2, 2}, so the right index finger's text is expected; Fingers{0, 0}
    // leaves `before` as it was.
    if (f.second)
        return kl::displayText(kl::fingerText(kl::Hand::Right, f.second));
    if (f.first)
        return kl::displayText(kl::fingerText(kl::Hand::Left, f.first));
    return before;
}

// One key going down and up, with the character it types if any.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
{
    QString text;
    // Only printable ASCII codes carry text. Qt's letter codes are the upper-case characters, so
    // Key_Q without Shift types "q" and with Shift types "Q"; Key_Return and the other codes above
    // 0x7e send no text at all.
    if (key >= 0x20 && key < 0x7f)
        text = modifiers & Qt::ShiftModifier ? QString(QChar(key)) : QString(QChar(key)).toLower();
    // The press and release are sent straight to the target with the modifiers already set, so no
    // separate modifier key events reach the window; both events carry the same autoRepeat flag.
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &up);
}

} // namespace

// Drives free typing through a real lessons window: each test calls prepare() to open it, and
// cleanup() unloads it again.
class TestFreeTyping : public QObject {
    Q_OBJECT

    TestShell m_shell;
    // Every dialog the code asks for is recorded here and answered with Ok; opening the lessons
    // already adds one request, which is why the checks count from one.
    QList<kt::dialogs::Request> m_asked;

    LessonsWindow* win() { return kl::lessonsWindow(); }
    template <typename T = QWidget> T* w(const QString& name) { return kt::testsupport::child<T>(win(), name); }
    QLineEdit* box() { return w<QLineEdit>("txtTypeAny"); }
    QString lblBt() { return w<QLabel>("lblBt")->text(); }
    QString lessonText() { return w<QPlainTextEdit>("txthdd")->toPlainText(); }
    // Tests take this size before an action and pass it to saidSince, so that only the narrator
    // lines produced by that action are compared.
    qsizetype logSize() { return kt::RecordingNarrator::log().size(); }
    QStringList saidSince(qsizetype from)
    {
        QStringList said;
        for (const QString& line : kt::RecordingNarrator::log().mid(from))
            said << line;
        return said;
    }
    // Turns plain texts into the narrator log's form, so speech({"SHIFT"}) matches the log line
    // "Speak:SHIFT".
    static QStringList speech(const QStringList& texts)
    {
        QStringList out;
        for (const QString& t : texts)
            out << QStringLiteral("Speak:") + t;
        return out;
    }
    // Holds the left and right finger-picture numbers as (left, right); 0 on a side means that
    // hand shows no finger.
    Fingers fingers() { return {win()->keyboard()->leftPicture(), win()->keyboard()->rightPicture()}; }

    // Every character key grey exactly when listed, every paintable special
    // key green exactly when listed, all others white.
    void verifyColours(const QList<int>& grey, const QStringList& green, const QStringList& greySpecial = {})
    {
        // Character keys are found by index, and the green list names them as Btn1_<index>, so
        // Backspace can be expected green as "Btn1_14". Grey takes precedence over green for
        // character keys, and green over greySpecial for special keys. QFAIL stops at the first
        // wrong key and names it.
        for (int i = 0; i < kb::KeyCount; ++i) {
            const QRgb expected = grey.contains(i)                                   ? kb::colour::HighlightGrey
                                  : green.contains(QStringLiteral("Btn1_%1").arg(i)) ? kb::colour::SignalGreen
                                                                                     : kb::colour::White;
            if (win()->keyboard()->key(i)->backColour().rgb() != expected)
                QFAIL(qPrintable(QStringLiteral("colour of key %1").arg(i)));
        }
        for (const QString& name : PaintableSpecialKeys) {
            const QRgb expected = green.contains(name)         ? kb::colour::SignalGreen
                                  : greySpecial.contains(name) ? kb::colour::HighlightGrey
                                                               : kb::colour::White;
            if (w<KeyButton>(name)->backColour().rgb() != expected)
                QFAIL(qPrintable(QStringLiteral("colour of %1").arg(name)));
        }
    }

    // A window in free typing with known texts in the labels and boxes.
    void prepare()
    {
        // Menu entry 1 puts the window into free typing.
        kl::openLessons();
        win()->chooseMenuEntry(1);
        // The window must be active for the focus checks (QApplication::focusWidget) to report the
        // box.
        QApplication::setActiveWindow(win());
        box()->setFocus();
        // These three known values let each test tell an untouched label or box ("note", "lesson",
        // "abc") apart from one the code rewrote.
        w<QLabel>("lblBt")->setText(QStringLiteral("note"));
        w<QPlainTextEdit>("txthdd")->setPlainText(QStringLiteral("lesson"));
        box()->setText(QStringLiteral("abc"));
    }

private slots:
    void initTestCase()
    {
        // The test shell, the program folder and the dialog responder are set once for the whole
        // run, before any window is opened.
        kt::Shell::setInstance(&m_shell);
        kt::paths::setProgramFolder(QStringLiteral("/opt/keytrava-test"));
        // Answering Ok at once keeps dialogs from blocking the test, and the recorded requests let
        // Tab's message be checked.
        kt::dialogs::setResponder([this](const kt::dialogs::Request& r) {
            m_asked << r;
            return kt::dialogs::Answer::Ok;
        });
    }
    void init()
    {
        // A recording narrator is installed before each test, so logSize and saidSince read the
        // log that the window speaks into.
        kt::RecordingNarrator::install();
        m_asked.clear();
    }
    void cleanup()
    {
        // Unloading and then delivering the pending DeferredDelete events destroys any objects
        // scheduled with deleteLater before the next test opens its own window.
        kl::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void cleanupTestCase() { kt::Shell::setInstance(nullptr); }

    // Each row gives a key with its held modifiers and everything the window should show, colour,
    // speak and do to the box afterwards.
    void keyDown_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown"); // lblAny1 for characters, lblAny for named keys
        QTest::addColumn<bool>("named");
        QTest::addColumn<QList<int>>("grey");
        QTest::addColumn<QStringList>("green");
        QTest::addColumn<Fingers>("hands");
        QTest::addColumn<QString>("explanation"); // lblBt; "note" = untouched
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<bool>("boxEmptied");

        const QString note = QStringLiteral("note");
        // Letters and digits: caption, grey key, fingers, spoken name.
        QTest::newRow("letter q") << int(Qt::Key_Q) << 0 << "q" << false << QList<int>{15} << QStringList{}
                                  << Fingers{5, 0} << note << QStringList{"qoo"} << false;
        // Shift does not change which key a letter lights, and the caption stays lower case.
        QTest::newRow("Shift+Q is q") << int(Qt::Key_Q) << int(Qt::ShiftModifier) << "q" << false << QList<int>{15}
                                      << QStringList{} << Fingers{5, 0} << note << QStringList{"qoo"} << false;
        QTest::newRow("letter h") << int(Qt::Key_H) << 0 << "h" << false << QList<int>{32} << QStringList{}
                                  << Fingers{2, 2} << note << QStringList{"hahf?"} << false;
        // Digits get their explanation in lblBt from describeDigitKey, run through displayText as
        // the window shows it.
        QTest::newRow("digit 7") << int(Qt::Key_7) << 0 << "7" << false << QList<int>{7} << QStringList{}
                                 << Fingers{0, 2} << kl::displayText(kt::lessons::describeDigitKey(7))
                                 << QStringList{"baii?"} << false;
        // Shift+7 arrives as "&": still the 7 key.
        QTest::newRow("ampersand is 7") << int(Qt::Key_Ampersand) << int(Qt::ShiftModifier) << "7" << false
                                        << QList<int>{7} << QStringList{} << Fingers{0, 2}
                                        << kl::displayText(kt::lessons::describeDigitKey(7)) << QStringList{"baii?"}
                                        << false;
        // 0 is character key 10; describeDigitKey gives no explanation for it, so lblBt keeps
        // "note".
        QTest::newRow("digit 0 unexplained") << int(Qt::Key_0) << 0 << "0" << false << QList<int>{10} << QStringList{}
                                             << Fingers{0, 5} << note << QStringList{"njaero"} << false;
        // Other keys: name, green keys, fingers, explanation.
        QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "SHIFT" << true << QList<int>{}
                               << QStringList{"BtnShft_0", "BtnShft_1"} << Fingers{5, 5} << nameExplanation("SHIFT")
                               << QStringList{"SHIFT"} << false;
        QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "MENU" << true << QList<int>{}
                             << QStringList{"BtnAlt_0", "BtnAlt_1"} << Fingers{5, 5} << nameExplanation("MENU")
                             << QStringList{"MENU"} << false;
        // Enter is one of the two keys that empty the box; it lights BtnEnte and the right little
        // finger.
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "RETURN" << true << QList<int>{} << QStringList{"BtnEnte"}
                               << Fingers{0, 5} << nameExplanation("RETURN") << QStringList{"RETURN"} << true;
        // Backspace is a character-key button, so its green is expected on Btn1_14, not on a
        // special key.
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "BACK" << true << QList<int>{}
                                   << QStringList{"Btn1_14"} << Fingers{0, 5} << kt::lessons::describeBackspaceKey()
                                   << QStringList{"BACK"} << false;
        // Space turns its own key 47 grey, not green, shows both thumbs and empties the box.
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << "SPACE" << true << QList<int>{47} << QStringList{}
                               << Fingers{1, 1} << kt::lessons::describeSpaceKey() << QStringList{"SPACE"} << true;
        // Page Up shows the right ring finger (4) but paints no key.
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << "PAGE UP" << true << QList<int>{} << QStringList{}
                                 << Fingers{0, 4} << nameExplanation("PAGE UP") << QStringList{"PAGE UP"} << false;
        // Keys that are only named.
        QTest::newRow("keypad 5") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << true << QList<int>{}
                                  << QStringList{} << Fingers{0, 0} << note << QStringList{"5"} << false;
        QTest::newRow("F12") << int(Qt::Key_F12) << 0 << "F12" << true << QList<int>{} << QStringList{} << Fingers{0, 0}
                             << note << QStringList{"F12"} << false;
        // Punctuation does nothing but the common steps (Qt's comma must not
        // be taken for the code of Print Screen).
        QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << QString() << false << QList<int>{} << QStringList{}
                               << Fingers{0, 0} << note << QStringList{} << false;
    }

    // Each row starts from a prepared window with key 3 lit, sends one key, and then checks
    // speech, colours, fingers, lesson text, explanation, box text, focus and the caption shown.
    void keyDown()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        QFETCH(bool, named);
        QFETCH(QList<int>, grey);
        QFETCH(QStringList, green);
        QFETCH(Fingers, hands);
        QFETCH(QString, explanation);
        QFETCH(QStringList, says);
        QFETCH(bool, boxEmptied);
        prepare();
        // The preparation left a lit key behind, which the key must clear.
        win()->keyboard()->highlightKey(3);
        // The character caption is saved so named keys and punctuation can be shown to leave it
        // alone.
        const QString prompt = w<QLabel>("lblAny1")->text();
        const qsizetype from = logSize();

        // The key alone, with the modifiers as held (QTest's clicks would
        // press the modifier keys first).
        sendKey(box(), key, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(saidSince(from), speech(says));
        verifyColours(grey, green);
        QCOMPARE(fingers(), hands);
        // The lesson text follows the fingers shown: a hand that shows a finger writes that
        // finger's text, and no fingers keep "lesson".
        QCOMPARE(lessonText(), fingerTextAfter(hands, QStringLiteral("lesson")));
        QCOMPARE(lblBt(), explanation);
        // Each key handled leaves the same caption on lblBH_1.
        QCOMPARE(w<QLabel>("lblBH_1")->text(), QStringLiteral("Gõ lại"));
        // Nothing typed reaches the box; only Enter and Space empty it.
        QCOMPARE(box()->text(), boxEmptied ? QString() : QStringLiteral("abc"));
        QCOMPARE(QApplication::focusWidget(), box());
        auto* lblAny = w<QLabel>("lblAny");
        auto* lblAny1 = w<QLabel>("lblAny1");
        // Three outcomes: punctuation sets nothing; a named key fills lblAny and the window's
        // keyName and hides lblAny1; a character fills lblAny1 and hides lblAny.
        if (shown.isEmpty()) {
            QCOMPARE(lblAny1->text(), prompt);
            QCOMPARE(win()->keyName(), QString());
        } else if (named) {
            QCOMPARE(win()->keyName(), shown);
            QCOMPARE(lblAny->text(), shown);
            QCOMPARE(lblAny1->text(), prompt);
            QVERIFY(lblAny->isVisible() && !lblAny1->isVisible());
        } else {
            QCOMPARE(lblAny1->text(), shown);
            QCOMPARE(win()->keyName(), QString());
            QVERIFY(lblAny1->isVisible() && !lblAny->isVisible());
        }
        // No key sent here may raise a dialog beyond the one from opening the window.
        QVERIFY(m_asked.size() == 1); // only the start-up notice
    }

    // Tab does not move the focus. It only asks for an Ok-only message with no title, says nothing
    // and leaves the box text alone.
    void tabShowsItsMessageAndKeepsTheFocus()
    {
        prepare();
        const qsizetype from = logSize();
        QTest::keyClick(box(), Qt::Key_Tab);
        // Two requests: the start-up notice and Tab's message.
        QCOMPARE(m_asked.size(), 2);
        QCOMPARE(m_asked.last().text, QStringLiteral("Gõ phím SPACE hai cái hay click nút [Gõ lai...]"));
        QCOMPARE(m_asked.last().title, QString());
        QCOMPARE(m_asked.last().buttons, kt::dialogs::Buttons::Ok);
        QCOMPARE(QApplication::focusWidget(), box());
        QCOMPARE(saidSince(from), QStringList());
        QCOMPARE(w<QLabel>("lblBH_1")->text(), QStringLiteral("Gõ lại"));
        QCOMPARE(box()->text(), QStringLiteral("abc"));
    }

    // Caps Lock toggles, so the first press sets upper case and the second sets lower case; each
    // pass checks the same things for that case.
    void capsLockKeyTwice()
    {
        prepare();
        auto* caps = w<KeyButton>("Btncap");
        for (const bool upper : {true, false}) {
            const qsizetype from = logSize();
            QTest::keyClick(box(), Qt::Key_CapsLock);
            // Two lines are spoken: the key's own name, then the name that the Caps Lock reaction
            // sets.
            QCOMPARE(saidSince(from), speech({"CAPITAL", "Caps Lock"}));
            QCOMPARE(win()->keyName(), QStringLiteral("Caps Lock"));
            // Key 27 (a) and key 7 show the captions of the current case, so both switch on each
            // press.
            QCOMPARE(w<KeyButton>("Btn1_27")->text(), upper ? QStringLiteral("A") : QStringLiteral("a"));
            QCOMPARE(w<KeyButton>("Btn1_7")->text(), upper ? QStringLiteral("&") : QStringLiteral("7"));
            QCOMPARE(lblBt(), kl::displayText(kl::capsLockExplanation(upper)));
            QCOMPARE(caps->backColour().rgb(), kb::colour::SignalGreen);
            QCOMPARE(fingers(), Fingers(5, 0));
            // The left little finger's text replaces the Caps Lock lesson text.
            QCOMPARE(lessonText(), kl::displayText(kl::fingerText(kl::Hand::Left, 5)));
            // Letters now show the case of the captions.
            QTest::keyClick(box(), Qt::Key_Q);
            // After q is typed, lblAny1 shows q in the case the captions now have.
            QCOMPARE(w<QLabel>("lblAny1")->text(), upper ? QStringLiteral("Q") : QStringLiteral("q"));
        }
    }

    // A name is spoken only when it differs from the last one spoken, but its explanation and
    // colours are shown on every press.
    void repeatedNamesAreSaidOnceButAlwaysExplained()
    {
        prepare();
        // Each press returns only the narrator lines that it produced.
        const auto press = [this](Qt::Key key, bool autoRepeat = false) {
            const qsizetype from = logSize();
            sendKey(box(), key, Qt::NoModifier, autoRepeat);
            return saidSince(from);
        };
        QCOMPARE(press(Qt::Key_Shift), speech({"SHIFT"}));
        // The same key again: lit and explained again, not said again.
        win()->keyboard()->resetKeyboard();
        w<QLabel>("lblBt")->clear();
        QCOMPARE(press(Qt::Key_Shift), QStringList());
        QCOMPARE(lblBt(), nameExplanation("SHIFT"));
        verifyColours({}, {"BtnShft_0", "BtnShft_1"});
        // Another key in between: the name is said again and the digit's
        // explanation makes way for Shift's.
        QCOMPARE(press(Qt::Key_1), speech({"moet."}));
        QCOMPARE(lblBt(), kl::displayText(kt::lessons::describeDigitKey(1)));
        QCOMPARE(press(Qt::Key_Shift), speech({"SHIFT"}));
        QCOMPARE(lblBt(), nameExplanation("SHIFT"));
        // A key held down is shown once; its repeats change nothing.
        QCOMPARE(press(Qt::Key_A), speech({"aw"}));
        win()->keyboard()->resetKeyboard();
        QCOMPARE(press(Qt::Key_A, true), QStringList());
        verifyColours({}, {});
        // Text from an input method is discarded like typed characters.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ă"));
        QApplication::sendEvent(box(), &commit);
        QCOMPARE(box()->text(), QStringLiteral("abc"));
    }

    // Each row clicks one on-screen button and gives the key name it sets, the lblBt text, the
    // spoken lines and whether the box is emptied.
    void clicks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");        // lblAny's caption afterwards
        QTest::addColumn<QString>("explanation"); // lblBt; "note" = untouched
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<bool>("boxEmptied");

        const QString note = QStringLiteral("note");
        // Clicking 7 speaks its caption first and then its symbol's name.
        QTest::newRow("7 names its symbol") << "Btn1_7"
                                            << "Ampersand" << kl::displayText(kt::lessons::describeDigitKey(7))
                                            << QStringList{"7", "Ampersand"} << false;
        // = has no explanation, so lblBt keeps "note" and only the caption is spoken.
        QTest::newRow("= only named") << "Btn1_12"
                                      << "=" << note << QStringList{"="} << false;
        QTest::newRow("w unused letter") << "Btn1_16"
                                         << "w" << kt::lessons::describeUnusedLetter() << QStringList{"w"} << false;
        QTest::newRow("a vowel") << "Btn1_27"
                                 << "a" << nameExplanation("a") << QStringList{"a"} << false;
        // The Space bar's caption is empty, so an empty line is spoken before SPACE, and the click
        // empties the box.
        QTest::newRow("Space bar") << "Btn1_47"
                                   << "SPACE" << kt::lessons::describeSpaceKey() << QStringList{"", "SPACE"}
                                   << true; // its caption is empty
        // The expected explanation has "\n" where the raw text has "\r\n", because lblBt shows
        // display text.
        QTest::newRow("Enter") << "BtnEnte"
                               << "Enter hay Return\r\nEnter or Return key"
                               << QStringLiteral("Ðể xuống dòng\n(a new line)")
                               << QStringList{"Enter hay Return\r\nEnter or Return key"} << false;
        QTest::newRow("right Shift") << "BtnShft_1"
                                     << "SHIFT" << nameExplanation("SHIFT") << QStringList{"SHIFT"} << false;
        QTest::newRow("Tab") << "BtnTab"
                             << "TAB"
                             << QStringLiteral("Chuyển focus hay gióng hàng vào trong(Moving a focus or indient)")
                             << QStringList{"TAB"} << false;
        QTest::newRow("window key") << "Btnwin_2"
                                    << "Hinh cua so\r\n(Window symbol)"
                                    << QStringLiteral("Mở Start Programs trong Windows")
                                    << QStringList{"Hinh cua so\r\n(Window symbol)"} << false;
    }

    // A key press first lights Btn1_14 and shows fingers; the click must clear both, as well as
    // set the name and explanation.
    void clicks()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, explanation);
        QFETCH(QStringList, says);
        QFETCH(bool, boxEmptied);
        prepare();
        QTest::keyClick(box(), Qt::Key_Backspace); // a lit key and fingers to clear
        // The Backspace press rewrote lblBt and the lesson text, so they are set back to their
        // known values before the click.
        w<QLabel>("lblBt")->setText(QStringLiteral("note"));
        w<QPlainTextEdit>("txthdd")->setPlainText(QStringLiteral("lesson"));
        const qsizetype from = logSize();

        QTest::mouseClick(w(button), Qt::LeftButton);

        QCOMPARE(win()->keyName(), name);
        // lblAny shows the display form of the key name, which can differ from the raw name when
        // the name holds "\r\n".
        QCOMPARE(w<QLabel>("lblAny")->text(), kl::displayText(name));
        QVERIFY(w("lblAny")->isVisible() && !w("lblAny1")->isVisible());
        // A character-key click also empties the character caption.
        if (button.startsWith(QLatin1String("Btn1_")))
            QVERIFY(w<QLabel>("lblAny1")->text().isEmpty());
        QCOMPARE(lblBt(), explanation);
        QCOMPARE(saidSince(from), speech(says));
        QCOMPARE(box()->text(), boxEmptied ? QString() : QStringLiteral("abc"));
        // A click paints no key and shows no finger.
        verifyColours({}, {});
        QCOMPARE(fingers(), Fingers(0, 0));
        QCOMPARE(lessonText(), QStringLiteral("lesson"));
        QCOMPARE(QApplication::focusWidget(), box());
    }

    // Clicking Caps Lock writes its lesson text, sets upper case, greys the key instead of making
    // it green, and switches the captions to upper case (Z on key 38).
    void capsLockClick()
    {
        prepare();
        QTest::mouseClick(w("Btncap"), Qt::LeftButton);
        QCOMPARE(lessonText(), kl::displayText(kl::capsLockLessonText()));
        // The display conversion leaves no carriage returns in the lesson box.
        QVERIFY(!lessonText().contains(QLatin1Char('\r')));
        QCOMPARE(win()->keyName(), QStringLiteral("Caps Lock"));
        QCOMPARE(lblBt(), kl::displayText(kl::capsLockExplanation(true)));
        verifyColours({}, {}, {"Btncap"});
        QCOMPARE(w<KeyButton>("Btn1_38")->text(), QStringLiteral("Z"));
        // A Caps Lock state that is neither case makes the key change nothing
        // but the name.
        win()->session()->setCapsLock(kl::CapsLock::Unknown);
        w<QLabel>("lblBt")->setText(QStringLiteral("note"));
        QTest::mouseClick(w("Btncap"), Qt::LeftButton);
        QCOMPARE(lblBt(), QStringLiteral("note"));
        QCOMPARE(w<KeyButton>("Btn1_38")->text(), QStringLiteral("Z"));
    }

    // For each finger 1 to 5, each hand in turn writes its text, and a hand at rest keeps the text
    // written last.
    void fingerTextsFollowThePictures()
    {
        prepare();
        auto* kbd = win()->keyboard();
        for (int n = 1; n <= 5; ++n) {
            kbd->showFingers(n, 0);
            QCOMPARE(lessonText(), kl::displayText(kl::fingerText(kl::Hand::Left, n)));
            kbd->showFingers(0, n);
            QCOMPARE(lessonText(), kl::displayText(kl::fingerText(kl::Hand::Right, n)));
            // A hand at rest writes nothing.
            kbd->showFingers(0, 0);
            QCOMPARE(lessonText(), kl::displayText(kl::fingerText(kl::Hand::Right, n)));
        }
        // Pictures are told by identity: a copy that looks like finger 2 is
        // not the stored picture.
        w<QPlainTextEdit>("txthdd")->setPlainText(QStringLiteral("lesson"));
        // copy() makes a pixmap that looks like stored finger 2 but is not the stored picture
        // itself, so the hand counts as showing no finger and the lesson text stays.
        kl::HandBox* left = kbd->leftHand();
        left->setPixmap(kl::HandBox::storedPicture(left->hand(), 2, left->devicePixelRatioF()).copy());
        win()->keyExplainer()->handPictureChanged(left);
        QCOMPARE(lessonText(), QStringLiteral("lesson"));
    }

    // Entering one character key gives every character key the cross cursor set by TestShell;
    // Shift keeps the arrow.
    void fingerCursorOverCharacterKeys()
    {
        prepare();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w("Btn1_30"), &enter);
        for (int i = 0; i < kb::KeyCount; ++i)
            QCOMPARE(win()->keyboard()->key(i)->cursor().shape(), Qt::CrossCursor);
        QCOMPARE(w("BtnShft_0")->cursor().shape(), Qt::ArrowCursor);
    }
};

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TestFreeTyping)
#include "tst_freetyping.moc"
