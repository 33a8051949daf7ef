// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessons/keytables.h"

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kt {
class Narrator;
}

namespace kt::lessons {

class HandBox;
class LessonsWindow;
class OnScreenKeyboard;

// Texts keep their line breaks as CR LF; labels and text boxes show LF.
QString displayText(const QString& text);

// The widgets of the lessons window that the key reactions read and write.
struct KeyWidgets {
    OnScreenKeyboard* keyboard = nullptr;
    QLabel* keyName = nullptr;            // lblAny: the key name in large letters
    QLabel* prompt = nullptr;             // lblAny1: a typed character or the activity's prompt
    QLabel* explanation = nullptr;        // lblBt: under the keyboard
    QPlainTextEdit* lessonText = nullptr; // txthdd
    QLineEdit* freeTypingBox = nullptr;   // txtTypeAny: free typing; it shows the session's sentence typed along
    Narrator* narrator = nullptr;
};

// The on-screen keyboard as a clickable reference, and the reactions shared
// with free typing: the key-name reaction of lblAny, the Caps Lock reaction,
// the clicks on the character and special keys, the finger texts written
// whenever a hand picture changes, and the finger cursor over the keys.
class KeyExplainer : public QObject {
    Q_OBJECT
public:
    KeyExplainer(LessonsWindow* window, const KeyWidgets& widgets);

    // The change reaction of lblAny's caption. It runs on every assignment,
    // also of the caption already shown, so that the keyboard and the
    // explanation always belong to the key just named; the narrator is not
    // asked to say a name again that was the last thing the key reactions
    // had it say (a key pressed or clicked twice in a row is named once).
    void keyNameChanged(const QString& caption);

    // The on-screen Caps Lock key, also run for the real one.
    void capsLockReaction();

    // Click on Btn1(index).
    void characterKeyClicked(int index);
    // Click on a special key (all members of an array share one reaction).
    void specialKeyClicked(SpecialKey key);

    // A hand picture box got a picture: explain its finger in txthdd.
    void handPictureChanged(HandBox* box);

    // Asks the narrator to say `text` and remembers it as the last thing said.
    void say(const QString& text);
    // The same for the name of a key (a caption or a key name).
    void sayKeyName(const QString& name);
    // The explanation under the keyboard (lblBt).
    void setExplanation(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void showFingerCursor();
    void showKeyName();

    LessonsWindow* m_window;
    KeyWidgets m_w;
    QString m_lastSaid;
    bool m_fingerCursorShown = false;
};

} // namespace kt::lessons
