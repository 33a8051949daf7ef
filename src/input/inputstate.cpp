// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/inputstate.h"

namespace kt::input {

InputState::InputState(QObject* parent) : QObject(parent) {}

// Built on the first call with no parent and never deleted, so every box and indicator that asks
// gets the same object for the rest of the run.
InputState* InputState::shared()
{
    static InputState* state = new InputState();
    return state;
}

void InputState::setVietnamese(bool on)
{
    // Each setter emits changed() only when the value really differs, so setting the current value
    // again wakes no listener.
    if (m_vietnamese == on)
        return;
    m_vietnamese = on;
    emit changed();
}

void InputState::setMethod(Method method)
{
    if (m_method == method)
        return;
    m_method = method;
    emit changed();
}

void InputState::setToneStyle(ToneStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    emit changed();
}

void InputState::setImeCharset(Charset charset)
{
    if (m_imeCharset == charset)
        return;
    m_imeCharset = charset;
    emit changed();
}

void InputState::restoreDefaults()
{
    // Unlike the setters, this emits changed() even when every switch already held its default.
    m_vietnamese = true;
    m_method = Method::Vni;
    m_style = ToneStyle::Traditional;
    m_imeCharset = Charset::Unicode;
    emit changed();
}

} // namespace kt::input

#include "moc_inputstate.cpp"
