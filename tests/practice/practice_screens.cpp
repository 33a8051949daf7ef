// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// practice_screens PREFIX: the chooser and the practice window at a timed
// level part typed and at the Unicode drill, drawn to PREFIX-chooser.png,
// PREFIX-timed.png and PREFIX-unicode.png, to look at under Xvfb at each
// scale (QT_SCALE_FACTOR). Not a test: run by hand.
#include "core/cp1252.h"
#include "input/input.h"
#include "practice/chooserwindow.h"
#include "practice/practice.h"
#include "practice/practiceuntimed.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "practicetestdata.h"
#include "ui/dialogs.h"
#include "ui/paths.h"
#include "ui/shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kt;
using namespace kt::practice;
using namespace practicetest;

namespace {
bool save(QWidget* window, const QString& path)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QTest::qWait(50);
    return window->grab().save(path);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Without a prefix argument the program exits with 2, which sets it apart from the 1 returned
    // when a file or a picture cannot be written.
    if (argc < 2)
        return 2;
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    TestShell shell;
    Shell::setInstance(&shell);
    // The shared input state is reset to its defaults so that the pictures do not depend on a
    // method chosen in an earlier run.
    input::InputState::shared()->restoreDefaults();
    // Any Yes/No/Cancel question is answered Yes and every other box Ok, so no dialog waits for a
    // person; in the practice window Yes picks the VNI method.
    dialogs::setResponder([](const dialogs::Request& request) {
        return request.buttons == dialogs::Buttons::YesNoCancel ? dialogs::Answer::Yes : dialogs::Answer::Ok;
    });
    // The folder is removed when main returns, so both windows are unloaded before that.
    QTemporaryDir dir;
    const QDir root(dir.path());
    root.mkpath(QStringLiteral("Baitap VNI"));
    root.mkpath(QStringLiteral("Baitap UNI"));
    // Each line is a number, the sentence in VNI Windows bytes, then its VNI keys after the tilde
    // and its TELEX keys after the section sign, ending in CRLF.
    if (!writeFile(root.filePath(QStringLiteral("Baitap VNI/Vni1.txt")),
                   encodeCp1252("01 " + kNgau + "~Nga4u nhie6n" + kSection + "Ngaaxu nhieen\r\n")))
        return 1;
    // The Unicode file is written as plain bytes: letters as numeric character references, and the
    // section sign as the raw byte 0xA7.
    if (!writeFile(root.filePath(QStringLiteral("Baitap UNI/Uni1.txt")),
                   "01 Ng&#7851;u nhi&#234;n &#273;&#432;&#7901;ng~Nga4u\xA7Ngaaxu\r\n"))
        return 1;
    paths::setProgramFolder(dir.path());

    showChooser();
    auto* chooser = qobject_cast<ChooserWindow*>(chooserWindow());
    chooser->chooseFont(0);
    chooser->openFolder(root.filePath(QStringLiteral("Baitap VNI")));
    chooser->chooseFile(QStringLiteral("Vni1.txt"));
    if (!save(chooser, prefix + QStringLiteral("-chooser.png")))
        return 1;
    chooser->openExercise();
    auto* window = qobject_cast<PracticeWindow*>(practiceWindow());
    window->chooseLevel(0);
    // The first five code points of kNgau are its first word, so the picture shows a level part
    // typed.
    window->typingBox()->setModelText(kNgau.left(5));
    if (!save(window, prefix + QStringLiteral("-timed.png")))
        return 1;

    showChooser();
    // The chooser is fetched again after showChooser rather than reusing the earlier pointer.
    chooser = qobject_cast<ChooserWindow*>(chooserWindow());
    chooser->chooseFont(1);
    chooser->openFolder(root.filePath(QStringLiteral("Baitap UNI")));
    chooser->chooseFile(QStringLiteral("Uni1.txt"));
    chooser->openExercise();
    // The same practice window is used again, now at the Unicode drill level.
    window->chooseLevel(4);
    // Five steps into the drill, and then six characters of the target, give the box a part typed
    // like the timed shot.
    for (int i = 0; i < 5; ++i)
        window->untimed().loadNextUnicodeStep();
    window->unicodeBox()->setModelText(window->untimed().unicodeTarget().left(6));
    // The result is kept so that the windows, the responder and the shell instance are still
    // cleared when saving fails.
    const bool saved = save(window, prefix + QStringLiteral("-unicode.png"));
    unloadPractice();
    unloadChooser();
    dialogs::setResponder({});
    Shell::setInstance(nullptr);
    return saved ? 0 : 1;
}
