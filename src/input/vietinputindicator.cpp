// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/vietinputindicator.h"

#include "input/inputstate.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>

namespace kt::input {

// The frame is a child of the window. A null state falls back to the shared InputState, and the
// two labels are owned by the frame.
VietInputIndicator::VietInputIndicator(QWidget* window, InputState* state)
    : QFrame(window)
    , m_state(state ? state : InputState::shared())
    , m_language(new QLabel(this))
    , m_method(new QLabel(this))
{
    setObjectName(QStringLiteral("vietInputIndicator"));
    m_language->setObjectName(QStringLiteral("vietInputLanguage"));
    m_method->setObjectName(QStringLiteral("vietInputMethod"));
    // It sizes and places itself in its window's corner; the proportional
    // window scaling leaves it, and its font, alone.
    for (QWidget* w : std::initializer_list<QWidget*>{this, m_language, m_method})
        w->setProperty("tag", QStringLiteral("Resize=N"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("F12: V/E  -  Shift+F12: VNI/TELEX"));
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setBold(true);
    m_language->setFont(font);
    m_method->setFont(font);
    m_language->setAlignment(Qt::AlignCenter);
    // With this minimum width the letter column does not shrink below 14 pixels when it shows the
    // narrower of V and E.
    m_language->setMinimumWidth(14);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setSpacing(6);
    layout->addWidget(m_language);
    layout->addWidget(m_method);

    // The shortcuts belong to the window, with window context, so F12 and Shift+F12 work whichever
    // child of the window has focus.
    auto* toggleLanguage = new QShortcut(QKeySequence(Qt::Key_F12), window);
    toggleLanguage->setContext(Qt::WindowShortcut);
    connect(toggleLanguage, &QShortcut::activated, m_state, &InputState::toggleVietnamese);
    auto* toggleMethod = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12), window);
    toggleMethod->setContext(Qt::WindowShortcut);
    connect(toggleMethod, &QShortcut::activated, m_state, &InputState::toggleMethod);

    // Every state change relabels the indicator. The window's Show and Resize events reach
    // eventFilter() through this filter.
    connect(m_state, &InputState::changed, this, &VietInputIndicator::refresh);
    window->installEventFilter(this);
    refresh();
    // On a window not yet shown, the indicator appears with it.
    if (window->isVisible())
        show();
    // Raising it keeps the frame above the window's other children that already exist.
    raise();
}

QString VietInputIndicator::languageText() const
{
    return m_language->text();
}

QString VietInputIndicator::methodText() const
{
    return m_method->text();
}

void VietInputIndicator::refresh()
{
    m_language->setText(m_state->vietnamese() ? QStringLiteral("V") : QStringLiteral("E"));
    m_method->setText(m_state->method() == Method::Vni ? QStringLiteral("VNI") : QStringLiteral("TELEX"));
    QPalette pal = m_language->palette();
    // Red marks Vietnamese and dark blue marks English.
    pal.setColor(QPalette::WindowText, m_state->vietnamese() ? QColor(200, 0, 0) : QColor(0, 0, 160));
    m_language->setPalette(pal);
    // Sizing needs the label font's metrics; for a window not yet on the
    // screen that waits until it is shown.
    if (parentWidget() && parentWidget()->isVisible())
        fit();
}

void VietInputIndicator::fit()
{
    // The frame first shrinks or grows to fit its labels' current text, then moves to the corner.
    adjustSize();
    place();
}

void VietInputIndicator::place()
{
    // The frame goes in the bottom right corner with a 2-pixel gap. For an 800×600 window and a
    // 90×20 indicator it lands at (708, 578).
    if (QWidget* window = parentWidget())
        move(window->width() - width() - 2, window->height() - height() - 2);
    // It is raised again, as children added to the window later would otherwise cover it.
    raise();
}

bool VietInputIndicator::eventFilter(QObject* watched, QEvent* event)
{
    // On Show the label fonts can be measured, so the frame is sized and placed. A resize changes
    // only the window, so the frame just moves. The event is never consumed.
    if (watched == parentWidget() && event->type() == QEvent::Show)
        fit();
    else if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QFrame::eventFilter(watched, event);
}

void VietInputIndicator::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go to QFrame, so a right click can still open the context menu.
    if (event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // The hit test uses frame coordinates, since the labels are children of the frame. Any left
    // click outside the method label, including margins and spacing, switches V/E.
    if (m_method->geometry().contains(event->position().toPoint()))
        m_state->toggleMethod();
    else
        m_state->toggleVietnamese();
}

namespace {
// This is a function-local static shared by every indicator, created on first use.
VietInputIndicator::MenuExtender& menuExtender()
{
    static VietInputIndicator::MenuExtender extender;
    return extender;
}
} // namespace

void VietInputIndicator::setMenuExtender(MenuExtender extender)
{
    // This replaces the extender for all indicators; an empty function removes the extra entries.
    menuExtender() = std::move(extender);
}

void VietInputIndicator::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu lives on the stack, and exec() blocks until it closes; its actions and groups go
    // with it.
    QMenu menu(this);
    fillMenu(&menu);
    menu.exec(event->globalPos());
}

void VietInputIndicator::fillMenu(QMenu* menuPtr)
{
    QMenu& menu = *menuPtr;
    QAction* viet = menu.addAction(QStringLiteral("Tiếng Việt (F12)"));
    viet->setCheckable(true);
    viet->setChecked(m_state->vietnamese());
    // The check is set before the connection is made, so setting the initial check does not write
    // back into the state.
    connect(viet, &QAction::toggled, m_state, &InputState::setVietnamese);
    menu.addSeparator();
    auto* methods = new QActionGroup(&menu);
    for (Method m : {Method::Vni, Method::Telex}) {
        QAction* a = menu.addAction(m == Method::Vni ? QStringLiteral("VNI") : QStringLiteral("TELEX"));
        a->setCheckable(true);
        a->setChecked(m_state->method() == m);
        methods->addAction(a);
        // triggered is used rather than toggled because, in the exclusive group, the entry being
        // unchecked also toggles; only the clicked one triggers.
        connect(a, &QAction::triggered, m_state, [this, m] { m_state->setMethod(m); });
    }
    menu.addSeparator();
    QAction* modern = menu.addAction(QStringLiteral("Đặt dấu kiểu mới (oà, uý)"));
    modern->setCheckable(true);
    modern->setChecked(m_state->toneStyle() == ToneStyle::Modern);
    connect(modern, &QAction::toggled, m_state,
            [this](bool on) { m_state->setToneStyle(on ? ToneStyle::Modern : ToneStyle::Traditional); });
    menu.addSeparator();
    auto* charsets = new QActionGroup(&menu);
    for (Charset c : {Charset::Unicode, Charset::VniWindows}) {
        QAction* a = menu.addAction(c == Charset::Unicode ? QStringLiteral("Bộ gõ hệ thống gửi Unicode")
                                                          : QStringLiteral("Bộ gõ hệ thống gửi VNI Windows"));
        a->setCheckable(true);
        a->setChecked(m_state->imeCharset() == c);
        charsets->addAction(a);
        connect(a, &QAction::triggered, m_state, [this, c] { m_state->setImeCharset(c); });
    }
    // Extra entries are added, after a separator, only when an extender is set.
    if (menuExtender()) {
        menu.addSeparator();
        menuExtender()(&menu);
    }
}

} // namespace kt::input

#include "moc_vietinputindicator.cpp"
