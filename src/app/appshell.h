// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/launcherwindow.h"
#include "ui/shell.h"

#include <memory>

namespace kt {

// The program's shell: it owns the launcher, which it creates when it is
// first shown and never unloads (the pictures other windows borrow from it
// are drawn without it), and,
// through its window keeper, every other window from creation to its end;
// it opens the help window.
class AppShell : public Shell {
public:
    explicit AppShell(LauncherActions actions = moduleActions());
    ~AppShell() override;

    void showLauncher() override;
    QPixmap barPicture() override;
    QCursor fingerCursor() override;
    void openHelp() override;
    void showProgress() override;
    void practiseFile(const QString& path, bool telex) override;
    bool sentenceBeingTyped() override;

    // The launcher, or null before it is first shown.
    LauncherWindow* launcher() const { return m_launcher.get(); }

private:
    LauncherWindow* ensureLauncher();

    LauncherActions m_actions;
    std::unique_ptr<LauncherWindow> m_launcher;
};

} // namespace kt
