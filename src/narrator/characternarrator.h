// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/intervaltimer.h"
#include "narrator/animations.h"
#include "narrator/narrator.h"
#include "narrator/narratorlines.h"
#include "narrator/reading.h"
#include "narrator/requestqueue.h"
#include "narrator/voice.h"

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QWidget;

namespace kt {

class CharacterWindow;
class BalloonWindow;

// Where the character is drawn.
enum class Stage {
    // Windows of its own that float above the program, placed in screen
    // pixels (X11 and the other desktops that let a program place windows).
    Desktop,
    // A layer inside the program's window: the character and its balloon are
    // children of the window they belong to, placed in its pixels, and move
    // with it. Native Wayland neither places a program's windows nor keeps
    // one above another, and gives the keyboard to each new window.
    InWindow,
};

struct CharacterOptions {
    // Draw the character on the screen; when false it works quietly: every
    // request completes at once and nothing is shown or heard.
    bool visual = true;
    // Speak aloud (the voice is made on the first Speak after the character
    // was first shown).
    bool voice = true;
    VoiceFactory voiceFactory = createSystemVoice;
    // Milliseconds from any fixed start; tests drive it by hand.
    std::function<qint64()> clock;
    // Requests start only once the window that made them has repainted:
    // a keystroke that has the character speak shows on the screen first,
    // and the balloon, the voice and the movement follow. Off, each request
    // starts (or queues) inside the call that made it.
    bool afterRepaint = false;
    // The renditions the Vietnamese reading uses; null: the built-in table.
    const NarratorLines* lines = nullptr;
    Stage stage = Stage::Desktop;

    // The stage for a platform plugin: inside the window on native Wayland
    // ("wayland", "wayland-egl", ...), the desktop elsewhere.
    static Stage stageFor(const QString& platformName);
    // Quiet without a real display (offscreen or minimal platform, no screen,
    // no widget application); the full character otherwise, on the stage of
    // the platform.
    static CharacterOptions forPlatform();
};

// The narrator the learner sees and hears: a small owl wizard with a speech
// balloon, a thought balloon and a voice. Neither the character nor its
// balloons ever take the keyboard focus or activate a window: a key typed
// while they appear goes to the box that had the focus. On the desktop stage
// they are frameless windows floating above the program; on the in-window
// stage they are drawn over the home window (else the active window).
class CharacterNarrator : public Narrator {
public:
    CharacterNarrator();
    explicit CharacterNarrator(CharacterOptions options);
    ~CharacterNarrator() override;

    bool load(const QString& id, const QString& characterFile) override;
    void setLanguage(int languageId) override;
    void setBalloonFont(const QString& family) override;
    int balloonStyle() const override { return m_balloonStyle; }
    void setBalloonStyle(int style) override;
    void setSoundEffects(bool on) override;
    void show() override;
    void hide() override;
    void moveTo(int x, int y) override;
    void keepClearOf(const QList<QWidget*>& widgets) override;
    void play(const QString& animation) override;
    void speak(const QString& text) override;
    void think(const QString& text) override;
    void speakKeyName(const QString& name) override;
    void stop() override;
    void stopAll() override;
    void setHomeWindow(QWidget* window) override;

    // What the character says or shows for a request in the reading in
    // force: the Vietnamese rendition, or the text as given; and the
    // language of the voice that says it ("vi", "en"). A line the table has
    // no rendition for is read the original way.
    struct Line {
        QString text;
        QString language;
    };
    Line lineFor(const QString& text, bool keyName) const;

    // One frame of movement; tests call it directly after moving the clock.
    void advanceFrame();

    bool isQuiet() const { return !m_options.visual; }
    bool isVisible() const { return m_visible; }
    Stage stage() const { return m_options.stage; }
    // Where the character's top left stands: in screen pixels on the desktop
    // stage, in the pixels of the window it is drawn in on the in-window one
    // (a point of the screen read as if the window stood centred on it).
    QPoint position() const { return m_position; }
    // The window the character is drawn in (in-window stage, once shown).
    QWidget* stageWindow() const;
    const Pose& pose() const { return m_pose; }
    const RequestQueue& queue() const { return m_queue; }
    const IntervalTimer& frameTimer() const { return m_frameTimer; }
    QString characterFile() const { return m_file; }
    bool hasVoice() const { return m_voice != nullptr; }

    // The windows, made when the character is first shown (never when quiet).
    QWidget* characterWindow() const;
    QWidget* balloonWindow() const;
    QMenu* contextMenu() const;
    // What the balloon shows now; empty while it is hidden.
    QString balloonText() const;
    bool balloonIsThought() const;

private:
    friend class CharacterWindow;

    void begin(const NarratorRequest& request, RequestQueue::Ticket ticket);
    void beginShow(RequestQueue::Ticket ticket);
    void beginHide(RequestQueue::Ticket ticket);
    void beginMove(QPoint screenPoint, RequestQueue::Ticket ticket);
    void beginPlay(const QString& animation, RequestQueue::Ticket ticket);
    void abort(const NarratorRequest& request);
    void submit(NarratorRequest request);
    void startSubmitted();
    void beginSpeech(const NarratorRequest& request, RequestQueue::Ticket ticket, bool thought);
    void endSpeech(RequestQueue::Ticket ticket);
    void ensureWindows();
    void placeWindow();
    void showBalloon(const QString& text, bool thought);
    void hideBalloon();
    void layoutBalloon();
    void refresh();
    void updateTimer();
    void userHide();
    void userDragged(QPoint topLeft);
    QRect stageArea() const;
    QPoint clampToStage(QPoint topLeft) const;
    QPoint toStage(QPoint screenPoint) const;
    QWidget* chooseStageWindow() const;
    void keepOnTop();
    void rememberKeyboard();
    // The place nearest `topLeft` on the stage where the character covers
    // none of the widgets it keeps clear of (the least of them when no place
    // is free of all).
    QPoint clearOfWidgets(QPoint topLeft) const;
    qint64 now() const;

    CharacterOptions m_options;
    RequestQueue m_queue;
    // Requests made since the last repaint (afterRepaint), and the object
    // that hears when to start them.
    std::vector<NarratorRequest> m_submitted;
    std::unique_ptr<QObject> m_starter;
    IntervalTimer m_frameTimer;

    QString m_id;
    QString m_file;
    int m_balloonStyle = BalloonOn | 2;
    QFont m_balloonFont;

    bool m_visible = false;
    bool m_everShown = false;
    QPoint m_position{120, 180};
    bool m_placed = false; // m_position was given on the stage
    Pose m_pose;

    // What is moving now, and since when (clock milliseconds).
    const Animation* m_animation = nullptr;
    qint64 m_animationStart = 0;
    RequestQueue::Ticket m_animationTicket = 0;
    bool m_moving = false;
    QPoint m_moveFrom;
    QPoint m_moveTo;
    qint64 m_moveStart = 0;
    int m_moveDuration = 0;
    RequestQueue::Ticket m_moveTicket = 0;
    bool m_talking = false; // the beak moves
    qint64 m_speechStart = 0;
    qint64 m_speechDeadline = 0; // the Speak or Think ends by itself then; 0 = none
    qint64 m_readingTime = 0;
    qint64 m_spokenTime = 0;
    bool m_waitingForVoice = false;
    bool m_voiceStarted = false;
    RequestQueue::Ticket m_speechTicket = 0;
    qint64 m_balloonHideAt = 0; // 0 = the balloon stays

    std::unique_ptr<Voice> m_voice;
    bool m_voiceTried = false;
    bool m_voiceFailed = false;

    std::vector<QPointer<QWidget>> m_keepClear;
    std::unique_ptr<QObject> m_clearWatch; // hears their windows move
    QPointer<CharacterWindow> m_window;
    QPointer<BalloonWindow> m_balloon;
    // In-window stage: the window the character belongs to, and the one it
    // is drawn in now (the home window, else the window active when it was
    // shown), which an event filter watches.
    QPointer<QWidget> m_home;
    QPointer<QWidget> m_stageWindow;
    std::unique_ptr<QObject> m_stageWatch;
    // Desktop stage: gives back a keyboard the platform hands to the
    // character's windows.
    std::unique_ptr<QObject> m_keyboardKeeper;
};

// Makes CharacterNarrators the program's narrators.
void installCharacterNarrator();

// How long a text stays readable in a balloon, or is estimated to be spoken,
// in milliseconds.
int readingTime(const QString& text);

} // namespace kt
