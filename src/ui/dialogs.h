// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kt {

// Every modal message box of the program goes through here, so that tests can
// see each question and answer it without a person at the screen.
namespace dialogs {

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Yes, No, Cancel };

struct Request {
    QString text;
    QString title; // empty: the application's title is shown
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QWidget* window = nullptr; // the window the box belongs to (ownerWindow)
};

// Shows a modal message box and returns the button chosen. Timers keep
// ticking while it is open. The box belongs to the window of `parent`, or,
// without one, to the active window (else a visible window of the program):
// the desktop keeps it above that window, also on Wayland, where a box
// without its window may go behind it. Should the window be activated all
// the same (a click on it, on a desktop that raises it), the box is shown
// again on top.
Answer ask(QWidget* parent, const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
           Icon icon = Icon::None);

// Replaces the real message box (tests). The responder gets each request and
// returns the answer; an empty function restores the real box.
using Responder = std::function<Answer(const Request&)>;
void setResponder(Responder responder);

struct NameRequest {
    QString text;
    QString title;
    QStringList names; // offered in a list
    QString current;   // shown at first
};

// A modal box that asks for a name: one of `names`, or a new one typed in.
// Returns the name as given, or an empty string when the box is cancelled.
QString askName(QWidget* parent, const NameRequest& request);

// Replaces the real name box (tests), as setResponder does for messages.
using NameResponder = std::function<QString(const NameRequest&)>;
void setNameResponder(NameResponder responder);

// The window a message box or file dialog asked from `parent` belongs to
// (see ask). Null only when the program shows no window at all.
QWidget* ownerWindow(QWidget* parent);

} // namespace dialogs
} // namespace kt
