// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/intervaltimer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kt {

// Owns the program's windows from their creation to their end. A window is
// never destroyed by itself or by the code that closed it: its close
// reaction hands it back (retire), it is hidden at once, and it is destroyed
// later, when control is back in the event loop (with Qt's deferred
// deletions) and no message box or other nested loop is running underneath
// any more. So a reaction
// that closes its own window, or a message box whose window is closed
// behind it, always returns to a whole window.
class WindowKeeper : public QObject {
    Q_OBJECT
public:
    WindowKeeper();
    // Destroys the windows still kept.
    ~WindowKeeper() override;

    // Takes a newly created top-level window into keeping.
    void adopt(QWidget* window);
    // The window was unloaded: hidden now, destroyed when it is safe. A
    // window that is not kept here is only hidden (its owner ends it).
    void retire(QWidget* window);

    bool keeps(const QWidget* window) const;
    // Windows retired and not yet destroyed.
    int retiring() const;

    // True when nothing but the event loop itself is on the stack: no
    // message box or other nested loop is open.
    static bool atOutermostLevel();

private:
    void reap();

    QList<QPointer<QWidget>> m_kept;
    QList<QPointer<QWidget>> m_retired;
    bool m_reapQueued = false;
    // Tries again while a nested loop keeps the retired windows alive.
    IntervalTimer m_retry;
};

} // namespace kt
