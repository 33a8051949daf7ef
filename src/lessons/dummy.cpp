// Stand-in until the lessons window exists.
#include "lessons/lessons.h"

namespace kt::lessons {
void showAtStartup() {}
void OpenLessons() {}
void unload() {}
QWidget* window() { return nullptr; }
} // namespace kt::lessons
