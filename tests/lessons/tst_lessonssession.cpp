// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons window's session without widgets: the menu entries' states and
// captions, the activity each choice leaves on, and the blinking keys.
#include "lessons/lessonssession.h"
#include "lessons/lessontexts.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kt::lessons;

Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(Activity)
Q_DECLARE_METATYPE(MenuEntry)

namespace {

constexpr int Open = -1;   // in a list of choices: the lessons are opened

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
        QTest::newRow("overview demo stops") << QList<int>{Open, 0, 0} << Choice::TurnedOff << Activity::None << opened
                                             << QStringLiteral("111111");
        QTest::newRow("others ignored while it plays")
            << QList<int>{Open, 0, 1} << Choice::Ignored << Activity::OverviewDemo << with(0, cap::Stop)
            << QStringLiteral("100000");
        QTest::newRow("VNI demo") << QList<int>{Open, 4} << Choice::TurnedOn << Activity::VniDemo << with(4, cap::Stop)
                                  << QStringLiteral("000010");
        QTest::newRow("TELEX demo before opening")
            << QList<int>{5} << Choice::TurnedOn << Activity::TelexDemo << [&] {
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
        QTest::newRow("typing along cleared") << QList<int>{Open, 2, 2} << Choice::TurnedOff << Activity::TypeAlong
                                              << opened << QStringLiteral("111111");
        QTest::newRow("free typing after typing along")
            << QList<int>{Open, 2, 1} << Choice::TurnedOn << Activity::FreeTyping
            << [&] {
                   QStringList c = with(1, cap::TypeAgain);
                   c[2] = cap::ClearFollow;
                   return c;
               }() << QStringLiteral("111111");
        QTest::newRow("close") << QList<int>{Open, 2, 3} << Choice::Close << Activity::None
                               << with(2, cap::ClearFollow) << QStringLiteral("111111");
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
};

QTEST_MAIN(TestLessonsSession)
#include "tst_lessonssession.moc"
