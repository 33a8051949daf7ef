#pragma once

#include <QCursor>
#include <QPixmap>

class QWidget;

namespace kt {

// What the working windows need from the application shell: the launcher,
// its shared pictures, the help file and the moves between windows.
// The application installs the real shell at start; tests install their own.
class Shell {
public:
    virtual ~Shell() = default;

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
};

// The shared help operation of every window.
void OpenHelpFile();

} // namespace kt
