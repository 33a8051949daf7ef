// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's timed levels: the typing box against the allowance
// bar and the clock, the VNI scan and the report after each sentence.
#include "practice/practicetimed.h"

#include "core/vnicodec.h"
#include "practice/practiceaids.h"
#include "practice/practicereport.h"
#include "practice/practicesession.h"
#include "practice/practicetexts.h"
#include "practice/practicewindow.h"
#include "practice/progresslink.h"
#include "practice/typingbox.h"
#include "store/keystream.h"
#include "ui/designwidgets.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace kt::practice {

// The allowance bar's full width comes from ui::px. The report and refreshBars both read that
// width.
TimedLevels::TimedLevels(PracticeWindow& window, PracticeSession& session, PracticeWidgets& w)
    : m_window(window)
    , m_session(session)
    , m_w(w)
    , m_bar(ui::px(10680))
{
}

// Puts the level's default milliseconds in the speed box, then shows the timed widgets and resets
// the sentence state before selecting the first line. Typing focus is set last, after the help is
// shown.
void TimedLevels::choose(int index)
{
    const int ms = timedLevelMs(index);
    m_w.speedBox->setText(QString::number(ms));
    showTimedDisplay();
    resetSentenceState();
    m_window.selectLine(0);
    m_window.aids().showLevelHelp();
    m_w.timedBox->setFocus();
}

// Clears the box and resets counts, clock and bars, but keeps the selected line.
void TimedLevels::restart()
{
    m_w.timedBox->ime()->clear();
    m_w.timedBox->setFocus();
    resetSentenceState();
}

// Returns true to swallow a key. Enter sends focus back to a cleared typing box. Backspace and
// printable non-digits beep. Every other key returns false and passes through.
bool TimedLevels::filterSpeedKey(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        m_w.timedBox->ime()->clear();
        m_w.timedBox->setFocus();
        return true;
    }
    const QString text = key->text();
    if (key->key() == Qt::Key_Backspace) {
        beep();
        return true;
    }
    if (!text.isEmpty() && text.at(0).isPrint()) {
        // The whole text is checked, because one key event can carry more than one character.
        const bool digits = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!digits) {
            beep();
            return true;
        }
    }
    return false;
}

void TimedLevels::showTimedDisplay()
{
    // These eight widgets are the timed display; showing them hides the random box and sets the
    // action button to restart the timed level.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_w.sentenceLabel, m_w.typedLabel, m_w.barPercent, m_w.clockMinutes,
                                         m_w.clockSeparator, m_w.clockSeconds, m_w.typedCountLabel, m_w.requiredLabel})
        w->show();
    m_window.showTypingBox(TypingBoxKind::Random, false);
    m_session.setAction(ActionButton::RestartTimed);
}

// The timers stop before the counts reset, so no tick lands on the cleared state. refreshBars
// comes last and draws the reset bar.
void TimedLevels::resetSentenceState()
{
    m_session.resetClock();
    m_bar.reset();
    m_redWidth = 1;
    m_w.allowanceTimer->stop();
    m_w.clockTimer->stop();
    m_session.resetTyped();
    refreshBars();
}

// The required count starts at the sentence's length in characters. The VNI scan, driven by the 1
// ms timer, adds the keystrokes its patterns find afterwards.
void TimedLevels::loadScannedSentence(TypingBox* box)
{
    const QString sentence = m_session.sentence();
    m_w.unicodeView->hide();
    m_session.setSentence(sentence);
    m_session.setRequired(static_cast<int>(sentence.size()));
    m_w.scanWorking->setText(sentence);
    m_scan.begin(sentence);
    m_w.vniScanTimer->setInterval(1);
    m_w.vniScanTimer->start();
    box->ime()->clear();
    box->setFocus();
}

// Looks for the first place the typed text occurs in the held sample and maps that VNI span to
// displayed characters. Empty or unmatched text leaves the selection unchanged.
void TimedLevels::markTypedText()
{
    const QString typed = m_w.timedBox->typedText();
    const QString& sample = m_session.sample();
    const qsizetype at = sample.indexOf(typed);
    if (typed.isEmpty() || at < 0)
        return;
    const DisplaySpan span = vniSpanToDisplay(sample, static_cast<int>(at), static_cast<int>(typed.size()));
    m_w.sampleLine->setSelection(span.start, span.length);
}

// Fills the figures from the session, the bar and the progress key log, stores the red width and
// redraws. The rate line is returned so the progress record gets the same text.
QString TimedLevels::showSentenceReport()
{
    SentenceFigures figures;
    figures.minutes = m_session.clock().minutes;
    figures.seconds = m_session.clock().seconds;
    figures.required = m_session.required();
    figures.typed = m_session.typedCount();
    figures.percent = m_bar.percent();
    figures.barWidth = m_bar.fullWidth();
    figures.elapsedMs = store::sentenceElapsedMs(m_window.progress().keys()->keys(), m_session.clockSeconds());
    figures.fontCaption = m_session.fontTitle();
    figures.methodCaption = m_session.methodTitle();
    const SentenceReport report = sentenceReport(figures);
    m_redWidth = report.redWidth;
    refreshBars();
    m_w.reportText->setText(report.report);
    m_w.rateText->setText(report.rate);
    return report.rate;
}

void TimedLevels::typedTextChanged(const QString& vniText)
{
    // The typed text is drawn first: nothing else on this path may delay it.
    m_w.typedLabel->setText(vniToUnicode(vniText));
    m_w.lastTypedLabel->setText(vniText.right(1));
    m_session.countTyped(vniText);

    // An empty box resets the whole sentence; any other text starts or keeps both timers running
    // and marks the match in the sample line.
    if (vniText.isEmpty()) {
        resetSentenceState();
        m_window.update();
    } else {
        m_w.allowanceTimer->start();
        // setInterval restarts a running QTimer, so each change begins a fresh allowance step at
        // the speed box's current value.
        m_w.allowanceTimer->setInterval(speedValue(m_w.speedBox->text()));
        m_w.clockTimer->start();
        markTypedText();
    }

    // An empty box never finishes a sentence, not even an empty one.
    if (vniText.isEmpty() || vniText != m_session.sentence())
        return;
    finishSentence(vniText);
}

void TimedLevels::finishSentence(const QString& vniText)
{
    // Both timers stop first so that the bar percent and the clock the report reads are frozen.
    m_w.allowanceTimer->stop();
    m_w.clockTimer->stop();
    m_window.showReportFrame(true);
    m_w.helpFrame->hide();
    const QString rate = showSentenceReport();
    const QListWidgetItem* line = m_w.sentenceList->currentItem();
    m_window.progress().sentenceFinished(
        {m_session.levelIndex(), line ? line->data(Qt::UserRole).toString() : QString(), vniText, true,
         m_session.required(), m_session.typedCount(), m_session.clockSeconds(), rate});
    // The question dialog returns before the help and the next line are set up.
    dialogs::ask(&m_window, texts::sentenceDoneMessage());
    m_w.reportToggle->show();
    m_window.aids().showLevelHelp();
    // There is no wrap-around: after the last line the selection stays where it is.
    const int next = m_w.sentenceList->currentRow() + 1;
    if (next < m_w.sentenceList->count()) {
        m_window.selectLine(next);
        m_w.sentenceList->scrollToItem(m_w.sentenceList->item(next), QAbstractItemView::PositionAtTop);
    }
}

void TimedLevels::keyPressedInBox(int key)
{
    // An interval of 0 runs the remaining scan steps as fast as the event loop allows; a stopped
    // scan timer is not restarted.
    m_w.vniScanTimer->setInterval(0);
    m_w.actionButton->hide();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_w.timedBox->ime()->clear();
        m_w.timedBox->setFocus();
    }
}

void TimedLevels::speedChanged(const QString& text)
{
    m_w.allowanceTimer->setInterval(speedValue(text));
    const QString title = speedTitle(text);
    // A null title leaves the help title as it was.
    if (!title.isNull())
        m_w.helpTitle->setText(title);
}

void TimedLevels::scanNextVniPattern()
{
    const int added = m_scan.tick();
    m_w.scanPattern->setText(m_scan.pattern());
    m_w.scanWorking->setText(m_scan.working());
    // addRequired ignores a zero, so a round that finds nothing sends no signal.
    m_session.addRequired(added);
    // Once a whole round of patterns has found nothing, no further visit can
    // change the count: the scan rests until the next sentence.
    if (m_scan.finished())
        m_w.vniScanTimer->stop();
}

void TimedLevels::growAllowanceBar()
{
    // Each tick either grows the bar, uses up the allowance, or cannot move because nothing is
    // required.
    switch (m_bar.tick(m_session.required())) {
    case AllowanceBar::Tick::Grew:
        refreshBars();
        break;
    // Time is up: the timers stop, the action button appears and takes the focus, and a beep
    // sounds.
    case AllowanceBar::Tick::UsedUp:
        m_w.allowanceTimer->stop();
        m_w.clockTimer->stop();
        m_w.actionButton->show();
        m_w.timedBox->ime()->moveFocusTo(m_w.actionButton);
        beep();
        break;
    case AllowanceBar::Tick::Stuck:
        // No required keystrokes: the bar cannot move, so its timer rests.
        m_w.allowanceTimer->stop();
        break;
    }
}

void TimedLevels::refreshBars()
{
    m_w.allowanceBar->resize(m_bar.width(), m_w.allowanceBar->height());
    m_w.resultBar->resize(m_redWidth, m_w.resultBar->height());
    m_w.barPercent->setText(QString::number(m_bar.percent()));
    // The percent label is sized to the bar's width so it moves along with the bar's edge.
    m_w.barPercent->resize(m_bar.width(), m_w.barPercent->height());
}

int TimedLevels::redBarWidth() const
{
    // Reads the drawn widget's width rather than m_redWidth.
    return m_w.resultBar->width();
}

int TimedLevels::typedCount() const
{
    return m_session.typedCount();
}

void TimedLevels::beep()
{
    // Every beep is counted in m_beeps before it sounds.
    ++m_beeps;
    QApplication::beep();
}

} // namespace kt::practice
