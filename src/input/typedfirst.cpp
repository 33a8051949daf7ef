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
    if (const VietInputFilter* filter = VietInputFilter::of(box); filter && filter->moreEditsComing())
        return;
    // By the time a box reports its change it has marked the part of it
    // that changed (the line edits the whole box, the text edits the changed
    // line); the window's repaint request, posted by that, is answered at
    // once instead of after the reactions.
    QCoreApplication::sendPostedEvents(box->window(), QEvent::UpdateRequest);
}

} // namespace kt::input
