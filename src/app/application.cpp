// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include "app/appsettings.h"
#include "app/appshell.h"
#include "core/learnerfolder.h"
#include "core/memorygiveback.h"
#include "input/inputstate.h"
#include "lessons/lessons.h"
#include "practice/chooserwindow.h"
#include "progress/progress.h"
#include "progress/speedchartmodule.h"
#include "ui/afterpicture.h"
#include "ui/helpviewer.h"
#include "ui/paths.h"
#include "ui/settings.h"
#include "ui/windowcare.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

#ifndef KT_VERSION
#define KT_VERSION "0"
#endif

namespace kt {

namespace {

void setNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
    QCoreApplication::setApplicationName(QStringLiteral("keytrava"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KT_VERSION));
}

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

enum class Mode { Windows, SelfCheck, Done };

// Answers --help and --version before any window system is touched.
Mode readCommandLine(int argc, char** argv, int* exitCode)
{
    // Started from the menu, with nothing to read: no second application
    // object is built and torn down ahead of the windows.
    if (argc <= 1)
        return Mode::Windows;
    QCoreApplication core(argc, argv);
    setNames();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Gorvani - Keytrava: tập gõ bàn phím tiếng Việt (VNI, TELEX).\n"
                       "A typing tutor for Vietnamese: keyboard lessons, timed practice, a proverb game."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption selfCheck(QStringLiteral("self-check"),
                                 QStringLiteral("Check that the help pages and the exercises are found, then quit."));
    selfCheck.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(selfCheck);
    // Options of the toolkit (-platform, -style, ...) are not ours: they are
    // left for it rather than refused.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        *exitCode = 0;
        return Mode::Done;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n"
                                     "Copyright 2026 Gorvani\n"
                                     "License GPL-3.0-or-later: GNU GPL version 3 or later "
                                     "<https://www.gnu.org/licenses/gpl.html>.\n"
                                     "This is free software: you are free to change and redistribute it.\n"
                                     "There is NO WARRANTY, to the extent permitted by law.\n")
                          .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));
        *exitCode = 0;
        return Mode::Done;
    }
    return parser.isSet(selfCheck) ? Mode::SelfCheck : Mode::Windows;
}

// What an installation needs to work, checked through the program's own
// look-ups: the data folder, the help window's default topic, the exercise
// chooser's start folder with its exercise files, and the progress window's
// chart module.
int runSelfCheck()
{
    bool ok = true;
    if (!paths::dataFound()) {
        print(stderr, paths::missingDataMessage() + QLatin1Char('\n'));
        ok = false;
    } else {
        print(stdout, QStringLiteral("data: %1\n").arg(paths::programFolder()));
    }
    HelpViewer* help = HelpViewer::showHelp();
    const QUrl page = help->currentPage();
    print(page.isEmpty() ? stderr : stdout,
          page.isEmpty() ? QStringLiteral("help: not found\n") : QStringLiteral("help: %1\n").arg(page.toLocalFile()));
    ok = ok && !page.isEmpty();
    help->hide();

    const QString start = practice::ChooserWindow::startFolder();
    const int files = exerciseFileCount(start);
    print(files > 0 ? stdout : stderr, QStringLiteral("exercises: %1 (%2 files)\n").arg(start).arg(files));
    ok = ok && files > 0;

    const bool chart = progress::speedChartModule();
    print(chart ? stdout : stderr, chart ? QStringLiteral("chart: %1\n").arg(progress::speedChartModulePath())
                                         : QStringLiteral("chart: %1\n").arg(progress::speedChartProblem()));
    ok = ok && chart;
    print(stdout, ok ? QStringLiteral("self-check: ok\n") : QStringLiteral("self-check: FAILED\n"));
    return ok ? 0 : 1;
}

} // namespace

int runApplication(int argc, char** argv)
{
    int exitCode = 0;
    const Mode mode = readCommandLine(argc, argv, &exitCode);
    if (mode == Mode::Done)
        return exitCode;

    shareOneHeap();
    QApplication app(argc, argv);
    // Settings live in ~/.config/keytrava/keytrava.conf, stored progress
    // under ~/.local/share/keytrava/keytrava.
    setNames();
    QApplication::setApplicationDisplayName(QStringLiteral("Gorvani - Keytrava"));
    QApplication::setDesktopFileName(QStringLiteral("org.gorvani.keytrava"));
    // Closing the working windows never ends the program; only the
    // launcher's Exit entry does.
    QApplication::setQuitOnLastWindowClosed(false);

    if (mode == Mode::SelfCheck)
        return runSelfCheck();
    if (!paths::dataFound())
        print(stderr, paths::missingDataMessage() + QLatin1Char('\n'));

    static AppShell shell;
    Shell::setInstance(&shell);
    keepInputSettings(input::InputState::shared());
    installSwitchableNarrator();
    extendIndicatorMenu();
    windowcare::install();
    // What the first window does not need waits until it is on the screen:
    // the program's icon (drawn at the sizes the window system takes and sent
    // to it; the windows shown by then take it up as it is set) and the
    // opening of the stored progress, whose thread would otherwise load the
    // database driver beside the start-up.
    ui::afterNextPicture(qApp, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/keytrava.svg")));
        progress::openStore();
    });

    lessons::showAtStartup();
    // The notice has been answered. On a shared computer, the learner says
    // who is practising before the first sentence is recorded (the store is
    // open by now unless the notice went by before its first picture).
    progress::askLearnerAtStart(lessons::window());
    const int code = app.exec();
    settings::sync();
    // What the learner finished last is written before the program ends.
    progress::closeStore();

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
