// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs.h"

#include "ui/appstyleproxy.h"

#include "core/modalscope.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>

namespace kt::dialogs {

namespace {

Responder& responder()
{
    static Responder r;
    return r;
}

QMessageBox::Icon toIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::None: break;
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

// The keyboard goes back where it was when the box opened. Left to itself,
// the window system hands it to whichever window it likes once the box is
// gone (often another of the program's windows), and the next key, meant
// for the window that asked, lands there.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* parent)
        : m_window(parent ? parent->window() : QApplication::activeWindow())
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

Answer ask(QWidget* parent, const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    // The reaction that asks waits here while other events run: nothing it
    // stands on may be destroyed until the answer is in.
    const ModalScope modal;
    if (responder())
        return responder()(Request{text, title, buttons, icon});
    const FocusReturn focusBack(parent);

    // On the heap: a box on the stack would be a child its parent could try
    // to free.
    QPointer<QMessageBox> box = new QMessageBox(parent);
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
    const int chosen = box->exec();
    delete box.data();
    switch (chosen) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
    }
    // Closing a Yes/No/Cancel box by its close box counts as Cancel.
    return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNoCancel ? Answer::Cancel : Answer::No);
}

} // namespace kt::dialogs
