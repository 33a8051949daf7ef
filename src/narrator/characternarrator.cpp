// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/characternarrator.h"

#include "narrator/characterart.h"
#include "narrator/characterwindows.h"
#include "narrator/speechtags.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

constexpr int frameMs = 40; // while something moves
constexpr int waitMs = 200; // while only a balloon waits to go
constexpr int balloonLinger = 1500;
constexpr int voiceGrace = 3000;      // beyond twice the estimate, the voice is given up
constexpr int voiceStartLimit = 2000; // a voice that makes no sound by then is given up
// The beak of a talking figure takes this many positions between shut and
// wide open (half a pixel apart), so that its pictures can be kept.
constexpr int beakSteps = 14;

} // namespace

// Starts the requests a reaction made once the reactions and the repaint they
// asked for are done: its event is posted below the repaint's priority.
class RequestStarter : public QObject {
public:
    explicit RequestStarter(std::function<void()> start) : m_start(std::move(start)) {}

    void schedule()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority - 1);
    }

    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        m_scheduled = false;
        m_start();
        return true;
    }

private:
    std::function<void()> m_start;
    bool m_scheduled = false;
};

// Hears a window with widgets the character keeps clear of appear, move or
// change size: the widgets may then stand where the character is.
class ClearWatch : public QObject {
public:
    explicit ClearWatch(std::function<void()> moved) : m_moved(std::move(moved)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize)
            m_moved();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_moved;
};

int readingTime(const QString& text)
{
    return qMax(1200, 500 + 65 * int(text.size()));
}

// ---------------------------------------------------------------------------

CharacterOptions CharacterOptions::forPlatform()
{
    CharacterOptions options;
    const QString platform = QGuiApplication::platformName();
    const bool display = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr
                         && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")
                         && !QGuiApplication::screens().isEmpty();
    options.visual = display;
    options.voice = display;
    options.stage = stageFor(platform);
    return options;
}

Stage CharacterOptions::stageFor(const QString& platformName)
{
    return platformName.startsWith(QLatin1String("wayland")) ? Stage::InWindow : Stage::Desktop;
}

// The character's own windows never ask for the keyboard, but a platform may
// give it to them anyway as they appear (the offscreen one does; so do window
// managers that ignore the hints). Should one of them become active, the
// activation goes straight back to the window that had it, and keys that
// reached them meanwhile go on to the widget that had the focus there.
class KeyboardKeeper : public QObject {
public:
    void watch(QWidget* own)
    {
        m_own.push_back(own);
        own->installEventFilter(this);
    }

    // Notes the window that has the keyboard now, unless it is one of ours.
    void remember(QWidget* home)
    {
        QWidget* active = QApplication::activeWindow();
        if (active && !isOwn(active))
            m_typing = active;
        else if (!m_typing)
            m_typing = home;
    }

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::WindowActivate:
            if (!m_handingBack && m_typing) {
                m_handingBack = true;
                QMetaObject::invokeMethod(
                    this, [this] { handBack(); }, Qt::QueuedConnection);
            }
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            if (QWidget* target = m_typing ? m_typing->focusWidget() : nullptr) {
                if (target != watched)
                    QCoreApplication::sendEvent(target, e);
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool isOwn(const QWidget* w) const
    {
        return std::any_of(m_own.begin(), m_own.end(), [w](const QPointer<QWidget>& own) { return own == w; });
    }
    void handBack()
    {
        m_handingBack = false;
        if (m_typing && m_typing->isVisible() && isOwn(QApplication::activeWindow()))
            m_typing->activateWindow();
    }

    std::vector<QPointer<QWidget>> m_own;
    QPointer<QWidget> m_typing;
    bool m_handingBack = false;
};

// Keeps the character and its balloon inside the window they are drawn in,
// and above the widgets the window adds later.
class StageWatch : public QObject {
public:
    StageWatch(QWidget* stage, std::function<void(QEvent::Type)> changed) : m_changed(std::move(changed))
    {
        stage->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded)
            m_changed(e->type());
        return false;
    }

private:
    std::function<void(QEvent::Type)> m_changed;
};

CharacterNarrator::CharacterNarrator() : CharacterNarrator(CharacterOptions::forPlatform()) {}

CharacterNarrator::CharacterNarrator(CharacterOptions options)
    : m_options(std::move(options))
    , m_queue([this](const NarratorRequest& r, RequestQueue::Ticket t) { begin(r, t); },
              [this](const NarratorRequest& r) { abort(r); })
    , m_frameTimer(nullptr, frameMs, false)
    , m_balloonFont(QStringLiteral("Tahoma"), 10)
{
    if (!m_options.clock) {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        m_options.clock = [started] { return started->elapsed(); };
    }
    m_frameTimer.onTick([this] { advanceFrame(); });
    // The learner's choice of reading, as stored.
    ReadingChoice::instance().reload();
}

CharacterNarrator::~CharacterNarrator()
{
    if (m_voice)
        m_voice->stop();
    m_stageWatch.reset();
    m_keyboardKeeper.reset();
    delete m_balloon.data();
    delete m_window.data();
}

qint64 CharacterNarrator::now() const
{
    return m_options.clock();
}

bool CharacterNarrator::load(const QString& id, const QString& characterFile)
{
    // The character is built in; the file is only noted. Loading the same id
    // again changes nothing.
    if (id == m_id)
        return true;
    m_id = id;
    m_file = characterFile;
    return true;
}

// Each line is said in its own language (lineFor): the language asked for
// chooses nothing.
void CharacterNarrator::setLanguage(int) {}

void CharacterNarrator::setBalloonFont(const QString& family)
{
    if (family.isEmpty() || m_balloonFont.family() == family)
        return;
    m_balloonFont.setFamily(family);
    if (m_balloon)
        layoutBalloon();
}

void CharacterNarrator::setBalloonStyle(int style)
{
    m_balloonStyle = style;
}

// The character makes no sound but its voice, which the options switch.
void CharacterNarrator::setSoundEffects(bool) {}

void CharacterNarrator::submit(NarratorRequest request)
{
    if (!m_options.afterRepaint || isQuiet()) {
        m_queue.add(std::move(request));
        updateTimer();
        return;
    }
    m_submitted.push_back(std::move(request));
    if (!m_starter)
        m_starter = std::make_unique<RequestStarter>([this] { startSubmitted(); });
    static_cast<RequestStarter*>(m_starter.get())->schedule();
}

void CharacterNarrator::startSubmitted()
{
    std::vector<NarratorRequest> requests;
    requests.swap(m_submitted);
    for (NarratorRequest& r : requests)
        m_queue.add(std::move(r));
    updateTimer();
}

void CharacterNarrator::show()
{
    submit({NarratorRequest::Kind::Show, {}, {}});
}

void CharacterNarrator::hide()
{
    submit({NarratorRequest::Kind::Hide, {}, {}});
}

void CharacterNarrator::moveTo(int x, int y)
{
    submit({NarratorRequest::Kind::MoveTo, {}, QPoint(x, y)});
}

void CharacterNarrator::play(const QString& animation)
{
    submit({NarratorRequest::Kind::Play, animation, {}});
}

void CharacterNarrator::speak(const QString& text)
{
    submit({NarratorRequest::Kind::Speak, text, {}});
}

void CharacterNarrator::think(const QString& text)
{
    submit({NarratorRequest::Kind::Think, text, {}});
}

void CharacterNarrator::speakKeyName(const QString& name)
{
    submit({NarratorRequest::Kind::Speak, name, {}, true});
}

CharacterNarrator::Line CharacterNarrator::lineFor(const QString& text, bool keyName) const
{
    if (ReadingChoice::instance().reading() == Reading::Vietnamese) {
        const NarratorLines& lines = m_options.lines ? *m_options.lines : NarratorLines::vietnamese();
        if (const auto vietnamese = lines.render(text, keyName ? LineKind::Key : LineKind::Line))
            return {*vietnamese, QStringLiteral("vi")};
    }
    return {text, QStringLiteral("en")};
}

void CharacterNarrator::stop()
{
    // Requests not yet started end with the rest of the queue.
    m_submitted.clear();
    m_queue.stop();
    refresh();
    updateTimer();
}

void CharacterNarrator::stopAll()
{
    m_submitted.clear();
    m_queue.stop();
    hideBalloon();
    refresh();
    updateTimer();
}

// ---------------------------------------------------------------------------

void CharacterNarrator::begin(const NarratorRequest& request, RequestQueue::Ticket ticket)
{
    using Kind = NarratorRequest::Kind;
    switch (request.kind) {
    case Kind::Show:
        beginShow(ticket);
        return;
    case Kind::Hide:
        beginHide(ticket);
        return;
    case Kind::MoveTo:
        beginMove(request.position, ticket);
        return;
    case Kind::Play:
        beginPlay(request.text, ticket);
        return;
    case Kind::Speak:
        beginSpeech(request, ticket, false);
        return;
    case Kind::Think:
        beginSpeech(request, ticket, true);
        return;
    }
}

void CharacterNarrator::beginShow(RequestQueue::Ticket ticket)
{
    if (!m_visible && !isQuiet()) {
        ensureWindows();
        rememberKeyboard();
        m_visible = true;
        if (m_window) {
            // Shown before any move: its first place is a point of the
            // screen too.
            if (!m_placed)
                m_position = toStage(m_position);
            m_placed = true;
            m_position = clampToStage(m_position);
            placeWindow();
            refresh(); // the first picture is ready before the window appears
            m_window->show();
            keepOnTop();
        }
        m_everShown = true;
    }
    m_visible = true;
    m_queue.finish(ticket);
}

void CharacterNarrator::beginHide(RequestQueue::Ticket ticket)
{
    m_visible = false;
    hideBalloon();
    if (m_window)
        m_window->hide();
    m_queue.finish(ticket);
}

// A short way, or a hidden character, is gone at once; a longer one is
// walked, faster the longer it is.
void CharacterNarrator::beginMove(QPoint screenPoint, RequestQueue::Ticket ticket)
{
    const QPoint target = isQuiet() ? screenPoint : clearOfWidgets(clampToStage(toStage(screenPoint)));
    m_placed = true;
    const QPoint delta = target - m_position;
    const double distance = std::hypot(delta.x(), delta.y());
    if (!m_visible || distance < 2) {
        m_position = target;
        placeWindow();
        m_queue.finish(ticket);
        return;
    }
    m_moving = true;
    m_moveFrom = m_position;
    m_moveTo = target;
    m_moveStart = now();
    m_moveDuration = qBound(250, int(distance * 1.2), 900);
    m_moveTicket = ticket;
}

void CharacterNarrator::beginPlay(const QString& animation, RequestQueue::Ticket ticket)
{
    if (!m_visible || isQuiet()) {
        m_queue.finish(ticket);
        return;
    }
    m_animation = &animationFor(animation);
    m_animationStart = now();
    m_animationTicket = ticket;
    refresh();
}

void CharacterNarrator::beginSpeech(const NarratorRequest& request, RequestQueue::Ticket ticket, bool thought)
{
    // The reading in force when the line's turn comes.
    const Line line = lineFor(request.text, request.keyName);
    const SpeechText parts = parseSpeechTags(line.text);
    const QString spoken = thought ? QString() : parts.spoken;
    // Thoughts always show their cloud; words show a balloon when the style
    // asks for one.
    const bool showText = m_visible && !parts.shown.isEmpty() && (thought || (m_balloonStyle & BalloonOn));

    m_speechTicket = ticket;
    m_speechStart = now();
    m_readingTime = readingTime(parts.shown);
    m_spokenTime = readingTime(spoken);
    m_waitingForVoice = false;
    m_speechDeadline = 0;

    if (!isQuiet() && !spoken.isEmpty() && m_options.voice && m_everShown && !m_voiceFailed) {
        if (!m_voiceTried) {
            m_voiceTried = true;
            m_voice = m_options.voiceFactory ? m_options.voiceFactory() : nullptr;
            m_voiceFailed = !m_voice;
        }
        if (m_voice) {
            m_waitingForVoice = true;
            m_voiceStarted = false;
            const bool accepted = m_voice->say(
                spoken, line.language,
                [this, ticket] {
                    if (m_speechTicket != ticket || !m_waitingForVoice)
                        return;
                    m_voiceStarted = true;
                    m_speechDeadline = m_speechStart + 2 * m_spokenTime + voiceGrace;
                },
                [this, ticket] {
                    if (m_speechTicket == ticket && m_waitingForVoice)
                        endSpeech(ticket);
                });
            if (!accepted)
                m_waitingForVoice = false;
            else if (m_queue.currentTicket() != ticket)
                return; // the voice was done at once
        }
    }

    if (isQuiet() || (!m_waitingForVoice && !showText)) {
        m_speechTicket = 0;
        m_queue.finish(ticket);
        return;
    }

    if (!m_waitingForVoice)
        m_speechDeadline = m_speechStart + m_readingTime;
    else if (!m_voiceStarted) // (a voice may report its start at once)
        m_speechDeadline = m_speechStart + voiceStartLimit;
    m_talking = !thought && m_visible;
    if (showText)
        showBalloon(parts.shown, thought);
    else
        hideBalloon();
    refresh();
}

void CharacterNarrator::endSpeech(RequestQueue::Ticket ticket)
{
    m_talking = false;
    m_waitingForVoice = false;
    m_speechDeadline = 0;
    m_speechTicket = 0;
    if (m_balloon && m_balloon->isVisible())
        m_balloonHideAt = qMax(now() + balloonLinger, m_speechStart + m_readingTime);
    refresh();
    m_queue.finish(ticket);
    updateTimer();
}

void CharacterNarrator::abort(const NarratorRequest& request)
{
    using Kind = NarratorRequest::Kind;
    switch (request.kind) {
    case Kind::Speak:
    case Kind::Think:
        if (m_voice && m_waitingForVoice)
            m_voice->stop();
        m_talking = false;
        m_waitingForVoice = false;
        m_speechDeadline = 0;
        m_speechTicket = 0;
        hideBalloon();
        break;
    case Kind::Play:
        m_animation = nullptr;
        m_animationTicket = 0;
        break;
    case Kind::MoveTo:
        m_moving = false;
        m_moveTicket = 0;
        m_position = m_moveTo;
        placeWindow();
        break;
    case Kind::Show:
    case Kind::Hide:
        break;
    }
}

void CharacterNarrator::advanceFrame()
{
    const qint64 t = now();

    if (m_moving) {
        const double f = qBound(0.0, double(t - m_moveStart) / m_moveDuration, 1.0);
        const double eased = f * f * (3 - 2 * f);
        m_position = m_moveFrom + (m_moveTo - m_moveFrom) * eased;
        placeWindow();
        if (f >= 1) {
            m_moving = false;
            m_position = m_moveTo;
            placeWindow();
            const auto ticket = std::exchange(m_moveTicket, 0);
            refresh();
            m_queue.finish(ticket);
        }
    }
    if (m_animation && t - m_animationStart >= m_animation->duration) {
        m_animation = nullptr;
        const auto ticket = std::exchange(m_animationTicket, 0);
        refresh();
        m_queue.finish(ticket);
    }
    if (m_speechDeadline && t >= m_speechDeadline) {
        if (m_waitingForVoice) {
            // No sound came, or the voice never said it was done (no audio
            // device, a hung speech service): go on without a voice, leaving
            // the text up for its reading time.
            m_voice->stop();
            m_voiceFailed = true;
            m_waitingForVoice = false;
            m_speechDeadline = m_voiceStarted ? 0 : qMax(t, m_speechStart + m_readingTime);
        }
        if (!m_speechDeadline || t >= m_speechDeadline)
            endSpeech(m_speechTicket);
    }
    if (m_balloonHideAt && t >= m_balloonHideAt)
        hideBalloon();

    refresh();
    updateTimer();
}

void CharacterNarrator::refresh()
{
    const qint64 t = now();
    Pose pose = m_animation ? poseAt(*m_animation, int(t - m_animationStart)) : restPose();
    if (m_moving) {
        // Flying: the wings beat and the body lifts off a little.
        const double f = qBound(0.0, double(t - m_moveStart) / qMax(1, m_moveDuration), 1.0);
        const double beat = std::sin(double(t - m_moveStart) * 2 * M_PI / 260.0);
        pose.wingL = pose.wingR = float(78 + 26 * beat);
        pose.rise = qMax(pose.rise, float(8 * std::sin(M_PI * f)));
    }
    if (m_talking) {
        const double s = double(t - m_speechStart);
        const double open = 0.5 * (1 - std::cos(s * 2 * M_PI / 230.0)) * (0.65 + 0.35 * std::sin(s / 370.0));
        pose.beak = qMax(pose.beak, float(std::round(open * beakSteps) / beakSteps));
    }
    m_pose = pose;
    if (m_window && m_visible)
        m_window->setPose(m_pose, !m_animation); // talking and flying poses come back
    keepOnTop();
}

void CharacterNarrator::updateTimer()
{
    const bool moving = m_moving || m_animation || m_talking;
    const bool waiting = m_speechDeadline || m_balloonHideAt;
    if (!moving && m_window)
        m_window->startResting();
    if (isQuiet() || (!moving && !waiting)) {
        m_frameTimer.stop();
        return;
    }
    m_frameTimer.setInterval(moving ? frameMs : waitMs);
    m_frameTimer.start();
}

// ---------------------------------------------------------------------------

void CharacterNarrator::setHomeWindow(QWidget* window)
{
    m_home = window ? window->window() : nullptr;
    if (m_window && m_options.stage == Stage::InWindow)
        ensureWindows();
}

QWidget* CharacterNarrator::chooseStageWindow() const
{
    if (m_home)
        return m_home;
    if (m_stageWindow)
        return m_stageWindow;
    // A message box or another dialog stands for the window it belongs to.
    QWidget* active = QApplication::activeWindow();
    while (active && active->windowType() != Qt::Window && active->parentWidget())
        active = active->parentWidget()->window();
    return active;
}

QWidget* CharacterNarrator::stageWindow() const
{
    return m_options.stage == Stage::InWindow && m_window ? m_window->parentWidget() : nullptr;
}

void CharacterNarrator::ensureWindows()
{
    QWidget* stage = nullptr;
    if (m_options.stage == Stage::InWindow) {
        stage = chooseStageWindow();
        if (!stage)
            return; // nowhere to be drawn yet
    }
    if (!m_window) {
        m_window = new CharacterWindow(this, stage);
        m_balloon = new BalloonWindow(stage);
        m_balloon->font = m_balloonFont;
        if (!stage) {
            auto keeper = std::make_unique<KeyboardKeeper>();
            keeper->watch(m_window);
            keeper->watch(m_balloon);
            m_keyboardKeeper = std::move(keeper);
        }
    } else if (m_balloon && m_window->parentWidget() != stage) {
        // Another window: the character goes over there as it was.
        const bool balloon = m_balloon->isVisible();
        m_window->setParent(stage);
        m_balloon->setParent(stage);
        m_position = clampToStage(m_position);
        placeWindow();
        if (m_visible)
            m_window->show();
        if (balloon) {
            layoutBalloon();
            m_balloon->show();
        }
    }
    if (stage != m_stageWindow) {
        m_stageWindow = stage;
        m_stageWatch.reset();
        if (stage)
            m_stageWatch = std::make_unique<StageWatch>(stage, [this](QEvent::Type type) {
                if (type == QEvent::Resize) {
                    m_position = clampToStage(m_position);
                    placeWindow();
                } else {
                    keepOnTop();
                }
            });
    }
}

void CharacterNarrator::rememberKeyboard()
{
    if (m_keyboardKeeper)
        static_cast<KeyboardKeeper*>(m_keyboardKeeper.get())->remember(m_home);
}

void CharacterNarrator::keepOnTop()
{
    // On the in-window stage the character and its balloon are the window's
    // last children, drawn over all others.
    if (!m_window || !m_balloon || !m_window->parentWidget())
        return;
    const QObjectList& siblings = m_window->parentWidget()->children();
    const qsizetype n = siblings.size();
    if (n >= 2 && siblings[n - 1] == m_balloon.data() && siblings[n - 2] == m_window.data())
        return;
    m_window->raise();
    m_balloon->raise();
}

void CharacterNarrator::placeWindow()
{
    if (!m_window)
        return;
    m_window->move(m_position);
    if (m_balloon && m_balloon->isVisible())
        layoutBalloon();
}

QPoint CharacterNarrator::toStage(QPoint screenPoint) const
{
    if (m_options.stage != Stage::InWindow)
        return screenPoint;
    // Where the move would have brought it, seen from the window. A Wayland
    // window does not know where it stands on the screen: it is taken to
    // stand where the program opens its windows, centred on the free area of
    // its screen.
    const QWidget* stage = chooseStageWindow();
    if (!stage)
        return screenPoint;
    const QScreen* screen = stage->screen();
    if (!screen)
        return stage->mapFromGlobal(screenPoint);
    const QRect area = screen->availableGeometry();
    const QPoint origin =
        area.topLeft() + QPoint((area.width() - stage->width()) / 2, (area.height() - stage->height()) / 2);
    return screenPoint - origin;
}

QRect CharacterNarrator::stageArea() const
{
    if (m_options.stage == Stage::InWindow) {
        const QWidget* stage = m_stageWindow ? m_stageWindow.data() : chooseStageWindow();
        return stage ? stage->rect() : QRect();
    }
    const QSize size = art::characterSize();
    QScreen* screen = QGuiApplication::screenAt(m_position + QPoint(size.width() / 2, size.height() / 2));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

QPoint CharacterNarrator::clampToStage(QPoint topLeft) const
{
    const QSize size = art::characterSize();
    QRect area = stageArea();
    if (m_options.stage == Stage::Desktop) {
        // The screen the character would stand on.
        if (QScreen* screen = QGuiApplication::screenAt(topLeft + QPoint(size.width() / 2, size.height() / 2)))
            area = screen->virtualGeometry();
    }
    if (area.isEmpty())
        return topLeft;
    return {qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() + 1 - size.width())),
            qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() + 1 - size.height()))};
}

void CharacterNarrator::keepClearOf(const QList<QWidget*>& widgets)
{
    m_keepClear.assign(widgets.begin(), widgets.end());
    // The widgets' window is often shown, fitted to the screen or moved
    // after the character took its place: it steps aside then.
    m_clearWatch = std::make_unique<ClearWatch>([this] {
        if (isQuiet() || m_moving)
            return;
        const QPoint at = clearOfWidgets(m_position);
        if (at != m_position) {
            m_position = at;
            placeWindow();
        }
    });
    QList<QWidget*> windows;
    for (QWidget* w : widgets) {
        if (w && !windows.contains(w->window()))
            windows << w->window();
    }
    for (QWidget* window : windows)
        window->installEventFilter(m_clearWatch.get());
}

QPoint CharacterNarrator::clearOfWidgets(QPoint topLeft) const
{
    // In the character's own coordinates: the screen's, or on the in-window
    // stage those of the window it is drawn in (widgets of other windows are
    // not under it there).
    QList<QRect> covered;
    const QWidget* stage =
        m_options.stage == Stage::InWindow ? (m_stageWindow ? m_stageWindow.data() : chooseStageWindow()) : nullptr;
    for (const QPointer<QWidget>& w : m_keepClear) {
        if (!w || !w->isVisible())
            continue;
        if (m_options.stage == Stage::Desktop)
            covered << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        else if (stage && w->window() == stage)
            covered << QRect(w->mapTo(stage, QPoint(0, 0)), w->size());
    }
    if (covered.isEmpty())
        return topLeft;
    const QSize size = art::characterSize();
    auto overlap = [&](QPoint at) {
        const QRect me(at, size);
        qint64 area = 0;
        for (const QRect& r : covered) {
            const QRect both = me.intersected(r);
            area += qint64(both.width()) * both.height();
        }
        return area;
    };
    if (overlap(topLeft) == 0)
        return topLeft;

    // Beside each covered rectangle (left, right, above, below) and beside
    // all of them together; the free place nearest the one asked for wins.
    constexpr int kGap = 4;
    QRect all;
    for (const QRect& r : covered)
        all |= r;
    QList<QRect> edges = covered;
    edges << all;
    QList<QPoint> places;
    for (const QRect& r : edges) {
        places << QPoint(r.left() - kGap - size.width(), topLeft.y()) << QPoint(r.right() + 1 + kGap, topLeft.y())
               << QPoint(topLeft.x(), r.top() - kGap - size.height()) << QPoint(topLeft.x(), r.bottom() + 1 + kGap);
    }
    QPoint best = topLeft;
    qint64 bestOverlap = overlap(topLeft);
    qint64 bestDistance = 0;
    for (const QPoint& p : places) {
        const QPoint at = clampToStage(p);
        const qint64 o = overlap(at);
        const QPoint d = at - topLeft;
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (o < bestOverlap || (o == bestOverlap && distance < bestDistance)) {
            best = at;
            bestOverlap = o;
            bestDistance = distance;
        }
    }
    return best;
}

void CharacterNarrator::showBalloon(const QString& text, bool thought)
{
    ensureWindows();
    m_balloonHideAt = 0;
    if (!m_balloon)
        return;
    m_balloon->label->setText(text);
    m_balloon->thought = thought;
    layoutBalloon();
    if (!m_balloon->isVisible())
        rememberKeyboard();
    m_balloon->show();
    keepOnTop();
}

void CharacterNarrator::hideBalloon()
{
    m_balloonHideAt = 0;
    if (m_balloon) {
        m_balloon->hide();
        m_balloon->label->clear();
    }
}

void CharacterNarrator::layoutBalloon()
{
    BalloonWindow* b = m_balloon;
    b->font = m_balloonFont;
    const QFontMetrics metrics(m_balloonFont, b);
    const QRect text =
        metrics.boundingRect(QRect(0, 0, 240, 10000), Qt::AlignCenter | Qt::TextWordWrap, b->label->text());
    const int padX = b->thought ? 16 : 10;
    const int padY = b->thought ? 10 : 6;
    const QSize body(qMax(text.width() + 2 * padX + 4, 72), qMax(text.height() + 2 * padY + 4, 34));
    constexpr int margin = 12;
    constexpr int tail = 22;

    QRect area = stageArea();
    if (m_options.stage == Stage::Desktop && m_window && m_window->screen())
        area = m_window->screen()->virtualGeometry();
    if (area.isEmpty())
        area = QRect(-100000, -100000, 200000, 200000);

    // Above the hat when there is room, else beside the character.
    QPoint tip = m_position + QPoint(88, 18);
    QRect window(0, 0, body.width() + 2 * margin, body.height() + 2 * margin + tail);
    QPoint bodyAt(margin, margin);
    window.moveLeft(tip.x() - window.width() / 2 + 24);
    window.moveBottom(tip.y());
    if (window.top() >= area.top()) {
        window.moveLeft(qBound(area.left(), window.left(), qMax(area.left(), area.right() + 1 - window.width())));
    } else {
        window = QRect(0, 0, body.width() + 2 * margin + tail, body.height() + 2 * margin);
        tip = m_position + QPoint(128, 80);
        window.moveLeft(tip.x());
        bodyAt = QPoint(margin + tail, margin);
        if (window.right() > area.right()) {
            tip = m_position + QPoint(32, 80);
            window.moveRight(tip.x());
            bodyAt = QPoint(margin, margin);
        }
        window.moveTop(
            qBound(area.top(), tip.y() - window.height() / 2, qMax(area.top(), area.bottom() + 1 - window.height())));
    }
    b->setGeometry(window);
    b->body = QRectF(bodyAt, body);
    b->label->setFont(m_balloonFont);
    // A little more room than the measured text, so the label wraps it the
    // same way.
    b->label->setGeometry(QRect(bodyAt, body).adjusted(padX - 4, padY - 2, 4 - padX, 2 - padY));
    b->tip = tip - window.topLeft();
    b->reshape();
}

void CharacterNarrator::userHide()
{
    m_submitted.clear();
    m_queue.stop();
    m_visible = false;
    hideBalloon();
    if (m_window)
        m_window->hide();
    updateTimer();
}

void CharacterNarrator::userDragged(QPoint topLeft)
{
    m_position = clampToStage(topLeft);
    placeWindow();
}

QWidget* CharacterNarrator::characterWindow() const
{
    return m_window;
}

QWidget* CharacterNarrator::balloonWindow() const
{
    return m_balloon;
}

QMenu* CharacterNarrator::contextMenu() const
{
    return m_window ? m_window->menu() : nullptr;
}

QString CharacterNarrator::balloonText() const
{
    return m_balloon && m_balloon->isVisible() ? m_balloon->label->text() : QString();
}

bool CharacterNarrator::balloonIsThought() const
{
    return m_balloon && m_balloon->isVisible() && m_balloon->thought;
}

void installCharacterNarrator()
{
    setNarratorFactory([] {
        CharacterOptions options = CharacterOptions::forPlatform();
        options.afterRepaint = true;
        return std::make_unique<CharacterNarrator>(std::move(options));
    });
}

} // namespace kt
