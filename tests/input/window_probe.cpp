// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's real windows, hosted for checking under a real X server what
// a system input method delivers to them. Run by ibus_unikey_check.sh and
// fcitx_unikey_check.sh ("windows" mode), not by CTest.
//
//   window_probe --game [--entry N]
//   window_probe --practice FILE --level 0|3|4 [--line N] [--method vni|telex]
//   window_probe --typealong
//   (any mode) --english: the built-in layer's switch on E instead of V;
//              --ime-vni: the input method sends VNI Windows characters;
//              --narrator: the program's character instead of a recording
//              one, and its windows fitted to the screen as it fits them;
//              --real-boxes: message boxes are shown for a person (or a
//              desktop check) to answer, after their DIALOG line
//
// --game shows frmExtr, chooses typing mode (optChoose_1), starts and, with
// --entry, selects that bank entry (its position in the full bank); with
// --welcome it leaves the window as it opens, the narrator greeting.
// --practice opens FILE through the exercise chooser as a learner would
// (font option, folder, file, Open; the input-method question is answered
// with --method, VNI by default) and chooses the level; --line selects a
// line of the list. --typealong opens the lessons and chooses menu item 2.
//
// Every message box is printed (DIALOG:title<TAB>text, lines joined by " / ")
// and answered OK (the method question Yes or No). Printed states:
//   WINDOW:id          the X window that holds the typing box (for xdotool)
//   TARGET:text        what is to be typed next, in Unicode
//   BANK:n, LINES:n    the game's bank size, the practice list's length
//   SENTENCE:text      typing along: each of its sentences
//   IM:...             each input method event the typing box receives
//   TYPED:text         each change of the box's text, pre-edit included
//   HELD:vni<TAB>text  game: each change of the answer box's held text
//   ACCEPTED           game: the right-answer message box
//   FINISHED:text      practice: a finished-sentence message box
//   SAY:request        typing along: the narrator's Speak and Play requests
//   STEP:xN/M          typing along: the typed text is the scripted state N
//                      of M of the sentence for x (the SAY lines before it
//                      show what the window made of it)
//   MISSES:n           typing along: the miss counter changed
//   ENTERBLINK         typing along: Enter started blinking
//   LAYER:V VNI        the built-in layer's switch and method once set up
// A change the window makes inside its reaction to a change (emptying the box
// after a right answer) is printed before the lines of the change that caused
// it, and a HELD line then shows the held text as it is after both.
//   NARRATOR:...       the character, on "narrator": its stage (desktop or
//                      window), whether it is shown, its place and its
//                      window's in screen pixels, and whether it is inside
//                      the window (see printNarrator)
// Commands on standard input: "entry N", "line N", "show" (prints the box's
// text as SHOW:text), "narrator".
#include "app/appsettings.h"
#include "app/appshell.h"
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "game/game.h"
#include "game/gametexts.h"
#include "game/gamewindow.h"
#include "game/proverbbank.h"
#include "game/proverbforms.h"
#include "input/input.h"
#include "lessons/lessons.h"
#include "lessons/lessonswindow.h"
#include "lessons/typealongmode.h"
#include "lessons/typealongscript.h"
#include "narrator/recordingnarrator.h"
#include "practice/chooserwindow.h"
#include "practice/practice.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "ui/dialogs.h"
#include "ui/windowcare.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

using namespace kt;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
    text.replace(u'\n', QStringLiteral(" / "));
    text.replace(u'\r', QStringLiteral(" / "));
    return text;
}

QString argAfter(const QStringList& args, const QString& name, const QString& fallback = {})
{
    const qsizetype at = args.indexOf(name);
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

template <class T> T* child(QWidget* window, const QString& name)
{
    T* w = window ? window->findChild<T*>(name) : nullptr;
    if (!w)
        qFatal("window_probe: no widget %s", qPrintable(name));
    return w;
}

// Logs what reaches one typing box: its input method events and every
// change of its text (pre-edit included), in Unicode.
class BoxWatch : public QObject {
public:
    explicit BoxWatch(QWidget* box) : m_box(box)
    {
        m_ime = input::ImeAwareText::of(box);
        if (!m_ime)
            qFatal("window_probe: %s is not a typing box", qPrintable(box->objectName()));
        box->installEventFilter(this);
        connect(m_ime, &input::ImeAwareText::effectiveTextChanged, this, [this](const QString& t) {
            out() << "TYPED:" << unicode(t) << Qt::endl;
            if (afterChange)
                afterChange(unicode(t));
        });
        out() << "WINDOW:" << box->window()->winId() << Qt::endl;
    }

    QString unicode(const QString& boxText) const
    {
        return m_ime->charset() == input::Charset::VniWindows ? vniToUnicode(boxText) : boxText;
    }
    QString text() const { return unicode(m_ime->effectiveText()); }

    // Runs after the window's own reaction to each change.
    std::function<void(const QString&)> afterChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::InputMethod) {
            const auto* e = static_cast<QInputMethodEvent*>(event);
            out() << "IM:preedit=" << e->preeditString() << " commit=" << e->commitString()
                  << " replace=" << e->replacementStart() << ',' << e->replacementLength() << Qt::endl;
        }
        return false;
    }

private:
    QWidget* m_box;
    input::ImeAwareText* m_ime = nullptr;
};

// ---- The game ---------------------------------------------------------------

void selectBankEntry(game::GameWindow* window, int position)
{
    const QString entry = game::bankEntry(position);
    auto* bank = child<QListWidget>(window, QStringLiteral("lstTop"));
    int row = -1;
    // The list shows each entry in Unicode and may keep the stored text aside.
    for (int i = 0; i < bank->count() && row < 0; ++i) {
        const QListWidgetItem* item = bank->item(i);
        if (item->data(Qt::UserRole).toString() == entry || item->text() == entry
            || item->text() == vniToUnicode(entry))
            row = i;
    }
    if (entry.isEmpty() || row < 0) {
        out() << "NOENTRY:" << position << Qt::endl;
        return;
    }
    out() << "ENTRY:" << position << " row " << row << Qt::endl;
    window->onBankEntryChosen(row);
    const QString selected = window->selectedEntry();
    out() << "TARGET:" << vniToUnicode(game::typedAnswer(selected.isEmpty() ? entry : selected)) << Qt::endl;
}

BoxWatch* startGame(const QStringList& args, std::function<void(const QString&)>& command)
{
    game::showGame();
    game::GameWindow* window = game::gameWindow();
    if (!window)
        qFatal("window_probe: the game window did not load");
    // --welcome leaves the window as it opens, the narrator greeting.
    const bool welcome = args.contains(QStringLiteral("--welcome"));
    if (!welcome) {
        child<QRadioButton>(window, QStringLiteral("optChoose_1"))->click();
        child<QPushButton>(window, QStringLiteral("CmddStart"))->click();
    }
    auto* box = child<input::HeldTextBox>(window, QStringLiteral("txtResponse"));
    QObject::connect(box, &input::HeldTextBox::modelTextChanged, box,
                     [](const QString& held) { out() << "HELD:" << held << '\t' << vniToUnicode(held) << Qt::endl; });
    auto* watch = new BoxWatch(box);
    out() << "BANK:" << game::bankSize() << Qt::endl;
    command = [window](const QString& line) {
        if (line.startsWith(u"entry "))
            selectBankEntry(window, line.mid(6).toInt());
    };
    const QString entry = argAfter(args, QStringLiteral("--entry"));
    if (!entry.isEmpty() && !welcome)
        selectBankEntry(window, entry.toInt());
    return watch;
}

// ---- The practice window ------------------------------------------------------

practice::PracticeWindow* practiceWindow()
{
    return qobject_cast<practice::PracticeWindow*>(practice::practiceWindow());
}

void printPracticeTarget(practice::PracticeWindow* window)
{
    const QString held = window->sentence();
    out() << "TARGET:"
          << (window->family() == practice::FontFamily::Unicode ? decodeReferenceText(held) : vniToUnicode(held))
          << Qt::endl;
}

BoxWatch* startPractice(const QStringList& args, std::function<void(const QString&)>& command)
{
    const QFileInfo file(argAfter(args, QStringLiteral("--practice")));
    if (!file.isFile())
        qFatal("window_probe: no exercise file %s", qPrintable(file.filePath()));
    const bool unicodeFile = file.fileName().startsWith(u"Uni");
    practice::showChooser();
    auto* chooser = qobject_cast<practice::ChooserWindow*>(practice::chooserWindow());
    if (!chooser)
        qFatal("window_probe: the exercise chooser did not load");
    child<QRadioButton>(chooser, QStringLiteral("optFont_%1").arg(unicodeFile ? 1 : 0))->click();
    chooser->openFolder(file.absolutePath());
    chooser->chooseFile(file.fileName());
    child<QPushButton>(chooser, QStringLiteral("cmdload"))->click();

    practice::PracticeWindow* window = practiceWindow();
    if (!window)
        qFatal("window_probe: the practice window did not open");
    const int level = argAfter(args, QStringLiteral("--level"), QStringLiteral("0")).toInt();
    child<QRadioButton>(window, QStringLiteral("optTrinhdo_%1").arg(level))->click();
    const QString line = argAfter(args, QStringLiteral("--line"));
    if (!line.isEmpty())
        window->chooseLine(line.toInt());

    practice::TypingBox* box = level == 3   ? window->randomBox()
                               : level == 4 ? window->unicodeBox()
                                            : window->typingBox();
    out() << "LEVEL:" << level << " box " << box->objectName() << Qt::endl;
    out() << "LINES:" << child<QListWidget>(window, QStringLiteral("lstItem"))->count() << Qt::endl;
    printPracticeTarget(window);
    command = [](const QString& text) {
        practice::PracticeWindow* w = practiceWindow();
        if (w && text.startsWith(u"line ")) {
            w->chooseLine(text.mid(5).toInt());
            printPracticeTarget(w);
        }
    };
    return new BoxWatch(box);
}

// ---- Typing along in the lessons window -------------------------------------

// "b19/19" when `typed` is a scripted state, else empty.
QString stepName(const QString& typed)
{
    namespace ta = lessons::typealong;
    const ta::Step* step = ta::stepFor(typed);
    if (!step)
        return {};
    for (const ta::Sentence& sentence : ta::sentences()) {
        for (size_t i = 0; i < sentence.steps.size(); ++i)
            if (&sentence.steps[i] == step)
                return QStringLiteral("%1%2/%3").arg(sentence.firstLetter).arg(i + 1).arg(sentence.steps.size());
    }
    return {};
}

BoxWatch* startTypingAlong()
{
    lessons::showAtStartup();
    lessons::openLessons();
    lessons::LessonsWindow* window = lessons::lessonsWindow();
    if (!window)
        qFatal("window_probe: the lessons window did not load");
    window->chooseMenuEntry(2);
    auto* box = child<QPlainTextEdit>(window, QStringLiteral("txtTypeFollow"));
    auto* watch = new BoxWatch(box);
    lessons::TypeAlongMode::setBeeper([] { out() << "BEEP" << Qt::endl; });
    auto said = std::make_shared<qsizetype>(RecordingNarrator::log().size());
    auto misses = std::make_shared<QString>(window->typeAlong()->missCounterText());
    auto blinking = std::make_shared<bool>(window->enterBlinker.isEnabled());
    watch->afterChange = [window, said, misses, blinking](const QString& typed) {
        const QStringList& log = RecordingNarrator::log();
        for (qsizetype i = *said; i < log.size(); ++i)
            if (log[i].startsWith(u"Speak:") || log[i].startsWith(u"Play:"))
                out() << "SAY:" << log[i] << Qt::endl;
        *said = log.size();
        const QString step = stepName(typed);
        if (!step.isEmpty())
            out() << "STEP:" << step << Qt::endl;
        if (window->typeAlong()->missCounterText() != *misses) {
            *misses = window->typeAlong()->missCounterText();
            out() << "MISSES:" << *misses << Qt::endl;
        }
        if (window->enterBlinker.isEnabled() != *blinking) {
            *blinking = window->enterBlinker.isEnabled();
            if (*blinking)
                out() << "ENTERBLINK" << Qt::endl;
        }
    };
    for (const lessons::typealong::Sentence& sentence : lessons::typealong::sentences())
        out() << "SENTENCE:" << sentence.text << Qt::endl;
    return watch;
}

// The window of the running mode, for "narrator".
QPointer<QWidget>& modeWindow()
{
    static QPointer<QWidget> w;
    return w;
}

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2,%3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// NARRATOR:window|desktop shown=0|1 at=x,y,wxh in=x,y,wxh inside=0|1 — in
// screen pixels as the program knows them (on native Wayland a window's
// place is not known, and the character's place is read in the window).
void printNarrator()
{
    QWidget* window = modeWindow();
    if (!window) {
        out() << "NARRATOR:none" << Qt::endl;
        return;
    }
    QWidget* character = window->findChild<QWidget*>(QStringLiteral("narratorCharacter"));
    const bool inWindow = character != nullptr;
    if (!character) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"narratorCharacter")
                character = w;
    }
    if (!character) {
        out() << "NARRATOR:none" << Qt::endl;
        return;
    }
    const QRect at(character->mapToGlobal(QPoint()), character->size());
    const QRect in(window->mapToGlobal(QPoint()), window->size());
    out() << "NARRATOR:" << (inWindow ? "window" : "desktop") << " shown=" << (character->isVisible() ? 1 : 0)
          << " at=" << rectText(at) << " in=" << rectText(in) << " inside=" << (in.contains(at) ? 1 : 0) << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keytrava"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gorvani - Keytrava"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();

    AppShell shell;
    Shell::setInstance(&shell);
    RecordingNarrator::install();
    if (args.contains(QStringLiteral("--narrator"))) {
        // As the program runs: its narrator, behind the narrator switch, and
        // the window care (the fit to the screen).
        installSwitchableNarrator();
        windowcare::install();
    }
    const bool realBoxes = args.contains(QStringLiteral("--real-boxes"));
    if (args.contains(QStringLiteral("--english")))
        input::InputState::shared()->setVietnamese(false);
    if (args.contains(QStringLiteral("--ime-vni")))
        input::InputState::shared()->setImeCharset(input::Charset::VniWindows);

    const bool telex = argAfter(args, QStringLiteral("--method")) == u"telex";
    auto responder = std::make_shared<dialogs::Responder>();
    *responder = [telex, realBoxes, responder](const dialogs::Request& request) {
        out() << "DIALOG:" << oneLine(request.title) << '\t' << oneLine(request.text) << Qt::endl;
        if (realBoxes) {
            // The program's own box, over the window it was asked from.
            dialogs::setResponder({});
            const dialogs::Answer answer =
                dialogs::ask(request.window, request.text, request.title, request.buttons, request.icon);
            dialogs::setResponder(*responder);
            out() << "ANSWER:" << int(answer) << Qt::endl;
            return answer;
        }
        if (request.text == game::typedRightMessage().text)
            out() << "ACCEPTED" << Qt::endl;
        if (request.text.startsWith(u"Good!"))
            out() << "FINISHED:" << oneLine(request.text) << Qt::endl;
        switch (request.buttons) {
        case dialogs::Buttons::Ok:
            return dialogs::Answer::Ok;
        case dialogs::Buttons::YesNoCancel:
            return telex ? dialogs::Answer::No : dialogs::Answer::Yes;
        case dialogs::Buttons::YesNo:
            return dialogs::Answer::No;
        }
        return dialogs::Answer::Ok;
    };
    dialogs::setResponder(*responder);

    std::function<void(const QString&)> command;
    BoxWatch* watch = nullptr;
    if (!args.contains(QStringLiteral("--game")) && !args.contains(QStringLiteral("--practice"))
        && !args.contains(QStringLiteral("--typealong")))
        qFatal("window_probe: choose --game, --practice FILE or --typealong");
    // Started from the event loop, with the commands already heard: a real
    // box may be open while the mode starts.
    QTimer::singleShot(0, &app, [&] {
        if (args.contains(QStringLiteral("--game"))) {
            watch = startGame(args, command);
            modeWindow() = game::gameWindow();
        } else if (args.contains(QStringLiteral("--practice"))) {
            watch = startPractice(args, command);
            modeWindow() = practiceWindow();
        } else {
            watch = startTypingAlong();
            modeWindow() = lessons::lessonsWindow();
        }
        out() << "STARTED" << Qt::endl;
    });

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (n <= 0) {
            commands.setEnabled(false);
            return;
        }
        for (const QString& line : QString::fromUtf8(buffer, n).split(u'\n', Qt::SkipEmptyParts)) {
            if (line == u"show")
                out() << "SHOW:" << (watch ? watch->text() : QString()) << Qt::endl;
            else if (line == u"narrator")
                printNarrator();
            else if (command)
                command(line);
        }
    });

    const input::InputState* layer = input::InputState::shared();
    out() << "LAYER:" << (layer->vietnamese() ? 'V' : 'E') << ' '
          << (layer->method() == input::Method::Telex ? "TELEX" : "VNI") << Qt::endl;
    out() << "READY" << Qt::endl;
    return app.exec();
}
