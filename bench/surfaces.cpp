// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surfaces.h"

#include "game/game.h"
#include "game/gamewindow.h"
#include "input/input.h"
#include "lessons/lessons.h"
#include "lessons/lessonswindow.h"
#include "narrator/characternarrator.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>

namespace ktbench {

namespace {

// "Trăm sông đổ ra bể, nuôi cá chiếc lá trên sông", in VNI text.
const QString kSentence = QStringLiteral("Tra\u00EAm so\u00E2ng \u00F1o\u00E5 ra be\u00E5, nu\u00F8i ca\u00F9 "
                                         "chie\u00E1c la\u00F9 tre\u00E2n so\u00E2ng");

// A Key holds the Qt key, the X keysym name and, where given, a character. This one has no
// character, so typeText sends it by its Qt key.
const Key kBackspace{Qt::Key_Backspace, "BackSpace"};

// c must be 'a' to 'z': it indexes names and offsets from Qt::Key_A, whose letter codes run in
// order. letter('d') gives Qt::Key_D and "d".
Key letter(char c)
{
    static const char* const names[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                        "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
    return {Qt::Key_A + (c - 'a'), names[c - 'a']};
}

// Same scheme for '0' to '9' from Qt::Key_0; digit('5') gives Qt::Key_5 and "5".
Key digit(char c)
{
    static const char* const names[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return {Qt::Key_0 + (c - '0'), names[c - '0']};
}

// Every dialog is answered at once, Ok where Ok is the only button and Yes otherwise, so no box
// waits for a person.
void answerEveryBox()
{
    kt::dialogs::setResponder([](const kt::dialogs::Request& r) {
        return r.buttons == kt::dialogs::Buttons::Ok ? kt::dialogs::Answer::Ok : kt::dialogs::Answer::Yes;
    });
}

// Keys with a character are clicked as that character, the others by Qt key. flushPosted then runs
// the posted work and repaints before returning.
void typeText(QWidget* box, const std::vector<Key>& keys)
{
    for (const Key& k : keys) {
        if (k.character)
            QTest::keyClick(box, k.character);
        else
            QTest::keyClick(box, Qt::Key(k.qtKey));
    }
    flushPosted();
}

// A plain QLineEdit in its own 420 × 60 window, typed into with "a" first. It is the reference
// surface, without the program's windows.
Surface bare()
{
    Surface s;
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("bareWindow"));
    auto* layout = new QVBoxLayout(window);
    auto* edit = new QLineEdit(window);
    edit->setObjectName(QStringLiteral("bareLineEdit"));
    layout->addWidget(edit);
    window->resize(420, 60);
    window->show();
    edit->setFocus();
    s.window = window;
    s.box = edit;
    s.watched = edit;
    typeText(edit, {letter('a')});
    s.cycle = {letter('s'), letter('d'), kBackspace, kBackspace};
    // Deleting the window also deletes its child edit.
    s.close = [window] { delete window; };
    return s;
}

// If the lessons window cannot be had, the returned Surface has no window and no box.
Surface lessonsSurface(bool typeAlong)
{
    Surface s;
    kt::lessons::openLessons();
    kt::lessons::LessonsWindow* w = kt::lessons::lessonsWindow();
    if (!w)
        return s;
    w->show();
    w->chooseMenuEntry(typeAlong ? 2 : 1);
    s.window = w;
    if (typeAlong) {
        s.box = w->findChild<QPlainTextEdit*>(QStringLiteral("txtTypeFollow"));
        s.watched = s.box;
        // "bạn": the sentence is chosen by its first letter, then the coached
        // steps light keys, say them and show the hints.
        typeText(s.box, {letter('b')});
        s.cycle = {letter('a'), digit('5'), letter('n'), kBackspace, kBackspace};
    } else {
        s.box = w->findChild<QLineEdit*>(QStringLiteral("txtTypeAny"));
        // Two keys in turn: each lights its key and puts out the other's.
        s.watched = w->findChild<QWidget*>(QStringLiteral("Btn1_%1").arg(0));
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String("f") || b->text() == QLatin1String("F"))
                s.watched = b;
        }
        s.cycle = {letter('f'), letter('j')};
    }
    // findChild gives null when no widget has that name, so focus is set only when a box was
    // found.
    if (s.box)
        s.box->setFocus();
    // Closing unloads the lessons module instead of deleting its window here.
    s.close = [] { kt::lessons::unload(); };
    return s;
}

// Timed practice chooses level 0 and types into typingBox; untimed chooses level 3 and types into
// randomBox. The sentence is given as one exercise line, and the window is set up for VNI with Yes
// as the method answer before the level is chosen.
Surface practiceSurface(bool timed)
{
    Surface s;
    auto* window = new kt::practice::PracticeWindow;
    window->setExerciseLines({QStringLiteral("01 ") + kSentence + QStringLiteral("~hint\u00A7hint")},
                             kt::practice::FontFamily::Vni);
    window->resetWindow();
    window->setUpForVni(QStringLiteral("/bench/VniBench.txt"));
    window->applyMethodAnswer(kt::dialogs::Answer::Yes);
    window->show();
    window->chooseLevel(timed ? 0 : 3);
    s.window = window;
    s.box = timed ? window->typingBox() : window->randomBox();
    s.watched = s.box;
    s.box->setFocus();
    // "Tr" typed; then "ra" and back, so the sentence is never finished.
    typeText(s.box, {Key{Qt::Key_T, "T", 'T'}, letter('r')});
    s.cycle = {letter('a'), digit('6'), kBackspace, kBackspace};
    s.close = [window] { delete window; };
    return s;
}

// Reached through the game module's window as lessons are; with no window, the returned Surface is
// empty.
Surface gameSurface()
{
    Surface s;
    kt::game::showGame();
    kt::game::GameWindow* w = kt::game::gameWindow();
    if (!w)
        return s;
    w->onModeChosen(1);  // typing mode
    w->onStartPressed(); // the first proverb, the clock running
    s.window = w;
    // Looked up by object name; focus is set on it with no null check.
    s.box = w->findChild<QWidget*>(QStringLiteral("txtResponse"));
    s.watched = s.box;
    s.box->setFocus();
    typeText(s.box, {letter('c')});
    s.cycle = {letter('o'), digit('1'), kBackspace, kBackspace};
    s.close = [] { kt::game::unload(); };
    return s;
}

} // namespace

// The names openSurface knows; any other name gives a Surface with no window or box.
QStringList surfaceNames()
{
    return {QStringLiteral("bare"),           QStringLiteral("freetyping"),       QStringLiteral("typealong"),
            QStringLiteral("practice-timed"), QStringLiteral("practice-untimed"), QStringLiteral("game")};
}

// Installs the dialog responder on every call. With visualNarrator, later narrators are made
// visual only, without voice. After opening, the window is raised and activated, and a window that
// is not exposed is only reported, not treated as failure.
Surface openSurface(const QString& name, bool visualNarrator)
{
    answerEveryBox();
    if (visualNarrator) {
        kt::setNarratorFactory([] {
            kt::CharacterOptions options;
            options.visual = true;
            options.voice = false;
            options.afterRepaint = true; // as the program makes it
            return std::make_unique<kt::CharacterNarrator>(std::move(options));
        });
    }
    Surface s;
    if (name == QLatin1String("bare"))
        s = bare();
    else if (name == QLatin1String("freetyping"))
        s = lessonsSurface(false);
    else if (name == QLatin1String("typealong"))
        s = lessonsSurface(true);
    else if (name == QLatin1String("practice-timed"))
        s = practiceSurface(true);
    else if (name == QLatin1String("practice-untimed"))
        s = practiceSurface(false);
    else if (name == QLatin1String("game"))
        s = gameSurface();
    // The name is kept even for an unknown surface.
    s.name = name;
    if (s.window) {
        s.window->raise();
        s.window->activateWindow();
        // Painting starts once the platform has shown the window.
        if (!QTest::qWaitForWindowExposed(s.window.data()))
            std::fprintf(stderr, "%s: the window was not shown\n", qPrintable(name));
    }
    // Setup keys and first paints are done before the caller sends its own keys.
    flushPosted();
    return s;
}

// Only the Qt key is sent, never the character, and nothing is flushed: that is left to the event
// loop or to the caller.
void sendKey(const Surface& s, const Key& key)
{
    QTest::keyClick(s.box.data(), Qt::Key(key.qtKey));
}

// Posted events are sent first, so pending updates are marked before the repaint. The second pass
// sends what the repaint itself posted.
void flushPosted()
{
    QCoreApplication::sendPostedEvents();
    // The platform asks for the repaint on a short timer of its own: ask now,
    // as that timer would (only the regions marked dirty are painted).
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(w, &update);
    }
    QCoreApplication::sendPostedEvents();
}

// Counts paints application-wide from construction until destruction.
PaintCensus::PaintCensus()
{
    qApp->installEventFilter(this);
}

PaintCensus::~PaintCensus()
{
    qApp->removeEventFilter(this);
}

void PaintCensus::reset()
{
    m_paints = 0;
    m_area = 0;
    m_perWidget.clear();
}

bool PaintCensus::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Paint && watched->isWidgetType()) {
        ++m_paints;
        const QRegion region = static_cast<QPaintEvent*>(e)->region();
        // Adds the area of each rectangle of the painted region: rectangles of 10 × 20 and 5 × 5
        // add 225.
        for (const QRect& r : region)
            m_area += qint64(r.width()) * r.height();
        // Unnamed widgets are counted under their class name, so unnamed widgets of one class
        // share a row.
        const QString name = watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                             : watched->objectName();
        ++m_perWidget[name];
        if (verbose)
            std::fprintf(stderr, "paint %s %d,%d %dx%d (%d rects)\n", qPrintable(name), region.boundingRect().x(),
                         region.boundingRect().y(), region.boundingRect().width(), region.boundingRect().height(),
                         int(region.rectCount()));
    }
    // Never filters anything out: paints still reach their widgets.
    return false;
}

// Rows by paint count, highest first; equal counts come in no set order. The per-key figures
// divide by at least 1, so 30 paints over 12 keys give 2.50 per key, and 0 keys give the totals.
QString PaintCensus::report(int keys) const
{
    std::vector<std::pair<int, QString>> rows;
    for (auto it = m_perWidget.begin(); it != m_perWidget.end(); ++it)
        rows.emplace_back(it.value(), it.key());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QString out = QStringLiteral("%1 paints over %2 keys (%3 per key), %4 px^2 per key\n")
                      .arg(m_paints)
                      .arg(keys)
                      .arg(double(m_paints) / qMax(1, keys), 0, 'f', 2)
                      .arg(double(m_area) / qMax(1, keys), 0, 'f', 0);
    for (const auto& [n, name] : rows)
        out += QStringLiteral("  %1  %2\n").arg(n, 5).arg(name);
    return out;
}

} // namespace ktbench
