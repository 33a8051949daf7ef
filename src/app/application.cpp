#include "app/application.h"

#include "app/appshell.h"
#include "lessons/lessons.h"
#include "narrator/characternarrator.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace kt {

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Settings live in ~/.config/keytrava/keytrava.conf.
    QApplication::setOrganizationName(QStringLiteral("keytrava"));
    QApplication::setApplicationName(QStringLiteral("keytrava"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gorvani - Keytrava"));
    // Closing the working windows never ends the program; only the
    // launcher's Exit entry does.
    QApplication::setQuitOnLastWindowClosed(false);

    static AppShell shell;
    Shell::setInstance(&shell);
    installCharacterNarrator();

    lessons::showAtStartup();
    const int code = app.exec();

    // Exit ends the program at once: the windows still loaded are left to the
    // system rather than closed or destroyed one by one, so no close reaction
    // and no window teardown runs on the way out. Only our own streams are
    // flushed: flushing every stream would wait for the lock of a stream that
    // a library thread may be blocked reading (the speech connection).
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

} // namespace kt
