// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lessons.h"

#include "lessons/lessonswindow.h"
#include "ui/shell.h"

#include <QPointer>

namespace kt::lessons {

namespace {

QPointer<LessonsWindow>& current()
{
    static QPointer<LessonsWindow> window;
    return window;
}

// Creates the window and runs its Load reaction, once. Null when the window
// was unloaded during its Load reaction (behind its notice box).
LessonsWindow* ensureLoaded()
{
    if (!current()) {
        auto* w = new LessonsWindow;
        adoptWindow(w);
        current() = w;
        // Once the close reaction has run, the window is gone for the module
        // even before Qt destroys it, so that the next opening loads afresh.
        QObject::connect(w, &LessonsWindow::unloaded, w, [w] {
            if (current() == w)
                current() = nullptr;
        });
        w->load();
    }
    return current();
}

} // namespace

void showAtStartup()
{
    if (LessonsWindow* w = ensureLoaded())
        w->show();
}

void openLessons()
{
    if (LessonsWindow* w = ensureLoaded())
        w->openLessons();
}

void unload()
{
    if (LessonsWindow* w = current())
        w->close();
}

QWidget* window()
{
    return current();
}

LessonsWindow* lessonsWindow()
{
    return current();
}

} // namespace kt::lessons
