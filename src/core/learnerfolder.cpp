// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/learnerfolder.h"

#include <QDir>
#include <QStandardPaths>

namespace kt {

QString learnerExerciseFolder()
{
    // An empty data location gives an empty result rather than a relative path.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (home.isEmpty())
        return {};
    return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(ProgramDirName) + QLatin1String("/exercises"));
}

QString ensureLearnerExerciseFolder()
{
    const QString folder = learnerExerciseFolder();
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    // mkpath also makes the exercises folder itself and succeeds when a folder already exists; the
    // first family that cannot be made ends the call with an empty string.
    for (const char* family : {VniExerciseFolder, UnicodeExerciseFolder}) {
        if (!dir.mkpath(QLatin1String(family)))
            return {};
    }
    return folder;
}

int exerciseFileCount(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    int count = 0;
    for (const char* family : {VniExerciseFolder, UnicodeExerciseFolder}) {
        const QDir dir(QDir(folder).filePath(QLatin1String(family)));
        // Only readable plain files directly inside each family folder are counted, and a missing
        // family folder adds 0.
        count += int(dir.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Readable).size());
    }
    return count;
}

} // namespace kt
