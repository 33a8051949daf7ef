#include "ui/typedfirst.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace kt::ui {

void showTypedNow(QWidget* box)
{
    if (!box || !box->isVisible())
        return;
    // The box's own repaint is asked for as a whole, whatever part of it the
    // box has marked so far; the window's repaint request, posted by that,
    // is then answered at once instead of after the reactions.
    box->update();
    QCoreApplication::sendPostedEvents(box->window(), QEvent::UpdateRequest);
}

} // namespace kt::ui
