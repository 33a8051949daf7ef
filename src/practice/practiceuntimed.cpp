// The practice window's two untimed levels: random sentences from a VNI
// exercise (level 3) and the mark drill of a Unicode exercise (level 4).
// The counting and the step sequences are plain classes (untimedlevels.h);
// these reactions wire them to the widgets.
#include "practice/practicewindow.h"
#include "practice/progresslink.h"

#include "core/randomdraw.h"
#include "core/vnicodec.h"
#include "input/input.h"
#include "practice/exerciseline.h"
#include "practice/practicereport.h"
#include "practice/practicetexts.h"
#include "practice/typingbox.h"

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

// ---------------------------------------------------------------------------
// Choosing a level

void PracticeWindow::chooseRandomLevel()
{
    m_txtTHRan->show();
    moveFocusFromTyping(m_txtTHRan);
    for (QWidget* w : std::initializer_list<QWidget*>{m_txtDemtu, m_txtTH, m_txtTHUni})
        w->hide();
    const QString line = currentLine(m_lstItem);
    setSample(line.isNull() ? QString() : parseExerciseLine(line).body);

    m_cmdclrsb->setText(actionCaption(ActionButton::Stop));
    m_cmdclrsb->show();
    for (int i = 0; i < 3; ++i)
        m_optTrinhdo[i]->setEnabled(false);

    // The clock keeps its value and whatever visibility its labels had.
    m_lblBtBack->show();
    m_lblBtFront->show();
    m_lblChars->hide();
    m_lblRanCau->show();
    m_cmdReset->show();
    ShowRandomHelp();

    const int row = drawIndex(m_lstItem->count());
    if (row >= 0)
        selectLine(row);
    LoadSentence();
    m_lblTinh->show();
}

void PracticeWindow::chooseUnicodeLevel()
{
    m_cmdclrsb->setText(actionCaption(ActionButton::Stop));
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblMin, m_lblsep, m_lblSec, m_txtTHUni, m_lblRanCau, m_lblTinh})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{m_txtTHRan, m_lblChars, m_FraTK[0], m_FraTK[1], m_txtDemtu,
                                                      m_lblRanChr})
        w->hide();
    refreshCounts();
    refreshTotals();
    ShowUnicodeLevelHelp();
    selectLine(0);
    m_txtTHUni->setFocus();
}

// ---------------------------------------------------------------------------
// Loading a sentence

void PracticeWindow::loadUnicodeSentence()
{
    m_Label2->show();
    m_lblVN->hide();
    // Until the load sequence has decoded it, the sentence label shows the
    // sentence in reference form and the required count stays as it was.
    m_uniTarget = m_sentence;
    m_lblBtBack->setText(m_uniTarget);
    m_DHTMLFront->setText(unicodeViewDocument(m_sentence));
    m_txtSam->setText(m_sentence);
    m_uniScan.begin(m_sentence);
    m_tmrSearchUni->setInterval(kUnicodeLoadMs);
    m_tmrSearchUni->start();
    m_DHTMLFront->hide();
    m_tmrCountUni->stop();
    m_txtTHUni->ime()->clear();
    m_txtTHUni->setFocus();
}

void PracticeWindow::tmrSearchUni_Timer()
{
    // The decoded text always comes from the view as it is now: a sequence
    // that halted half way and goes on at the next load must not hand the
    // previous sentence to the new one.
    switch (m_uniLoad.tick()) {
    case 1:
        break;
    case 2:
        m_sample.clear();
        m_txtSample->clear();
        break;
    case 3:
        m_sample = unicodeViewText(m_DHTMLFront->text());
        m_txtSample->setText(m_sample);
        break;
    case 4:
        takeDecodedSentence();
        if (!m_txtTHUni->isHidden())
            m_txtTHUni->setFocus();
        break;
    default:
        // Resumed after a halt past step 4, the sentence has not been
        // decoded yet.
        if (m_uniTarget != unicodeViewText(m_DHTMLFront->text()))
            takeDecodedSentence();
        m_tmrSearchUni->stop();
        m_tmrCountUni->setInterval(kUnicodeScanMs);
        m_tmrCountUni->start();
        break;
    }
}

void PracticeWindow::takeDecodedSentence()
{
    m_sample = unicodeViewText(m_DHTMLFront->text());
    m_txtSample->setText(m_sample);
    m_uniTarget = m_sample;
    m_lblBtBack->setText(m_uniTarget);
    setRequired(static_cast<int>(m_uniTarget.size()));
}

void PracticeWindow::tmrCountUni_Timer()
{
    const int added = m_uniScan.tick();
    m_Text1->setText(m_uniScan.pattern());
    m_txtSam->setText(m_uniScan.working());
    if (added > 0)
        setRequired(m_required + added);
}

// ---------------------------------------------------------------------------
// Typing

void PracticeWindow::txtTHRan_Change(const QString& vniText)
{
    showTyped(vniText);
    m_tmrCurrent->setInterval(kClockMs);
    m_tmrCurrent->start();
    if (vniText.isEmpty()) {
        m_tmrCurrent->stop();   // the clock pauses until the next change
        return;
    }
    if (vniText != m_sentence)
        return;

    m_progress->sentenceFinished({3, currentLine(m_lstItem), vniText, true, m_required, 0, 0, {}});
    dialogs::ask(this, texts::randomDoneMessage());
    m_Command1->show();
    m_txtTHRan->ime()->clear();
    // The finished line leaves the list until the file is opened again.
    m_selecting = true;
    delete m_lstItem->takeItem(m_lstItem->currentRow());
    m_selecting = false;
    addFinishedSentence();
    drawRandomLine();
}

void PracticeWindow::drawRandomLine()
{
    const int row = drawIndex(m_lstItem->count());
    if (row >= 0)
        selectLine(row);
    const QString line = currentLine(m_lstItem);
    setSample(line.isNull() ? QString() : parseExerciseLine(line).body);
}

void PracticeWindow::txtTHRan_KeyDown(int /*key*/)
{
    m_tmrSearchVni->setInterval(0);
}

void PracticeWindow::txtTHUni_Change(const QString& text)
{
    m_lblBtFront->setText(text);
    // At this level the clock runs on between sentences.
    m_tmrCurrent->setInterval(kClockMs);
    m_tmrCurrent->start();
    m_sample.clear();
    m_txtSample->clear();
    if (text.isEmpty() || text != m_uniTarget)
        return;

    m_progress->sentenceFinished({4, currentLine(m_lstItem), text, false, m_required, 0, 0, {}});
    dialogs::ask(this, texts::unicodeDoneMessage());
    m_Command1->show();
    m_txtTHUni->ime()->clear();
    addFinishedSentence();
    const int next = m_lstItem->currentRow() + 1;
    if (next < m_lstItem->count())
        selectLine(next);
    m_cmdclrsb->setText(actionCaption(ActionButton::Report));
    m_cmdclrsb->show();
}

void PracticeWindow::txtTHUni_KeyDown(int key)
{
    // A key halts the load sequence where it is; the step number stays.
    m_tmrSearchUni->setInterval(0);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_txtTHUni->setFocus();
        m_tmrPicRun->stop();
        update();
    }
}

void PracticeWindow::Form_Click()
{
    m_tmrSearchUni->stop();
}

// ---------------------------------------------------------------------------
// Totals, report and Reset

void PracticeWindow::addFinishedSentence()
{
    m_totals.addFinished(m_required);
    refreshTotals();
}

void PracticeWindow::refreshTotals()
{
    m_lblRanCau->setText(QString::number(m_totals.sentences));
    m_lblRanChr->setText(QString::number(m_totals.keystrokes));
    m_lblB->setText(QString::number(m_totals.before));
}

void PracticeWindow::ShowProgressReport()
{
    m_FraTK[0]->show();
    m_FraTK[1]->hide();
    m_tmrCurrent->stop();
    ProgressFigures figures;
    figures.minutes = m_clock.minutes;
    figures.seconds = m_clock.seconds;
    figures.sentences = m_totals.sentences;
    figures.keystrokes = m_totals.keystrokes;
    figures.fontCaption = m_fraTringdo->title();
    const ProgressReport report = progressReport(figures);
    m_lblNhac->setText(report.report);
    m_lblTip->setText(report.rate);
}

void PracticeWindow::cmdReset_Click()
{
    m_tmrSearchVni->setInterval(0);
    ResetPracticeWindow();
    ResetSentenceState();
    ShowTimedDisplay();

    for (int i = 0; i < 4; ++i)
        m_optTrinhdo[i]->setEnabled(true);
    m_txtDemtu->show();
    m_txtTH->show();
    moveFocusFromTyping(m_txtTH);
    for (QWidget* w : std::initializer_list<QWidget*>{m_txtTHUni, m_txtTHRan, m_cmdReset})
        w->hide();

    setSentenceText(QString());
    m_lblBtFront->setText(vniToUnicode(texts::levelPromptVni()));
    cmdHelp_Click();
    m_txtTH->setFocus();
}

void PracticeWindow::setSample(const QString& held)
{
    m_sample = held;
    m_txtSample->setText(display(held));
}

} // namespace kt::practice
