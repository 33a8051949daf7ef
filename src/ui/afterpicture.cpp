// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/afterpicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace kt::ui {

namespace {

// The filter watches the whole application until some window is exposed, then queues the work once
// and deletes itself. As a child of the context, it is destroyed along with it.
class AfterPicture : public QObject {
public:
    AfterPicture(QObject* context, std::function<void()> work) : QObject(context), m_work(std::move(work))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
            qApp->removeEventFilter(this);
            // The zero timer lets the expose event finish before the work runs. It is tied to the
            // context, so the call is dropped if the context is gone.
            QTimer::singleShot(0, parent(), std::move(m_work));
            deleteLater();
        }
        // The event is never consumed, so the window still draws.
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

void afterNextPicture(QObject* context, std::function<void()> work)
{
    new AfterPicture(context, std::move(work));
}

} // namespace kt::ui
