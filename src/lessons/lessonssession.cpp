// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lessonssession.h"

#include "lessons/lessontexts.h"

namespace kt::lessons {

namespace {

// True for the three demonstration entries only. While one of them is Running, turn() disables
// every other entry and enables them all again when it stops. Free typing and typing along never
// touch the enabled flags.
bool isDemo(MenuEntry entry)
{
    return entry == MenuEntry::OverviewDemo || entry == MenuEntry::VniDemo || entry == MenuEntry::TelexDemo;
}

// Close has no activity of its own and falls through to None, as would any value outside the enum.
Activity activityOf(MenuEntry entry)
{
    switch (entry) {
    case MenuEntry::OverviewDemo:
        return Activity::OverviewDemo;
    case MenuEntry::VniDemo:
        return Activity::VniDemo;
    case MenuEntry::TelexDemo:
        return Activity::TelexDemo;
    case MenuEntry::FreeTyping:
        return Activity::FreeTyping;
    case MenuEntry::TypeAlong:
        return Activity::TypeAlong;
    case MenuEntry::Close:
        break;
    }
    return Activity::None;
}

} // namespace

LessonsSession::LessonsSession(QObject* parent) : QObject(parent)
{
    // Free typing, typing along and closing show their first captions until
    // the lessons are opened; the demonstrations are offered from the start.
    for (MenuEntry entry : {MenuEntry::FreeTyping, MenuEntry::TypeAlong, MenuEntry::Close})
        m_entries[index(entry)].state = EntryState::Waiting;
}

// Demonstrations have two captions, Stop while Running. Close also has two, since Offered and
// Running give the same caption. Free typing and typing along have three, one per state.
QString LessonsSession::caption(MenuEntry entry, EntryState state)
{
    namespace cap = texts::caption;
    switch (entry) {
    case MenuEntry::OverviewDemo:
        return state == EntryState::Running ? cap::Stop : cap::Demo;
    case MenuEntry::VniDemo:
        return state == EntryState::Running ? cap::Stop : cap::Vni;
    case MenuEntry::TelexDemo:
        return state == EntryState::Running ? cap::Stop : cap::TelexItem;
    case MenuEntry::FreeTyping:
        return state == EntryState::Waiting   ? cap::AnykeyAtStart
               : state == EntryState::Offered ? cap::FreeTyping
                                              : cap::TypeAgain;
    case MenuEntry::TypeAlong:
        return state == EntryState::Waiting   ? cap::FollowAtStart
               : state == EntryState::Offered ? cap::Follow
                                              : cap::ClearFollow;
    case MenuEntry::Close:
        return state == EntryState::Waiting ? cap::CloseAtStart : cap::Close;
    }
    return {};
}

// A disabled entry returns before anything changes. Otherwise the activity is cleared first. A
// typing entry gets its activity back at once, even while Waiting. A demonstration gets it only
// when turn() switches it on. Example: a Running overview demo chosen again leaves the activity at
// None, goes back to Offered and enables all entries (TurnedOff).
Choice LessonsSession::choose(MenuEntry entry)
{
    if (!isEntryEnabled(entry))
        return Choice::Ignored;
    // Every choice first ends the activity that was on.
    setActivity(Activity::None);
    if (entry == MenuEntry::Close)
        return Choice::Close;
    if (!isDemo(entry))
        setActivity(activityOf(entry));
    return turn(entry, activityOf(entry));
}

// A Waiting entry keeps its state and reports Shown. Only Offered and Running move, each into the
// other. The return after the switch is reached only by a value outside EntryState.
Choice LessonsSession::turn(MenuEntry entry, Activity activity)
{
    switch (entryState(entry)) {
    case EntryState::Waiting:
        return Choice::Shown;
    case EntryState::Offered:
        setEntry(entry, EntryState::Running);
        if (isDemo(entry)) {
            setActivity(activity);
            for (int i = 0; i < MenuEntryCount; ++i)
                if (MenuEntry(i) != entry)
                    setEnabled(MenuEntry(i), false);
        }
        return Choice::TurnedOn;
    case EntryState::Running:
        setEntry(entry, EntryState::Offered);
        if (isDemo(entry))
            enableAllEntries();
        return Choice::TurnedOff;
    }
    return Choice::Shown;
}

// The VNI and TELEX entries are left as they are, Offered since construction. The other four are
// set Offered and emit entryChanged even if they already were.
void LessonsSession::openLessons()
{
    for (MenuEntry entry : {MenuEntry::OverviewDemo, MenuEntry::FreeTyping, MenuEntry::TypeAlong, MenuEntry::Close})
        setEntry(entry, EntryState::Offered);
}

void LessonsSession::enableAllEntries()
{
    for (int i = 0; i < MenuEntryCount; ++i)
        setEnabled(MenuEntry(i), true);
}

void LessonsSession::freeTypingKeyPressed()
{
    setEntry(MenuEntry::FreeTyping, EntryState::Running);
}

void LessonsSession::typeAlongWarned()
{
    setEntry(MenuEntry::TypeAlong, EntryState::Running);
}

// States are tried in the order Offered, Running, Waiting, and the first matching caption wins. So
// for Close, where Offered and Running share a caption, the entry becomes Offered. The activity
// ends only when the entry is a demonstration, leaves Running, and its activity is the current
// one.
bool LessonsSession::showEntryCaption(MenuEntry entry, const QString& caption)
{
    for (EntryState state : {EntryState::Offered, EntryState::Running, EntryState::Waiting}) {
        if (LessonsSession::caption(entry, state) == caption) {
            setEntry(entry, state);
            if (state != EntryState::Running && m_activity == activityOf(entry) && isDemo(entry))
                setActivity(Activity::None);
            return true;
        }
    }
    return false;
}

// Returns the phase before the flip, so the first call for a key gives false, the next true, and
// so on. The array is indexed in BlinkingKey order.
bool LessonsSession::nextBlinkPhase(BlinkingKey key)
{
    bool& phase = m_blinkPhase[std::size_t(key)];
    const bool shown = phase;
    phase = !phase;
    return shown;
}

// No signal when the state is unchanged.
void LessonsSession::setCapsLock(CapsLock state)
{
    if (state == m_capsLock)
        return;
    m_capsLock = state;
    emit capsLockChanged(state);
}

CapsLock LessonsSession::toggleCapsLock()
{
    switch (m_capsLock) {
    case CapsLock::Off:
        setCapsLock(CapsLock::On);
        break;
    case CapsLock::On:
        setCapsLock(CapsLock::Off);
        break;
    case CapsLock::Unknown:
        break;
    }
    return m_capsLock;
}

void LessonsSession::setSentence(const QString& sentence)
{
    // Shown again even when unchanged: the box then loses its selection, as
    // it did when it was written directly.
    m_sentence = sentence;
    // The typed part resets to start 0, length 0 without emitting typedPartChanged.
    m_typedPart = {};
    emit sentenceChanged(sentence);
}

// Unlike setSentence, nothing is emitted, so the box keeps the learner's own text and cursor.
void LessonsSession::sentenceEdited(const QString& sentence)
{
    m_sentence = sentence;
    m_typedPart = {};
}

bool LessonsSession::followTyped(const QString& typed)
{
    // Only the first occurrence counts. Example: sentence "an an" with "an" typed gives part {0,
    // 2}; "xin chào" with "chào" gives {4, 4}.
    const qsizetype at = m_sentence.indexOf(typed);
    if (at < 0)
        return false;
    m_typedPart = {int(at), int(typed.size())};
    emit typedPartChanged(m_typedPart);
    return true;
}

void LessonsSession::setEntry(MenuEntry entry, EntryState state)
{
    // A caption set again is shown again, as it was when the caption was the
    // only record of the entry's state.
    m_entries[index(entry)].state = state;
    emit entryChanged(entry);
}

// Emits only when the flag really changes, unlike setEntry.
void LessonsSession::setEnabled(MenuEntry entry, bool enabled)
{
    Entry& e = m_entries[index(entry)];
    if (e.enabled == enabled)
        return;
    e.enabled = enabled;
    emit entryChanged(entry);
}

// Emits only on a change, so the repeated clearing in choose() stays silent when nothing was on.
void LessonsSession::setActivity(Activity activity)
{
    if (activity == m_activity)
        return;
    m_activity = activity;
    emit activityChanged(activity);
}

} // namespace kt::lessons

#include "moc_lessonssession.cpp"
