// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/launcherwindow.h"

#include "app/launchertexts.h"
#include "course/course.h"
#include "game/game.h"
#include "lessons/lessons.h"
#include "practice/practice.h"
#include "progress/progress.h"
#include "ui/designwidgets.h"
#include "ui/escapekey.h"
#include "ui/learnercaption.h"
#include "ui/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>
#include <optional>

namespace kt {

using namespace kt::ui;

namespace {

constexpr int WindowWidth = 6465;
constexpr int WindowHeight = 5760;

// lblCloseCommon by index: 0 Exit, 1 Help, 2 Lessons, 3 Practice, 4 Game.
const std::array<QRect, 5> MenuPlaces = {
    twipRect(5140, 4680, 1260, 375), twipRect(40, 4680, 1065, 375),   twipRect(1120, 4680, 1380, 375),
    twipRect(2540, 4680, 1260, 375), twipRect(3840, 4680, 1260, 375),
};

// The entries in the order Tab and the arrow keys visit them: the learner
// entry (6) first, then as they stand, from left to right, the course entry
// (7) and the progress entry (5) with the Exit entry they stand on.
constexpr std::array<int, 8> KeyboardOrder = {6, 1, 2, 3, 4, 7, 5, 0};

// The focus mark: a deeper face and an underlined caption.
const QColor MenuBack(255, 224, 192);
const QColor FocusBack(255, 176, 96);

const QRect ProgressPlace = twipRect(5140, 4260, 1260, 375);
// The course entry stands on the progress entry, in the same column.
const QRect CoursePlace = twipRect(5140, 3840, 1260, 375);
// Above the Help entry, as the progress entry is above Exit, clear of the
// background's title line between them.
const QRect LearnerPlace = twipRect(40, 4260, 1700, 375);

// The finger picture is 32 x 32 with the fingertip here.
constexpr QPoint FingerHotSpot(13, 3);

QPixmap renderSvg(const QString& resource, QSize size, qreal ratio)
{
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QSvgRenderer svg(resource);
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pm;
}

void call(const std::function<void()>& f)
{
    if (f)
        f();
}

} // namespace

const LauncherPictures& launcherPictures()
{
    static std::optional<LauncherPictures> pictures;
    if (!pictures) {
        const qreal ratio = qApp->devicePixelRatio();
        // The bar is borrowed and stretched by larger windows: drawn at twice
        // its size.
        pictures =
            LauncherPictures{renderSvg(QStringLiteral(":/art/bar.svg"), twipRect(0, 0, 6495, 450).size() * 2, ratio),
                             renderSvg(QStringLiteral(":/art/finger.svg"), QSize(32, 32), ratio)};
        // Pictures belong to the application and go with it.
        qAddPostRoutine([] { pictures.reset(); });
    }
    return *pictures;
}

QCursor LauncherPictures::fingerCursor() const
{
    return QCursor(finger, FingerHotSpot.x(), FingerHotSpot.y());
}

LauncherActions moduleActions()
{
    LauncherActions a;
    // The event loop ends; no window is closed, so no close reaction runs.
    a.endProgram = [] { QCoreApplication::exit(0); };
    a.openHelp = [] { openHelpFile(); };
    a.openLessons = [] { lessons::openLessons(); };
    a.showChooser = [] { practice::showChooser(); };
    a.unloadPractice = [] { practice::unloadPractice(); };
    a.unloadChooser = [] { practice::unloadChooser(); };
    a.unloadLessons = [] { lessons::unload(); };
    a.showGame = [] { game::showGame(); };
    a.showProgress = [] { progress::showProgress(); };
    a.showCourse = [] { course::showCourse(); };
    a.chooseLearner = [] { progress::askLearner(QApplication::activeWindow()); };
    a.practiseFile = [](const QString& path, bool telex) { practice::practiseFile(path, telex); };
    a.sentenceBeingTyped = [] { return practice::sentenceBeingTyped(); };
    return a;
}

LauncherWindow::LauncherWindow(LauncherActions actions, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("frmMe"));
    setWindowTitle(QApplication::applicationDisplayName());
    const QSize size = twipRect(0, 0, WindowWidth, WindowHeight).size();
    setFixedSize(size);
    setMouseTracking(true);
    // Escape is a close request, as the window system's is: the Exit entry.
    ui::onEscape(this, [this] { call(m_actions.endProgram); });

    // The background is drawn at the first paint.

    buildMenuEntries();
    buildSideEntries();
    buildStatusArea();
    buildCreditStrip();
    m_finger = new QLabel(this);
    m_finger->setObjectName(QStringLiteral("imgFing"));
    m_finger->setGeometry(twipRect(6720, 4560, 480, 480));
    m_finger->setPixmap(launcherPictures().finger);
    m_finger->hide();

    // Centred on the screen at creation.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }

    showMenuCaptions();
}

// The five menu labels along the bottom.
void LauncherWindow::buildMenuEntries()
{
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lblCloseCommon_%1").arg(i));
        l->setGeometry(MenuPlaces[static_cast<std::size_t>(i)]);
        l->setAlignment(Qt::AlignCenter);
        m_fontsOnShow.add(l, designFont(QStringLiteral("Tahoma"), 8.25, true));
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, MenuBack);
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        // Reached with Tab and the arrow keys, started with Enter or Space;
        // a click never takes the focus.
        l->setFocusPolicy(Qt::TabFocus);
        l->setAccessibleName(launchertexts::Captions[static_cast<std::size_t>(i)]);
        l->setAccessibleDescription(launchertexts::Hints[static_cast<std::size_t>(i)]);
        m_menu[static_cast<std::size_t>(i)] = l;
        setLook(i, Look::Bump);
    }
}

// The progress, course and learner entries, in the menu's dress, and the
// order the keyboard visits every entry in.
void LauncherWindow::buildSideEntries()
{
    // The progress entry stands above the Exit entry.
    m_progress =
        makeSideEntry(QStringLiteral("lblProgress"), launchertexts::ProgressCaption, ProgressPlace, Qt::AlignCenter);
    m_progress->setAccessibleName(launchertexts::ProgressCaption);
    m_progress->setAccessibleDescription(launchertexts::ProgressHint);
    // The course entry, on the progress entry.
    m_course = makeSideEntry(QStringLiteral("lblCourse"), launchertexts::CourseCaption, CoursePlace, Qt::AlignCenter);
    m_course->setAccessibleName(launchertexts::CourseCaption);
    m_course->setAccessibleDescription(launchertexts::CourseHint);
    // The learner entry, shown while a learner is recorded; a long name is
    // cut at its end, not at both.
    m_learner = makeSideEntry(QStringLiteral("lblLearner"), QString(), LearnerPlace, Qt::AlignLeft | Qt::AlignVCenter);
    m_learner->setIndent(6);
    m_learner->setAccessibleDescription(launchertexts::LearnerHint);
    showLearner(ui::LearnerName::instance().name());
    connect(&ui::LearnerName::instance(), &ui::LearnerName::changed, this, &LauncherWindow::showLearner);
    for (std::size_t k = 0; k + 1 < KeyboardOrder.size(); ++k)
        setTabOrder(entry(KeyboardOrder[k]), entry(KeyboardOrder[k + 1]));
}

QLabel* LauncherWindow::makeSideEntry(const QString& name, const QString& caption, const QRect& place,
                                      Qt::Alignment alignment)
{
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setAlignment(alignment);
    m_fontsOnShow.add(l, designFont(QStringLiteral("Tahoma"), 8.25, true));
    l->setAutoFillBackground(true);
    l->setPalette(m_menu[0]->palette());
    l->setFrameStyle(QFrame::Box | QFrame::Raised);
    l->setLineWidth(1);
    l->setMouseTracking(true);
    l->installEventFilter(this);
    l->setFocusPolicy(Qt::TabFocus);
    return l;
}

// The bar, and the status line over it.
void LauncherWindow::buildStatusArea()
{
    m_bar = new QLabel(this);
    m_bar->setObjectName(QStringLiteral("imgbar"));
    m_bar->setGeometry(twipRect(0, 5085, 6495, 450));
    m_bar->setScaledContents(true);
    m_bar->setPixmap(launcherPictures().bar);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblHdCommon"));
    m_status->setGeometry(twipRect(0, 5160, 6495, 375));
    m_fontsOnShow.add(m_status, designFont(QStringLiteral("Arial"), 9));
    m_status->setAttribute(Qt::WA_TranslucentBackground);
    QPalette statusPal = m_status->palette();
    statusPal.setColor(QPalette::WindowText, Qt::black);
    m_status->setPalette(statusPal);
}

void LauncherWindow::buildCreditStrip()
{
    m_credit = new QLabel(this);
    m_credit->setObjectName(QStringLiteral("Label2"));
    m_credit->setGeometry(twipRect(-120, 5550, 6615, 255));
    m_credit->setAlignment(Qt::AlignCenter);
    m_fontsOnShow.add(m_credit, designFont(QStringLiteral("Liberation Serif"), 6.75));
    m_credit->setAutoFillBackground(true);
    QPalette creditPal = m_credit->palette();
    creditPal.setColor(QPalette::Window, QColor(242, 243, 253));
    creditPal.setColor(QPalette::WindowText, Qt::black);
    m_credit->setPalette(creditPal);
    m_credit->setText(launchertexts::Credit);
}

void LauncherWindow::setVisible(bool visible)
{
    if (visible)
        m_fontsOnShow.apply();
    QWidget::setVisible(visible);
}

void LauncherWindow::showMenuCaptions()
{
    for (int i = 0; i < 5; ++i)
        m_menu[static_cast<std::size_t>(i)]->setText(launchertexts::Captions[static_cast<std::size_t>(i)]);
}

void LauncherWindow::showLearner(const QString& name)
{
    const QString caption = launchertexts::learnerCaption(name);
    m_learner->setText(caption);
    m_learner->setToolTip(caption);
    m_learner->setAccessibleName(caption);
    m_learner->setVisible(!name.isEmpty());
}

QPixmap LauncherWindow::barPicture() const
{
    return launcherPictures().bar;
}

QCursor LauncherWindow::fingerCursor() const
{
    return launcherPictures().fingerCursor();
}

LauncherWindow::Look LauncherWindow::look(int index) const
{
    const QLabel* l = menuLabel(index);
    return l->frameShape() == QFrame::Panel ? Look::Raised : Look::Bump;
}

QString LauncherWindow::statusText() const
{
    return m_status->text();
}

// Bump: a raised rim around a flat face. Raised: the whole face stands out.
void LauncherWindow::setLook(int index, Look look)
{
    QLabel* l = menuLabel(index);
    if (look == Look::Raised) {
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setLineWidth(2);
        l->setMidLineWidth(0);
    } else {
        l->setFrameStyle(QFrame::Box | QFrame::Raised);
        l->setLineWidth(1);
        l->setMidLineWidth(0);
    }
}

void LauncherWindow::onMenuEntryHovered(int index)
{
    m_status->setText(launchertexts::Hints[static_cast<std::size_t>(index)]);
    setLook(index, Look::Raised);
}

void LauncherWindow::onMenuEntryPressed(int)
{
    for (int i = 0; i < 5; ++i)
        setLook(i, Look::Raised);
}

void LauncherWindow::onBareSurfaceHovered()
{
    m_status->setText(launchertexts::DefaultStatus);
    for (int i = 0; i < 5; ++i)
        setLook(i, Look::Bump);
    for (QLabel* l : {m_progress, m_learner, m_course}) {
        l->setFrameStyle(QFrame::Box | QFrame::Raised);
        l->setLineWidth(1);
    }
}

void LauncherWindow::onMenuEntryClicked(int index)
{
    switch (index) {
    case 0:
        call(m_actions.endProgram);
        break;
    case 1:
        call(m_actions.openHelp);
        break;
    case 2:
        call(m_actions.openLessons);
        hide();
        break;
    case 3:
        hide();
        call(m_actions.showChooser);
        break;
    case 4:
        if (!m_actions.showGame)
            break;
        call(m_actions.unloadPractice);
        call(m_actions.unloadChooser);
        call(m_actions.unloadLessons);
        hide();
        m_actions.showGame();
        break;
    default:
        break;
    }
}

int LauncherWindow::menuIndexOf(const QObject* object) const
{
    for (int i = 0; i < 5; ++i) {
        if (m_menu[static_cast<std::size_t>(i)] == object)
            return i;
    }
    return -1;
}

QString LauncherWindow::entryHint(int index) const
{
    switch (index) {
    case ProgressEntry:
        return launchertexts::ProgressHint;
    case LearnerEntry:
        return launchertexts::LearnerHint;
    case CourseEntry:
        return launchertexts::CourseHint;
    default:
        return launchertexts::Hints[static_cast<std::size_t>(index)];
    }
}

bool LauncherWindow::isFocusMarked(int index) const
{
    return entry(index)->font().underline();
}

void LauncherWindow::activate(int index)
{
    if (index == ProgressEntry)
        call(m_actions.showProgress);
    else if (index == CourseEntry)
        call(m_actions.showCourse);
    else if (index == LearnerEntry)
        call(m_actions.chooseLearner);
    else
        onMenuEntryClicked(index);
}

void LauncherWindow::markFocus(int index, bool on)
{
    QLabel* l = entry(index);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, on ? FocusBack : MenuBack);
    l->setPalette(pal);
    QFont f = l->font();
    f.setUnderline(on);
    l->setFont(f);
}

void LauncherWindow::moveFocus(int from, int step)
{
    auto at = std::find(KeyboardOrder.begin(), KeyboardOrder.end(), from) - KeyboardOrder.begin();
    const auto n = std::ptrdiff_t(KeyboardOrder.size());
    // A hidden entry (the learner's, while none is recorded) is passed over.
    for (std::ptrdiff_t tries = 0; tries < n; ++tries) {
        at = ((at + step) % n + n) % n;
        QLabel* to = entry(KeyboardOrder[std::size_t(at)]);
        if (to->isVisibleTo(this)) {
            to->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int LauncherWindow::entryIndexOf(const QObject* object) const
{
    return object == m_progress  ? ProgressEntry
           : object == m_learner ? LearnerEntry
           : object == m_course  ? CourseEntry
                                 : menuIndexOf(object);
}

bool LauncherWindow::eventFilter(QObject* watched, QEvent* event)
{
    const int i = entryIndexOf(watched);
    if (i < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        markFocus(i, true);
        // Reached from the keyboard: the status line says what the entry does.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason)
            m_status->setText(entryHint(i));
        return false;
    }
    case QEvent::FocusOut:
        markFocus(i, false);
        return false;
    case QEvent::KeyPress:
        return entryKeyPressed(i, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (i == ProgressEntry || i == LearnerEntry || i == CourseEntry)
            sideEntryMouseEvent(i, *static_cast<QMouseEvent*>(event));
        else
            menuEntryMouseEvent(i, *static_cast<QMouseEvent*>(event));
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// Enter or Space starts the entry; the arrow keys go to the next or the
// one before.
bool LauncherWindow::entryKeyPressed(int index, const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!key.isAutoRepeat())
            activate(index);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveFocus(index, -1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveFocus(index, 1);
        return true;
    default:
        return false;
    }
}

// The progress, course and learner entries stand out under the pointer and
// start on a left click released over them.
void LauncherWindow::sideEntryMouseEvent(int index, const QMouseEvent& event)
{
    QLabel* l = entry(index);
    if (event.type() == QEvent::MouseMove) {
        m_status->setText(entryHint(index));
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setLineWidth(2);
    } else if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton
               && l->rect().contains(event.position().toPoint())) {
        activate(index);
    }
}

// A menu entry starts when the left button is pressed and released on it.
void LauncherWindow::menuEntryMouseEvent(int index, const QMouseEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
        onMenuEntryHovered(index);
        break;
    case QEvent::MouseButtonPress:
        m_pressed = index;
        onMenuEntryPressed(index);
        break;
    case QEvent::MouseButtonRelease: {
        const bool click = m_pressed == index && event.button() == Qt::LeftButton
                           && menuLabel(index)->rect().contains(event.position().toPoint());
        m_pressed = -1;
        if (click)
            onMenuEntryClicked(index);
        break;
    }
    default:
        break;
    }
}

void LauncherWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Only the bare surface: moves over the status line, bar and credit strip
    // reach here too and are not the surface.
    if (!childAt(event->position().toPoint()))
        onBareSurfaceHovered();
}

void LauncherWindow::paintEvent(QPaintEvent*)
{
    if (m_background.isNull())
        m_background = renderSvg(QStringLiteral(":/art/launcher_background.svg"), size(), devicePixelRatioF());
    QPainter p(this);
    p.drawPixmap(rect(), m_background);
}

// The launcher has no close box and is never unloaded. A close request from
// the window system (a key such as Alt+F4) is taken as the Exit entry.
void LauncherWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (event->spontaneous())
        call(m_actions.endProgram);
}

} // namespace kt

#include "moc_launcherwindow.cpp"
