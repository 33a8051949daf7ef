// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kt {

// Marks code that runs a nested event loop: a modal message box, or a short
// wait for the input method. The reactions that opened such a loop are still
// on the stack while it runs, so nothing they use may be destroyed until it
// ends; whoever destroys windows asks active() first.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // True while at least one nested loop runs.
    static bool active();
    static int depth();
};

} // namespace kt
