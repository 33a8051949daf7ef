// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// What the rest of the program asks of the practice module. The module keeps
// at most one exercise chooser (frmOpen) and one practice window (frmPractice).
namespace kt::practice {

// Shows the exercise chooser, loading it first if needed.
void showChooser();
// Opens an exercise file in the practice window, set up for the family its
// name announces and for the input method given (TELEX or VNI), as the
// chooser's Open button does once the method is chosen. A file that cannot
// be read is said in a message box and changes nothing; returns whether the
// file was opened.
bool practiseFile(const QString& path, bool telex);
// Whether the practice window is on the screen with a sentence half typed:
// its typing box in use holds text that is not yet the whole sentence.
bool sentenceBeingTyped();
// Unload the window if it is loaded (its close reaction runs).
void unloadPractice();
void unloadChooser();
QWidget* chooserWindow();  // null when not loaded
QWidget* practiceWindow(); // null when not loaded

} // namespace kt::practice
