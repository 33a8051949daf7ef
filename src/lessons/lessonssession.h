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
    Waiting,   // the caption the window is built with, before the lessons are opened
    Offered,   // a click starts the entry's activity
    Running,   // the activity is on: a click stops the demonstration, or
               // starts free typing or typing along afresh
};

// The activity the window is in, set by the last entry chosen.
enum class Activity { None, OverviewDemo, VniDemo, TelexDemo, FreeTyping, TypeAlong };

// What a click on an entry does beside what every click does.
enum class Choice {
    Ignored,    // the entry is disabled
    Shown,      // the entry's activity is shown, nothing is started
    TurnedOn,   // Offered -> Running: a demonstration, free typing or typing along starts
    TurnedOff,  // Running -> Offered: the demonstration stops, the typing starts afresh
    Close,      // the window closes
};

// The keys that blink while a sentence is typed along.
enum class BlinkingKey { SpaceBar, Backspace, Enter };

// The state of the lessons window without its widgets: which activity is on,
// what each menu entry offers and whether it can be chosen, and the phase of
// each blinking key. The window's units change it; the window shows it.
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

signals:
    void entryChanged(MenuEntry entry);
    void activityChanged(Activity activity);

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
};

} // namespace kt::lessons
