// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons window's session without widgets: the menu entries' states and
// captions, the activity each choice leaves on, the blinking keys, Caps Lock
// and the sentence typed along.
#include "lessons/lessonssession.h"
#include "lessons/lessontexts.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kt::lessons;

Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(Activity)
Q_DECLARE_METATYPE(MenuEntry)
Q_DECLARE_METATYPE(CapsLock)

namespace {

constexpr int Open = -1; // in a list of choices: the lessons are opened

QStringList captions(const LessonsSession& session)
{
    QStringList out;
    for (int i = 0; i < MenuEntryCount; ++i)
        out << session.entryCaption(MenuEntry(i));
    return out;
}

// One character per entry: 1 enabled, 0 disabled.
QString enabled(const LessonsSession& session)
{
    QString out;
    for (int i = 0; i < MenuEntryCount; ++i)
        out += session.isEntryEnabled(MenuEntry(i)) ? u'1' : u'0';
    return out;
}

} // namespace

class TestLessonsSession : public QObject {
    Q_OBJECT
private slots:
    // A new session shows the captions the menu is built with.
    void startsWithTheMenuStartCaptions()
    {
        const LessonsSession session;
        for (int i = 0; i < MenuEntryCount; ++i)
            QCOMPARE(session.entryCaption(MenuEntry(i)), texts::menuStartCaption(i));
        QCOMPARE(enabled(session), QStringLiteral("111111"));
        QCOMPARE(session.activity(), Activity::None);
    }

    // Choices in order; what the last one did, the activity left on, the
    // captions and which entries can be chosen.
    void choicesMoveTheEntries_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<Choice>("last");
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("enabled");

        namespace cap = texts::caption;
        const QStringList opened{cap::Demo, cap::FreeTyping, cap::Follow, cap::Close, cap::Vni, cap::TelexItem};
        auto with = [&opened](int entry, const QString& caption) {
            QStringList out = opened;
            out[entry] = caption;
            return out;
        };
        QStringList atStart = opened;
        atStart[1] = cap::AnykeyAtStart;
        atStart[2] = cap::FollowAtStart;
        atStart[3] = cap::CloseAtStart;

        QTest::newRow("overview demo starts") << QList<int>{Open, 0} << Choice::TurnedOn << Activity::OverviewDemo
                                              << with(0, cap::Stop) << QStringLiteral("100000");
        QTest::newRow("overview demo stops")
            << QList<int>{Open, 0, 0} << Choice::TurnedOff << Activity::None << opened << QStringLiteral("111111");
        QTest::newRow("others ignored while it plays")
            << QList<int>{Open, 0, 1} << Choice::Ignored << Activity::OverviewDemo << with(0, cap::Stop)
            << QStringLiteral("100000");
        QTest::newRow("VNI demo") << QList<int>{Open, 4} << Choice::TurnedOn << Activity::VniDemo << with(4, cap::Stop)
                                  << QStringLiteral("000010");
        QTest::newRow("TELEX demo before opening") << QList<int>{5} << Choice::TurnedOn << Activity::TelexDemo << [&] {
            QStringList c = atStart;
            c[5] = cap::Stop;
            return c;
        }() << QStringLiteral("000001");
        QTest::newRow("free typing before opening shows only")
            << QList<int>{1} << Choice::Shown << Activity::FreeTyping << atStart << QStringLiteral("111111");
        QTest::newRow("typing along before opening shows only")
            << QList<int>{2} << Choice::Shown << Activity::TypeAlong << atStart << QStringLiteral("111111");
        QTest::newRow("free typing") << QList<int>{Open, 1} << Choice::TurnedOn << Activity::FreeTyping
                                     << with(1, cap::TypeAgain) << QStringLiteral("111111");
        QTest::newRow("free typing again") << QList<int>{Open, 1, 1} << Choice::TurnedOff << Activity::FreeTyping
                                           << opened << QStringLiteral("111111");
        QTest::newRow("typing along") << QList<int>{Open, 2} << Choice::TurnedOn << Activity::TypeAlong
                                      << with(2, cap::ClearFollow) << QStringLiteral("111111");
        QTest::newRow("typing along cleared")
            << QList<int>{Open, 2, 2} << Choice::TurnedOff << Activity::TypeAlong << opened << QStringLiteral("111111");
        QTest::newRow("free typing after typing along") << QList<int>{Open, 2, 1} << Choice::TurnedOn
                                                        << Activity::FreeTyping <<
            [&] {
                QStringList c = with(1, cap::TypeAgain);
                c[2] = cap::ClearFollow;
                return c;
            }() << QStringLiteral("111111");
        QTest::newRow("close") << QList<int>{Open, 2, 3} << Choice::Close << Activity::None << with(2, cap::ClearFollow)
                               << QStringLiteral("111111");
        QTest::newRow("opening again offers the demo") << QList<int>{Open, 0, Open} << Choice::TurnedOn
                                                       << Activity::OverviewDemo << opened << QStringLiteral("100000");
    }
    void choicesMoveTheEntries()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(Choice, last);
        QFETCH(Activity, activity);
        QFETCH(QStringList, captions);
        QFETCH(QString, enabled);

        LessonsSession session;
        Choice made = Choice::Ignored;
        for (int entry : chosen) {
            if (entry == Open)
                session.openLessons();
            else
                made = session.choose(MenuEntry(entry));
        }
        QCOMPARE(made, last);
        QCOMPARE(session.activity(), activity);
        QCOMPARE(::captions(session), captions);
        QCOMPARE(::enabled(session), enabled);
    }

    // A key pressed in free typing and a second miss in typing along turn
    // their entries on without a click; the change is signalled.
    void typingTurnsItsEntryOn()
    {
        LessonsSession session;
        session.openLessons();
        QSignalSpy changed(&session, &LessonsSession::entryChanged);
        session.freeTypingKeyPressed();
        session.typeAlongWarned();
        QCOMPARE(session.entryState(MenuEntry::FreeTyping), EntryState::Running);
        QCOMPARE(session.entryState(MenuEntry::TypeAlong), EntryState::Running);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).value<MenuEntry>(), MenuEntry::FreeTyping);
        QCOMPARE(changed.at(1).at(0).value<MenuEntry>(), MenuEntry::TypeAlong);
        // Chosen then, they start afresh.
        QCOMPARE(session.choose(MenuEntry::TypeAlong), Choice::TurnedOff);
    }

    // A demonstration's closing step names its entry's caption: the entry
    // takes that state, the demonstration is no longer on, and a caption the
    // entry never shows changes nothing.
    void closingStepGivesTheCaptionBack()
    {
        LessonsSession session;
        QCOMPARE(session.choose(MenuEntry::VniDemo), Choice::TurnedOn);
        QSignalSpy activity(&session, &LessonsSession::activityChanged);
        QVERIFY(!session.showEntryCaption(MenuEntry::VniDemo, texts::caption::Demo));
        QCOMPARE(session.entryState(MenuEntry::VniDemo), EntryState::Running);
        QVERIFY(session.showEntryCaption(MenuEntry::VniDemo, texts::caption::Vni));
        QCOMPARE(session.entryState(MenuEntry::VniDemo), EntryState::Offered);
        QCOMPARE(session.activity(), Activity::None);
        QCOMPARE(activity.size(), 1);
        // The menu stays disabled until the step enables it.
        QCOMPARE(enabled(session), QStringLiteral("000010"));
        session.enableAllEntries();
        QCOMPARE(enabled(session), QStringLiteral("111111"));
        QCOMPARE(session.choose(MenuEntry::VniDemo), Choice::TurnedOn);
    }

    // Each blinking key alternates from false, independently of the others.
    void blinkPhasesAlternatePerKey()
    {
        LessonsSession session;
        QList<bool> space, enter;
        for (int i = 0; i < 3; ++i)
            space << session.nextBlinkPhase(BlinkingKey::SpaceBar);
        enter << session.nextBlinkPhase(BlinkingKey::Enter);
        space << session.nextBlinkPhase(BlinkingKey::SpaceBar);
        QCOMPARE(space, (QList<bool>{false, true, false, true}));
        QCOMPARE(enter, QList<bool>{false});
        QCOMPARE(session.nextBlinkPhase(BlinkingKey::Backspace), false);
    }

    // Caps Lock swaps Off and On from any number of presses; a state that is
    // neither case stays. Only a real change is signalled.
    void capsLockToggles_data()
    {
        QTest::addColumn<CapsLock>("from");
        QTest::addColumn<int>("presses");
        QTest::addColumn<CapsLock>("left");
        QTest::addColumn<int>("changes");

        QTest::newRow("off, once") << CapsLock::Off << 1 << CapsLock::On << 1;
        QTest::newRow("off, twice") << CapsLock::Off << 2 << CapsLock::Off << 2;
        QTest::newRow("on, once") << CapsLock::On << 1 << CapsLock::Off << 1;
        QTest::newRow("on, three times") << CapsLock::On << 3 << CapsLock::Off << 3;
        QTest::newRow("unknown") << CapsLock::Unknown << 2 << CapsLock::Unknown << 0;
    }
    void capsLockToggles()
    {
        QFETCH(CapsLock, from);
        QFETCH(int, presses);
        QFETCH(CapsLock, left);
        QFETCH(int, changes);

        LessonsSession session;
        QCOMPARE(session.capsLock(), CapsLock::Off);
        session.setCapsLock(from);
        QSignalSpy changed(&session, &LessonsSession::capsLockChanged);
        CapsLock returned = from;
        for (int i = 0; i < presses; ++i)
            returned = session.toggleCapsLock();
        QCOMPARE(returned, left);
        QCOMPARE(session.capsLock(), left);
        QCOMPARE(changed.size(), changes);
        if (changes > 0)
            QCOMPARE(changed.last().at(0).value<CapsLock>(), left);
        // Setting the state it already has is no change.
        session.setCapsLock(left);
        QCOMPARE(changed.size(), changes);
    }

    // The typed text is followed in the sentence: where it is found, and a
    // miss (nothing shown) where it is not.
    void typedTextFollowsTheSentence_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");

        const QString sentence = QString::fromUtf8("bạn bè bên nhau.");
        QTest::newRow("first letter") << sentence << QStringLiteral("b") << true << 0 << 1;
        QTest::newRow("a word and a half") << sentence << QString::fromUtf8("bạn b") << true << 0 << 5;
        QTest::newRow("the whole sentence") << sentence << sentence << true << 0 << int(sentence.size());
        QTest::newRow("inside, not at the start") << sentence << QString::fromUtf8("bè") << true << 4 << 2;
        QTest::newRow("nothing typed") << sentence << QString() << true << 0 << 0;
        QTest::newRow("a miss") << sentence << QString::fromUtf8("bạn x") << false << 0 << 0;
        QTest::newRow("no tone mark") << sentence << QStringLiteral("ban") << false << 0 << 0;
        QTest::newRow("no sentence") << QString() << QStringLiteral("b") << false << 0 << 0;
    }
    void typedTextFollowsTheSentence()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        QFETCH(int, start);
        QFETCH(int, length);

        LessonsSession session;
        session.setSentence(sentence);
        QSignalSpy part(&session, &LessonsSession::typedPartChanged);
        QCOMPARE(session.followTyped(typed), found);
        QCOMPARE(part.size(), found ? 1 : 0);
        QCOMPARE(session.typedPart().start, start);
        QCOMPARE(session.typedPart().length, length);
        if (found) {
            const auto shown = part.at(0).at(0).value<SentencePart>();
            QCOMPARE(shown.start, start);
            QCOMPARE(shown.length, length);
        }
    }

    // A sentence set is shown, also when it is set again unchanged, and the
    // part typed is forgotten; what the learner put in the box is the
    // sentence, and is not shown again.
    void sentenceIsShownWhenSet()
    {
        LessonsSession session;
        QCOMPARE(session.sentence(), QString());
        QSignalSpy shown(&session, &LessonsSession::sentenceChanged);
        const QString sentence = QStringLiteral("con cá");
        session.setSentence(sentence);
        QVERIFY(session.followTyped(QStringLiteral("cá")));
        QCOMPARE(session.typedPart().start, 4);
        session.setSentence(sentence);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).at(0).toString(), sentence);
        QCOMPARE(session.typedPart().length, 0);

        session.sentenceEdited(QStringLiteral("cá con"));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(session.sentence(), QStringLiteral("cá con"));
        QVERIFY(session.followTyped(QStringLiteral("con")));
        QCOMPARE(session.typedPart().start, 3);
        session.setSentence(QString());
        QCOMPARE(shown.size(), 3);
        QVERIFY(!session.followTyped(QStringLiteral("c")));
    }
};

QTEST_MAIN(TestLessonsSession)
#include "tst_lessonssession.moc"
