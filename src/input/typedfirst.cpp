// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/typedfirst.h"

#include "input/vietinputfilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace kt::input {

void showTypedNow(QWidget* box)
{
    if (!box || !box->isVisible())
        return;
    // A key applied in steps has had the window react to its first steps
    // already; it is shown with those reactions, in the usual repaint.
    if (const VietInputFilter* filter = VietInputFilter::of(box); filter && filter->editingInSteps())
        return;
    // By the time a box reports its change it has marked the part of it
    // that changed (the line edits the whole box, the text edits the changed
    // line); the window's repaint request, posted by that, is answered at
    // once instead of after the reactions.
    QCoreApplication::sendPostedEvents(box->window(), QEvent::UpdateRequest);
}

} // namespace kt::input
