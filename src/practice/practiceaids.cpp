// The practice window's aids: the keypad hint with the nine digit keys, the
// help frame's texts, the button "i" and the status line with its hover
// effects.
#include "practice/practicewindow.h"

#include "ui/designwidgets.h"
#include "ui/shell.h"
#include "practice/practicetexts.h"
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
const QColor kLitBox(255, 128, 0);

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

void PracticeWindow::connectAids()
{
    connect(m_cmdclosenum, &QPushButton::clicked, this, &PracticeWindow::cmdclosenum_Click);
    QList<QWidget*> watched{m_Image1, m_imgHelp, m_fraTringdo, m_lblHelp, m_txtDemtu};
    for (QLabel* box : m_Label1)
        watched << box;
    for (QRadioButton* option : m_optTrinhdo)
        watched << option;
    for (QWidget* w : watched) {
        w->setMouseTracking(true);
        if (w != m_txtDemtu)   // the speed box already has its key filter
            w->installEventFilter(this);
    }
}

bool PracticeWindow::aidEvent(QObject* watched, QEvent* event)
{
    if (isHover(event)) {
        for (int i = 0; i < 9; ++i)
            if (watched == m_Label1[i])
                Label1_MouseMove(i);
        for (int i = 0; i < 5; ++i)
            if (watched == m_optTrinhdo[i])
                optTrinhdo_MouseMove(i);
        if (watched == m_Image1)
            Image1_MouseMove();
        else if (watched == m_imgHelp)
            imgHelp_MouseMove();
        else if (watched == m_fraTringdo)
            fraTringdo_MouseMove();
        else if (watched == m_lblHelp)
            lblHelp_MouseMove();
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_Image1) {
        Image1_DblClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == m_imgHelp
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        imgHelp_Click();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == m_txtDemtu)
        txtDemtu_Click();
    return false;
}

// ---------------------------------------------------------------------------
// Keypad hint

void PracticeWindow::setDigitLit(int index, bool lit)
{
    m_lit[index] = lit;
    m_Label1[index]->setAutoFillBackground(lit);
    m_Label1[index]->update();
}

void PracticeWindow::imgHelp_Click()
{
    m_fraNum->show();
    m_fraNum->raise();
    for (QLabel* box : m_Label1)
        box->show();
    m_cmdclosenum->show();
}

void PracticeWindow::cmdclosenum_Click()
{
    for (TypingBox* box : {m_txtTH, m_txtTHUni, m_txtTHRan}) {
        if (!box->isHidden()) {
            box->setFocus();
            break;
        }
    }
    m_fraNum->hide();
}

void PracticeWindow::Label1_MouseMove(int index)
{
    if (index < 0 || index > 8)
        return;
    for (QLabel* box : m_Label1)
        useFingerPointer(box);
    m_lblVN->hide();
    m_Label2->show();
    setDigitLit(index, true);   // it stays lit until the mouse reaches the picture
    m_Label2->setText(texts::digitHint(index));
}

void PracticeWindow::Image1_MouseMove()
{
    for (int i = 0; i < 9; ++i)
        setDigitLit(i, false);
    m_Label2->setText(texts::keypadPrompt());
}

void PracticeWindow::Image1_DblClick()
{
    m_Label2->show();
}

// ---------------------------------------------------------------------------
// Help frame

void PracticeWindow::ShowRandomHelp()
{
    m_FraTK[0]->hide();
    m_FraTK[1]->show();
    m_lblNhacTop->setText(texts::randomHelpTitle());
    m_lblNhacHlp->setText(texts::randomHelp());
}

void PracticeWindow::ShowUnicodeLevelHelp()
{
    m_FraTK[0]->hide();
    m_FraTK[1]->show();
    m_lblNhacTop->setText(texts::unicodeLevelHelpTitle());
    m_lblNhacHlp->setText(texts::unicodeLevelHelp());
}

void PracticeWindow::txtDemtu_Click()
{
    // The frames stay as they are: only the help texts change.
    m_lblNhacTop->setText(texts::speedHelpTitle());
    m_lblNhacHlp->setText(texts::speedHelp());
}

// ---------------------------------------------------------------------------
// Status line and hover effects

void PracticeWindow::optTrinhdo_MouseMove(int index)
{
    m_lblhdthuchanh->setText(texts::levelStatus(index));
}

void PracticeWindow::imgHelp_MouseMove()
{
    m_lblhdthuchanh->setText(texts::keypadStatus());
    useFingerPointer(m_imgHelp);
    m_imgHelp->setFrameShape(QFrame::Box);
}

void PracticeWindow::fraTringdo_MouseMove()
{
    m_lblhdthuchanh->setText(texts::creditLine());
    m_imgHelp->setFrameShape(QFrame::NoFrame);
}

void PracticeWindow::lblHelp_MouseMove()
{
    useFingerPointer(m_lblHelp);
    ui::setCaptionColour(m_lblHelp, QColor(255, 0, 0));
}

void PracticeWindow::Form_MouseMove()
{
    ui::setCaptionColour(m_lblHelp, Qt::black);
}

} // namespace kt::practice
