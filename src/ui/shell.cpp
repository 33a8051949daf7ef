// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shell.h"

#include "ui/windowkeeper.h"

#include <QWidget>

namespace kt {

namespace {

Shell* g_shell = nullptr;

// Holds the windows made while no shell is installed. Never destroyed: like
// the program's own windows, they are left to the end of the process.
WindowKeeper& lastResort()
{
    static WindowKeeper* keeper = new WindowKeeper;
    return *keeper;
}

} // namespace

Shell::Shell() : m_windows(std::make_unique<WindowKeeper>()) {}

Shell::~Shell()
{
    if (g_shell == this)
        g_shell = nullptr;
}

Shell* Shell::instance()
{
    return g_shell;
}

void Shell::setInstance(Shell* shell)
{
    g_shell = shell;
}

void openHelpFile()
{
    if (g_shell)
        g_shell->openHelp();
}

void adoptWindow(QWidget* window)
{
    (g_shell ? g_shell->windows() : lastResort()).adopt(window);
}

void retireWindow(QWidget* window)
{
    if (g_shell && g_shell->windows().keeps(window))
        g_shell->windows().retire(window);
    else
        lastResort().retire(window);
}

} // namespace kt
