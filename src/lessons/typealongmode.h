// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessons/keyexplainer.h"

#include <QObject>
#include <QString>

#include <functional>

class QPlainTextEdit;

namespace kt::store {
class KeyStream;
}

namespace kt::lessons {

class LessonsWindow;

namespace typealong {
struct Step;

// What the narrator says when the first letter typed is a vowel, and when
// the typed text has missed the sentence twice in a row.
QString vowelFirstSaid();
QString warningSaid();
} // namespace typealong

// Typing along with the program in txtTypeFollow: the first letter chooses a
// sentence, the session's, which txtTypeAny shows; after every change of the
// typed text the part typed so far is found in the sentence and selected
// where it is shown (or the change counts as a miss), and when the typed text is one of the sentence's scripted states
// the next key lights up, the narrator names it and the lesson text box shows how the same letters are typed with
// TELEX. The Space bar, Backspace and Enter blink through the window's timers spaceBarBlinker, backspaceBlinker and
// enterBlinker.
//
// The typed text is read and written through the box's ImeAwareText, so the
// mode follows the built-in input layer and system input methods alike.
class TypeAlongMode : public QObject {
    Q_OBJECT
public:
    TypeAlongMode(LessonsWindow* window, const KeyWidgets& widgets, QPlainTextEdit* typingBox);

    // The typed text, with any pre-edit word in place.
    QString typedText() const;
    // Sets the typed text as the program does; the change handling runs at
    // once, inside this call, when the text changes.
    void setTypedText(const QString& text);

    // The change handling of txtTypeFollow.
    void textChanged(const QString& typed);
    // The key-down reaction (only Enter, 13, has one) and the key-press
    // reaction (a character code, 13 for Enter, 32 for Space), in the order
    // the box gets them: key-down, then key-press, then the text changes.
    void keyDown(int keyCode);
    void keyPress(int charCode);

    // Starts the Space bar blinking and says so in the lesson text box.
    void startSpaceBarBlinking();

    // The first letter typed: "0" at start, then the first character of the
    // typed text. A new letter chooses the sentence.
    QString firstLetter() const { return m_firstLetter; }
    void setFirstLetter(const QString& letter);
    // The misses in a row. A new count runs the miss reactions: from two on,
    // Backspace blinks and the narrator warns.
    int misses() const { return m_misses; }
    void setMisses(int misses);
    // The count as the window shows it in decimal ("0" at start).
    QString missCounterText() const { return QString::number(m_misses); }

    // One blink step of each blinking key. Each keeps its own phase in the
    // session, which starts false and is never reset, so a key that is
    // started again goes on where it stopped.
    void blinkSpaceBar();  // the Space bar
    void blinkBackspace(); // Backspace and the right hand
    void blinkEnter();     // Enter, and the focus back to the box

    // The system beep of a miss; tests count beeps with their own.
    using Beeper = std::function<void()>;
    static void setBeeper(Beeper beeper); // an empty function restores it

protected:
    // Sees the box's key presses before the input layer turns them into
    // text, so the key-press reaction runs before the text changes.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void chooseSentence();
    void followSentence(const QString& typed);
    void startSentenceAgain();
    // A vowel or a letter Vietnamese does not use, typed first: the typed
    // text is emptied and the learner told. False for any other text.
    bool refuseFirstLetter(const QString& typed);
    void missCounterChanged();
    void runStep(const typealong::Step& step);
    void setLessonText(const QString& text);
    void clearKeyName();
    void beep();

    LessonsWindow* m_window;
    KeyWidgets m_w;
    QPlainTextEdit* m_box;
    QString m_firstLetter = QStringLiteral("0");
    int m_misses = 0;
    store::KeyStream* m_keys = nullptr; // the keys of the sentence being typed
    int m_sentenceMisses = 0;
    bool m_recorded = false; // this sentence is in the record
};

} // namespace kt::lessons
