// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/typingbox.h"

#include "input/input.h"
#include "input/typedfirst.h"
#include "ui/framecache.h"

#include <QKeyEvent>

namespace kt::practice {

// Reports every key press of its box. Installed after the input layer, so it
// sees a key before the driver composes (and swallows) it.
class TypingBoxKeyWatch : public QObject {
public:
    explicit TypingBoxKeyWatch(TypingBox* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::KeyPress)
            emit m_box->keyDown(static_cast<QKeyEvent*>(event)->key());
        return QObject::eventFilter(watched, event);
    }

private:
    TypingBox* m_box;
};

TypingBox::TypingBox(Mode mode, QWidget* parent)
    : HeldTextBox(mode == Mode::Vni ? input::Charset::VniWindows : input::Charset::Unicode, parent)
    , m_mode(mode)
{
    m_ime = input::attach(this, charset()).text;
    // Connected before any window's reaction to the change.
    if (m_ime)
        connect(m_ime, &input::ImeAwareText::effectiveTextChanged, this, [this] { input::showTypedNow(this); });
    new TypingBoxKeyWatch(this);
    ui::cachePanels(this);
}

QString TypingBox::typedText() const
{
    return m_ime ? m_ime->effectiveText() : modelText();
}

} // namespace kt::practice

#include "moc_typingbox.cpp"
