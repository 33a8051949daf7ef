// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The built-in Vietnamese input layer, for the windows with Vietnamese typing
// boxes.
//
// One call per box:
//
//     kt::input::attach(txtGo, kt::input::Charset::VniWindows);
//
// gives the box the built-in VNI/TELEX driver (VietInputFilter) writing
// characters of that charset, and the system input method handling
// (ImeAwareText): its effectiveTextChanged signal reports the typed text with
// any pre-edit word in place, and its clear()/setText()/moveFocusTo() are the
// way for the window to change the box while a learner may be typing through
// ibus or fcitx5. Calling attach() again on the same box changes its charset.
// Boxes that do not hold Vietnamese text (free typing, the speed box, a file
// address) are simply not attached. A box that must hold VNI Windows text
// and still show readable Vietnamese is a HeldTextBox (heldtextbox.h): the
// layer reads and edits the text it holds, not the text it shows.
//
// One call per window for the V/E - VNI/TELEX switch in its bottom right
// corner (F12 and Shift+F12):
//
//     kt::input::addIndicator(this);
//
// The method a window chooses (the practice window's question) is set with
// kt::input::InputState::shared()->setMethod(kt::input::Method::Telex).

#include "input/editplan.h"
#include "input/heldtextbox.h"
#include "input/imeawaretext.h"
#include "input/inputstate.h"
#include "input/vietcomposer.h"
#include "input/vietinputfilter.h"
#include "input/vietinputindicator.h"

class QWidget;

namespace kt::input {

struct Attachment {
    VietInputFilter* filter = nullptr;
    ImeAwareText* text = nullptr;
};

// `box` is a QLineEdit (a HeldTextBox too), QTextEdit or QPlainTextEdit;
// anything else is left alone and gives an empty Attachment.
Attachment attach(QWidget* box, Charset charset);

// The indicator of `window` (created on the first call).
VietInputIndicator* addIndicator(QWidget* window);

} // namespace kt::input
