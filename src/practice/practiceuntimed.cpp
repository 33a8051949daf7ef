// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's two untimed levels: random sentences from a VNI
// exercise (level 3) and the mark drill of a Unicode exercise (level 4).
#include "practice/practiceuntimed.h"

#include "core/randomdraw.h"
#include "core/vnicodec.h"
#include "input/input.h"
#include "practice/exerciseline.h"
#include "practice/practiceaids.h"
#include "practice/practicereport.h"
#include "practice/practicesession.h"
#include "practice/practicetexts.h"
#include "practice/practicetimed.h"
#include "practice/practicewindow.h"
#include "practice/progresslink.h"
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
// Interval for the clock timer, which is restarted at this value on every change of the random or
// Unicode box; each tick reaches the window's tickClock.
constexpr int kClockMs = 1000;
// Pause between the steps of the Unicode load sequence; a key in the Unicode box sets the load
// timer's interval to 0, and a click on the background stops the timer.
constexpr int kUnicodeLoadMs = 10;
// Interval of the Unicode scan timer, which starts only once the load sequence is past its fourth
// step.
constexpr int kUnicodeScanMs = 100;

// Returns the raw exercise line that was stored under Qt::UserRole when the list was filled, or a
// null QString when no line is current; callers test for this with isNull.
QString currentLine(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}
} // namespace

// Holds references only, so the window, the session and the widget set must outlive this unit.
UntimedLevels::UntimedLevels(PracticeWindow& window, PracticeSession& session, PracticeWidgets& w)
    : m_window(window)
    , m_session(session)
    , m_w(w)
{
}

// Each case sets the action that follows it, so the button alternates between Stop and
// ResumeRandom at level 3 and between Report and ResumeUnicode at level 4. The restart actions and
// None are handled by the window and fall to default here.
void UntimedLevels::act(ActionButton action)
{
    switch (action) {
    case ActionButton::Stop:
        // The answer to the stop question is not read; the report opens in every case.
        dialogs::ask(&m_window, texts::stopMessage(), texts::stopTitle());
        m_w.reportToggle->show();
        showProgressReport();
        m_session.setAction(ActionButton::ResumeRandom);
        break;
    case ActionButton::ResumeRandom:
        m_window.showReportFrame(false);
        m_w.helpFrame->hide();
        m_w.randomBox->setFocus();
        m_session.setAction(ActionButton::Stop);
        break;
    case ActionButton::Report:
        showProgressReport();
        m_w.keypadFrame->hide();
        m_session.setAction(ActionButton::ResumeUnicode);
        break;
    case ActionButton::ResumeUnicode:
        m_window.showReportFrame(false);
        m_w.helpFrame->hide();
        m_w.unicodeBox->setFocus();
        m_session.setAction(ActionButton::Report);
        break;
    default:
        break;
    }
}

// The random box is shown before the sample is set and the row is drawn, so loadSentence takes its
// random-box branch, both when selectLine reaches it and again below. With an empty list no row is
// drawn, and loadSentence returns at once because no item is current.
void UntimedLevels::chooseRandom()
{
    m_window.showTypingBox(TypingBoxKind::Random, true);
    m_window.moveFocusFromTyping(m_w.randomBox);
    m_w.speedBox->hide();
    m_window.showTypingBox(TypingBoxKind::Timed, false);
    m_window.showTypingBox(TypingBoxKind::Unicode, false);
    const QString line = currentLine(m_w.sentenceList);
    m_session.setSample(line.isNull() ? QString() : parseExerciseLine(line).body);

    m_session.setAction(ActionButton::Stop);
    m_w.actionButton->show();
    // Only the three timed options are disabled; options 3 and 4 keep the state they had.
    for (int i = 0; i < 3; ++i)
        m_w.levelOptions[i]->setEnabled(false);

    // The clock keeps its value and whatever visibility its labels had.
    m_w.sentenceLabel->show();
    m_w.typedLabel->show();
    m_w.typedCountLabel->hide();
    m_w.sentencesDoneLabel->show();
    m_w.resetButton->show();
    m_window.aids().showRandomHelp();

    // A negative row from drawIndex leaves the selection where it is.
    const int row = drawIndex(m_w.sentenceList->count());
    if (row >= 0)
        m_window.selectLine(row);
    m_window.loadSentence();
    m_w.requiredLabel->show();
}

// The Unicode box is shown before selectLine(0), so the load that selectLine runs goes to
// loadUnicodeSentence.
void UntimedLevels::chooseUnicode()
{
    m_session.setAction(ActionButton::Stop);
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.clockMinutes, m_w.clockSeparator, m_w.clockSeconds})
        w->show();
    m_window.showTypingBox(TypingBoxKind::Unicode, true);
    m_w.sentencesDoneLabel->show();
    m_w.requiredLabel->show();
    m_window.showTypingBox(TypingBoxKind::Random, false);
    m_w.typedCountLabel->hide();
    m_window.showReportFrame(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.helpFrame, m_w.speedBox, m_w.keystrokesDoneLabel})
        w->hide();
    refreshTotals();
    m_window.aids().showUnicodeLevelHelp();
    m_window.selectLine(0);
    m_w.unicodeBox->setFocus();
}

// The target and the required count come from the decoded sentence before the load timer starts,
// while the scan's begin takes the raw sentence. The scan timer stays stopped until the load
// sequence reaches its last step, so ticks of an earlier scan cannot add to this sentence's
// required count.
void UntimedLevels::loadUnicodeSentence()
{
    const QString sentence = m_session.sentence();
    m_w.keypadNote->show();
    m_w.methodHint->hide();
    // The sentence to type is decoded at once. The load sequence only fills
    // the sample line and starts the scan, so a key that halts it early
    // never leaves the learner typing against the reference form.
    m_session.setUnicodeDocument(unicodeViewDocument(sentence));
    m_w.unicodeView->setText(m_session.unicodeDocument());
    setTarget(m_session.decodedUnicodeSentence());
    m_w.scanWorking->setText(sentence);
    m_uniScan.begin(sentence);
    m_w.unicodeLoadTimer->setInterval(kUnicodeLoadMs);
    m_w.unicodeLoadTimer->start();
    m_w.unicodeView->hide();
    m_w.unicodeScanTimer->stop();
    m_w.unicodeBox->ime()->clear();
    m_w.unicodeBox->setFocus();
}

// Each load-timer tick advances m_uniLoad by one step. Step 1 is a pause, step 2 blanks the sample
// line, step 3 shows the decoded sentence and step 4 takes it as the target; any later step stops
// the load timer and starts the scan.
void UntimedLevels::loadNextUnicodeStep()
{
    // The decoded text always comes from the view as it is now: a sequence
    // that halted half way and goes on at the next load must not hand the
    // previous sentence to the new one.
    switch (m_uniLoad.tick()) {
    case 1:
        break;
    case 2:
        m_session.setShownSample(QString());
        break;
    case 3:
        m_session.setShownSample(m_session.decodedUnicodeSentence());
        break;
    case 4:
        takeDecodedSentence();
        // The focus is moved back only while the Unicode box is still recorded as shown, since the
        // level may have changed between ticks.
        if (m_session.boxShown(TypingBoxKind::Unicode))
            m_w.unicodeBox->setFocus();
        break;
    default:
        // Resumed after a halt past step 4, the sample line still holds the
        // sentence before.
        if (m_session.sample() != m_session.decodedUnicodeSentence())
            takeDecodedSentence();
        // Stopping the timer here makes this last branch run once per load; the scan then runs at
        // kUnicodeScanMs.
        m_w.unicodeLoadTimer->stop();
        m_w.unicodeScanTimer->setInterval(kUnicodeScanMs);
        m_w.unicodeScanTimer->start();
        break;
    }
}

// The target is read back from the session's sample after the decoded text is set, and setTarget
// also resets the required count.
void UntimedLevels::takeDecodedSentence()
{
    m_session.setShownSample(m_session.decodedUnicodeSentence());
    setTarget(m_session.sample());
}

// The required count starts at the decoded length, one per character, so a 12-character sentence
// gives 12; each scan tick then adds its own count through scanNextUnicodePattern.
void UntimedLevels::setTarget(const QString& decoded)
{
    m_session.setUnicodeTarget(decoded);
    m_w.sentenceLabel->setText(decoded);
    m_session.setRequired(static_cast<int>(decoded.size()));
}

// The two work fields are refreshed with the scan's state on every tick, and whatever the tick
// returns is added to the required count.
void UntimedLevels::scanNextUnicodePattern()
{
    const int added = m_uniScan.tick();
    m_w.scanPattern->setText(m_uniScan.pattern());
    m_w.scanWorking->setText(m_uniScan.working());
    m_session.addRequired(added);
}

// The typed label shows the VNI input converted to Unicode. The clock is restarted at every change
// and stopped when the box is emptied, and the sentence finishes only on an exact match with the
// raw VNI sentence.
void UntimedLevels::randomTextChanged(const QString& vniText)
{
    m_w.typedLabel->setText(vniToUnicode(vniText));
    m_w.clockTimer->setInterval(kClockMs);
    m_w.clockTimer->start();
    if (vniText.isEmpty()) {
        m_w.clockTimer->stop(); // the clock pauses until the next change
        return;
    }
    if (vniText != m_session.sentence())
        return;

    // The record carries level 3, the raw line and the required count at the moment the sentence
    // finished.
    m_window.progress().sentenceFinished(
        {3, currentLine(m_w.sentenceList), vniText, true, m_session.required(), 0, 0, {}});
    dialogs::ask(&m_window, texts::randomDoneMessage());
    m_w.reportToggle->show();
    m_w.randomBox->ime()->clear();
    // The finished line leaves the list until the file is opened again.
    m_window.removeCurrentLine();
    // The totals are counted before the next draw, which picks from the list without the finished
    // line.
    addFinishedSentence();
    drawRandomLine();
}

// selectLine loads the drawn row itself. The sample is then set from the raw line, or emptied when
// the list has no current line.
void UntimedLevels::drawRandomLine()
{
    const int row = drawIndex(m_w.sentenceList->count());
    if (row >= 0)
        m_window.selectLine(row);
    const QString line = currentLine(m_w.sentenceList);
    m_session.setSample(line.isNull() ? QString() : parseExerciseLine(line).body);
}

void UntimedLevels::keyPressedInRandomBox(int /*key*/)
{
    m_w.vniScanTimer->setInterval(0);
}

// Every change blanks the shown sample and keeps the clock running. A sentence finishes when the
// text equals the decoded target, and an empty box never finishes one.
void UntimedLevels::unicodeTextChanged(const QString& text)
{
    m_w.typedLabel->setText(text);
    // At this level the clock runs on between sentences.
    m_w.clockTimer->setInterval(kClockMs);
    m_w.clockTimer->start();
    m_session.setShownSample(QString());
    if (text.isEmpty() || text != m_session.unicodeTarget())
        return;

    m_window.progress().sentenceFinished(
        {4, currentLine(m_w.sentenceList), text, false, m_session.required(), 0, 0, {}});
    dialogs::ask(&m_window, texts::unicodeDoneMessage());
    m_w.reportToggle->show();
    m_w.unicodeBox->ime()->clear();
    addFinishedSentence();
    // On the last row no line follows, so nothing is loaded and the finished sentence stays in the
    // box.
    const int next = m_w.sentenceList->currentRow() + 1;
    if (next < m_w.sentenceList->count())
        m_window.selectLine(next);
    m_session.setAction(ActionButton::Report);
    m_w.actionButton->show();
}

void UntimedLevels::keyPressedInUnicodeBox(int key)
{
    // A key halts the load sequence where it is; the step number stays.
    m_w.unicodeLoadTimer->setInterval(0);
    // Return or Enter keeps the focus in the Unicode box, stops the allowance timer and repaints
    // the window.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_w.unicodeBox->setFocus();
        m_w.allowanceTimer->stop();
        m_window.update();
    }
}

// The load step number is kept, and the next loadUnicodeSentence restarts the timer, so the
// sequence goes on from that step.
void UntimedLevels::clickBackground()
{
    m_w.unicodeLoadTimer->stop();
}

void UntimedLevels::addFinishedSentence()
{
    m_session.addFinishedSentence();
    refreshTotals();
}

void UntimedLevels::refreshTotals()
{
    const RunningTotals& totals = m_session.totals();
    m_w.sentencesDoneLabel->setText(QString::number(totals.sentences));
    m_w.keystrokesDoneLabel->setText(QString::number(totals.keystrokes));
    m_w.keystrokesBeforeLabel->setText(QString::number(totals.before));
}

// The clock is stopped before its minutes and seconds are read, so the report's time matches what
// stays on the clock labels.
void UntimedLevels::showProgressReport()
{
    m_window.showReportFrame(true);
    m_w.helpFrame->hide();
    m_w.clockTimer->stop();
    ProgressFigures figures;
    figures.minutes = m_session.clock().minutes;
    figures.seconds = m_session.clock().seconds;
    figures.sentences = m_session.totals().sentences;
    figures.keystrokes = m_session.totals().keystrokes;
    figures.fontCaption = m_session.fontTitle();
    const ProgressReport report = progressReport(figures);
    m_w.reportText->setText(report.report);
    m_w.rateText->setText(report.rate);
}

// Returns the window to the timed display. The window reset stops all five timers and clears the
// level choice, and the timed box is then shown and given the focus.
void UntimedLevels::reset()
{
    m_w.vniScanTimer->setInterval(0);
    m_window.resetWindow();
    m_window.timed().resetSentenceState();
    m_window.timed().showTimedDisplay();

    // Options 0 to 3 are enabled again; option 4 keeps its state.
    for (int i = 0; i < 4; ++i)
        m_w.levelOptions[i]->setEnabled(true);
    m_w.speedBox->show();
    m_window.showTypingBox(TypingBoxKind::Timed, true);
    m_window.moveFocusFromTyping(m_w.timedBox);
    m_window.showTypingBox(TypingBoxKind::Unicode, false);
    m_window.showTypingBox(TypingBoxKind::Random, false);
    m_w.resetButton->hide();

    m_session.setSentence(QString());
    // The prompt is held in VNI and converted before it goes to the typed label.
    m_w.typedLabel->setText(vniToUnicode(texts::levelPromptVni()));
    m_window.aids().showFontHelp();
    m_w.timedBox->setFocus();
}

const RunningTotals& UntimedLevels::totals() const
{
    return m_session.totals();
}

const QString& UntimedLevels::unicodeTarget() const
{
    return m_session.unicodeTarget();
}

} // namespace kt::practice
