// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/escapekey.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace kt::ui {

void onEscape(QWidget* window, std::function<void()> action)
{
    // The window owns the shortcut, so it goes when the window does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("escapeKey"));
    // The key acts only while this window is active. With auto-repeat off, a held key fires once.
    escape->setContext(Qt::WindowShortcut);
    escape->setAutoRepeat(false);
    // With `window` as the context, the action is dropped once the window is destroyed.
    QObject::connect(escape, &QShortcut::activated, window, std::move(action));
}

void closeOnEscape(QWidget* window)
{
    // close() goes through the window's close event, as its close box does.
    onEscape(window, [window] { window->close(); });
}

} // namespace kt::ui
