// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/chooserwindow.h"
#include "practice/exercisefile.h"
#include "practice/practicemodule.h"
#include "practice/practicewindow.h"
#include "ui/dialogs.h"
#include "ui/shell.h"

#include <QFileInfo>
#include <QPointer>

namespace kt::practice {

namespace {
// The shell owns both windows; these only point at them.
QPointer<PracticeWindow> g_practice;
QPointer<ChooserWindow> g_chooser;
} // namespace

namespace detail {

// Creates the practice window only when none exists and load is true. Otherwise it returns the
// current one, which is null if the window was never loaded or was destroyed, because QPointer
// clears itself.
PracticeWindow* practice(bool load)
{
    if (!g_practice && load) {
        g_practice = new PracticeWindow;
        // Closing then hides the window instead of deleting it, so the same window can be set up
        // again with new lines.
        g_practice->setAttribute(Qt::WA_DeleteOnClose, false);
        adoptWindow(g_practice);
    }
    return g_practice;
}

ChooserWindow* chooser(bool load)
{
    if (!g_chooser && load) {
        g_chooser = new ChooserWindow;
        adoptWindow(g_chooser);
    }
    return g_chooser;
}

// Clears the pointer only when it names this very window, so a call for an older window leaves a
// newer one in place.
void forgetPractice(const QWidget* window)
{
    if (g_practice == window)
        g_practice = nullptr;
}

void forgetChooser(const QWidget* window)
{
    if (g_chooser == window)
        g_chooser = nullptr;
}

} // namespace detail

void showChooser()
{
    ChooserWindow* window = detail::chooser(true);
    window->show();
    window->raise();
    window->activateWindow();
}

// The family comes from the file name alone, before the file is read. On a failed read, a warning
// box shows the reader's message and no practice window is created or changed.
bool practiseFile(const QString& path, bool telex)
{
    const FontFamily family = familyOfFileName(QFileInfo(path).fileName());
    const ExerciseFile file = readExerciseFile(path, family);
    if (!file.ok()) {
        dialogs::ask(nullptr, file.message, {}, dialogs::Buttons::Ok, dialogs::Icon::Warning);
        return false;
    }
    PracticeWindow* window = detail::practice(true);
    window->setExerciseLines(file.lines, family);
    window->resetWindow();
    if (family == FontFamily::Unicode)
        window->setUpForUnicode(path);
    else
        window->setUpForVni(path);
    // TELEX is passed on as the answer No and VNI as the answer Yes.
    window->applyMethodAnswer(telex ? dialogs::Answer::No : dialogs::Answer::Yes);
    window->raise();
    window->activateWindow();
    return true;
}

bool sentenceBeingTyped()
{
    // Each check short-circuits, so sentenceBeingTyped is never asked of an unloaded or hidden
    // window.
    return g_practice && g_practice->isVisible() && g_practice->sentenceBeingTyped();
}

void unloadPractice()
{
    if (g_practice)
        g_practice->unload();
}

void unloadChooser()
{
    if (g_chooser)
        g_chooser->unload();
}

QWidget* chooserWindow()
{
    return g_chooser;
}

QWidget* practiceWindow()
{
    return g_practice;
}

} // namespace kt::practice
