// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace kt {

// The animated character that greets the learner, names keys and reacts to
// answers. Every request returns at once; the character carries them out one
// after another, in order. No request ever fails visibly: without a voice, an
// audio device or a display the character simply stays quiet.
class Narrator {
public:
    // Balloon style flag: the balloon is shown while speaking.
    static constexpr int BalloonOn = 1;

    virtual ~Narrator() = default;

    // Loads the character `id` from `characterFile`. Loading the same id again
    // is cheap and leaves the character as it is. Returns false on failure
    // (callers ignore it).
    virtual bool load(const QString& id, const QString& characterFile) = 0;
    virtual void setLanguage(int languageId) = 0; // 1033: English
    virtual void setBalloonFont(const QString& family) = 0;
    virtual int balloonStyle() const = 0;
    virtual void setBalloonStyle(int style) = 0;
    virtual void setSoundEffects(bool on) = 0;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void moveTo(int x, int y) = 0; // screen pixels
    // Widgets the character must not cover while they are on the screen (an
    // on-screen keyboard, a typing box): a place asked for that would cover
    // one becomes the nearest place beside them. Replaces any earlier list.
    virtual void keepClearOf(const QList<QWidget*>& widgets) { (void)widgets; }
    virtual void play(const QString& animation) = 0;
    // Speaks the text and shows it in the balloon. The text may hold the
    // speech tags \Emp\ (stress the next word) and \Map=...\.
    virtual void speak(const QString& text) = 0;
    virtual void think(const QString& text) = 0; // thought balloon, silent
    // Speaks the name of a key: a caption ("b", "5", ";") or a key name
    // ("SHIFT", "F12"). The English reading says it as given, like speak();
    // the Vietnamese reading names the key in Vietnamese (the caption "e" is
    // the letter e, where the spoken line "e" is the English voice's way of
    // saying the letter i).
    virtual void speakKeyName(const QString& name) { speak(name); }
    // The window the character belongs to (the lessons or the game window).
    // Where the desktop cannot place a window of its own above the program
    // (native Wayland), the character is drawn inside this window.
    virtual void setHomeWindow(QWidget* window) { (void)window; }
    virtual void stop() = 0;    // end current, drop queue
    virtual void stopAll() = 0; // when the window unloads
};

// Windows obtain their narrator here. The program installs the real character;
// tests install a recording double.
using NarratorFactory = std::function<std::unique_ptr<Narrator>()>;
void setNarratorFactory(NarratorFactory factory);
std::unique_ptr<Narrator> createNarrator();

} // namespace kt
