// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/editplan.h"
#include "input/vietcomposer.h"

#include <QObject>

namespace kt::input {

// The switches of the input layer, shared by every typing box of the
// program and shown by each window's indicator. Nothing is kept between runs:
// every start is Vietnamese on, VNI, traditional tone placement, and a
// system input method assumed to send Unicode.
class InputState : public QObject {
    Q_OBJECT
public:
    explicit InputState(QObject* parent = nullptr);

    // The one state the program's boxes and indicators share.
    static InputState* shared();

    // V (true) composes Vietnamese; E (false) leaves every key alone.
    bool vietnamese() const { return m_vietnamese; }
    void setVietnamese(bool on);
    void toggleVietnamese() { setVietnamese(!m_vietnamese); }

    Method method() const { return m_method; }
    void setMethod(Method method);
    void toggleMethod() { setMethod(m_method == Method::Vni ? Method::Telex : Method::Vni); }

    ToneStyle toneStyle() const { return m_style; }
    void setToneStyle(ToneStyle style);

    // What a system input method (ibus, fcitx5) commits: Unicode letters or
    // the Latin-1 characters of VNI Windows bytes.
    Charset imeCharset() const { return m_imeCharset; }
    void setImeCharset(Charset charset);

    // Back to the start-up settings (tests).
    void restoreDefaults();

signals:
    void changed();

private:
    bool m_vietnamese = true;
    Method m_method = Method::Vni;
    ToneStyle m_style = ToneStyle::Traditional;
    Charset m_imeCharset = Charset::Unicode;
};

} // namespace kt::input
