// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/speedchartmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace kt::progress {

namespace {

// Remembers the single load attempt for the whole program: tried stops a second search, module and
// path are what speedChartModule() and speedChartModulePath() return, problem is the reason behind
// a null module, and firstFolder is the folder put first by setSpeedChartModuleFolder().
struct Loaded {
    bool tried = false;
    const SpeedChartModule* module = nullptr;
    QString path;
    QString problem;
    QString firstFolder;
};

// A function-local static, built on the first call and shared by all four functions below.
Loaded& loaded()
{
    static Loaded l;
    return l;
}

// A module found at path, or null with the reason in problem.
const SpeedChartModule* load(const QString& path, QString* problem)
{
    // Kept loaded for the rest of the program: its code draws the charts.
    auto* library = new QLibrary(path);
    using Entry = const SpeedChartModule* (*)();
    auto entry = reinterpret_cast<Entry>(library->resolve("kt_speed_chart_module"));
    if (!entry) {
        *problem = library->errorString();
        library->unload();
        delete library;
        return nullptr;
    }
    const SpeedChartModule* module = entry();
    // The version and the size of SpeedChartData must both match this build, so a module compiled
    // against another layout of the data is refused before show() is ever handed any.
    if (!module || module->version != speedChartModuleVersion || module->dataSize != int(sizeof(SpeedChartData))
        || !module->create || !module->show) {
        *problem = QStringLiteral("%1 is from another build of the program").arg(path);
        library->unload();
        delete library;
        return nullptr;
    }
    return module;
}

} // namespace

const SpeedChartModule* speedChartModule()
{
    Loaded& l = loaded();
    if (l.tried)
        return l.module;
    // Set before the search, so a failed search is not repeated: every later call returns the same
    // module, null included.
    l.tried = true;
    const QString file = QStringLiteral(KT_SPEEDCHART_FILE);
    QStringList folders;
    if (!l.firstFolder.isEmpty())
        folders << l.firstFolder;
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Order looked in: the folder set for tests, then the program's folder, then that folder
    // joined with KT_MODULE_RELDIR and cleaned.
    folders << programFolder << QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(KT_MODULE_RELDIR)));
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo::exists(path))
            continue;
        // A failing file overwrites problem, so the reason kept is that of the last candidate
        // tried; it is cleared once one loads.
        if (const SpeedChartModule* module = load(path, &l.problem)) {
            l.module = module;
            l.path = path;
            l.problem.clear();
            return module;
        }
    }
    // Still empty only when no candidate file existed at all.
    if (l.problem.isEmpty())
        l.problem = QStringLiteral("%1 not found in %2").arg(file, folders.join(QStringLiteral(", ")));
    return nullptr;
}

QString speedChartModulePath()
{
    return loaded().path;
}

QString speedChartProblem()
{
    return loaded().problem;
}

void setSpeedChartModuleFolder(const QString& folder)
{
    loaded().firstFolder = folder;
}

} // namespace kt::progress
