#pragma once

#include <QString>

namespace kt::paths {

// The folder that holds the program and its data (help pages, pictures,
// exercise folders). Built with the platform's separators.
QString programFolder();

// A file or folder below the program folder.
QString programFile(const QString& relative);

// Overrides the program folder (tests point it at the source tree's data/).
void setProgramFolder(const QString& folder);

} // namespace kt::paths
