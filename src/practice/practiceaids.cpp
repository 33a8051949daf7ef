// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's aids: the keypad hint with the nine digit keys, the
// help frame's texts, the button "i" and the status line with its hover
// effects.
#include "practice/practiceaids.h"

#include "practice/practicesession.h"
#include "practice/practicetexts.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "ui/designwidgets.h"
#include "ui/shell.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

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

// Sets m_lit to agree with the backgrounds the layout gives the digit boxes, where box 0 is the
// only one without a fill.
PracticeAids::PracticeAids(PracticeWindow& window, const PracticeSession& session, PracticeWidgets& w)
    : m_window(window)
    , m_session(session)
    , m_w(w)
{
    for (int i = 0; i < 9; ++i)
        setDigitLit(i, i != 0); // the first box starts transparent
}

// Hover events (entering or moving over a widget) only update hints and are never consumed, so the
// widgets still get them. A double-click on the keypad picture, a left-button release on the
// keypad icon and a release on the help link are consumed. A press in the speed box shows its help
// and still reaches the box.
bool PracticeAids::eventFilter(QObject* watched, QEvent* event)
{
    if (isHover(event)) {
        for (int i = 0; i < 9; ++i)
            if (watched == m_w.digitBoxes[i])
                pointAtDigit(i);
        for (int i = 0; i < 5; ++i)
            if (watched == m_w.levelOptions[i])
                pointAtLevel(i);
        if (watched == m_w.keypadPicture)
            pointAtKeypadPicture();
        else if (watched == m_w.keypadIcon)
            pointAtKeypadIcon();
        else if (watched == m_w.levelFrame)
            pointAtLevelFrame();
        else if (watched == m_w.helpLink)
            pointAtHelpLink();
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_w.keypadPicture) {
        doubleClickKeypadPicture();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == m_w.keypadIcon
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openKeypad();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && watched == m_w.speedBox)
        showSpeedHelp();
    if (event->type() == QEvent::MouseButtonRelease && watched == m_w.helpLink) {
        openHelpFile();
        return true;
    }
    return false;
}

// Lit means the box draws its background fill; unlit leaves it transparent over the keypad
// picture. The index is not checked, so callers must pass 0 to 8.
void PracticeAids::setDigitLit(int index, bool lit)
{
    m_lit[index] = lit;
    m_w.digitBoxes[index]->setAutoFillBackground(lit);
    m_w.digitBoxes[index]->update();
}

void PracticeAids::openKeypad()
{
    m_w.keypadFrame->show();
    m_w.keypadFrame->raise();
    for (QLabel* box : m_w.digitBoxes)
        box->show();
    m_w.keypadCloseButton->show();
}

// Gives focus to the first shown typing box in the order timed, Unicode, random. If none is shown,
// focus stays where it is. The frame hides either way.
void PracticeAids::closeKeypad()
{
    const std::pair<TypingBoxKind, TypingBox*> boxes[] = {{TypingBoxKind::Timed, m_w.timedBox},
                                                          {TypingBoxKind::Unicode, m_w.unicodeBox},
                                                          {TypingBoxKind::Random, m_w.randomBox}};
    for (const auto& [kind, box] : boxes) {
        if (m_session.boxShown(kind)) {
            box->setFocus();
            break;
        }
    }
    m_w.keypadFrame->hide();
}

// Indexes outside 0 to 8 are ignored. Pointing at a digit swaps the method hint for the note,
// which then names that key; for example, index 2 is the key for digit 3.
void PracticeAids::pointAtDigit(int index)
{
    if (index < 0 || index > 8)
        return;
    for (QLabel* box : m_w.digitBoxes)
        useFingerPointer(box);
    m_w.methodHint->hide();
    m_w.keypadNote->show();
    setDigitLit(index, true); // it stays lit until the mouse reaches the picture
    m_w.keypadNote->setText(texts::digitHint(index));
}

// Turns off all nine boxes, the first included, so every digit lit since the last visit is cleared
// at once.
void PracticeAids::pointAtKeypadPicture()
{
    for (int i = 0; i < 9; ++i)
        setDigitLit(i, false);
    m_w.keypadNote->setText(texts::keypadPrompt());
}

void PracticeAids::doubleClickKeypadPicture()
{
    m_w.keypadNote->show();
}

void PracticeAids::showLevelHelp()
{
    m_window.showReportFrame(false);
    m_w.helpFrame->show();
    m_w.helpText->setText(texts::levelHelp());
}

// With no drill title the help comes back unchanged. Otherwise the intro line, a CRLF and the help
// are joined in that order.
QString PracticeAids::withDrillIntro(const QString& help) const
{
    const QString& title = m_session.drillTitle();
    return title.isEmpty() ? help : texts::drillIntro(title) + QStringLiteral("\r\n") + help;
}

// Hides the report frame before showing help because the two frames overlap on the window.
void PracticeAids::showPracticeHelpVni()
{
    m_window.showReportFrame(false);
    m_w.helpFrame->show();
    m_w.helpTitle->setText(texts::practiceHelpVniTitle());
    m_w.helpText->setText(withDrillIntro(texts::practiceHelpVni()));
}

void PracticeAids::showPracticeHelpUnicode()
{
    m_window.showReportFrame(false);
    m_w.helpFrame->show();
    m_w.helpTitle->setText(texts::practiceHelpUnicodeTitle());
    m_w.helpText->setText(withDrillIntro(texts::practiceHelpUnicode()));
}

void PracticeAids::showRandomHelp()
{
    m_window.showReportFrame(false);
    m_w.helpFrame->show();
    m_w.helpTitle->setText(texts::randomHelpTitle());
    m_w.helpText->setText(texts::randomHelp());
}

void PracticeAids::showUnicodeLevelHelp()
{
    m_window.showReportFrame(false);
    m_w.helpFrame->show();
    m_w.helpTitle->setText(texts::unicodeLevelHelpTitle());
    m_w.helpText->setText(texts::unicodeLevelHelp());
}

void PracticeAids::showSpeedHelp()
{
    // The frames stay as they are: only the help texts change.
    m_w.helpTitle->setText(texts::speedHelpTitle());
    m_w.helpText->setText(texts::speedHelp());
}

void PracticeAids::pointAtLevel(int index)
{
    m_w.statusLine->setText(texts::levelStatus(index));
}

// Outlines the icon while it is pointed at; pointAtLevelFrame removes the outline once the mouse
// moves on to the surrounding frame.
void PracticeAids::pointAtKeypadIcon()
{
    m_w.statusLine->setText(texts::keypadStatus());
    useFingerPointer(m_w.keypadIcon);
    m_w.keypadIcon->setFrameShape(QFrame::Box);
}

void PracticeAids::pointAtLevelFrame()
{
    m_w.statusLine->setText(texts::creditLine());
    m_w.keypadIcon->setFrameShape(QFrame::NoFrame);
}

// Turns the link caption red under the pointer; pointAtBackground sets it back to black.
void PracticeAids::pointAtHelpLink()
{
    useFingerPointer(m_w.helpLink);
    ui::setCaptionColour(m_w.helpLink, QColor(255, 0, 0));
}

void PracticeAids::pointAtBackground()
{
    ui::setCaptionColour(m_w.helpLink, Qt::black);
}

// Any family other than Unicode gets the VNI help, and the level choice is cleared after either
// one.
void PracticeAids::showFontHelp()
{
    if (m_session.openedAs() == FontFamily::Unicode)
        showPracticeHelpUnicode();
    else
        showPracticeHelpVni();
    m_window.clearLevelChoice();
}

// Flips the report frame from the session's record of whether it is shown, and always hides the
// help frame, which covers the same area.
void PracticeAids::toggleReport()
{
    m_window.showReportFrame(!m_session.reportShown());
    m_w.helpFrame->hide();
}

} // namespace kt::practice

#include "moc_practiceaids.cpp"
