// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/course.h"

#include "course/coursewindow.h"
#include "ui/shell.h"

#include <QPointer>

namespace kt::course {

namespace {

// A function-local static pointer to the single course window. QPointer turns null once the window
// is destroyed, so the checks here notice a window deleted elsewhere.
QPointer<CourseWindow>& window()
{
    static QPointer<CourseWindow> w;
    return w;
}

} // namespace

void showCourse()
{
    if (!window()) {
        window() = new CourseWindow;
        adoptWindow(window());
    } else {
        // An existing window is reloaded rather than created again, which keeps at most one.
        window()->reload();
    }
    window()->show();
    window()->raise();
    window()->activateWindow();
}

QWidget* courseWindow()
{
    return window().data();
}

void unload()
{
    if (window()) {
        delete window().data();
        window() = nullptr;
    }
}

} // namespace kt::course
