// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's two untimed levels: random sentences from a VNI
// exercise (level 3) and the mark drill of a Unicode exercise (level 4).
#include "practice/practiceuntimed.h"
#include "practice/progresslink.h"

#include "core/randomdraw.h"
#include "core/vnicodec.h"
#include "input/input.h"
#include "practice/exerciseline.h"
#include "practice/practiceaids.h"
#include "practice/practicereport.h"
#include "practice/practicetexts.h"
#include "practice/practicetimed.h"
#include "practice/practicewindow.h"
#include "practice/typingbox.h"
#include "ui/dialogs.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kt::practice {

namespace {
constexpr int kClockMs = 1000;
constexpr int kUnicodeLoadMs = 10;
constexpr int kUnicodeScanMs = 100;

QString currentLine(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}
} // namespace

UntimedLevels::UntimedLevels(PracticeWindow& window, PracticeWidgets& w)
    : m_window(window), m_w(w)
{
}

void UntimedLevels::act(ActionButton action)
{
    switch (action) {
    case ActionButton::Stop:
        dialogs::ask(&m_window, texts::stopMessage(), texts::stopTitle());
        m_w.Command1->show();
        ShowProgressReport();
        m_w.cmdclrsb->setText(actionCaption(ActionButton::ResumeRandom));
        break;
    case ActionButton::ResumeRandom:
        m_w.FraTK[0]->hide();
        m_w.FraTK[1]->hide();
        m_w.txtTHRan->setFocus();
        m_w.cmdclrsb->setText(actionCaption(ActionButton::Stop));
        break;
    case ActionButton::Report:
        ShowProgressReport();
        m_w.fraNum->hide();
        m_w.cmdclrsb->setText(actionCaption(ActionButton::ResumeUnicode));
        break;
    case ActionButton::ResumeUnicode:
        m_w.FraTK[0]->hide();
        m_w.FraTK[1]->hide();
        m_w.txtTHUni->setFocus();
        m_w.cmdclrsb->setText(actionCaption(ActionButton::Report));
        break;
    default:
        break;
    }
}

void UntimedLevels::chooseRandom()
{
    m_w.txtTHRan->show();
    m_window.moveFocusFromTyping(m_w.txtTHRan);
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.txtDemtu, m_w.txtTH, m_w.txtTHUni})
        w->hide();
    const QString line = currentLine(m_w.lstItem);
    m_window.setSample(line.isNull() ? QString() : parseExerciseLine(line).body);

    m_w.cmdclrsb->setText(actionCaption(ActionButton::Stop));
    m_w.cmdclrsb->show();
    for (int i = 0; i < 3; ++i)
        m_w.optTrinhdo[i]->setEnabled(false);

    // The clock keeps its value and whatever visibility its labels had.
    m_w.lblBtBack->show();
    m_w.lblBtFront->show();
    m_w.lblChars->hide();
    m_w.lblRanCau->show();
    m_w.cmdReset->show();
    m_window.aids().ShowRandomHelp();

    const int row = drawIndex(m_w.lstItem->count());
    if (row >= 0)
        m_window.selectLine(row);
    m_window.LoadSentence();
    m_w.lblTinh->show();
}

void UntimedLevels::chooseUnicode()
{
    m_w.cmdclrsb->setText(actionCaption(ActionButton::Stop));
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.lblMin, m_w.lblsep, m_w.lblSec, m_w.txtTHUni, m_w.lblRanCau, m_w.lblTinh})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.txtTHRan, m_w.lblChars, m_w.FraTK[0], m_w.FraTK[1], m_w.txtDemtu,
                                                      m_w.lblRanChr})
        w->hide();
    m_window.refreshCounts();
    refreshTotals();
    m_window.aids().ShowUnicodeLevelHelp();
    m_window.selectLine(0);
    m_w.txtTHUni->setFocus();
}

void UntimedLevels::loadUnicodeSentence()
{
    m_w.Label2->show();
    m_w.lblVN->hide();
    // The sentence to type is decoded at once. The load sequence only fills
    // the sample line and starts the scan, so a key that halts it early
    // never leaves the learner typing against the reference form.
    m_w.DHTMLFront->setText(unicodeViewDocument(m_window.m_sentence));
    setTarget(unicodeViewText(m_w.DHTMLFront->text()));
    m_w.txtSam->setText(m_window.m_sentence);
    m_uniScan.begin(m_window.m_sentence);
    m_w.tmrSearchUni->setInterval(kUnicodeLoadMs);
    m_w.tmrSearchUni->start();
    m_w.DHTMLFront->hide();
    m_w.tmrCountUni->stop();
    m_w.txtTHUni->ime()->clear();
    m_w.txtTHUni->setFocus();
}

void UntimedLevels::tmrSearchUni_Timer()
{
    // The decoded text always comes from the view as it is now: a sequence
    // that halted half way and goes on at the next load must not hand the
    // previous sentence to the new one.
    switch (m_uniLoad.tick()) {
    case 1:
        break;
    case 2:
        m_window.m_sample.clear();
        m_w.txtSample->clear();
        break;
    case 3:
        m_window.m_sample = unicodeViewText(m_w.DHTMLFront->text());
        m_w.txtSample->setText(m_window.m_sample);
        break;
    case 4:
        takeDecodedSentence();
        if (!m_w.txtTHUni->isHidden())
            m_w.txtTHUni->setFocus();
        break;
    default:
        // Resumed after a halt past step 4, the sample line still holds the
        // sentence before.
        if (m_window.m_sample != unicodeViewText(m_w.DHTMLFront->text()))
            takeDecodedSentence();
        m_w.tmrSearchUni->stop();
        m_w.tmrCountUni->setInterval(kUnicodeScanMs);
        m_w.tmrCountUni->start();
        break;
    }
}

void UntimedLevels::takeDecodedSentence()
{
    m_window.m_sample = unicodeViewText(m_w.DHTMLFront->text());
    m_w.txtSample->setText(m_window.m_sample);
    setTarget(m_window.m_sample);
}

void UntimedLevels::setTarget(const QString& decoded)
{
    m_uniTarget = decoded;
    m_w.lblBtBack->setText(m_uniTarget);
    m_window.setRequired(static_cast<int>(m_uniTarget.size()));
}

void UntimedLevels::tmrCountUni_Timer()
{
    const int added = m_uniScan.tick();
    m_w.Text1->setText(m_uniScan.pattern());
    m_w.txtSam->setText(m_uniScan.working());
    if (added > 0)
        m_window.setRequired(m_window.m_required + added);
}

void UntimedLevels::txtTHRan_Change(const QString& vniText)
{
    m_window.showTyped(vniText);
    m_w.tmrCurrent->setInterval(kClockMs);
    m_w.tmrCurrent->start();
    if (vniText.isEmpty()) {
        m_w.tmrCurrent->stop();   // the clock pauses until the next change
        return;
    }
    if (vniText != m_window.m_sentence)
        return;

    m_window.progress().sentenceFinished({3, currentLine(m_w.lstItem), vniText, true, m_window.m_required, 0, 0, {}});
    dialogs::ask(&m_window, texts::randomDoneMessage());
    m_w.Command1->show();
    m_w.txtTHRan->ime()->clear();
    // The finished line leaves the list until the file is opened again.
    m_window.m_selecting = true;
    delete m_w.lstItem->takeItem(m_w.lstItem->currentRow());
    m_window.m_selecting = false;
    addFinishedSentence();
    drawRandomLine();
}

void UntimedLevels::drawRandomLine()
{
    const int row = drawIndex(m_w.lstItem->count());
    if (row >= 0)
        m_window.selectLine(row);
    const QString line = currentLine(m_w.lstItem);
    m_window.setSample(line.isNull() ? QString() : parseExerciseLine(line).body);
}

void UntimedLevels::txtTHRan_KeyDown(int /*key*/)
{
    m_w.tmrSearchVni->setInterval(0);
}

void UntimedLevels::txtTHUni_Change(const QString& text)
{
    m_w.lblBtFront->setText(text);
    // At this level the clock runs on between sentences.
    m_w.tmrCurrent->setInterval(kClockMs);
    m_w.tmrCurrent->start();
    m_window.m_sample.clear();
    m_w.txtSample->clear();
    if (text.isEmpty() || text != m_uniTarget)
        return;

    m_window.progress().sentenceFinished({4, currentLine(m_w.lstItem), text, false, m_window.m_required, 0, 0, {}});
    dialogs::ask(&m_window, texts::unicodeDoneMessage());
    m_w.Command1->show();
    m_w.txtTHUni->ime()->clear();
    addFinishedSentence();
    const int next = m_w.lstItem->currentRow() + 1;
    if (next < m_w.lstItem->count())
        m_window.selectLine(next);
    m_w.cmdclrsb->setText(actionCaption(ActionButton::Report));
    m_w.cmdclrsb->show();
}

void UntimedLevels::txtTHUni_KeyDown(int key)
{
    // A key halts the load sequence where it is; the step number stays.
    m_w.tmrSearchUni->setInterval(0);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_w.txtTHUni->setFocus();
        m_w.tmrPicRun->stop();
        m_window.update();
    }
}

void UntimedLevels::Form_Click()
{
    m_w.tmrSearchUni->stop();
}

void UntimedLevels::addFinishedSentence()
{
    m_totals.addFinished(m_window.m_required);
    refreshTotals();
}

void UntimedLevels::refreshTotals()
{
    m_w.lblRanCau->setText(QString::number(m_totals.sentences));
    m_w.lblRanChr->setText(QString::number(m_totals.keystrokes));
    m_w.lblB->setText(QString::number(m_totals.before));
}

void UntimedLevels::ShowProgressReport()
{
    m_w.FraTK[0]->show();
    m_w.FraTK[1]->hide();
    m_w.tmrCurrent->stop();
    ProgressFigures figures;
    figures.minutes = m_window.m_clock.minutes;
    figures.seconds = m_window.m_clock.seconds;
    figures.sentences = m_totals.sentences;
    figures.keystrokes = m_totals.keystrokes;
    figures.fontCaption = m_w.fraTringdo->title();
    const ProgressReport report = progressReport(figures);
    m_w.lblNhac->setText(report.report);
    m_w.lblTip->setText(report.rate);
}

void UntimedLevels::cmdReset_Click()
{
    m_w.tmrSearchVni->setInterval(0);
    m_window.ResetPracticeWindow();
    m_window.timed().ResetSentenceState();
    m_window.timed().ShowTimedDisplay();

    for (int i = 0; i < 4; ++i)
        m_w.optTrinhdo[i]->setEnabled(true);
    m_w.txtDemtu->show();
    m_w.txtTH->show();
    m_window.moveFocusFromTyping(m_w.txtTH);
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.txtTHUni, m_w.txtTHRan, m_w.cmdReset})
        w->hide();

    m_window.setSentenceText(QString());
    m_w.lblBtFront->setText(vniToUnicode(texts::levelPromptVni()));
    m_window.aids().cmdHelp_Click();
    m_w.txtTH->setFocus();
}

} // namespace kt::practice
