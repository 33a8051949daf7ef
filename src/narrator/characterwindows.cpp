// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/characterwindows.h"

#include "core/banddraw.h"
#include "core/memorygiveback.h"
#include "narrator/characterart.h"
#include "narrator/characternarrator.h"
#include "narrator/reading.h"

#include <QActionGroup>
#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kt {

namespace {

// Poses kept with their pictures while the figure moves: every beak position
// of a talking figure and the wing beats of a flying one, which come back
// frame after frame; the steps of a played animation seldom do and are not
// kept. A resting figure keeps only the one shown (about 110 KB each at a
// pixel ratio of 1).
constexpr int KeptFrames = 24;
// How long the figure rests before its kept pictures go.
constexpr int RestBeforeDropMs = 8000;

// Puts the widget on its stage without letting it take the keyboard focus
// away from the typing boxes: a floating window that is never activated, or
// a child of the stage window that takes no focus.
void putOnStage(QWidget* w, QWidget* stage, Qt::WindowFlags extra)
{
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setFocusPolicy(Qt::NoFocus);
    // Not one of the window's own widgets: its scaling and font fitting
    // leave it alone.
    w->setProperty("tag", QStringLiteral("Resize=N"));
    if (stage) {
        w->setParent(stage);
        w->setAttribute(Qt::WA_NoSystemBackground);
        return;
    }
    // Past the window manager (override-redirect on X11): placed where the
    // character flies, never given the keyboard, above the program. A
    // managed window may be put elsewhere (sway's XWayland centres it) and
    // focused as it appears.
    w->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                      | Qt::BypassWindowManagerHint | extra);
    w->setAttribute(Qt::WA_TranslucentBackground);
}

// X11 shows see-through windows only with a compositing manager; a shape
// mask keeps the figure's outline right without one. Other platforms always
// compose windows, and so does XWayland (an X11 program on a Wayland
// desktop), which moreover keeps showing what was drawn outside a window's
// shape: the figure's earlier poses would stay on the screen.
bool needsShapeMask()
{
    static const bool x11WithoutWayland =
        QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return x11WithoutWayland;
}

} // namespace

CharacterWindow::CharacterWindow(CharacterNarrator* owner, QWidget* stage)
    : m_owner(owner)
    , m_restTimer(this, RestBeforeDropMs)
{
    m_restTimer.onTick([this] {
        m_restTimer.stop();
        dropKeptFrames();
    });
    setObjectName(QStringLiteral("narratorCharacter"));
    putOnStage(this, stage, {});
    // Inside a window the outline lets clicks around the figure reach the
    // widgets below it.
    m_cutToOutline = needsShapeMask() || stage;
    setFixedSize(art::characterSize());
    setCursor(Qt::PointingHandCursor);
}

QMenu* CharacterWindow::menu()
{
    // Built on the first right click rather than with the figure: most
    // learners never open it.
    if (m_menu)
        return m_menu;
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("narratorMenu"));
    m_menu->addAction(QStringLiteral("Hide"), [this] { m_owner->userHide(); });
    // The reading: Vietnamese renditions, or the original respelled
    // texts for an English voice.
    m_menu->addSection(QStringLiteral("Giọng đọc"));
    auto* group = new QActionGroup(m_menu);
    group->setExclusive(true);
    const auto addReading = [&](Reading reading, const QString& text, const QString& name) {
        QAction* a = m_menu->addAction(text);
        a->setObjectName(name);
        a->setCheckable(true);
        a->setData(int(reading));
        group->addAction(a);
        connect(a, &QAction::triggered, this, [reading] { ReadingChoice::instance().choose(reading); });
        return a;
    };
    m_vietnamese = addReading(Reading::Vietnamese, QStringLiteral("Tiếng Việt"), QStringLiteral("actReadingVi"));
    m_english =
        addReading(Reading::English, QStringLiteral("Tiếng Anh (cách đọc gốc)"), QStringLiteral("actReadingEn"));
    showReading();
    connect(&ReadingChoice::instance(), &ReadingChoice::changed, this, [this] { showReading(); });
    connect(m_menu, &QMenu::aboutToShow, this, [this] { showReading(); });
    return m_menu;
}

void CharacterWindow::showReading()
{
    const bool vietnamese = ReadingChoice::instance().reading() == Reading::Vietnamese;
    m_vietnamese->setChecked(vietnamese);
    m_english->setChecked(!vietnamese);
}

CharacterWindow::Frame CharacterWindow::drawFrame(const Pose& pose, qreal ratio) const
{
    Frame f{pose, ratio, QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied), QRegion()};
    f.image.setDevicePixelRatio(ratio);
    f.image.fill(Qt::transparent);
    {
        QPainter g(&f.image);
        art::paintCharacter(g, pose);
    }
    // On X11 the window is cut to the figure's outline (see needsShapeMask),
    // which also lets clicks around the figure through.
    if (m_cutToOutline) {
        QImage alpha = f.image.createAlphaMask(Qt::ThresholdAlphaDither);
        if (!qFuzzyCompare(ratio, 1.0))
            alpha = alpha.scaled(size());
        f.outline = QRegion(QBitmap::fromImage(alpha));
    }
    return f;
}

void CharacterWindow::setPose(const Pose& pose, bool recurs)
{
    const qreal ratio = devicePixelRatioF();
    const auto same = [&](const Frame& f) { return f.pose == pose && qFuzzyCompare(f.ratio, ratio); };
    if (m_hasFrame && same(m_frames.front()))
        return;
    m_restTimer.stop(); // moving again
    // The step of an animation shown before goes as the next is shown.
    if (m_hasFrame && !m_frames.front().recurs)
        m_frames.pop_front();
    const auto kept = std::find_if(m_frames.begin(), m_frames.end(), same);
    if (kept != m_frames.end()) {
        m_frames.splice(m_frames.begin(), m_frames, kept);
    } else {
        m_frames.push_front(drawFrame(pose, ratio));
        m_frames.front().recurs = recurs;
        ++m_posesDrawn;
        if (int(m_frames.size()) > KeptFrames)
            m_frames.pop_back();
    }
    m_hasFrame = true;
    const Frame& shown = m_frames.front();
    if (m_cutToOutline && shown.outline != m_outline) {
        m_outline = shown.outline;
        setMask(m_outline);
    }
    update();
}

void CharacterWindow::startResting()
{
    m_restTimer.start(); // a timer already counting goes on counting
}

void CharacterWindow::dropKeptFrames()
{
    if (m_frames.size() <= 1)
        return;
    m_frames.resize(1);
    giveBackFreedMemorySoon();
}

void CharacterWindow::paintEvent(QPaintEvent*)
{
    if (!m_hasFrame)
        return;
    if (!qFuzzyCompare(m_frames.front().ratio, devicePixelRatioF())) {
        // Moved to a screen of another scale.
        const Pose pose = m_frames.front().pose;
        setPose(pose, m_frames.front().recurs);
    }
    QPainter g(this);
    // A window of its own is cleared to transparent and takes the picture as
    // it is; inside a window the picture is laid over the window's widgets.
    if (isWindow())
        g.setCompositionMode(QPainter::CompositionMode_Source);
    const QImage& image = m_frames.front().image;
    drawInBands(g, QRectF(QPointF(0, 0), image.deviceIndependentSize()), image, image.rect());
}

void CharacterWindow::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        menu()->popup(e->globalPosition().toPoint());
    } else if (e->button() == Qt::LeftButton) {
        m_dragging = true;
        m_grab = e->globalPosition().toPoint() - pos();
    }
}

void CharacterWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (m_dragging)
        m_owner->userDragged(e->globalPosition().toPoint() - m_grab);
}

void CharacterWindow::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

BalloonWindow::BalloonWindow(QWidget* stage)
{
    setObjectName(QStringLiteral("narratorBalloon"));
    putOnStage(this, stage, Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The words sit in a label over the drawn balloon.
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblBalloon"));
    label->setProperty("tag", QStringLiteral("Resize=N"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0x22, 0x22, 0x22));
    label->setPalette(p);
}

void BalloonWindow::reshape()
{
    update();
    if (!needsShapeMask() || !isWindow())
        return;
    const QPainterPath shape = art::balloonShape(body, tip, thought);
    QRegion region;
    for (const QPolygonF& polygon : shape.toFillPolygons())
        region += QRegion(polygon.toPolygon());
    setMask(region);
}

void BalloonWindow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    art::paintBalloon(g, body, tip, thought, QString(), font);
}

} // namespace kt
