// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's timed levels: the typing box against the allowance
// bar and the clock, the VNI scan and the report after each sentence.
#include "practice/practicetimed.h"
#include "practice/progresslink.h"

#include "core/vnicodec.h"
#include "practice/practiceaids.h"
#include "practice/practicereport.h"
#include "practice/practicetexts.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "store/keystream.h"
#include "ui/designwidgets.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace kt::practice {

TimedLevels::TimedLevels(PracticeWindow& window, PracticeWidgets& w)
    : m_window(window), m_w(w), m_bar(ui::px(10680))
{
}

void TimedLevels::choose(int index)
{
    const int ms = timedLevelMs(index);
    m_w.txtDemtu->setText(QString::number(ms));
    ShowTimedDisplay();
    ResetSentenceState();
    m_window.selectLine(0);
    m_window.aids().ShowLevelHelp();
    m_w.txtTH->setFocus();
}

void TimedLevels::restart()
{
    m_w.txtTH->ime()->clear();
    m_w.txtTH->setFocus();
    ResetSentenceState();
}

void TimedLevels::resetTyped()
{
    m_typed.reset();
}

bool TimedLevels::txtDemtu_KeyPress(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        m_w.txtTH->ime()->clear();
        m_w.txtTH->setFocus();
        return true;
    }
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace) {
        beep();
        return true;
    }
    if (!text.isEmpty() && text.at(0).isPrint()) {
        const bool digits = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!digits) {
            beep();
            return true;
        }
    }
    return false;
}

void TimedLevels::ShowTimedDisplay()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.lblBtBack, m_w.lblBtFront, m_w.lblPercentPic, m_w.lblMin, m_w.lblsep,
                                                      m_w.lblSec, m_w.lblChars, m_w.lblTinh})
        w->show();
    m_w.txtTHRan->hide();
    m_w.cmdclrsb->setText(QStringLiteral(".Làm Lai"));
}

void TimedLevels::ResetSentenceState()
{
    m_window.m_clock.reset();
    m_bar.reset();
    m_redWidth = 1;
    m_w.tmrPicRun->stop();
    m_w.tmrCurrent->stop();
    m_typed.reset();
    refreshBars();
    m_window.refreshCounts();
}

void TimedLevels::loadScannedSentence(TypingBox* box)
{
    m_w.DHTMLFront->hide();
    m_window.setSentenceText(m_window.m_sentence);
    m_window.setRequired(static_cast<int>(m_window.m_sentence.size()));
    m_w.txtSam->setText(m_window.m_sentence);
    m_scan.begin(m_window.m_sentence);
    m_w.tmrSearchVni->setInterval(1);
    m_w.tmrSearchVni->start();
    box->ime()->clear();
    box->setFocus();
}

void TimedLevels::MarkTypedText()
{
    const QString typed = m_w.txtTH->typedText();
    const qsizetype at = m_window.m_sample.indexOf(typed);
    if (typed.isEmpty() || at < 0)
        return;
    const DisplaySpan span = vniSpanToDisplay(m_window.m_sample, static_cast<int>(at), static_cast<int>(typed.size()));
    m_w.txtSample->setSelection(span.start, span.length);
}

void TimedLevels::ShowSentenceReport()
{
    SentenceFigures figures;
    figures.minutes = m_window.m_clock.minutes;
    figures.seconds = m_window.m_clock.seconds;
    figures.required = m_window.m_required;
    figures.typed = m_typed.count();
    figures.percent = m_bar.percent();
    figures.barWidth = m_bar.fullWidth();
    figures.elapsedMs = store::sentenceElapsedMs(m_window.progress().keys()->keys(),
                                                 m_window.m_clock.minutes * 60 + m_window.m_clock.seconds);
    figures.fontCaption = m_w.fraTringdo->title();
    figures.methodCaption = m_w.fraTh->title();
    const SentenceReport report = sentenceReport(figures);
    m_redWidth = report.redWidth;
    refreshBars();
    m_w.lblNhac->setText(report.report);
    m_w.lblTip->setText(report.rate);
}

void TimedLevels::txtTH_Change(const QString& vniText)
{
    m_window.showTyped(vniText);
    m_w.lblVnTh->setText(vniText.right(1));
    m_typed.textChanged(vniText);

    if (vniText.isEmpty()) {
        ResetSentenceState();
        m_window.update();
    } else {
        m_w.tmrPicRun->start();
        m_w.tmrPicRun->setInterval(speedValue(m_w.txtDemtu->text()));
        m_w.tmrCurrent->start();
        MarkTypedText();
    }
    m_window.refreshCounts();

    // An empty box never finishes a sentence, not even an empty one.
    if (vniText.isEmpty() || vniText != m_window.m_sentence)
        return;
    m_w.tmrPicRun->stop();
    m_w.tmrCurrent->stop();
    m_w.FraTK[0]->show();
    m_w.FraTK[1]->hide();
    ShowSentenceReport();
    const QListWidgetItem* line = m_w.lstItem->currentItem();
    m_window.progress().sentenceFinished({m_w.levels->checkedId(), line ? line->data(Qt::UserRole).toString() : QString(),
                                          vniText, true, m_window.m_required, m_typed.count(),
                                          m_window.m_clock.minutes * 60 + m_window.m_clock.seconds, m_w.lblTip->text()});
    dialogs::ask(&m_window, texts::sentenceDoneMessage());
    m_w.Command1->show();
    m_window.aids().ShowLevelHelp();
    const int next = m_w.lstItem->currentRow() + 1;
    if (next < m_w.lstItem->count()) {
        m_window.selectLine(next);
        m_w.lstItem->scrollToItem(m_w.lstItem->item(next), QAbstractItemView::PositionAtTop);
    }
}

void TimedLevels::txtTH_KeyDown(int key)
{
    m_w.tmrSearchVni->setInterval(0);
    m_w.cmdclrsb->hide();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_w.txtTH->ime()->clear();
        m_w.txtTH->setFocus();
    }
}

void TimedLevels::txtDemtu_Change(const QString& text)
{
    m_w.tmrPicRun->setInterval(speedValue(text));
    const QString title = speedTitle(text);
    if (!title.isNull())
        m_w.lblNhacTop->setText(title);
}

void TimedLevels::tmrSearchVni_Timer()
{
    const int added = m_scan.tick();
    m_w.Text1->setText(m_scan.pattern());
    m_w.txtSam->setText(m_scan.working());
    if (added > 0)
        m_window.setRequired(m_window.m_required + added);
    // Once a whole round of patterns has found nothing, no further visit can
    // change the count: the scan rests until the next sentence.
    if (m_scan.finished())
        m_w.tmrSearchVni->stop();
}

void TimedLevels::tmrPicRun_Timer()
{
    switch (m_bar.tick(m_window.m_required)) {
    case AllowanceBar::Tick::Grew:
        refreshBars();
        break;
    case AllowanceBar::Tick::UsedUp:
        m_w.tmrPicRun->stop();
        m_w.tmrCurrent->stop();
        m_w.cmdclrsb->show();
        m_w.txtTH->ime()->moveFocusTo(m_w.cmdclrsb);
        beep();
        break;
    case AllowanceBar::Tick::Stuck:
        // No required keystrokes: the bar cannot move, so its timer rests.
        m_w.tmrPicRun->stop();
        break;
    }
}

void TimedLevels::refreshBars()
{
    m_w.PicB->resize(m_bar.width(), m_w.PicB->height());
    m_w.PicC->resize(m_redWidth, m_w.PicC->height());
    m_w.lblPercentPic->setText(QString::number(m_bar.percent()));
    m_w.lblPercentPic->resize(m_bar.width(), m_w.lblPercentPic->height());
}

int TimedLevels::redBarWidth() const
{
    return m_w.PicC->width();
}

void TimedLevels::beep()
{
    ++m_beeps;
    QApplication::beep();
}

} // namespace kt::practice
