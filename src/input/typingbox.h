// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/editplan.h"

#include <QString>

class QWidget;

namespace kt::input::box {

// Uniform access to the three kinds of typing box the layer serves:
// QLineEdit, QTextEdit and QPlainTextEdit. For a HeldTextBox these work on
// the text it holds, with the caret at its end. Other widgets are not boxes.
bool isTypingBox(const QWidget* widget);
QString text(const QWidget* box);
qsizetype caret(const QWidget* box);
bool hasSelection(const QWidget* box);
bool isReadOnly(const QWidget* box);
// Applies one edit at the caret as one change of the box's text.
void apply(QWidget* box, const Edit& edit);
// Empties the box, or sets its text, as the program's own change.
void setText(QWidget* box, const QString& text);

} // namespace kt::input::box
