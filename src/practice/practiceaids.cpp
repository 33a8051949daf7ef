// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's aids: the keypad hint with the nine digit keys, the
// help frame's texts, the button "i" and the status line with its hover
// effects.
#include "practice/practiceaids.h"

#include "ui/designwidgets.h"
#include "ui/shell.h"
#include "practice/practicetexts.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace kt::practice {

namespace {
void useFingerPointer(QWidget* w)
{
    if (Shell* shell = Shell::instance())
        w->setCursor(shell->fingerCursor());
}

bool isHover(const QEvent* event)
{
    return event->type() == QEvent::Enter || event->type() == QEvent::MouseMove;
}
} // namespace

PracticeAids::PracticeAids(PracticeWindow& window, PracticeWidgets& w)
    : m_window(window), m_w(w)
{
    for (int i = 0; i < 9; ++i)
        setDigitLit(i, i != 0);   // the first box starts transparent
}

bool PracticeAids::eventFilter(QObject* watched, QEvent* event)
{
    if (isHover(event)) {
        for (int i = 0; i < 9; ++i)
            if (watched == m_w.Label1[i])
                Label1_MouseMove(i);
        for (int i = 0; i < 5; ++i)
            if (watched == m_w.optTrinhdo[i])
                optTrinhdo_MouseMove(i);
        if (watched == m_w.Image1)
            Image1_MouseMove();
        else if (watched == m_w.imgHelp)
            imgHelp_MouseMove();
        else if (watched == m_w.fraTringdo)
            fraTringdo_MouseMove();
        else if (watched == m_w.lblHelp)
            lblHelp_MouseMove();
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_w.Image1) {
        Image1_DblClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == m_w.imgHelp
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        imgHelp_Click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == m_w.txtDemtu)
        txtDemtu_Click();
    if (event->type() == QEvent::MouseButtonRelease && watched == m_w.lblHelp) {
        OpenHelpFile();
        return true;
    }
    return false;
}

void PracticeAids::setDigitLit(int index, bool lit)
{
    m_lit[index] = lit;
    m_w.Label1[index]->setAutoFillBackground(lit);
    m_w.Label1[index]->update();
}

void PracticeAids::imgHelp_Click()
{
    m_w.fraNum->show();
    m_w.fraNum->raise();
    for (QLabel* box : m_w.Label1)
        box->show();
    m_w.cmdclosenum->show();
}

void PracticeAids::cmdclosenum_Click()
{
    for (TypingBox* box : {m_w.txtTH, m_w.txtTHUni, m_w.txtTHRan}) {
        if (!box->isHidden()) {
            box->setFocus();
            break;
        }
    }
    m_w.fraNum->hide();
}

void PracticeAids::Label1_MouseMove(int index)
{
    if (index < 0 || index > 8)
        return;
    for (QLabel* box : m_w.Label1)
        useFingerPointer(box);
    m_w.lblVN->hide();
    m_w.Label2->show();
    setDigitLit(index, true);   // it stays lit until the mouse reaches the picture
    m_w.Label2->setText(texts::digitHint(index));
}

void PracticeAids::Image1_MouseMove()
{
    for (int i = 0; i < 9; ++i)
        setDigitLit(i, false);
    m_w.Label2->setText(texts::keypadPrompt());
}

void PracticeAids::Image1_DblClick()
{
    m_w.Label2->show();
}

void PracticeAids::ShowLevelHelp()
{
    m_w.FraTK[0]->hide();
    m_w.FraTK[1]->show();
    m_w.lblNhacHlp->setText(texts::levelHelp());
}

QString PracticeAids::withDrillIntro(const QString& help) const
{
    const QString title = m_window.drillTitle();
    return title.isEmpty() ? help : texts::drillIntro(title) + QStringLiteral("\r\n") + help;
}

void PracticeAids::ShowPracticeHelpVni()
{
    m_w.FraTK[0]->hide();
    m_w.FraTK[1]->show();
    m_w.lblNhacTop->setText(texts::practiceHelpVniTitle());
    m_w.lblNhacHlp->setText(withDrillIntro(texts::practiceHelpVni()));
}

void PracticeAids::ShowPracticeHelpUnicode()
{
    m_w.FraTK[0]->hide();
    m_w.FraTK[1]->show();
    m_w.lblNhacTop->setText(texts::practiceHelpUnicodeTitle());
    m_w.lblNhacHlp->setText(withDrillIntro(texts::practiceHelpUnicode()));
}

void PracticeAids::ShowRandomHelp()
{
    m_w.FraTK[0]->hide();
    m_w.FraTK[1]->show();
    m_w.lblNhacTop->setText(texts::randomHelpTitle());
    m_w.lblNhacHlp->setText(texts::randomHelp());
}

void PracticeAids::ShowUnicodeLevelHelp()
{
    m_w.FraTK[0]->hide();
    m_w.FraTK[1]->show();
    m_w.lblNhacTop->setText(texts::unicodeLevelHelpTitle());
    m_w.lblNhacHlp->setText(texts::unicodeLevelHelp());
}

void PracticeAids::txtDemtu_Click()
{
    // The frames stay as they are: only the help texts change.
    m_w.lblNhacTop->setText(texts::speedHelpTitle());
    m_w.lblNhacHlp->setText(texts::speedHelp());
}

void PracticeAids::optTrinhdo_MouseMove(int index)
{
    m_w.lblhdthuchanh->setText(texts::levelStatus(index));
}

void PracticeAids::imgHelp_MouseMove()
{
    m_w.lblhdthuchanh->setText(texts::keypadStatus());
    useFingerPointer(m_w.imgHelp);
    m_w.imgHelp->setFrameShape(QFrame::Box);
}

void PracticeAids::fraTringdo_MouseMove()
{
    m_w.lblhdthuchanh->setText(texts::creditLine());
    m_w.imgHelp->setFrameShape(QFrame::NoFrame);
}

void PracticeAids::lblHelp_MouseMove()
{
    useFingerPointer(m_w.lblHelp);
    ui::setCaptionColour(m_w.lblHelp, QColor(255, 0, 0));
}

void PracticeAids::Form_MouseMove()
{
    ui::setCaptionColour(m_w.lblHelp, Qt::black);
}

void PracticeAids::cmdHelp_Click()
{
    const QString caption = m_w.cmdHelp->text();
    if (caption.isEmpty())
        ShowPracticeHelpVni();
    else if (caption == QLatin1String("."))
        ShowPracticeHelpUnicode();
    else
        return;
    m_window.ClearLevelChoice();
}

void PracticeAids::Command1_Click()
{
    m_w.FraTK[0]->setVisible(m_w.FraTK[0]->isHidden());
    m_w.FraTK[1]->hide();
}

} // namespace kt::practice
