// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/freetypingmode.h"

#include "core/virtualkeys.h"
#include "lessons/lessonssession.h"
#include "lessons/lessonswindow.h"
#include "lessons/lessontexts.h"
#include "lessons/onscreenkeyboard.h"
#include "ui/dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace kt::lessons {

FreeTypingMode::FreeTypingMode(LessonsWindow* window, KeyExplainer* explainer, const KeyWidgets& widgets)
    : QObject(window)
    , m_window(window)
    , m_explainer(explainer)
    , m_w(widgets)
{
    // The box names physical keys: an input method must not turn them into
    // composed text first.
    m_w.freeTypingBox->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_w.freeTypingBox->installEventFilter(this);
}

bool FreeTypingMode::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_w.freeTypingBox)
        return QObject::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(e);
        // A key held down has been shown once; its repeats change nothing.
        if (!key->isAutoRepeat())
            keyDown(vk::fromKeyEvent(*key));
        return true;
    }
    case QEvent::ShortcutOverride:
        // F10 alone is the window's: it takes the keyboard to the lesson
        // menu, the one way out of a box that keeps Tab.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_F10)
            return false;
        // Every other key is the box's while it has the focus, also one that
        // the window binds to a shortcut (F12 switches the input layer).
        e->accept();
        return true;
    case QEvent::InputMethod:
        return true;
    default:
        return QObject::eventFilter(watched, e);
    }
}

void FreeTypingMode::paintSignalKeys(SignalKeys keys)
{
    OnScreenKeyboard* kbd = m_w.keyboard;
    KeyButton* buttons[2] = {};
    switch (keys) {
    case SignalKeys::None:
        return;
    case SignalKeys::Backspace:
        buttons[0] = kbd->key(keyboard::KeyBackspace);
        break;
    case SignalKeys::Enter:
        buttons[0] = kbd->specialKey("BtnEnte");
        break;
    case SignalKeys::Shift:
        buttons[0] = kbd->specialKey("BtnShft", 0);
        buttons[1] = kbd->specialKey("BtnShft", 1);
        break;
    case SignalKeys::Ctrl:
        buttons[0] = kbd->specialKey("BtnCtrl", 0);
        buttons[1] = kbd->specialKey("BtnCtrl", 1);
        break;
    case SignalKeys::Alt:
        buttons[0] = kbd->specialKey("BtnAlt", 0);
        buttons[1] = kbd->specialKey("BtnAlt", 1);
        break;
    case SignalKeys::CapsLock:
        buttons[0] = kbd->specialKey("Btncap");
        break;
    }
    for (KeyButton* b : buttons)
        if (b)
            b->setBackColour(QColor::fromRgb(keyboard::colour::SignalGreen));
}

void FreeTypingMode::keyDown(int virtualKey)
{
    OnScreenKeyboard* kbd = m_w.keyboard;
    kbd->resetKeyboard();
    m_w.freeTypingBox->setFocus();

    const KeyReaction r = reactionForVirtualKey(virtualKey);
    switch (r.action) {
    case KeyAction::Character:
        // Letters and digits are shown in lblAny1, which is therefore the
        // label in view.
        m_w.prompt->setText(kbd->keyCaption(r.keyIndex));
        m_w.prompt->show();
        m_w.keyName->hide();
        kbd->highlightKey(r.keyIndex);
        if (r.fingers)
            kbd->showFingers(r.fingers->left, r.fingers->right);
        if (r.digit)
            m_explainer->setExplanation(describeDigitKey(r.digit));
        m_explainer->say(r.spoken);
        break;
    case KeyAction::Named:
        m_w.keyName->show();
        m_w.prompt->hide();
        m_window->setKeyName(r.name);
        paintSignalKeys(r.signal);
        if (r.keyIndex >= 0)
            kbd->highlightKey(r.keyIndex);
        if (r.fingers)
            kbd->showFingers(r.fingers->left, r.fingers->right);
        break;
    case KeyAction::TabMessage:
        dialogs::ask(m_window, r.message, QString(), dialogs::Buttons::Ok);
        break;
    case KeyAction::Nothing:
        break;
    }

    m_window->session()->freeTypingKeyPressed();
}

} // namespace kt::lessons

#include "moc_freetypingmode.cpp"
