// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice session without a window: how it shows held text, the titles
// its state gives the frames, and the changes it reports.
#include "practice/practicesession.h"
#include "practice/practicetexts.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kt::practice;

// Each private slot runs as one QtTest case against its own PracticeSession, with no window, and
// checks the session through its getters and through QSignalSpy counts of its change signals.
class TestPracticeSession : public QObject {
    Q_OBJECT
private slots:
    void heldTextIsShownInTheFamilyOfTheLines_data();
    void heldTextIsShownInTheFamilyOfTheLines();
    void titlesFollowTheFamilyOpenedAndTheMethod();
    void requiredCountGrowsOnlyByWhatAScanAdds();
    void countsChangeWithTypingAndTheClock();
    void finishedSentencesAddTheRequiredCount();
    void typingBoxesAreShownUntilHidden();
    void actionButtonStateIsReported();
};

// Each row pairs a family with the held text and the text the session must emit. The None row
// expects the same conversion as Vni, which matches the family() check in the test.
void TestPracticeSession::heldTextIsShownInTheFamilyOfTheLines_data()
{
    QTest::addColumn<FontFamily>("family");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("shown");
    // VNI bytes as code points: a + 0xF9 is á.
    QTest::newRow("vni") << FontFamily::Vni << QStringLiteral("ba\u00F9n") << QStringLiteral("bán");
    QTest::newRow("no family reads as vni") << FontFamily::None << QStringLiteral("ba\u00F9n") << QStringLiteral("bán");
    // In the Unicode family the held text carries a numeric character reference, and the session
    // must emit it as the single composed letter.
    QTest::newRow("unicode reference form")
        << FontFamily::Unicode << QStringLiteral("b&#7841;n") << QStringLiteral("bạn");
    // Empty held text must come out empty, whatever the family.
    QTest::newRow("empty") << FontFamily::Unicode << QString() << QString();
}

void TestPracticeSession::heldTextIsShownInTheFamilyOfTheLines()
{
    QFETCH(FontFamily, family);
    QFETCH(QString, held);
    QFETCH(QString, shown);
    PracticeSession session;
    session.setFamily(family);
    // setFamily maps None to Vni and keeps only Unicode as Unicode, so family() is never None
    // after this call for these rows.
    QCOMPARE(session.family(), family == FontFamily::Unicode ? FontFamily::Unicode : FontFamily::Vni);

    // The spies attach before the setters so that every emission is recorded. The size checks
    // below then show exactly one signal per setter call.
    QSignalSpy sentence(&session, &PracticeSession::sentenceChanged);
    QSignalSpy sample(&session, &PracticeSession::sampleChanged);
    session.setSentence(held);
    session.setSample(held);
    // The getter and the signal differ on purpose: sentence() returns the held form, while
    // sentenceChanged carries the converted form.
    QCOMPARE(session.sentence(), held); // kept as held, shown converted
    QCOMPARE(sentence.size(), 1);
    // at(0).at(0) is the first argument of the first recorded emission.
    QCOMPARE(sentence.at(0).at(0).toString(), shown);
    QCOMPARE(sample.at(0).at(0).toString(), shown);

    // A sample already decoded is shown as it is.
    session.setShownSample(held);
    // setShownSample still emits sampleChanged, but without conversion, and sample() then returns
    // that same string.
    QCOMPARE(sample.size(), 2);
    QCOMPARE(sample.at(1).at(0).toString(), held);
    QCOMPARE(session.sample(), held);
}

// A new session starts with empty titles and no opened family. openAs sets the font title, and
// setMethod sets the method title.
void TestPracticeSession::titlesFollowTheFamilyOpenedAndTheMethod()
{
    PracticeSession session;
    QCOMPARE(session.fontTitle(), QString());
    QCOMPARE(session.methodTitle(), QString());
    QCOMPARE(session.openedAs(), FontFamily::None);

    const struct {
        FontFamily family;
        const char16_t* title;
    } fonts[] = {{FontFamily::Vni, u"Phông Vni"}, {FontFamily::Unicode, u"Phông Unicode"}, {FontFamily::None, u""}};
    // The last entry, None, comes after a family has been opened, so the loop also checks that
    // opening as None empties the title again.
    for (const auto& f : fonts) {
        session.openAs(f.family);
        QCOMPARE(session.fontTitle(), QString::fromUtf16(f.title));
    }

    const struct {
        PracticeMethod method;
        QString title;
    } methods[] = {{PracticeMethod::Vni, texts::methodVni()},
                   {PracticeMethod::Telex, texts::methodTelex()},
                   {PracticeMethod::Reopening, QStringLiteral("Mở Bài")},
                   {PracticeMethod::None, QString()}};
    // The spy attaches after the font loop, so only the four setMethod calls are counted. Each one
    // emits the method it set, None included.
    QSignalSpy changed(&session, &PracticeSession::methodChanged);
    for (const auto& m : methods) {
        session.setMethod(m.method);
        QCOMPARE(session.method(), m.method);
        QCOMPARE(session.methodTitle(), m.title);
        // Reading the argument with value<PracticeMethod>() requires the enum to be known to Qt's
        // meta-type system.
        QCOMPARE(changed.last().at(0).value<PracticeMethod>(), m.method);
    }
    // Four distinct methods give four emissions.
    QCOMPARE(changed.size(), 4);
}

// setRequired emits once. addRequired adds and emits only for a positive amount.
void TestPracticeSession::requiredCountGrowsOnlyByWhatAScanAdds()
{
    PracticeSession session;
    QSignalSpy changed(&session, &PracticeSession::requiredChanged);
    session.setRequired(4);
    session.addRequired(0);  // a visit that removed nothing
    session.addRequired(-2); // never shrinks
    // The zero and negative adds leave the count at 4 and emit nothing, so the spy still holds
    // only the emission from setRequired.
    QCOMPARE(changed.size(), 1);
    session.addRequired(2);
    // 4 + 2 = 6, and the new emission carries the new total.
    QCOMPARE(session.required(), 6);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().at(0).toInt(), 6);
}

void TestPracticeSession::countsChangeWithTypingAndTheClock()
{
    PracticeSession session;
    QSignalSpy changed(&session, &PracticeSession::countsChanged);
    // "ba", then the tone key: the count follows the box's text as
    // TypedKeystrokes counts it, and each change is reported.
    for (const QString& text : {QStringLiteral("b"), QStringLiteral("ba"), QStringLiteral("ba\u00F9")})
        session.countTyped(text);
    // Three distinct texts give three countsChanged emissions.
    QCOMPARE(changed.size(), 3);
    // A standalone TypedKeystrokes fed the same texts gives the reference count and last
    // character, so the test does not hard-code the tone-key correction.
    TypedKeystrokes same;
    for (const QString& text : {QStringLiteral("b"), QStringLiteral("ba"), QStringLiteral("ba\u00F9")})
        same.textChanged(text);
    QCOMPARE(session.typedCount(), same.count());
    QCOMPARE(session.lastTyped(), same.lastCharacter());

    // 61 ticks come out as 1 minute and 1 second, while clockSeconds keeps the plain total.
    for (int i = 0; i < 61; ++i)
        session.tickClock();
    QCOMPARE(session.clock().minutes, 1);
    QCOMPARE(session.clock().seconds, 1);
    QCOMPARE(session.clockSeconds(), 61);
    // Every tick emits countsChanged once, so the typed count and the clock report through the
    // same signal.
    QCOMPARE(changed.size(), 3 + 61);

    // Each reset adds one more emission, which gives the + 2 below.
    session.resetTyped();
    session.resetClock();
    QCOMPARE(session.typedCount(), 0);
    QCOMPARE(session.clockSeconds(), 0);
    QCOMPARE(changed.size(), 3 + 61 + 2);
}

// At every finished sentence the current required count is added to totals().before. sentences
// counts the calls, and keystrokes ends equal to the running sum.
void TestPracticeSession::finishedSentencesAddTheRequiredCount()
{
    PracticeSession session;
    // The 0 in the middle checks that a sentence needing nothing still counts as a sentence while
    // adding nothing. The sums run 5, 5, 17.
    const int required[] = {5, 0, 12};
    int sum = 0;
    for (int count : required) {
        session.setRequired(count);
        session.addFinishedSentence();
        // before already includes the sentence just finished: 5, then 5 + 0, then 5 + 12.
        QCOMPARE(session.totals().before, sum + count);
        sum += count;
    }
    QCOMPARE(session.totals().sentences, 3);
    QCOMPARE(session.totals().keystrokes, sum);
}

// Every box kind is shown by default, and hiding one leaves the others shown.
void TestPracticeSession::typingBoxesAreShownUntilHidden()
{
    PracticeSession session;
    const TypingBoxKind boxes[] = {TypingBoxKind::Timed, TypingBoxKind::Random, TypingBoxKind::Unicode};
    for (TypingBoxKind box : boxes)
        QVERIFY(session.boxShown(box));
    session.setBoxShown(TypingBoxKind::Random, false);
    QVERIFY(session.boxShown(TypingBoxKind::Timed));
    QVERIFY(!session.boxShown(TypingBoxKind::Random));
    QVERIFY(session.boxShown(TypingBoxKind::Unicode));
}

// The action starts as None. Each setAction emits the value it set.
void TestPracticeSession::actionButtonStateIsReported()
{
    PracticeSession session;
    QCOMPARE(session.action(), ActionButton::None);
    QSignalSpy changed(&session, &PracticeSession::actionChanged);
    // The untimed levels' round: stop, go on, stop again.
    const ActionButton round[] = {ActionButton::Stop, ActionButton::ResumeRandom, ActionButton::Stop};
    for (ActionButton action : round) {
        session.setAction(action);
        QCOMPARE(session.action(), action);
        QCOMPARE(changed.last().at(0).value<ActionButton>(), action);
    }
    // The two Stop calls are not next to each other, so each of the three calls emits once.
    QCOMPARE(changed.size(), 3);
}

// QTEST_MAIN builds the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPracticeSession)
#include "tst_practicesession.moc"
