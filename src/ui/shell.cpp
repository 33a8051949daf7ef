#include "ui/shell.h"

namespace kt {

namespace {
Shell* g_shell = nullptr;
} // namespace

Shell* Shell::instance()
{
    return g_shell;
}

void Shell::setInstance(Shell* shell)
{
    g_shell = shell;
}

void OpenHelpFile()
{
    if (g_shell)
        g_shell->openHelp();
}

} // namespace kt
