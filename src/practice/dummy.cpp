// Stand-in until the practice windows exist.
#include "practice/practice.h"

namespace kt::practice {
void showChooser() {}
void unloadPractice() {}
void unloadChooser() {}
QWidget* chooserWindow() { return nullptr; }
QWidget* practiceWindow() { return nullptr; }
} // namespace kt::practice
