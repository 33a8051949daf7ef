// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamecontext.h"

#include "game/gamerules.h"

#include "input/heldtextbox.h"
#include "input/imeawaretext.h"
#include "ui/learnercaption.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace kt::game {

void StateLabel::attach(QLabel* display)
{
    m_display = display;
    if (m_display)
        m_text = m_display->text();
}

int StateLabel::value() const
{
    return numericValue(m_text);
}

void StateLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_display)
        m_display->setText(text);
    if (onChange)
        onChange();
}

bool GameContext::clickMode() const
{
    return w.optChoose[0] && w.optChoose[0]->isChecked();
}

bool GameContext::typingMode() const
{
    return w.optChoose[1] && w.optChoose[1]->isChecked();
}

bool GameContext::listMode() const
{
    return w.Check1 && w.Check1->isChecked();
}

QString GameContext::answer() const
{
    if (!w.txtResponse)
        return {};
    // With a system input method, the word being composed counts as typed.
    if (const input::ImeAwareText* ime = input::ImeAwareText::of(w.txtResponse))
        return ime->effectiveText();
    return w.txtResponse->modelText();
}

void GameContext::setAnswer(const QString& vni)
{
    if (!w.txtResponse)
        return;
    // The change reaction runs inside, and may itself change the box again.
    if (input::ImeAwareText* ime = input::ImeAwareText::of(w.txtResponse))
        ime->setText(vni);
    else
        w.txtResponse->setModelText(vni);
}

void GameContext::focusAnswer()
{
    if (w.txtResponse)
        w.txtResponse->setFocus();
}

QString GameContext::selectedEntry() const
{
    if (!w.lstTop)
        return {};
    const QListWidgetItem* item = w.lstTop->currentItem();
    if (!item || !item->isSelected())
        return {};
    return item->data(Qt::UserRole).toString();
}

void GameContext::showPanel(const QString& text)
{
    w.fraTK->show();
    w.txtTK->setPlainText(text);
}

void GameContext::hidePanel()
{
    w.fraTK->hide();
}

void GameContext::setWindowCaption(const QString& caption)
{
    ui::setCaption(w.window, caption);
}

} // namespace kt::game
