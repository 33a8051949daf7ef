// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/input.h"

#include "input/typingbox.h"

#include <QWidget>

namespace kt::input {

// Reuses the filter and helper already attached to the box and creates only the missing ones, so a
// second call adds nothing and just moves both to the new charset.
Attachment attach(QWidget* box, Charset charset)
{
    if (!box::isTypingBox(box))
        return {};
    Attachment a{VietInputFilter::of(box), ImeAwareText::of(box)};
    if (!a.text)
        a.text = new ImeAwareText(box, charset);
    if (!a.filter)
        a.filter = new VietInputFilter(box, charset);
    a.text->setCharset(charset);
    a.filter->setCharset(charset);
    return a;
}

VietInputIndicator* addIndicator(QWidget* window)
{
    // Only a direct child indicator counts, so one nested inside a child widget of the window does
    // not stop a new one being made here.
    if (auto* existing = window->findChild<VietInputIndicator*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new VietInputIndicator(window);
}

} // namespace kt::input
