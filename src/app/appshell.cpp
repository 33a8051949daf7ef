// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appshell.h"

#include "progress/progress.h"
#include "ui/helpviewer.h"

#include <QLabel>

namespace kt {

// Defaults to moduleActions(). An empty action is allowed, because every call below checks it
// first.
AppShell::AppShell(LauncherActions actions) : m_actions(std::move(actions)) {}

AppShell::~AppShell() = default;

// Built on first need and kept until the shell itself is destroyed.
LauncherWindow* AppShell::ensureLauncher()
{
    if (!m_launcher)
        m_launcher = std::make_unique<LauncherWindow>(m_actions);
    return m_launcher.get();
}

// Index 2 is the Lessons label. Focus is given only when nothing in the launcher holds it, so a
// later call keeps the entry the user was on.
void AppShell::showLauncher()
{
    LauncherWindow* l = ensureLauncher();
    l->show();
    l->raise();
    l->activateWindow();
    // Keyboard users start on the lessons entry.
    if (!l->focusWidget())
        l->menuLabel(2)->setFocus(Qt::ActiveWindowFocusReason);
}

// Drawn by launcherPictures(), not by the launcher, so this works before the launcher exists.
QPixmap AppShell::barPicture()
{
    return launcherPictures().bar;
}

QCursor AppShell::fingerCursor()
{
    return launcherPictures().fingerCursor();
}

void AppShell::openHelp()
{
    HelpViewer::showHelp();
}

void AppShell::practiseFile(const QString& path, bool telex)
{
    if (m_actions.practiseFile)
        m_actions.practiseFile(path, telex);
}

// False when no action is set.
bool AppShell::sentenceBeingTyped()
{
    return m_actions.sentenceBeingTyped && m_actions.sentenceBeingTyped();
}

void AppShell::showProgress()
{
    if (m_actions.showProgress)
        m_actions.showProgress();
}

} // namespace kt
