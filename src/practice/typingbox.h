// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/heldtextbox.h"
#include "input/imeawaretext.h"

namespace kt::practice {

// A typing box of the practice window: a held-text box of the input layer
// (VNI mode: it holds VNI text, every byte as its Windows-1252 character,
// which is what the window compares and counts, and shows it as Unicode;
// Unicode mode: shown as held) with the built-in VNI/TELEX driver and the
// system input method handling attached.
//
// Key -> the driver's edits (or a system input method's pre-edit and
// commit) -> setModelText() -> the attached ImeAwareText's
// effectiveTextChanged, which is the box's change reaction: the held text
// with any pre-edit word in place. Program changes of the box go through
// ime() (clear, setText, moveFocusTo) so that a pending pre-edit word is
// settled first.
class TypingBox : public input::HeldTextBox {
    Q_OBJECT
public:
    enum class Mode { Vni, Unicode };

    explicit TypingBox(Mode mode, QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    input::ImeAwareText* ime() const { return m_ime; }
    // The typed text: the held text with any pre-edit word in place.
    QString typedText() const;

signals:
    // Every key that goes down in the box, before the driver or the box
    // applies it.
    void keyDown(int key);

private:
    Mode m_mode;
    input::ImeAwareText* m_ime = nullptr;
};

} // namespace kt::practice
