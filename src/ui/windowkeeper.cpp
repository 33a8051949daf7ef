// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowkeeper.h"

#include "core/memorygiveback.h"
#include "core/modalscope.h"

#include <QThread>

namespace kt {

namespace {
constexpr int kRetryMs = 50;
} // namespace

WindowKeeper::WindowKeeper() : m_retry(this, kRetryMs)
{
    m_retry.onTick([this] { reap(); });
}

WindowKeeper::~WindowKeeper()
{
    const QList<QPointer<QWidget>> kept = m_kept;
    m_kept.clear();
    m_retired.clear();
    for (const QPointer<QWidget>& w : kept)
        delete w.data();
}

void WindowKeeper::adopt(QWidget* window)
{
    if (!window || keeps(window))
        return;
    m_kept.append(window);
}

bool WindowKeeper::keeps(const QWidget* window) const
{
    for (const QPointer<QWidget>& w : m_kept) {
        if (w && w.data() == window)
            return true;
    }
    return false;
}

int WindowKeeper::retiring() const
{
    int n = 0;
    for (const QPointer<QWidget>& w : m_retired)
        n += w ? 1 : 0;
    return n;
}

void WindowKeeper::retire(QWidget* window)
{
    if (!window)
        return;
    window->hide();
    if (!keeps(window))
        return;
    for (const QPointer<QWidget>& w : m_retired) {
        if (w.data() == window)
            return;
    }
    m_retired.append(window);
    if (!m_reapQueued) {
        // The retired windows go with Qt's deferred deletions (a stand-in
        // object is deleted later), but only once it is safe; until then the
        // keeper tries again on its own.
        m_reapQueued = true;
        auto* token = new QObject(this);
        connect(token, &QObject::destroyed, this, &WindowKeeper::reap);
        token->deleteLater();
    }
}

bool WindowKeeper::atOutermostLevel()
{
    // The program's own loop is level 1; tests drive windows from level 0.
    return !ModalScope::active() && QThread::currentThread()->loopLevel() <= 1;
}

void WindowKeeper::reap()
{
    m_reapQueued = false;
    if (!atOutermostLevel()) {
        m_retry.start();
        return;
    }
    m_retry.stop();
    // Destroying one window may retire another: take the list first.
    const QList<QPointer<QWidget>> retired = m_retired;
    m_retired.clear();
    bool deleted = false;
    for (const QPointer<QWidget>& w : retired) {
        if (!w)
            continue;
        m_kept.removeAll(w);
        delete w.data();
        deleted = true;
    }
    m_kept.removeAll(QPointer<QWidget>());
    // A window's widgets, pictures and texts are a large part of the heap.
    if (deleted)
        giveBackFreedMemorySoon();
}

} // namespace kt

#include "moc_windowkeeper.cpp"
