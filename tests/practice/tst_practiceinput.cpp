// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Vietnamese typed into the real practice window: key events through the
// built-in VNI/TELEX layer, and input method events as ibus or fcitx5 send
// them, down to the states, counts and report the window works with.
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "input/input.h"
#include "paintcounter.h"
#include "practice/practiceaids.h"
#include "practice/practicetexts.h"
#include "practice/practicetimed.h"
#include "practice/practiceuntimed.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "practicetestdata.h"
#include "ui/dialogs.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace kt;
using namespace kt::practice;
using dialogs::Answer;
using namespace practicetest;

namespace {

void imEvent(QWidget* box, const QString& preedit, const QString& commit = QString())
{
    QInputMethodEvent event(preedit, {});
    if (!commit.isNull())
        event.setCommitString(commit);
    QCoreApplication::sendEvent(box, &event);
}

} // namespace

class TestPracticeInput : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typedLetterShownBeforeTheWindowReacts_data();
    void typedLetterShownBeforeTheWindowReacts();
    void keyInStepsShownWithItsReactions();
    void keysReachTheVniBox_data();
    void keysReachTheVniBox();
    void sentenceTypedToTheEnd_data();
    void sentenceTypedToTheEnd();
    void inputMethodWordInTheVniBox();
    void keysReachTheUnicodeBox_data();
    void keysReachTheUnicodeBox();
    void whichBoxesTakeVietnamese_data();
    void whichBoxesTakeVietnamese();
    void methodQuestionSetsTheSwitch();

private:
    // A window with a VNI file's lines at level 0, the first line loaded.
    void openVni(const QStringList& sentences, Answer method);

    std::unique_ptr<PracticeWindow> m_window;
    QStringList m_asked; // texts of the OK message boxes
    int m_typedWhenAsked = -1;
    QString m_shownWhenAsked;
};

void TestPracticeInput::init()
{
    input::InputState::shared()->restoreDefaults();
    m_asked.clear();
    m_typedWhenAsked = -1;
    dialogs::setResponder([this](const dialogs::Request& request) {
        m_asked << request.text;
        m_typedWhenAsked = m_window ? m_window->timed().typedCount() : -1;
        m_shownWhenAsked = m_window ? m_window->findChild<QLabel*>("lblBtFront")->text() : QString();
        return Answer::Ok;
    });
}

void TestPracticeInput::cleanup()
{
    m_window.reset();
    input::ImeAwareText::setFinisher({});
    dialogs::setResponder({});
}

void TestPracticeInput::openVni(const QStringList& sentences, Answer method)
{
    m_window = std::make_unique<PracticeWindow>();
    QStringList lines;
    for (const QString& s : sentences)
        lines << QStringLiteral("%1 %2~x%3y").arg(lines.size() + 1, 2, 10, QLatin1Char('0')).arg(s, kSection);
    m_window->setExerciseLines(lines, FontFamily::Vni);
    m_window->setUpForVni(QStringLiteral("Baitap VNI/VniTest.txt"));
    m_window->applyMethodAnswer(method);
    m_window->chooseLevel(0);
}

// The letter is painted in the box within its key's own handling, before the
// window's reactions (typed text, counts, clock) and their repaints.
void TestPracticeInput::typedLetterShownBeforeTheWindowReacts_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("timed") << 0;
    QTest::newRow("untimed") << 3;
}

void TestPracticeInput::typedLetterShownBeforeTheWindowReacts()
{
    QFETCH(int, level);
    openVni({kBan}, Answer::Yes);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->chooseLevel(level);
    TypingBox* box = level == 0 ? m_window->typingBox() : m_window->randomBox();
    QVERIFY(box->isVisible());
    QTest::qWait(20);
    kttest::PaintCounter counter(box);
    int paintsAfterReaction = -1;
    bool letterPainted = false;
    QString typedAfterReaction;
    // Connected after the window's own reaction, so this runs after it.
    connect(box->ime(), &input::ImeAwareText::effectiveTextChanged, this, [&] {
        paintsAfterReaction = counter.paints;
        letterPainted = counter.paintedBefore(box->inputMethodQuery(Qt::ImCursorRectangle).toRect());
        typedAfterReaction = m_window->findChild<QLabel*>("lblBtFront")->text();
    });
    QTest::keyClick(box, Qt::Key_B);
    QVERIFY2(paintsAfterReaction > 0, "the box was not painted within the key's handling");
    QVERIFY2(letterPainted, "the typed letter was not among what was painted");
    if (level == 0)
        QCOMPARE(typedAfterReaction, QStringLiteral("b"));
}

// A mark key in the VNI box backs over the letter and types it again: the
// back-over is a change of its own, which the window reacts to. Nothing of
// such a key is put on the screen ahead of the reactions, so the screen
// never shows the typed text of a step beside the box's final text.
void TestPracticeInput::keyInStepsShownWithItsReactions()
{
    openVni({kBan}, Answer::Yes);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    TypingBox* box = m_window->typingBox();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("Ba"));
    QTest::qWait(20);
    kttest::PaintCounter counter(box);
    QList<int> paintsAtChange;
    QStringList texts;
    connect(box->ime(), &input::ImeAwareText::effectiveTextChanged, this, [&](const QString& text) {
        paintsAtChange << counter.paints;
        texts << text;
    });
    QTest::keyClick(box, Qt::Key_6);
    QVERIFY2(texts.size() >= 2, qPrintable(texts.join(u'|'))); // the back-over, then the retyped letter
    QCOMPARE(texts.last(), box->typedText());
    QCOMPARE(vniToUnicode(texts.last()), QStringLiteral("B\u00E2"));
    for (const int paints : paintsAtChange)
        QCOMPARE(paints, 0); // no step reached the screen early
    QTest::qWait(20);
    QVERIFY(counter.paints > 0); // the usual repaint shows the key
}

// The exact edits of a VNI Windows driver and the typed count the window
// makes of them (each change +1, less the correction of a new last byte).
void TestPracticeInput::keysReachTheVniBox_data()
{
    QTest::addColumn<Answer>("method");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("states");
    QTest::addColumn<int>("typed");
    const QString ba = QStringLiteral("b|ba|b|ba|ba\u00F9");
    QTest::newRow("VNI b a 1") << Answer::Yes << "ba1" << ba << 3;
    QTest::newRow("TELEX b a s") << Answer::No << "bas" << ba << 3;
    // tốt: the circumflex, then the tone on the same letter, then t.
    const QString tot = QStringLiteral("t|to|t|to|to\u00E2|to|t|to|to\u00E1|to\u00E1t");
    QTest::newRow("VNI marks after the vowel") << Answer::Yes << "to61t" << tot << 5;
    QTest::newRow("TELEX marks after the vowel") << Answer::No << "toost" << tot << 5;
    // Marks after the word: the driver backs over the final t each time.
    const QString totAfter = QStringLiteral("t|to|tot|to|t|to|to\u00E2|to\u00E2t|to\u00E2|to|t|to|to\u00E1|to\u00E1t");
    QTest::newRow("VNI marks after the word") << Answer::Yes << "tot61" << totAfter << 7;
    QTest::newRow("TELEX marks after the word") << Answer::No << "totos" << totAfter << 7;
    // Đ backs over the only letter: the box is empty for a moment, which
    // starts the sentence afresh.
    QTest::newRow("VNI capital D9") << Answer::Yes << "D9a" << QStringLiteral("D||\u00D1|\u00D1a") << 2;
    QTest::newRow("TELEX capital Dd") << Answer::No << "Dda" << QStringLiteral("D||\u00D1|\u00D1a") << 2;
}

void TestPracticeInput::keysReachTheVniBox()
{
    QFETCH(Answer, method);
    QFETCH(QString, keys);
    QFETCH(QString, states);
    QFETCH(int, typed);
    openVni({kBan}, method);
    TypingBox* box = m_window->typingBox();
    QStringList seen;
    connect(box->ime(), &input::ImeAwareText::effectiveTextChanged, this, [&seen](const QString& t) { seen << t; });
    QTest::keyClicks(box, keys);
    QCOMPARE(seen.join(u'|'), states);
    QCOMPARE(m_window->timed().typedCount(), typed);
    const QString last = states.section(u'|', -1);
    QCOMPARE(box->modelText(), last);
    QCOMPARE(box->text(), vniToUnicode(last));
    QCOMPARE(m_window->findChild<QLabel*>("lblBtFront")->text(), vniToUnicode(last));
    // The first key stopped the scan; the clock runs.
    QCOMPARE(m_window->vniScanTimer()->interval(), 0);
    QVERIFY(m_window->clockTimer()->isEnabled());
    QVERIFY(m_asked.isEmpty());
}

// With every mark typed right after its letter, the typed count the window
// reports is the number of keys pressed.
void TestPracticeInput::sentenceTypedToTheEnd_data()
{
    QTest::addColumn<Answer>("method");
    QTest::addColumn<QString>("keys");
    QTest::newRow("VNI") << Answer::Yes << "Nga64u nhie6n";
    QTest::newRow("TELEX") << Answer::No << "Ngaaxu nhieen";
}

void TestPracticeInput::sentenceTypedToTheEnd()
{
    QFETCH(Answer, method);
    QFETCH(QString, keys);
    openVni({kNgau, kBan}, method);
    for (int i = 0; i < 10000 && m_window->vniScanTimer()->isEnabled(); ++i)
        m_window->timed().scanNextVniPattern();
    QCOMPARE(m_window->requiredCount(), requiredKeystrokesVni(kNgau));
    QTest::keyClicks(m_window->typingBox(), keys);
    QCOMPARE(m_asked, QStringList{texts::sentenceDoneMessage()});
    QCOMPARE(m_typedWhenAsked, int(keys.size()));
    QCOMPARE(m_shownWhenAsked, vniToUnicode(kNgau));
    // Then the next line, with an empty box.
    QCOMPARE(m_window->findChild<QListWidget*>("lstItem")->currentRow(), 1);
    QCOMPARE(m_window->sentence(), kBan);
    QVERIFY(m_window->typingBox()->modelText().isEmpty());
    QCOMPARE(m_window->timed().typedCount(), 0);
}

// ibus or fcitx5 with a Unicode engine: every pre-edit step counts, as the
// edits of a VNI Windows driver; the word still in pre-edit when the
// sentence is done is settled, neither left in the box nor typed twice.
void TestPracticeInput::inputMethodWordInTheVniBox()
{
    int asked = 0;
    input::ImeAwareText::setFinisher([&asked](input::ImeAwareText& helper) {
        ++asked;
        const QString word = vniToUnicode(helper.preedit());
        imEvent(helper.box(), QString());
        imEvent(helper.box(), QString(), word);
    });
    openVni({kBan, kNgau}, Answer::Yes);
    TypingBox* box = m_window->typingBox();
    QStringList seen;
    connect(box->ime(), &input::ImeAwareText::effectiveTextChanged, this, [&seen](const QString& t) { seen << t; });
    for (const QString& preedit : {QStringLiteral("b"), QStringLiteral("ba"), QStringLiteral("bá")})
        imEvent(box, preedit);
    QCOMPARE(seen.join(u'|'), QStringLiteral("b|ba|b|ba|ba\u00F9"));
    QCOMPARE(m_window->timed().typedCount(), 3);
    QVERIFY(box->modelText().isEmpty()); // nothing committed yet
    QCOMPARE(box->typedText(), QStringLiteral("ba\u00F9"));
    QVERIFY(m_asked.isEmpty());

    imEvent(box, QStringLiteral("bán"));
    QCOMPARE(m_asked, QStringList{texts::sentenceDoneMessage()});
    // Emptied for the next sentence in one change; the window's reaction
    // runs first and empties the box inside the change that finished the
    // sentence, so here the empty text comes before it.
    QCOMPARE(seen.join(u'|'), QStringLiteral("b|ba|b|ba|ba\u00F9||ba\u00F9n"));
    QCOMPARE(m_typedWhenAsked, 4);
    QCOMPARE(asked, 1);
    QCOMPARE(m_window->sentence(), kNgau);
    QVERIFY(!box->ime()->composing());
    QVERIFY(box->modelText().isEmpty());
    QVERIFY(box->text().isEmpty());
    QCOMPARE(m_window->timed().typedCount(), 0);
    // The next word starts from nothing.
    imEvent(box, QString(), QStringLiteral("N"));
    QCOMPARE(box->modelText(), QStringLiteral("N"));
    QCOMPARE(m_window->timed().typedCount(), 1);
}

void TestPracticeInput::keysReachTheUnicodeBox_data()
{
    QTest::addColumn<Answer>("method");
    QTest::addColumn<QString>("keys");
    QTest::newRow("VNI") << Answer::Yes << "ba5";
    QTest::newRow("TELEX") << Answer::No << "baj";
}

// A Unicode file: one change per key, the marked letter replaced in place.
void TestPracticeInput::keysReachTheUnicodeBox()
{
    QFETCH(Answer, method);
    QFETCH(QString, keys);
    m_window = std::make_unique<PracticeWindow>();
    m_window->setExerciseLines({QStringLiteral("01 b&#7841;~b5") + kSection + "bj"}, FontFamily::Unicode);
    m_window->setUpForUnicode(QStringLiteral("Baitap UNI/UniTest.txt"));
    m_window->applyMethodAnswer(method);
    auto* box = m_window->findChild<TypingBox*>("txtTHUni");
    QVERIFY(box->isVisibleTo(m_window.get()));
    QVERIFY(!m_window->typingBox()->isVisibleTo(m_window.get()));
    QStringList seen;
    connect(box->ime(), &input::ImeAwareText::effectiveTextChanged, this, [&seen](const QString& t) { seen << t; });
    QTest::keyClicks(box, keys);
    QCOMPARE(seen, (QStringList{"b", "ba", "b\u1EA1"}));
    QCOMPARE(box->text(), QStringLiteral("b\u1EA1"));
}

void TestPracticeInput::whichBoxesTakeVietnamese_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("attached");
    QTest::addColumn<input::Charset>("charset");
    QTest::newRow("timed levels") << "txtTH" << true << input::Charset::VniWindows;
    QTest::newRow("random level") << "txtTHRan" << true << input::Charset::VniWindows;
    QTest::newRow("Unicode level") << "txtTHUni" << true << input::Charset::Unicode;
    QTest::newRow("speed box") << "txtDemtu" << false << input::Charset::Unicode;
    QTest::newRow("sample line") << "txtSample" << false << input::Charset::Unicode;
    QTest::newRow("work field") << "txtSam" << false << input::Charset::Unicode;
}

void TestPracticeInput::whichBoxesTakeVietnamese()
{
    QFETCH(QString, name);
    QFETCH(bool, attached);
    QFETCH(input::Charset, charset);
    PracticeWindow window;
    auto* box = window.findChild<QLineEdit*>(name);
    QVERIFY(box);
    const input::VietInputFilter* filter = input::VietInputFilter::of(box);
    const input::ImeAwareText* ime = input::ImeAwareText::of(box);
    QCOMPARE(filter != nullptr, attached);
    QCOMPARE(ime != nullptr, attached);
    if (attached) {
        QCOMPARE(filter->charset(), charset);
        QCOMPARE(ime->charset(), charset);
    }
}

// Yes = VNI, No = TELEX, Cancel keeps the method; the switch in the bottom
// right corner shows it.
void TestPracticeInput::methodQuestionSetsTheSwitch()
{
    PracticeWindow window;
    window.show();
    auto* indicator = window.findChild<input::VietInputIndicator*>();
    QVERIFY(indicator);
    QVERIFY(indicator->isVisible());
    const QRect place = indicator->geometry();
    QVERIFY(window.rect().contains(place));
    QVERIFY(place.right() > window.width() - 12);
    QVERIFY(place.bottom() > window.height() - 12);
    const struct {
        Answer answer;
        input::Method method;
        const char* shown;
    } steps[] = {
        {Answer::No, input::Method::Telex, "TELEX"},
        {Answer::Cancel, input::Method::Telex, "TELEX"},
        {Answer::Yes, input::Method::Vni, "VNI"},
        {Answer::Cancel, input::Method::Vni, "VNI"},
    };
    for (const auto& step : steps) {
        window.applyMethodAnswer(step.answer);
        QCOMPARE(input::InputState::shared()->method(), step.method);
        QCOMPARE(indicator->methodText(), QString::fromLatin1(step.shown));
    }
}

QTEST_MAIN(TestPracticeInput)
#include "tst_practiceinput.moc"
