// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Typing along with the program: key events typed into txtTypeFollow of the
// real lessons window, through the built-in Vietnamese input layer.

#include "core/keyboardmodel.h"
#include "input/input.h"
#include "lessons/lessonswindow.h"
#include "lessons/lessonwidgets.h"
#include "lessons/typealongmode.h"
#include "lessons/typealongscript.h"
#include "narrator/recordingnarrator.h"
#include "store/recorder.h"
#include "ui/dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

using kt::lessons::KeyButton;
using kt::lessons::LessonsWindow;
namespace input = kt::input;
namespace kb = kt::keyboard;
namespace typealong = kt::lessons::typealong;

namespace {

const QString Header = QStringLiteral(" TELEX sẽ gõ: \n - ");
const QString SpaceMessage = QStringLiteral(" Gõ thanh [Space] đang nhấp nháy...");
const QString Warning = QStringLiteral(
    "       HIỆN BÁO:\n"
    "    § GÕ SAI: Khi gõ SAI, hãy xóa kí tự đứng sau vạch nhấp nháy bằng cách gõ phím LUI <---- (back), rồi gõ tiếp.\n"
    "     § SAI PHÔNG CHỮ hay DO KHÁC KIỂU GÕ cũng xuất hiện thông báo này. Chọn lại bảng mã là UNICODE và kiểu gõ VNI "
    "(nếu chọn TELEX hãy gõ theo phần gợi ý telex ở đây).");
const QString AfterEnter = QStringLiteral(" CLICK NÚT LÀM LẠI (Hay GÕ [ENTER] RỒI GÕ TIẾP BẤT KỲ CHỮ CÁI NÀO");
const QString BoxTitle = QStringLiteral("Theo Chuöng Trình");
const QString VowelFirst = QStringLiteral("Xin gõ truoc 1 PHU-ÂM, sau gõ theo");
const QString UnusedLetter = QStringLiteral("Tiêng Viêt không dùng W, F, J, Z. Xin gõ 1 PHU-ÂM khác");
const QString NotUsed = QStringLiteral("Tiếng Việt KHÔNG DÙNG ");

// The keystrokes that type `sentence` with the VNI method, one letter after
// the other: the base letter, then its shape key (6 circumflex, 7 horn,
// 8 breve, 9 after d for đ), then its tone key (1 acute, 2 grave, 3 hook,
// 4 tilde, 5 dot below). With `telex` the same keystrokes in TELEX: the
// vowel again for the circumflex, w for horn and breve, d again for đ and
// s f r x j for the tones, so that every keystroke gives the same state.
QString keystrokes(const QString& sentence, bool telex)
{
    QString keys;
    for (const QChar letter : sentence) {
        if (letter == QChar(0x0111)) {
            keys += telex ? QStringLiteral("dd") : QStringLiteral("d9");
            continue;
        }
        const QString parts = QString(letter).normalized(QString::NormalizationForm_D);
        const QChar base = parts.at(0);
        QString shape, tone;
        for (const QChar mark : parts.mid(1)) {
            switch (mark.unicode()) {
            case 0x0302:
                shape = telex ? QString(base) : QStringLiteral("6");
                break;
            case 0x031B:
                shape = telex ? QStringLiteral("w") : QStringLiteral("7");
                break;
            case 0x0306:
                shape = telex ? QStringLiteral("w") : QStringLiteral("8");
                break;
            case 0x0301:
                tone = telex ? QStringLiteral("s") : QStringLiteral("1");
                break;
            case 0x0300:
                tone = telex ? QStringLiteral("f") : QStringLiteral("2");
                break;
            case 0x0309:
                tone = telex ? QStringLiteral("r") : QStringLiteral("3");
                break;
            case 0x0303:
                tone = telex ? QStringLiteral("x") : QStringLiteral("4");
                break;
            case 0x0323:
                tone = telex ? QStringLiteral("j") : QStringLiteral("5");
                break;
            default:
                qFatal("unexpected mark in %s", qPrintable(sentence));
            }
        }
        keys += base + shape + tone;
    }
    return keys;
}

// The texts a learner sees while typing `sentence` key by key: each letter
// goes from its base letter to the finished letter, mark by mark.
QStringList states(const QString& sentence)
{
    QStringList out;
    QString done;
    for (const QChar letter : sentence) {
        if (letter == QChar(0x0111)) {
            out << done + QLatin1Char('d');
        } else {
            const QString parts = QString(letter).normalized(QString::NormalizationForm_D);
            QString shape, tone;
            for (const QChar mark : parts.mid(1))
                (mark.unicode() == 0x0302 || mark.unicode() == 0x031B || mark.unicode() == 0x0306 ? shape : tone) +=
                    mark;
            out << done + parts.at(0);
            if (!shape.isEmpty())
                out << done + (parts.at(0) + shape).normalized(QString::NormalizationForm_C);
        }
        done += letter;
        if (out.last() != done)
            out << done;
    }
    return out;
}

} // namespace

class TestTypeAlong : public QObject {
    Q_OBJECT

    std::unique_ptr<LessonsWindow> m_window;
    QList<kt::dialogs::Request> m_asked;
    QList<qsizetype> m_logAtAsk;
    int m_beeps = 0;

    template <typename T = QWidget> T* w(const QString& name)
    {
        T* found = m_window->findChild<T*>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }
    QPlainTextEdit* box() { return w<QPlainTextEdit>("txtTypeFollow"); }
    QLineEdit* target() { return w<QLineEdit>("txtTypeAny"); }
    QString typed() { return input::ImeAwareText::of(box())->effectiveText(); }
    QString lessonText() { return w<QPlainTextEdit>("txthdd")->toPlainText(); }
    QString counter() { return m_window->typeAlong()->missCounterText(); }
    KeyButton* key(int index) { return w<KeyButton>(QStringLiteral("Btn1_%1").arg(index)); }
    QRgb colourOf(const QString& name) { return w<KeyButton>(name)->backColour().rgb(); }

    // The captions of the grey character keys ("Space" for the Space bar).
    QStringList greyKeys()
    {
        QStringList out;
        for (int i = 0; i < kb::KeyCount; ++i)
            if (key(i)->backColour().rgb() == kb::colour::HighlightGrey)
                out << (i == kb::KeySpace ? QStringLiteral("Space") : key(i)->text());
        out.sort();
        return out;
    }
    // The Btn1 key whose caption is `c` (the Space bar for a blank).
    KeyButton* keyFor(QChar c)
    {
        if (c == QLatin1Char(' '))
            return key(kb::KeySpace);
        for (int i = 0; i < kb::KeyCount; ++i)
            if (key(i)->text() == QString(c))
                return key(i);
        qFatal("no key for %s", qPrintable(QString(c)));
    }
    // Speech and animations asked for since `from`.
    static QStringList narratorSince(qsizetype from)
    {
        QStringList out;
        for (const QString& line : kt::RecordingNarrator::log().mid(from))
            if (line.startsWith(QLatin1String("Speak:")) || line.startsWith(QLatin1String("Play:")))
                out << line;
        return out;
    }
    void type(const QString& keys)
    {
        for (const QChar c : keys)
            QTest::keyClick(box(), c.toLatin1());
    }

private slots:
    void initTestCase()
    {
        kt::lessons::TypeAlongMode::setBeeper([this] { ++m_beeps; });
        kt::dialogs::setResponder([this](const kt::dialogs::Request& r) {
            m_asked << r;
            m_logAtAsk << kt::RecordingNarrator::log().size();
            return kt::dialogs::Answer::Ok;
        });
    }
    void cleanupTestCase()
    {
        kt::lessons::TypeAlongMode::setBeeper({});
        kt::dialogs::setResponder({});
    }
    void init()
    {
        kt::RecordingNarrator::install();
        input::InputState::shared()->restoreDefaults();
        m_asked.clear();
        m_logAtAsk.clear();
        m_beeps = 0;
        m_window = std::make_unique<LessonsWindow>();
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // What the activation leaves queued (the line boxes drop a selection
        // they hold without focus) runs, as it does long before a first key.
        QCoreApplication::processEvents();
        m_window->chooseMenuEntry(2);
        QVERIFY(box()->isVisible());
    }
    void cleanup() { m_window.reset(); }

    // b, a, 5: the first letter chooses the sentence; "ba" is on the way to
    // "bạ", outside the sentence, and still has its step.
    void firstKeysOfB_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("misses");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("grey");
        QTest::addColumn<QStringList>("narrator"); // of the last key
        QTest::addColumn<QString>("hint");         // txthdd after the last key
        QTest::newRow("b") << "b"
                           << "b"
                           << "b"
                           << "0" << 0 << QStringList{"a", "b"} << QStringList{"Speak:bai.. aw"} << "<intro>";
        QTest::newRow("ba") << "ba"
                            << "ba"
                            << "b"
                            << "1" << 1 << QStringList{"5", "a", "b"} << QStringList{"Speak:so nalm"} << Header + "ba";
        QTest::newRow("ba5") << "ba5"
                             << "b\u1EA1"
                             << "b\u1EA1"
                             << "0" << 1 << QStringList{"5", "a", "b", "n"} << QStringList{"Speak:an-ner"}
                             << Header + " baj = b\u1EA1";
    }
    void firstKeysOfB()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(QString, misses);
        QFETCH(int, beeps);
        QFETCH(QStringList, grey);
        QFETCH(QStringList, narrator);
        QFETCH(QString, hint);
        const QString intro = lessonText();
        type(keys.chopped(1));
        const qsizetype before = kt::RecordingNarrator::log().size();
        type(keys.right(1));
        QCOMPARE(typed(), text);
        QCOMPARE(target()->text(), QStringLiteral("b\u1EA1n b\u00E8 b\u00EAn nhau."));
        QVERIFY(!target()->isEnabled());
        QCOMPARE(target()->selectedText(), selected);
        QCoreApplication::processEvents();
        QCOMPARE(target()->selectedText(), selected);
        QCOMPARE(target()->selectionStart(), 0);
        QCOMPARE(counter(), misses);
        QCOMPARE(m_beeps, beeps);
        QCOMPARE(greyKeys(), grey);
        QCOMPARE(narratorSince(before), narrator);
        QCOMPARE(lessonText(), hint == QLatin1String("<intro>") ? intro : hint);
        QVERIFY(!m_window->backspaceBlinker.isEnabled());
        QVERIFY(m_asked.isEmpty());
    }

    // Two misses in a row bring the warning; the next state that is part of
    // the sentence ends it. A step's own hint replaces the warning text.
    void misses_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("misses");
        QTest::addColumn<bool>("warning"); // backspaceBlinker blinking
        QTest::addColumn<int>("gestures"); // GestureUp requests in all
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("grey");
        const QString toos = QStringLiteral(" toos = t\u1ED1");
        QTest::newRow("to: one miss") << "ca6y ca3nh to"
                                      << "1" << false << 0 << " too = t\u00F4" << QStringList{"6", "o"};
        QTest::newRow("t\u00F4: warning, own step") << "ca6y ca3nh to6"
                                                    << "2" << true << 1 << toos << QStringList{"1", "6", "o"};
        QTest::newRow("t\u1ED1: warning ends") << "ca6y ca3nh to61"
                                               << "0" << false << 1 << toos << QStringList{"1", "6", "o", "t"};
        QTest::newRow("no step: warning text") << "bxx"
                                               << "2" << true << 1 << Warning << QStringList{"a", "b"};
        QTest::newRow("every further miss") << "bxxx"
                                            << "3" << true << 2 << Warning << QStringList{"a", "b"};
    }
    void misses()
    {
        QFETCH(QString, keys);
        QFETCH(QString, misses);
        QFETCH(bool, warning);
        QFETCH(int, gestures);
        QFETCH(QString, hint);
        QFETCH(QStringList, grey);
        type(keys);
        QCOMPARE(counter(), misses);
        QCOMPARE(m_window->backspaceBlinker.isEnabled(), warning);
        QCOMPARE(kt::RecordingNarrator::log().count(QStringLiteral("Play:GestureUp")), gestures);
        QCOMPARE(kt::RecordingNarrator::log().count(QStringLiteral("Speak:sy roii! sem ly ngair?")), gestures);
        QCOMPARE(m_window->menuItem(2)->text(),
                 gestures ? QStringLiteral("X\u00F3a L\u00E0m Lai") : QStringLiteral("Theo bai"));
        QCOMPARE(lessonText(), hint);
        QCOMPARE(greyKeys(), grey);
        if (warning) {
            m_window->blinkBackspace();
            m_window->blinkBackspace();
            QVERIFY(w<QWidget>("picrigh")->isVisible());
        } else {
            QVERIFY(!w<QWidget>("picrigh")->isVisible());
        }
    }

    // A first letter without a sentence: the target stays empty, every key
    // beeps and counts, nothing lights.
    void capitalFirst()
    {
        type(QStringLiteral("Ba"));
        QCOMPARE(target()->text(), QString());
        QCOMPARE(m_beeps, 2);
        QCOMPARE(counter(), QStringLiteral("2"));
        QCOMPARE(greyKeys(), QStringList());
        QVERIFY(!narratorSince(0).contains(QStringLiteral("Speak:bai.. aw")));
    }

    // A vowel or an unused letter first is refused: the box empties and a
    // message box says why.
    void refusedFirstLetter_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("label");            // lblBt afterwards
        QTest::addColumn<QStringList>("afterMessage"); // narrator, after the box closed
        const QStringList uncertain{"Play:Uncertain", "Speak:sin, gor chuoc moet fu aam. "};
        QTest::newRow("a") << "a" << VowelFirst << "" << uncertain;
        QTest::newRow("y") << "y" << VowelFirst << "" << uncertain;
        QTest::newRow("w") << "w" << UnusedLetter << NotUsed << QStringList{};
        QTest::newRow("z") << "z" << UnusedLetter << NotUsed << QStringList{};
    }
    void refusedFirstLetter()
    {
        QFETCH(QString, key);
        QFETCH(QString, message);
        QFETCH(QString, label);
        QFETCH(QStringList, afterMessage);
        type(key);
        QCOMPARE(typed(), QString());
        QCOMPARE(box()->toPlainText(), QString());
        QCOMPARE(m_asked.size(), 1);
        QCOMPARE(m_asked[0].text, message);
        QCOMPARE(m_asked[0].title, BoxTitle);
        QCOMPARE(narratorSince(m_logAtAsk[0]), afterMessage);
        for (const QString& line : afterMessage)
            QVERIFY(!kt::RecordingNarrator::log().mid(0, m_logAtAsk[0]).contains(line));
        QCOMPARE(w<QLabel>("lblBt")->text(), label);
        QCOMPARE(target()->text(), QString());
        // The learner goes on with a consonant.
        type(QStringLiteral("m"));
        QCOMPARE(target()->text(), QStringLiteral("m\u00F3m x\u1ECDm m\u00E0 n\u00F3i m\u00E3i."));
        QCOMPARE(counter(), QStringLiteral("0"));
    }

    // The Space keystroke whitens every key before the next word's first key
    // lights; a blinking key keeps its last colour until then.
    void spaceWhitens()
    {
        type(QStringLiteral("ba5n"));
        QVERIFY(m_window->spaceBarBlinker.isEnabled());
        QCOMPARE(lessonText(), SpaceMessage);
        m_window->blinkSpaceBar();
        m_window->spaceBarBlinker.stop();
        QCOMPARE(key(kb::KeySpace)->backColour().rgb(), kb::colour::BlinkCyan);
        QCOMPARE(greyKeys(), (QStringList{"5", "a", "b", "n"}));
        m_window->spaceBarBlinker.start();
        type(QStringLiteral(" "));
        QVERIFY(!m_window->spaceBarBlinker.isEnabled());
        QCOMPARE(typed(), QStringLiteral("b\u1EA1n "));
        QCOMPARE(greyKeys(), QStringList{"b"});
        QCOMPARE(key(kb::KeySpace)->backColour().rgb(), kb::colour::White);
    }

    // The last state of a sentence makes Enter blink; Enter then clears the
    // box, the target, the hints and the keys, and invites the next sentence.
    void sentenceEnd_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("narrator");
        QTest::newRow("b") << "ba5n be2 be6n nhau."
                           << "b\u1EA1n b\u00E8 b\u00EAn nhau."
                           << "" << QStringList{"Speak:Enter? Ah hah! hi lawm?", "Play:Pleased"};
        QTest::newRow("vui v\u1EBB , ends on the blank")
            << "vui ve3 "
            << "vui v\u1EBB " << Header + "vui ver = vui v\u1EBB " << QStringList{};
    }
    void sentenceEnd()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(QStringList, narrator);
        kt::store::RecordingRecorder record;
        kt::store::setRecorder(&record);
        const auto restore = qScopeGuard([] { kt::store::setRecorder(nullptr); });
        type(keys.chopped(1));
        const QString before = lessonText();
        const qsizetype logBefore = kt::RecordingNarrator::log().size();
        QVERIFY(!m_window->enterBlinker.isEnabled());
        QVERIFY(record.sentences.empty());
        type(keys.right(1));
        QCOMPARE(typed(), text);
        // The sentence typed along goes into the learner's record, keys and all.
        QCOMPARE(record.sentences.size(), std::size_t(1));
        QCOMPARE(record.sentences[0].kind, kt::store::Kind::TypeAlong);
        QCOMPARE(record.sentences[0].sentence, target()->text());
        QCOMPARE(int(record.sentences[0].keys.size()), int(keys.size()));
        QCOMPARE(target()->selectedText(), text);
        QVERIFY(m_window->enterBlinker.isEnabled());
        QVERIFY(!m_window->spaceBarBlinker.isEnabled());
        if (text.endsWith(QLatin1Char(' ')))
            QCOMPARE(lessonText(), hint);
        else
            QCOMPARE(lessonText(), before); // the last step keeps the hint
        if (!narrator.isEmpty())
            QCOMPARE(narratorSince(logBefore), narrator);
        // Taking the last key back and typing it again ends the same sentence.
        QTest::keyClick(box(), Qt::Key_Backspace);
        type(keys.right(1));
        QCOMPARE(typed(), text);
        QCOMPARE(record.sentences.size(), std::size_t(1));

        m_window->blinkEnter();
        QCOMPARE(colourOf("BtnEnte"), kb::colour::BlinkCyan);
        w<QLabel>("lblBt")->setText(QStringLiteral("note"));
        const qsizetype logAtEnter = kt::RecordingNarrator::log().size();
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(box()->toPlainText(), QString());
        QCOMPARE(target()->text(), QString());
        QCOMPARE(lessonText(), AfterEnter);
        QCOMPARE(w<QLabel>("lblBt")->text(), QString());
        QVERIFY(!m_window->enterBlinker.isEnabled());
        QCOMPARE(greyKeys(), QStringList());
        QCOMPARE(colourOf("BtnEnte"), kb::colour::White);
        QVERIFY(kt::RecordingNarrator::log().mid(logAtEnter).contains(QStringLiteral("Stop")));
        // A second Enter on the empty box changes nothing and adds no line.
        QTest::keyClick(box(), Qt::Key_Enter);
        QCOMPARE(box()->toPlainText(), QString());
        QCOMPARE(lessonText(), AfterEnter);
        QCOMPARE(m_window->typeAlong()->firstLetter(), QString());
        // The next sentence starts over.
        type(QStringLiteral("x"));
        QCOMPARE(target()->text(), QStringLiteral("xa x\u1EE9 "));
    }

    // Free typing empties the hidden typing-along box: typing along goes
    // back to idle, and free typing keeps its hands and its lesson text.
    void leaveForFreeTyping()
    {
        m_window->openLessons();
        m_window->chooseMenuEntry(2);
        type(QStringLiteral("ba5"));
        const QString freeTypingText = QStringLiteral("  G\u00D5 T\u1EF0 DO ? ");
        m_window->chooseMenuEntry(1);
        QCOMPARE(m_window->menuItem(1)->text(), QStringLiteral("G\u00F5 l\u1EA1i"));
        QVERIFY(box()->isHidden());
        QCOMPARE(typed(), QString());
        QVERIFY(lessonText().startsWith(freeTypingText));
        QVERIFY(!w<QWidget>("picrigh")->isHidden());
        QCOMPARE(target()->text(), QString());
        QCOMPARE(m_window->typeAlong()->firstLetter(), QString());
        // Back to typing along: the same first letter chooses its sentence again.
        m_window->chooseMenuEntry(2);
        type(QStringLiteral("b"));
        QCOMPARE(target()->selectedText(), QStringLiteral("b"));
        QCOMPARE(greyKeys(), (QStringList{"a", "b"}));
    }

    // A text the learner puts into the free-typing box himself (a paste or a
    // drop) is the sentence typing along follows, until a first letter
    // chooses one: "B" chooses none, so "Ba" is followed without a miss.
    void learnersTextIsFollowed()
    {
        m_window->chooseMenuEntry(1);
        target()->insert(QStringLiteral("Ba"));
        m_window->chooseMenuEntry(2);
        type(QStringLiteral("Ba"));
        QCOMPARE(target()->text(), QStringLiteral("Ba"));
        QCOMPARE(target()->selectedText(), QStringLiteral("Ba"));
        QCOMPARE(m_beeps, 0);
        QCOMPARE(counter(), QStringLiteral("0"));
    }

    // Each blinker alternates signal green and blink cyan from its own phase,
    // which a stop and a new start do not reset.
    void blinkPhases_data()
    {
        QTest::addColumn<int>("timer");
        QTest::addColumn<QString>("keyName");
        QTest::newRow("spaceBarBlinker: Space bar") << 2 << "Btn1_47";
        QTest::newRow("backspaceBlinker: Backspace") << 3 << "Btn1_14";
        QTest::newRow("enterBlinker: Enter") << 4 << "BtnEnte";
    }
    void blinkPhases()
    {
        QFETCH(int, timer);
        QFETCH(QString, keyName);
        kt::IntervalTimer& t = timer == 2   ? m_window->spaceBarBlinker
                               : timer == 3 ? m_window->backspaceBlinker
                                            : m_window->enterBlinker;
        auto* hand = w<QWidget>("picrigh");
        t.start();
        QList<QRgb> seen;
        QList<bool> handShown;
        for (int i = 0; i < 4; ++i) {
            if (i == 3) {
                // Stopped, whitened and started again: the phase goes on.
                t.stop();
                m_window->keyboard()->resetKeyboard();
                t.start();
            }
            if (timer == 2)
                m_window->blinkSpaceBar();
            else if (timer == 3)
                m_window->blinkBackspace();
            else
                m_window->blinkEnter();
            seen << colourOf(keyName);
            handShown << hand->isVisible();
        }
        const QRgb cyan = kb::colour::BlinkCyan;
        const QRgb green = kb::colour::SignalGreen;
        QCOMPARE(seen, (QList<QRgb>{cyan, green, cyan, green}));
        if (timer == 3)
            QCOMPARE(handShown, (QList<bool>{false, true, false, true}));
        else
            QCOMPARE(handShown, (QList<bool>{false, false, false, false}));
    }

    // A learner can type every sentence: each keystroke gives the next state,
    // each state lights the next key (or blinks the Space bar), and the whole
    // sentence makes Enter blink.
    void everySentence_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("telex");
        const auto all = typealong::sentences();
        QCOMPARE(qsizetype(all.size()), qsizetype(15));
        for (const typealong::Sentence& s : all)
            QTest::newRow(qPrintable(QStringLiteral("VNI %1").arg(s.text))) << s.text << false;
        for (const char16_t first : {u'd', u'l'})
            QTest::newRow(qPrintable(QStringLiteral("TELEX %1").arg(typealong::sentenceFor(QChar(first))->text)))
                << typealong::sentenceFor(QChar(first))->text << true;
    }
    void everySentence()
    {
        QFETCH(QString, sentence);
        QFETCH(bool, telex);
        input::InputState::shared()->setMethod(telex ? input::Method::Telex : input::Method::Vni);
        const QString keys = keystrokes(sentence, telex);
        const QString vniKeys = keystrokes(sentence, false);
        const QStringList expected = states(sentence);
        QCOMPARE(expected.size(), keys.size());
        for (qsizetype i = 0; i < keys.size(); ++i) {
            QTest::keyClick(box(), keys.at(i).toLatin1());
            QCOMPARE(typed(), expected.at(i));
            if (i + 1 == keys.size()) {
                QVERIFY2(m_window->enterBlinker.isEnabled(), qPrintable(expected.at(i)));
            } else if (vniKeys.at(i + 1) == QLatin1Char(' ')) {
                QVERIFY2(m_window->spaceBarBlinker.isEnabled(), qPrintable(expected.at(i)));
            } else {
                QVERIFY2(keyFor(vniKeys.at(i + 1))->backColour().rgb() == kb::colour::HighlightGrey,
                         qPrintable(expected.at(i)));
                QVERIFY2(!m_window->enterBlinker.isEnabled(), qPrintable(expected.at(i)));
                // The key press stopped the Space bar before the input layer
                // composed the key.
                QVERIFY2(!m_window->spaceBarBlinker.isEnabled(), qPrintable(expected.at(i)));
            }
        }
        QCOMPARE(target()->selectedText(), sentence);
        QCOMPARE(counter(), QStringLiteral("0"));
        QVERIFY(m_asked.isEmpty());
    }
};

QTEST_MAIN(TestTypeAlong)
#include "tst_typealong.moc"
