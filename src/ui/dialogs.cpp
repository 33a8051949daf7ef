// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs.h"

#include "core/intervaltimer.h"
#include "core/modalscope.h"
#include "ui/appstyleproxy.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include <memory>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define KT_DIALOGS_XCB 1
#endif

namespace kt::dialogs {

namespace {

Responder& responder()
{
    static Responder r;
    return r;
}

NameResponder& nameResponder()
{
    static NameResponder r;
    return r;
}

QMessageBox::Icon toIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Plain buttons, as message boxes have always had here. Icon themes would
// put a picture on OK, Yes and No, and looking one up costs the first box
// (the start-up notice) the reading of the whole theme index.
class PlainButtonsStyle : public ui::AppStyleProxy {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void plainButtons(QMessageBox* box)
{
    if (auto* buttons = box->findChild<QDialogButtonBox*>())
        buttons->setStyle(ui::sharedAppStyleProxy<PlainButtonsStyle>());
}

// While a box is open, a click on the window it blocks must not bury it.
// Most desktops keep a box above its window, but some raise the window over
// it (sway, natively and through XWayland), and on Wayland a program cannot
// raise a window. When the blocked window is activated, the box is shown
// anew, which brings a window to the top with the keyboard on every
// desktop. One showing at a time: the window's own activation, which hiding
// the box brings, is let through until the box is active again.
//
// On X11 the toolkit hands the keyboard a blocked window gets straight to the
// box instead, which a desktop may refuse (sway's XWayland only marks the box
// urgent): there the window's taking the keyboard is seen in the X events.
class OnTopKeeper : public QObject, public QAbstractNativeEventFilter {
public:
    explicit OnTopKeeper(QMessageBox* box) : m_box(box), m_back(this, BackAfterMs)
    {
        m_back.onTick([this] { comeBack(); });
        qApp->installEventFilter(this);
        qApp->installNativeEventFilter(this);
    }
    ~OnTopKeeper() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
#ifdef KT_DIALOGS_XCB
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_FOCUS_IN)
            return false;
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        if (focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB
            || focus->detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != m_box && w->isVisible() && w->internalWinId() == WId(focus->event)) {
                blockedWindowActivated();
                break;
            }
        }
#else
        (void)type;
        (void)message;
#endif
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow())
            return false;
        if (w != m_box)
            blockedWindowActivated();
        else if (m_box->isVisible() && !m_back.isEnabled())
            m_showing = false; // active after its new showing (not while hidden)
        return false;
    }

private:
    void blockedWindowActivated()
    {
        if (m_showing || !m_box || !m_box->isVisible() || QApplication::activeModalWidget() != m_box
            || !m_settled.hasExpired())
            return;
        m_showing = true;
        QMetaObject::invokeMethod(
            this, [this] { showAgain(); }, Qt::QueuedConnection);
    }

    // Hidden a moment, so that the desktop sees the box go and come back
    // (an X server given both at once may show neither).
    static constexpr int BackAfterMs = 120;
    static constexpr int SettleMs = 300;

    void showAgain()
    {
        if (!m_box || !m_box->isVisible())
            return;
        m_box->hide();
        m_back.start();
    }
    void comeBack()
    {
        m_back.stop();
        if (!m_box)
            return;
        m_box->show();
        m_box->activateWindow();
        // The desktop's own moves of the keyboard as the box goes and comes
        // back are not the learner's.
        m_settled.setRemainingTime(SettleMs);
    }

    QPointer<QMessageBox> m_box;
    IntervalTimer m_back;
    QDeadlineTimer m_settled{0};
    // A new showing is under way: until the box is active again, the
    // window's activations are let through (a desktop that will not give the
    // box the keyboard is not asked again and again).
    bool m_showing = false;
};

// The keyboard goes back where it was when the box opened. Left to itself,
// the window system hands it to whichever window it likes once the box is
// gone (often another of the program's windows), and the next key, meant
// for the window that asked, lands there.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* parent) : m_window(parent ? parent->window() : QApplication::activeWindow())
    {
        if (m_window)
            m_focus = m_window->focusWidget();
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;
    ~FocusReturn()
    {
        if (!m_window || !m_window->isVisible())
            return;
        if (QApplication::activeWindow() != m_window) {
            m_window->raise();
            m_window->activateWindow();
        }
        // A widget the answer hid or moved to another window keeps no claim.
        if (m_focus && m_focus->window() == m_window && m_focus->isVisible() && m_focus->isEnabled()
            && m_window->focusWidget() != m_focus)
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};

} // namespace

void setResponder(Responder r)
{
    responder() = std::move(r);
}

QWidget* ownerWindow(QWidget* parent)
{
    if (parent)
        return parent->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Window)
            return w;
    return nullptr;
}

Answer ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    // The reaction that asks waits here while other events run: nothing it
    // stands on may be destroyed until the answer is in.
    const ModalScope modal;
    if (responder()) {
        // A copy: the responder may replace itself while it answers.
        const Responder answer = responder();
        return answer(Request{text, title, buttons, icon, ownerWindow(parent)});
    }
    const FocusReturn focusBack(parent);

    // On the heap: a box on the stack would be a child its parent could try
    // to free.
    QPointer<QMessageBox> box = new QMessageBox(ownerWindow(parent));
    box->setIcon(toIcon(icon));
    box->setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
    box->setText(text);
    plainButtons(box);
    switch (buttons) {
    case Buttons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // A loop of its own rather than exec(): the box can then be shown anew
    // (OnTopKeeper) without the answer being given.
    box->setWindowModality(Qt::ApplicationModal);
    QEventLoop answered;
    QObject::connect(box, &QDialog::finished, &answered, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &answered, &QEventLoop::quit);
    auto keeper = std::make_unique<OnTopKeeper>(box);
    box->show();
    answered.exec(QEventLoop::DialogExec);
    keeper.reset();
    const int chosen = box ? box->result() : 0;
    delete box.data();
    switch (chosen) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // Closing a Yes/No/Cancel box by its close box counts as Cancel.
    return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No);
}

void setNameResponder(NameResponder r)
{
    nameResponder() = std::move(r);
}

QString askName(QWidget* parent, const NameRequest& request)
{
    const ModalScope modal;
    if (nameResponder())
        return nameResponder()(request);

    QPointer<QInputDialog> box = new QInputDialog(ownerWindow(parent));
    box->setWindowTitle(request.title.isEmpty() ? QApplication::applicationDisplayName() : request.title);
    box->setLabelText(request.text);
    box->setComboBoxItems(request.names);
    box->setComboBoxEditable(true);
    box->setTextValue(request.current);
    box->setOkButtonText(QStringLiteral("Chọn"));
    box->setCancelButtonText(QStringLiteral("Thôi"));
    // The box lays itself out, buttons included, when first asked its size;
    // its buttons then carry their words only, as a message box's do.
    box->minimumSizeHint();
    if (auto* buttons = box->findChild<QDialogButtonBox*>()) {
        buttons->setStyle(ui::sharedAppStyleProxy<PlainButtonsStyle>());
        for (QAbstractButton* b : buttons->buttons())
            b->setIcon(QIcon());
    }
    const bool chosen = box->exec() == QDialog::Accepted;
    const QString name = chosen && box ? box->textValue().trimmed() : QString();
    delete box.data();
    return name;
}

} // namespace kt::dialogs
