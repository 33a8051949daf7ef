// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/demoplayer.h"

#include "core/intervaltimer.h"
#include "core/keyboardmodel.h"
#include "lessons/lessonssession.h"
#include "lessons/lessonswindow.h"
#include "lessons/onscreenkeyboard.h"
#include "narrator/narrator.h"
#include "ui/dialogs.h"

#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace kt::lessons {

using demo::Op;

namespace {

// Green gives signal green; any other paint value gives white.
QColor paintColour(int paint)
{
    return QColor::fromRgb(paint == demo::Green ? keyboard::colour::SignalGreen : keyboard::colour::White);
}

} // namespace

// The script is not built here but on first use. The timer is held by reference, so it must
// outlive the player.
DemoPlayer::DemoPlayer(ScriptSource source, LessonsWindow* window, const KeyWidgets& widgets, IntervalTimer& timer)
    : QObject(window)
    , m_source(source)
    , m_window(window)
    , m_w(widgets)
    , m_timer(timer)
{
}

const demo::Script& DemoPlayer::script()
{
    // The source is called once; later calls return the cached script.
    if (!m_script)
        m_script = m_source();
    return *m_script;
}

void DemoPlayer::tick()
{
    const demo::Script& s = script();
    // The shared counter is advanced before use, so a counter at 0 runs step 1's actions. Every
    // tick reloads and shows the narrator with sound effects off.
    const int step = ++*s.counter;
    m_window->loadNarrator();
    if (m_w.narrator) {
        m_w.narrator->show();
        m_w.narrator->setSoundEffects(false);
    }
    // equal_range needs the actions sorted by step. The probe's op is ignored because the
    // comparator compares steps only. With steps 1,1,2 and step 1, both step-1 actions are run in
    // their order.
    const auto [first, last] =
        std::equal_range(s.actions.begin(), s.actions.end(), demo::Action{step, Op::Hide},
                         [](const demo::Action& x, const demo::Action& y) { return x.step < y.step; });
    // The closing message box lets events run; should the window go away
    // meanwhile, the rest of the step is dropped.
    const QPointer<DemoPlayer> alive(this);
    for (auto it = first; it != last && alive; ++it)
        run(*it);
}

void DemoPlayer::run(const demo::Action& action)
{
    // Each action is offered to the narrator, then to the keyboard; whatever neither takes goes to
    // closeDemonstration, which ignores unknown ops.
    if (!askNarrator(action) && !playOnKeyboard(action))
        closeDemonstration(action);
}

bool DemoPlayer::askNarrator(const demo::Action& action)
{
    Narrator* narrator = m_w.narrator;
    switch (action.op) {
    // Narrator ops count as handled even without a narrator, so they are never passed to the
    // keyboard. Caption needs only the explanation label.
    case Op::Play:
        if (narrator)
            narrator->play(action.text);
        return true;
    case Op::Say:
        if (narrator)
            narrator->speak(action.text);
        return true;
    case Op::Think:
        if (narrator)
            narrator->think(action.text);
        return true;
    case Op::Hide:
        if (narrator)
            narrator->hide();
        return true;
    case Op::Caption:
        m_w.explanation->setText(displayText(action.text));
        return true;
    default:
        return false;
    }
}

bool DemoPlayer::playOnKeyboard(const demo::Action& action)
{
    // The keyboard widget is used without a null check, so it must exist whenever a keyboard op
    // runs.
    OnScreenKeyboard* kbd = m_w.keyboard;
    switch (action.op) {
    case Op::HighlightDigitKeys:
        kbd->highlightDigitKeys();
        return true;
    case Op::HighlightLetterKeys:
        kbd->highlightLetterKeys();
        return true;
    case Op::HighlightTelexKeys:
        kbd->highlightTelexKeys();
        return true;
    case Op::HighlightSymbolKeys:
        kbd->highlightSymbolKeys();
        return true;
    case Op::BlackenKeyboard:
        kbd->blackenKeyboard();
        return true;
    case Op::ResetKeyboard:
        kbd->resetKeyboard();
        return true;
    case Op::ShowLowerCaseCaptions:
        kbd->showLowerCaseCaptions();
        return true;
    case Op::ShowUpperCaseCaptions:
        kbd->showUpperCaseCaptions();
        return true;
    case Op::Light:
        // Light finds the key by its caption text rather than by index.
        kbd->highlightKey(demo::keyWithCaption(action.text));
        return true;
    case Op::HighlightKey:
        kbd->highlightKey(action.a);
        return true;
    case Op::ShowFingers:
        kbd->showFingers(action.a, action.b);
        return true;
    case Op::LeftHand:
        kbd->leftHand()->showPicture(action.a);
        return true;
    case Op::RightHand:
        kbd->rightHand()->showPicture(action.a);
        return true;
    case Op::PaintKey:
        kbd->setKeyColour(action.a, paintColour(action.b).rgb());
        return true;
    case Op::PaintSpecial:
        // The special key is looked up by its Latin-1 name and index; an unknown key is skipped.
        if (KeyButton* b = kbd->specialKey(action.text.toLatin1().constData(), action.a))
            b->setBackColour(paintColour(action.b));
        return true;
    case Op::SpaceCaption:
        kbd->setKeyCaption(keyboard::KeySpace, action.text);
        return true;
    default:
        return false;
    }
}

void DemoPlayer::closeDemonstration(const demo::Action& action)
{
    switch (action.op) {
    case Op::StopTimer:
        m_timer.stop();
        break;
    case Op::MenuCaption:
        // An out-of-range entry index is ignored silently; an entry the session cannot caption
        // logs a warning.
        if (action.a >= 0 && action.a < MenuEntryCount
            && !m_window->session()->showEntryCaption(MenuEntry(action.a), action.text))
            qWarning("demonstration: no menu entry %d shows \"%s\"", action.a, qPrintable(action.text));
        break;
    case Op::Message:
        // This modal box runs the event loop, which is why tick() checks that the player still
        // exists.
        dialogs::ask(m_window, displayText(action.text), QString(), dialogs::Buttons::Ok);
        break;
    case Op::EnableLessonMenu:
        m_window->enableLessonMenu();
        break;
    // Putting the counter back to 0 makes the next tick run step 1 again, so the demonstration
    // repeats.
    case Op::RestartCount:
        *script().counter = 0;
        break;
    default:
        break;
    }
}

} // namespace kt::lessons

#include "moc_demoplayer.cpp"
