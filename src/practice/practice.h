#pragma once

class QWidget;

// What the rest of the program asks of the practice module. The module keeps
// at most one exercise chooser (frmOpen) and one practice window (frmPractice).
namespace kt::practice {

// Shows the exercise chooser, loading it first if needed.
void showChooser();
// Unload the window if it is loaded (its close reaction runs).
void unloadPractice();
void unloadChooser();
QWidget* chooserWindow();   // null when not loaded
QWidget* practiceWindow();  // null when not loaded

} // namespace kt::practice
