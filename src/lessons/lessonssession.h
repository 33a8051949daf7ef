// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace kt::lessons {

// The entries of the lesson menu, in the order of its items lblBH_0..5.
enum class MenuEntry { OverviewDemo, FreeTyping, TypeAlong, Close, VniDemo, TelexDemo };
inline constexpr int MenuEntryCount = 6;

// What an entry offers; its caption says it.
enum class EntryState {
    Waiting, // the caption the window is built with, before the lessons are opened
    Offered, // a click starts the entry's activity
    Running, // the activity is on: a click stops the demonstration, or
             // starts free typing or typing along afresh
};

// The activity the window is in, set by the last entry chosen.
enum class Activity { None, OverviewDemo, VniDemo, TelexDemo, FreeTyping, TypeAlong };

// What a click on an entry does beside what every click does.
enum class Choice {
    Ignored,   // the entry is disabled
    Shown,     // the entry's activity is shown, nothing is started
    TurnedOn,  // Offered -> Running: a demonstration, free typing or typing along starts
    TurnedOff, // Running -> Offered: the demonstration stops, the typing starts afresh
    Close,     // the window closes
};

// The keys that blink while a sentence is typed along.
enum class BlinkingKey { SpaceBar, Backspace, Enter };

// The Caps Lock of the on-screen keyboard: its character keys show lower or
// upper case captions. Unknown is neither: Caps Lock then changes nothing.
enum class CapsLock { Off, On, Unknown };

// Where the typed text lies in the sentence typed along.
struct SentencePart {
    int start = 0;
    int length = 0;
};

// The state of the lessons window without its widgets: which activity is on,
// what each menu entry offers and whether it can be chosen, the phase of
// each blinking key, the Caps Lock of the on-screen keyboard and the sentence
// typed along. The window's units change it; the window shows it.
class LessonsSession : public QObject {
    Q_OBJECT
public:
    explicit LessonsSession(QObject* parent = nullptr);

    Activity activity() const { return m_activity; }
    EntryState entryState(MenuEntry entry) const { return m_entries[index(entry)].state; }
    bool isEntryEnabled(MenuEntry entry) const { return m_entries[index(entry)].enabled; }
    // The caption an entry shows in its present state.
    QString entryCaption(MenuEntry entry) const { return caption(entry, entryState(entry)); }
    static QString caption(MenuEntry entry, EntryState state);

    // The learner chose an entry: the activity and the entries move on.
    // While a demonstration plays, every other entry is disabled.
    Choice choose(MenuEntry entry);
    // The lessons are opened: the entries of the demonstration, free typing,
    // typing along and closing offer their activity.
    void openLessons();
    // Every entry can be chosen again (a demonstration stopped or ended).
    void enableAllEntries();
    // A key pressed in free typing: the entry offers to type again.
    void freeTypingKeyPressed();
    // Typing along missed twice: the entry offers to clear the typed text.
    void typeAlongWarned();
    // A demonstration's closing step gives its entry a caption back; the
    // entry takes the state that caption belongs to. False (nothing changes)
    // when no state of the entry has that caption.
    bool showEntryCaption(MenuEntry entry, const QString& caption);

    // The colour phase a blinking key shows now (false first); each call
    // flips it. A key started again goes on where it stopped.
    bool nextBlinkPhase(BlinkingKey key);

    CapsLock capsLock() const { return m_capsLock; }
    void setCapsLock(CapsLock state);
    // Caps Lock pressed or clicked: Off and On swap, Unknown stays. Returns
    // the state it leaves.
    CapsLock toggleCapsLock();

    // The sentence typed along, shown in txtTypeAny: chosen by the first
    // letter typed along, emptied when a sentence starts again, when free
    // typing starts afresh and by a click on some keys. A sentence set again
    // is shown again.
    const QString& sentence() const { return m_sentence; }
    void setSentence(const QString& sentence);
    // The learner changed the box that shows the sentence himself (a paste or
    // a drop): the sentence is what the box now shows, and it is not shown
    // again.
    void sentenceEdited(const QString& sentence);
    // Typing along: the typed text is found in the sentence, and the part it
    // covers is shown. False, a miss, when the sentence does not hold it.
    bool followTyped(const QString& typed);
    // The part the typed text covered when last found; empty after a new sentence.
    SentencePart typedPart() const { return m_typedPart; }

signals:
    void entryChanged(MenuEntry entry);
    void activityChanged(Activity activity);
    void capsLockChanged(CapsLock state);
    void sentenceChanged(const QString& sentence);
    void typedPartChanged(SentencePart part);

private:
    struct Entry {
        EntryState state = EntryState::Offered;
        bool enabled = true;
    };
    static int index(MenuEntry entry) { return int(entry); }
    void setEntry(MenuEntry entry, EntryState state);
    void setEnabled(MenuEntry entry, bool enabled);
    void setActivity(Activity activity);
    Choice turn(MenuEntry entry, Activity activity);

    std::array<Entry, MenuEntryCount> m_entries{};
    Activity m_activity = Activity::None;
    std::array<bool, 3> m_blinkPhase{};
    CapsLock m_capsLock = CapsLock::Off;
    QString m_sentence;
    SentencePart m_typedPart;
};

} // namespace kt::lessons
