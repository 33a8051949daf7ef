// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamecontext.h"

#include "input/heldtextbox.h"
#include "input/imeawaretext.h"
#include "ui/learnercaption.h"

#include <QFrame>
#include <QPlainTextEdit>

namespace kt::game {

QString GameContext::answer() const
{
    if (!w.answerBox)
        return {};
    // With a system input method, the word being composed counts as typed.
    if (const input::ImeAwareText* ime = input::ImeAwareText::of(w.answerBox))
        return ime->effectiveText();
    return w.answerBox->modelText();
}

void GameContext::setAnswer(const QString& vni)
{
    if (!w.answerBox)
        return;
    // The change reaction runs inside, and may itself change the box again.
    if (input::ImeAwareText* ime = input::ImeAwareText::of(w.answerBox))
        ime->setText(vni);
    else
        w.answerBox->setModelText(vni);
}

void GameContext::focusAnswer()
{
    if (w.answerBox)
        w.answerBox->setFocus();
}

void GameContext::showPanel(const QString& text)
{
    w.panelFrame->show();
    w.panel->setPlainText(text);
}

void GameContext::hidePanel()
{
    w.panelFrame->hide();
}

void GameContext::setWindowCaption(const QString& caption)
{
    ui::setCaption(w.window, caption);
}

} // namespace kt::game
