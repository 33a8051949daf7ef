// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practicewindow.h"

#include "core/vietext.h"
#include "core/vnicodec.h"
#include "input/input.h"
#include "practice/exerciseline.h"
#include "practice/practiceaids.h"
#include "practice/practicemodule.h"
#include "practice/practicesession.h"
#include "practice/practicetexts.h"
#include "practice/practicetimed.h"
#include "practice/practiceuntimed.h"
#include "practice/progresslink.h"
#include "practice/typingbox.h"
#include "practice/untimedlevels.h"
#include "ui/designwidgets.h"
#include "ui/learnercaption.h"
#include "ui/resizeforms.h"
#include "ui/shell.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace kt::practice {

using namespace kt::ui;

namespace {

// A design height in twips at the window's present scale (a window made
// smaller to fit the screen scales its widgets by the same percentage).
int scaledHeight(QWidget* window, int twips)
{
    // For example, px giving 116 pixels at a vertical scale of 80 yields 116 * 80 / 100 = 92, with
    // the integer division dropping the remainder.
    return px(twips) * resizeforms::VerticalScale(window) / 100;
}
// The window's design size in twips, converted by px for the fixed size.
constexpr int kDesignWidth = 12105;
constexpr int kDesignHeight = 8595;
} // namespace

// The order of construction matters. The widgets exist before the session and the three units that
// hold references to them, and the session exists before showSession and the reaction connections
// that use it. Every typing box is then watched by the progress link.
PracticeWindow::PracticeWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPractice"));
    ui::setCaption(this, texts::practiceCaption());
    setFixedSize(px(kDesignWidth), px(kDesignHeight));
    setFont(designFont(QStringLiteral("Arial"), 9.75));
    setColours(this, Qt::black, Qt::white);
    setMouseTracking(true);

    buildPracticeWidgets(this, m_w);
    // Parented to the window, so it is deleted with it.
    m_session = new PracticeSession(this);
    m_timed = std::make_unique<TimedLevels>(*this, *m_session, m_w);
    m_untimed = std::make_unique<UntimedLevels>(*this, *m_session, m_w);
    m_aids = std::make_unique<PracticeAids>(*this, *m_session, m_w);
    showSession();
    connectListReactions();
    connectTimedReactions();
    connectUntimedReactions();
    connectAidReactions();
    connectTimers();
    input::addIndicator(this);
    m_progress = new ProgressLink(this);
    for (TypingBox* box : {m_w.timedBox, m_w.randomBox, m_w.unicodeBox})
        m_progress->watch(box);
    m_progress->button()->setGeometry(twipRect(9600, 240, 1335, 315));

    // Opening the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    for (int i = 0; i < 5; ++i)
        m_w.levelOptions[i]->setText(texts::levelCaption(i));
    m_w.openButton->setText(QStringLiteral("Mở Bài "));
    m_w.helpLink->setText(QStringLiteral("Trợ Giúp"));
    if (Shell* shell = Shell::instance())
        m_w.bottomBar->setPixmap(shell->barPicture());
    m_w.keypadFrame->hide();
}

// Removing the window's filter and its connections from every child, then releasing the aids,
// keeps a widget's teardown from calling a reaction of the window.
PracticeWindow::~PracticeWindow()
{
    // The units go before the widgets: nothing a widget does while it is
    // torn down may reach the window's reactions or a unit that is gone.
    for (QObject* child : findChildren<QObject*>()) {
        child->removeEventFilter(this);
        disconnect(child, nullptr, this, nullptr);
    }
    m_aids.reset();
}

// What the session says changed, shown.
void PracticeWindow::showSession()
{
    // Each connection to a widget uses that widget as its context, so it ends when the widget is
    // destroyed. Changes to the counts and the method go through the window's own slots.
    PracticeSession* session = m_session;
    connect(session, &PracticeSession::sentenceChanged, m_w.sentenceLabel, &QLabel::setText);
    connect(session, &PracticeSession::sampleChanged, m_w.sampleLine, &QLineEdit::setText);
    connect(session, &PracticeSession::requiredChanged, m_w.requiredLabel,
            [label = m_w.requiredLabel](int count) { label->setText(QString::number(count)); });
    connect(session, &PracticeSession::countsChanged, this, &PracticeWindow::refreshCounts);
    connect(session, &PracticeSession::methodChanged, this, &PracticeWindow::showMethod);
    connect(session, &PracticeSession::actionChanged, m_w.actionButton,
            [button = m_w.actionButton](ActionButton action) { button->setText(actionCaption(action)); });
}

void PracticeWindow::connectListReactions()
{
    connect(m_w.levelGroup, &QButtonGroup::idClicked, this, &PracticeWindow::chooseLevel);
    // selectLine and removeCurrentLine set m_selecting, so a row change they make does not load
    // here. A row of -1, as when the list empties, never loads.
    connect(m_w.sentenceList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_selecting && row >= 0)
            loadSentence();
    });
    // A click on the line that is already selected loads it again.
    m_w.sentenceList->viewport()->installEventFilter(this);
    connect(m_w.sentenceList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const bool again = m_w.sentenceList->row(item) == m_rowAtPress;
        // Reset so that each recorded press is compared only once.
        m_rowAtPress = -1;
        if (again)
            loadSentence();
    });
    connect(m_w.actionButton, &QPushButton::clicked, this, &PracticeWindow::pressActionButton);
    connect(m_w.openButton, &QPushButton::clicked, this, &PracticeWindow::openAnotherExercise);
}

void PracticeWindow::connectTimedReactions()
{
    // The typed text, pre-edit word included, is the box's change.
    TimedLevels* timed = m_timed.get();
    connect(m_w.timedBox->ime(), &input::ImeAwareText::effectiveTextChanged, this,
            [timed](const QString& text) { timed->typedTextChanged(text); });
    connect(m_w.timedBox, &TypingBox::keyDown, this, [timed](int key) { timed->keyPressedInBox(key); });
    connect(m_w.speedBox, &QLineEdit::textChanged, this, [timed](const QString& text) { timed->speedChanged(text); });
    // Key presses on the speed box reach eventFilter, which lets filterSpeedKey keep them or pass
    // them on.
    m_w.speedBox->installEventFilter(this);
}

void PracticeWindow::connectUntimedReactions()
{
    UntimedLevels* untimed = m_untimed.get();
    connect(m_w.randomBox->ime(), &input::ImeAwareText::effectiveTextChanged, this,
            [untimed](const QString& text) { untimed->randomTextChanged(text); });
    connect(m_w.randomBox, &TypingBox::keyDown, this, [untimed](int key) { untimed->keyPressedInRandomBox(key); });
    connect(m_w.unicodeBox->ime(), &input::ImeAwareText::effectiveTextChanged, this,
            [untimed](const QString& text) { untimed->unicodeTextChanged(text); });
    connect(m_w.unicodeBox, &TypingBox::keyDown, this, [untimed](int key) { untimed->keyPressedInUnicodeBox(key); });
    connect(m_w.resetButton, &QPushButton::clicked, this, [untimed] { untimed->reset(); });
}

// The aids' buttons, the keypad hint and the hover effects.
void PracticeWindow::connectAidReactions()
{
    PracticeAids* aids = m_aids.get();
    connect(m_w.helpButton, &QPushButton::clicked, aids, &PracticeAids::showFontHelp);
    connect(m_w.reportToggle, &QPushButton::clicked, aids, &PracticeAids::toggleReport);
    connect(m_w.keypadCloseButton, &QPushButton::clicked, aids, &PracticeAids::closeKeypad);
    // The speed box now carries two filters; the aids' filter, installed after the window's, is
    // called first.
    m_w.speedBox->installEventFilter(aids);
    m_w.speedBox->setMouseTracking(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_w.keypadPicture, m_w.keypadIcon, m_w.levelFrame, m_w.helpLink}) {
        w->setMouseTracking(true);
        w->installEventFilter(aids);
    }
    for (QLabel* box : m_w.digitBoxes) {
        box->setMouseTracking(true);
        box->installEventFilter(aids);
    }
    for (QRadioButton* option : m_w.levelOptions) {
        option->setMouseTracking(true);
        option->installEventFilter(aids);
    }
    // A move over a widget with a hover reaction of its own ends there: the
    // options and the labels ignore moves, and passed on to the level frame
    // or the window the move would run that reaction over theirs.
    for (QRadioButton* option : m_w.levelOptions)
        option->setAttribute(Qt::WA_NoMousePropagation);
    for (QWidget* w : {m_w.keypadIcon, m_w.helpLink})
        w->setAttribute(Qt::WA_NoMousePropagation);
}

// Each timer tick goes to the unit that owns that step. The raw unit pointers stay valid while the
// window holds the units, and closeEvent stops every timer.
void PracticeWindow::connectTimers()
{
    TimedLevels* timed = m_timed.get();
    UntimedLevels* untimed = m_untimed.get();
    m_w.vniScanTimer->onTick([timed] { timed->scanNextVniPattern(); });
    m_w.unicodeLoadTimer->onTick([untimed] { untimed->loadNextUnicodeStep(); });
    m_w.unicodeScanTimer->onTick([untimed] { untimed->scanNextUnicodePattern(); });
    m_w.allowanceTimer->onTick([timed] { timed->growAllowanceBar(); });
    m_w.clockTimer->onTick([this] { tickClock(); });
}

// Clears what remains of the previous exercise, then refills the list with its signals blocked, so
// neither clearing nor adding a line fires currentRowChanged and loads a sentence. Each item shows
// the display form of its line and keeps the raw line under Qt::UserRole.
void PracticeWindow::setExerciseLines(const QStringList& lines, FontFamily family)
{
    m_session->setFamily(family);
    // Nothing of the exercise before stays: its sentence, what was typed of
    // it, and the document its HTML view was given.
    m_session->setSentence(QString());
    m_w.typedLabel->clear();
    m_session->setUnicodeDocument(QString());
    m_w.unicodeView->clear();
    for (TypingBox* box : {m_w.timedBox, m_w.randomBox, m_w.unicodeBox})
        box->ime()->clear();
    const QSignalBlocker quiet(m_w.sentenceList);
    m_w.sentenceList->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(m_session->display(line), m_w.sentenceList);
        item->setData(Qt::UserRole, line);
    }
}

// noteDrill reads the first line of the list as it is at this point, so an empty list leaves no
// drill title. Levels 0 to 3 are offered, option 4 is hidden, and the timed box is the one shown.
void PracticeWindow::setUpForVni(const QString& path)
{
    show();
    ui::setCaption(this, texts::vniWindowCaption(QDir::toNativeSeparators(path)));
    m_progress->setFile(path);
    noteDrill(path);
    m_session->openAs(FontFamily::Vni);
    m_w.levelFrame->setTitle(m_session->fontTitle());
    // VNI text is converted for display; the labels keep their serif face.
    m_w.helpButton->setText(QString());
    m_w.helpButton->hide();
    for (int i = 0; i < 4; ++i) {
        m_w.levelOptions[i]->setEnabled(true);
        m_w.levelOptions[i]->show();
    }
    m_w.levelOptions[4]->hide();
    m_w.speedBox->show();
    showTypingBox(TypingBoxKind::Timed, true);
    showTypingBox(TypingBoxKind::Random, false);
    showTypingBox(TypingBoxKind::Unicode, false);
    m_w.helpFrame->show();
    // The list is given a height of 1740 twips at the present scale; the Unicode setup uses 2220.
    m_w.sentenceList->resize(m_w.sentenceList->width(), scaledHeight(this, 1740));
    moveFocusFromTyping(m_w.levelOptions[0]);
    m_aids->showPracticeHelpVni();
}

// Only option 4 is offered, the action button starts as the Unicode restart, and the speed box is
// hidden.
void PracticeWindow::setUpForUnicode(const QString& path)
{
    show();
    ui::setCaption(this, texts::unicodeWindowCaption(QDir::toNativeSeparators(path)));
    m_progress->setFile(path);
    noteDrill(path);
    m_session->openAs(FontFamily::Unicode);
    m_w.levelFrame->setTitle(m_session->fontTitle());
    m_w.sentenceLabel->show();
    m_w.typedLabel->show();
    m_w.helpButton->setText(QStringLiteral("."));
    m_session->setAction(ActionButton::RestartUnicode);
    showTypingBox(TypingBoxKind::Unicode, true);
    showTypingBox(TypingBoxKind::Timed, false);
    showTypingBox(TypingBoxKind::Random, false);
    m_w.unicodeView->show();
    for (int i = 0; i < 4; ++i)
        m_w.levelOptions[i]->hide();
    m_w.levelOptions[4]->show();
    m_w.speedBox->hide();
    m_w.sentenceList->resize(m_w.sentenceList->width(), scaledHeight(this, 2220));
    moveFocusFromTyping(m_w.levelOptions[4]);
    m_aids->showPracticeHelpUnicode();
}

// Yes chooses VNI and No chooses Telex, each set both in the shared input state and in the
// session; Cancel and Ok change nothing.
void PracticeWindow::applyMethodAnswer(dialogs::Answer answer)
{
    switch (answer) {
    case dialogs::Answer::Yes:
        input::InputState::shared()->setMethod(input::Method::Vni);
        m_session->setMethod(PracticeMethod::Vni);
        m_w.keypadNote->hide();
        m_w.methodHint->show();
        break;
    case dialogs::Answer::No:
        input::InputState::shared()->setMethod(input::Method::Telex);
        m_session->setMethod(PracticeMethod::Telex);
        m_w.keypadNote->hide();
        m_w.methodHint->hide();
        break;
    case dialogs::Answer::Cancel:
    case dialogs::Answer::Ok:
        break;
    }
}

// The parameter is not read; the title comes from the session.
void PracticeWindow::showMethod(PracticeMethod /*method*/)
{
    m_w.methodFrame->setTitle(m_session->methodTitle());
}

// The session's record is set first, because loadSentence, loadNextUnicodeStep and
// sentenceBeingTyped test that record rather than the widget's visibility. Any kind other than
// Timed or Random selects the Unicode box.
void PracticeWindow::showTypingBox(TypingBoxKind kind, bool shown)
{
    m_session->setBoxShown(kind, shown);
    TypingBox* box = kind == TypingBoxKind::Timed    ? m_w.timedBox
                     : kind == TypingBoxKind::Random ? m_w.randomBox
                                                     : m_w.unicodeBox;
    box->setVisible(shown);
}

// Records the report's state in the session as well as on the frame.
void PracticeWindow::showReportFrame(bool shown)
{
    m_session->setReportShown(shown);
    m_w.reportFrame->setVisible(shown);
}

// Hides the counters, hints and work fields, and empties the work fields and the speed box. It
// also disables the list until a level is chosen and stops all five timers.
void PracticeWindow::resetWindow()
{
    for (QWidget* w : {m_w.keypadCloseButton, m_w.helpButton, m_w.reportToggle, m_w.actionButton})
        w->hide();
    for (QLineEdit* box : {m_w.scanPattern, m_w.lineBody, m_w.scanWorking, m_w.speedBox, m_w.spareNumberField}) {
        box->clear();
        box->hide();
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_w.methodHint, m_w.keystrokesBeforeLabel, m_w.keystrokesDoneLabel,
                                         m_w.sentencesDoneLabel, m_w.lastTypedLabel, m_w.barPercent, m_w.clockMinutes,
                                         m_w.clockSeparator, m_w.clockSeconds, m_w.typedCountLabel, m_w.requiredLabel})
        w->hide();
    for (QLabel* box : m_w.digitBoxes)
        box->hide();
    m_w.sentenceList->setEnabled(false);
    for (IntervalTimer* t :
         {m_w.vniScanTimer, m_w.unicodeLoadTimer, m_w.unicodeScanTimer, m_w.allowanceTimer, m_w.clockTimer})
        t->stop();
    clearLevelChoice();
    m_w.sentenceLabel->hide();
    m_w.typedLabel->show();
    m_w.unicodeView->hide();
}

// The numbered steps continue those in takeLine. Each typing-box branch tests its own recorded
// flag, so the load goes to whichever boxes are shown; with no current item nothing changes.
void PracticeWindow::loadSentence()
{
    const QListWidgetItem* item = m_w.sentenceList->currentItem();
    if (!item)
        return;
    // The raw line is read back from Qt::UserRole, not from the displayed text.
    takeLine(parseExerciseLine(item->data(Qt::UserRole).toString()));

    // 3. Nothing typed yet, no report.
    m_w.typedLabel->clear();
    m_w.reportText->clear();
    m_w.rateText->clear();
    m_session->resetTyped();
    m_w.reportToggle->hide();

    // 4. Timed levels.
    if (m_session->boxShown(TypingBoxKind::Timed)) {
        m_w.keypadNote->hide();
        m_w.methodHint->show();
        m_timed->loadScannedSentence(m_w.timedBox);
    }
    // 5. The random level, 6. the Unicode drill.
    if (m_session->boxShown(TypingBoxKind::Random))
        m_timed->loadScannedSentence(m_w.randomBox);
    if (m_session->boxShown(TypingBoxKind::Unicode))
        m_untimed->loadUnicodeSentence();
}

// The body always goes to its work field. The sentence, the hints and the method hint are stored
// in the session and shown in their display form.
void PracticeWindow::takeLine(const ExerciseLine& line)
{
    // 1. A line without "~" has no sentence to cut: the sentence label keeps
    //    what it showed, and the whole rest of the line is the hint part.
    m_w.lineBody->setText(line.body);
    if (line.hasSentence)
        m_session->setSentence(line.sentence);
    m_session->setHints(line.hints);
    m_w.keypadNote->setText(m_session->display(line.hints));

    // 2. The hint of the method being practised; without "§" there is no VNI
    //    hint to cut and the hint label keeps its text.
    if (m_session->method() == PracticeMethod::Vni) {
        if (line.hasVniHint) {
            m_session->setVniHint(line.vniHint);
            m_w.methodHint->setText(m_session->display(line.vniHint));
        }
    } else if (m_session->method() == PracticeMethod::Telex) {
        m_session->setVniHint(line.telexHint);
        m_w.methodHint->setText(m_session->display(line.telexHint));
    }
}

// An exclusive button group refuses to uncheck its checked button, so exclusivity is lifted while
// every option is unchecked and restored afterwards.
void PracticeWindow::clearLevelChoice()
{
    m_session->setLevel(PracticeLevel::None);
    m_w.levelGroup->setExclusive(false);
    for (QRadioButton* option : m_w.levelOptions)
        option->setChecked(false);
    m_w.levelGroup->setExclusive(true);
}

// Out-of-range indices are ignored. The option is checked here when the call did not come from a
// click, the list is enabled, and the index is cast to a level. Random and UnicodeMarks go to the
// untimed unit; every other level goes to the timed unit with the index.
void PracticeWindow::chooseLevel(int index)
{
    if (index < 0 || index > 4)
        return;
    if (!m_w.levelOptions[index]->isChecked())
        m_w.levelOptions[index]->setChecked(true);
    const auto level = static_cast<PracticeLevel>(index);
    m_session->setLevel(level);
    m_w.sentenceList->setEnabled(true);
    m_w.helpButton->show();
    m_w.reportToggle->hide();
    switch (level) {
    case PracticeLevel::Random:
        m_untimed->chooseRandom();
        break;
    case PracticeLevel::UnicodeMarks:
        m_untimed->chooseUnicode();
        break;
    default:
        m_timed->choose(index);
        break;
    }
}

// Unlike selectLine, this also refuses a row while the list is disabled, which it is from
// resetWindow until a level is chosen.
void PracticeWindow::chooseLine(int row)
{
    if (row < 0 || row >= m_w.sentenceList->count() || !m_w.sentenceList->isEnabled())
        return;
    selectLine(row);
}

// m_selecting keeps currentRowChanged from loading, and the load runs once here instead, including
// when the row was already current and setCurrentRow emitted nothing.
void PracticeWindow::selectLine(int row)
{
    if (row < 0 || row >= m_w.sentenceList->count())
        return;
    m_selecting = true;
    m_w.sentenceList->setCurrentRow(row);
    m_selecting = false;
    loadSentence();
}

// The removal moves the current row, and m_selecting keeps that move from loading a line, leaving
// the caller to draw and load the next one.
void PracticeWindow::removeCurrentLine()
{
    m_selecting = true;
    delete m_w.sentenceList->takeItem(m_w.sentenceList->currentRow());
    m_selecting = false;
}

// Both restarts and None are handled here; every other action goes to the untimed unit's act.
void PracticeWindow::pressActionButton()
{
    const ActionButton action = m_session->action();
    switch (action) {
    case ActionButton::RestartTimed:
        m_timed->restart();
        break;
    // The Unicode restart empties the box and resets the sentence state through the timed unit.
    case ActionButton::RestartUnicode:
        m_w.unicodeBox->ime()->clear();
        m_w.unicodeBox->setFocus();
        m_timed->resetSentenceState();
        break;
    case ActionButton::None:
        break;
    default:
        m_untimed->act(action);
        break;
    }
}

// The method becomes Reopening, which takeLine treats as neither VNI nor Telex.
void PracticeWindow::openAnotherExercise()
{
    m_w.keypadFrame->hide();
    m_session->setMethod(PracticeMethod::Reopening);
    update();
    showChooser();
}

void PracticeWindow::tickClock()
{
    m_session->tickClock();
}

// Runs on the session's countsChanged. Minutes and seconds are written without padding, so 5
// seconds shows as 5.
void PracticeWindow::refreshCounts()
{
    m_w.typedCountLabel->setText(QString::number(m_session->typedCount()));
    m_w.clockMinutes->setText(QString::number(m_session->clock().minutes));
    m_w.clockSeconds->setText(QString::number(m_session->clock().seconds));
}

// Only the first typing box found with the focus hands it over through its input layer; when none
// has the focus, the target takes it directly.
void PracticeWindow::moveFocusFromTyping(QWidget* target)
{
    // A word still in pre-edit in a typing box is settled before it loses
    // the focus.
    for (TypingBox* box : {m_w.timedBox, m_w.randomBox, m_w.unicodeBox}) {
        if (box->hasFocus()) {
            box->ime()->moveFocusTo(target);
            return;
        }
    }
    target->setFocus();
}

// The title is cleared first, so it stays empty unless the file name is a drill's and the list has
// a line. It then becomes the display form of the first line's sentence, or of its body when the
// line has no sentence, trimmed.
void PracticeWindow::noteDrill(const QString& path)
{
    m_session->setDrillTitle(QString());
    if (!isDrillFileName(QFileInfo(path).fileName()) || m_w.sentenceList->count() == 0)
        return;
    const ExerciseLine first = parseExerciseLine(m_w.sentenceList->item(0)->data(Qt::UserRole).toString());
    m_session->setDrillTitle(m_session->display(first.hasSentence ? first.sentence : first.body).trimmed());
}

FontFamily PracticeWindow::family() const
{
    return m_session->family();
}

const QString& PracticeWindow::sentence() const
{
    return m_session->sentence();
}

const QString& PracticeWindow::vniHint() const
{
    return m_session->vniHint();
}

int PracticeWindow::requiredCount() const
{
    return m_session->required();
}

const PracticeClock& PracticeWindow::clock() const
{
    return m_session->clock();
}

const QString& PracticeWindow::drillTitle() const
{
    return m_session->drillTitle();
}

// Each check needs the box to be recorded as shown and to hold text that is neither empty nor the
// finished sentence. The Unicode box is compared with the decoded target, the other two with the
// raw sentence.
bool PracticeWindow::sentenceBeingTyped() const
{
    // The last sentence of a list stays in its box once finished.
    const QString timed = m_w.timedBox->typedText();
    if (m_session->boxShown(TypingBoxKind::Timed) && !timed.isEmpty() && timed != m_session->sentence())
        return true;
    const QString random = m_w.randomBox->typedText();
    if (m_session->boxShown(TypingBoxKind::Random) && !random.isEmpty() && random != m_session->sentence())
        return true;
    const QString unicode = m_w.unicodeBox->typedText();
    return m_session->boxShown(TypingBoxKind::Unicode) && !unicode.isEmpty() && unicode != m_session->unicodeTarget();
}

// A key press on the speed box is consumed or passed on according to filterSpeedKey. A press on
// the list's viewport only records the current row and goes on.
bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_w.speedBox && event->type() == QEvent::KeyPress)
        return m_timed->filterSpeedKey(static_cast<QKeyEvent*>(event));
    if (watched == m_w.sentenceList->viewport() && event->type() == QEvent::MouseButtonPress)
        m_rowAtPress = m_w.sentenceList->currentRow();
    return QWidget::eventFilter(watched, event);
}

// Moves reach the window only from the background and from children that pass them on; the
// options, the keypad icon and the help link stop theirs.
void PracticeWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_aids->pointAtBackground();
    QWidget::mouseMoveEvent(event);
}

void PracticeWindow::mousePressEvent(QMouseEvent* event)
{
    // Presses that labels pass on are theirs, not the background's.
    if (!childAt(event->position().toPoint()))
        m_untimed->clickBackground();
    QWidget::mousePressEvent(event);
}

// The background label is kept the size of the window; the check covers a resize that arrives
// while it is still unset.
void PracticeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_w.background)
        m_w.background->setGeometry(rect());
}

// Closing runs closeEvent.
void PracticeWindow::unload()
{
    close();
}

// Every timer is stopped before the close is accepted, so no tick reaches a unit after the window
// is forgotten and retired.
void PracticeWindow::closeEvent(QCloseEvent* event)
{
    for (IntervalTimer* t :
         {m_w.vniScanTimer, m_w.unicodeLoadTimer, m_w.unicodeScanTimer, m_w.allowanceTimer, m_w.clockTimer})
        t->stop();
    event->accept();
    detail::forgetPractice(this);
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
    retireWindow(this);
}

} // namespace kt::practice

#include "moc_practicewindow.cpp"
