// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/paths.h"

#include "core/learnerfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kt::paths {

namespace {

// Finds the program's data folder: the first candidate folder that holds a readable
// help/index.html. search() runs once per run, inside a function-local static. programFolder and
// dataFound check setProgramFolder's override before searching, so with an override in place they
// never start the search. searchedFolders and missingDataMessage report what the search tried.
const QString Marker = QStringLiteral("help/index.html");

QString& overrideFolder()
{
    static QString folder;
    return folder;
}

struct Search {
    QStringList tried;
    QString found; // empty when no folder holds the data
};

const Search& search()
{
    // The lambda runs once, on first use; later calls return the same result even if the folders
    // change meanwhile.
    static const Search result = [] {
        Search s;
        s.tried = candidateFolders(QCoreApplication::applicationDirPath(),
                                   QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
        for (const QString& folder : s.tried) {
            if (holdsData(folder)) {
                s.found = folder;
                break;
            }
        }
        return s;
    }();
    return result;
}

} // namespace

void setProgramFolder(const QString& folder)
{
    overrideFolder() = folder;
}

QStringList candidateFolders(const QString& applicationDir, const QStringList& xdgDataFolders)
{
    const QString name = QLatin1String(ProgramDirName);
    QStringList folders;
    auto add = [&folders](const QString& folder) {
        // cleanPath turns "/opt/p/bin/../share/N" into "/opt/p/share/N", so the contains check
        // drops a folder reached twice, such as when an XDG folder is "/opt/p/share".
        const QString clean = QDir::cleanPath(folder);
        if (!clean.isEmpty() && !folders.contains(clean))
            folders.append(clean);
    };
    if (!applicationDir.isEmpty()) {
        add(applicationDir);
        add(applicationDir + QStringLiteral("/../share/") + name);
    }
    for (const QString& xdg : xdgDataFolders) {
        if (!xdg.isEmpty())
            add(xdg + QLatin1Char('/') + name);
    }
    return folders;
}

bool holdsData(const QString& folder)
{
    // A marker that exists but cannot be read counts as no data.
    return QFileInfo(QDir(folder).filePath(Marker)).isReadable();
}

QStringList searchedFolders()
{
    return search().tried;
}

bool dataFound()
{
    return !overrideFolder().isEmpty() || !search().found.isEmpty();
}

QString missingDataMessage()
{
    // Empty whenever an override is set or the search found a folder.
    if (dataFound())
        return {};
    QStringList lines;
    lines << QStringLiteral("Không tìm thấy dữ liệu của chương trình (the program's data was not found).")
          << QStringLiteral("Folders tried, each for %1:").arg(Marker);
    for (const QString& folder : search().tried)
        lines << QStringLiteral("  ") + QDir::toNativeSeparators(folder);
    return lines.join(QLatin1Char('\n'));
}

QString programFolder()
{
    // The override is cleaned on every call; found folders were already cleaned by
    // candidateFolders.
    if (!overrideFolder().isEmpty())
        return QDir::cleanPath(overrideFolder());
    const Search& s = search();
    // Without data, paths point next to the program; what reads them then
    // reports the missing file itself.
    return s.found.isEmpty() ? QDir::cleanPath(QCoreApplication::applicationDirPath()) : s.found;
}

QString programFile(const QString& relative)
{
    // Cleaning also folds ".." inside `relative`: "help/../pics/a.png" becomes the folder's
    // pics/a.png.
    return QDir::cleanPath(programFolder() + QLatin1Char('/') + relative);
}

} // namespace kt::paths
