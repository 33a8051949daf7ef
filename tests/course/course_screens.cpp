// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// course_screens OUTPUT.png [DAYS]: the course window with DAYS (default 28)
// of a simulated learner's history, drawn to a picture, to look at under
// Xvfb at each scale (QT_SCALE_FACTOR). Not a test: run by hand.
// course_screens --launcher OUTPUT.png: the launcher with its course entry.

#include "app/launcherwindow.h"
#include "course/coursewindow.h"
#include "drills/dictionary.h"
#include "drills/wordsource.h"
#include "history.h"
#include "input/inputstate.h"
#include "narrator/recordingnarrator.h"
#include "store/recorder.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace kt;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    if (QByteArray(argv[1]) == "--launcher" && argc == 3) {
        LauncherWindow launcher(LauncherActions{});
        launcher.show();
        if (!QTest::qWaitForWindowExposed(&launcher))
            return 1;
        return launcher.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    RecordingNarrator::install();
    store::ProgressStore store(dir.filePath(QStringLiteral("p.sqlite")));
    store.setLearner(QStringLiteral("Lan"));
    store::setRecorder(&store);
    const drills::WordSource words = drills::programWords(drills::systemDictionaryPath());
    const course::WordBank bank(words.words, words.ownWords, input::InputState::shared()->method());
    course::test::writeHistory(store, bank, argc > 2 ? QByteArray(argv[2]).toInt() : 28, 42);
    course::CourseWindow w(&store);
    w.show();
    // Half a lesson typed, with a mistake, to show the colours.
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("txtCourse"));
    const course::Lesson lesson = w.session()->lesson();
    const QString first = lesson.tokens.value(0);
    QTest::keyClicks(box, course::plannedText(course::planKeys(first, input::Method::Vni)) + QStringLiteral(" "));
    QTest::keyClicks(box, QStringLiteral("q"));
    QTest::keyClick(box, Qt::Key_Backspace);
    if (lesson.tokens.size() > 1)
        QTest::keyClicks(box, course::plannedText(course::planKeys(lesson.tokens.at(1), input::Method::Vni)));
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    const bool saved = w.grab().save(QString::fromLocal8Bit(argv[1]));
    qInfo("window %dx%d, smallest %dx%d, screen %dx%d", w.width(), w.height(), w.minimumSizeHint().width(),
          w.minimumSizeHint().height(), w.screen()->availableGeometry().width(),
          w.screen()->availableGeometry().height());
    if (qEnvironmentVariableIsSet("KT_SCREENS_LAYOUT")) {
        for (int i = 0; i < w.layout()->count(); ++i)
            qInfo("item %d: %dx%d", i, w.layout()->itemAt(i)->minimumSize().width(),
                  w.layout()->itemAt(i)->minimumSize().height());
    }
    store::setRecorder(nullptr);
    return saved ? 0 : 1;
}
