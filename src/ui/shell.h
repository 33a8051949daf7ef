// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

#include <memory>

class QWidget;

namespace kt {

class WindowKeeper;

// What the working windows need from the application shell: the launcher,
// its shared pictures, the help file and the moves between windows.
// The application installs the real shell at start; tests install their own.
//
// The shell also owns every window from its creation to its end (see
// WindowKeeper): a module adopts the window it creates, and the window's
// close reaction retires it.
class Shell {
public:
    Shell();
    virtual ~Shell();

    static Shell* instance();
    static void setInstance(Shell* shell);

    // Shows the launcher (every working window's close reaction does this).
    virtual void showLauncher() = 0;
    // The launcher's bar picture `imgbar`; creates the launcher hidden if needed.
    virtual QPixmap barPicture() = 0;
    // The launcher's finger picture `imgFing` as a mouse cursor whose hot
    // spot is the fingertip; creates the launcher hidden if needed.
    virtual QCursor fingerCursor() = 0;
    // Opens the help pages at their default topic, without waiting.
    virtual void openHelp() = 0;
    // Opens the progress window (frmProgress) over the calling window.
    virtual void showProgress() {}
    // Opens an exercise file in the practice window for the input method
    // given, as the chooser does (the progress window's drills). The
    // practice window lies above this floor: every shell says how it is
    // reached.
    virtual void practiseFile(const QString& path, bool telex) = 0;
    // Whether the learner is half way through a sentence in the practice
    // window: something typed, the sentence not yet finished. Whatever would
    // take that sentence away asks first.
    virtual bool sentenceBeingTyped() { return false; }

    WindowKeeper& windows() { return *m_windows; }

private:
    std::unique_ptr<WindowKeeper> m_windows;
};

// The shared help operation of every window.
void openHelpFile();

// Takes a newly created window into the shell's keeping (without a shell, a
// keeper of last resort holds it).
void adoptWindow(QWidget* window);
// Unloads a window: hidden at once, destroyed by its keeper once no reaction
// and no message box can still be running underneath. A window no keeper
// holds is only hidden.
void retireWindow(QWidget* window);

} // namespace kt
