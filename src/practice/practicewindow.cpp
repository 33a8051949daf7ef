// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practicewindow.h"
#include "practice/progresslink.h"

#include "ui/learnercaption.h"
#include "ui/shell.h"
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "input/input.h"
#include "practice/exerciseline.h"
#include "practice/practiceaids.h"
#include "practice/practicemodule.h"
#include "practice/practicetexts.h"
#include "practice/practicetimed.h"
#include "practice/practiceuntimed.h"
#include "practice/typingbox.h"
#include "practice/untimedlevels.h"
#include "ui/designwidgets.h"
#include "ui/resizeforms.h"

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
    return px(twips) * resizeforms::VerticalScale(window) / 100;
}
constexpr int kDesignWidth = 12105;
constexpr int kDesignHeight = 8595;
} // namespace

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
    m_timed = std::make_unique<TimedLevels>(*this, m_w);
    m_untimed = std::make_unique<UntimedLevels>(*this, m_w);
    m_aids = std::make_unique<PracticeAids>(*this, m_w);
    connectReactions();
    input::addIndicator(this);
    m_progress = new ProgressLink(this);
    for (TypingBox* box : {m_w.txtTH, m_w.txtTHRan, m_w.txtTHUni})
        m_progress->watch(box);
    m_progress->button()->setGeometry(twipRect(9600, 240, 1335, 315));

    // Opening the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    for (int i = 0; i < 5; ++i)
        m_w.optTrinhdo[i]->setText(texts::levelCaption(i));
    m_w.cmdOpen->setText(QStringLiteral("Mở Bài "));
    m_w.lblHelp->setText(QStringLiteral("Trợ Giúp"));
    if (Shell* shell = Shell::instance())
        m_w.imgPract->setPixmap(shell->barPicture());
    m_w.fraNum->hide();
}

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

// Each widget's reaction, wired to the unit it belongs to.
void PracticeWindow::connectReactions()
{
    connect(m_w.levels, &QButtonGroup::idClicked, this, &PracticeWindow::optTrinhdo_Click);
    connect(m_w.lstItem, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_selecting && row >= 0)
            LoadSentence();
    });
    // A click on the line that is already selected loads it again.
    m_w.lstItem->viewport()->installEventFilter(this);
    connect(m_w.lstItem, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const bool again = m_w.lstItem->row(item) == m_rowAtPress;
        m_rowAtPress = -1;
        if (again)
            LoadSentence();
    });
    connect(m_w.cmdclrsb, &QPushButton::clicked, this, &PracticeWindow::cmdclrsb_Click);
    connect(m_w.cmdOpen, &QPushButton::clicked, this, &PracticeWindow::cmdOpen_Click);

    // The timed levels. The typed text, pre-edit word included, is the
    // box's change.
    TimedLevels* timed = m_timed.get();
    connect(m_w.txtTH->ime(), &input::ImeAwareText::effectiveTextChanged, this,
            [timed](const QString& text) { timed->txtTH_Change(text); });
    connect(m_w.txtTH, &TypingBox::keyDown, this, [timed](int key) { timed->txtTH_KeyDown(key); });
    connect(m_w.txtDemtu, &QLineEdit::textChanged, this, [timed](const QString& text) { timed->txtDemtu_Change(text); });
    m_w.txtDemtu->installEventFilter(this);

    // The aids' buttons.
    PracticeAids* aids = m_aids.get();
    connect(m_w.cmdHelp, &QPushButton::clicked, aids, &PracticeAids::cmdHelp_Click);
    connect(m_w.Command1, &QPushButton::clicked, aids, &PracticeAids::Command1_Click);

    // The untimed levels.
    UntimedLevels* untimed = m_untimed.get();
    connect(m_w.txtTHRan->ime(), &input::ImeAwareText::effectiveTextChanged, this,
            [untimed](const QString& text) { untimed->txtTHRan_Change(text); });
    connect(m_w.txtTHRan, &TypingBox::keyDown, this, [untimed](int key) { untimed->txtTHRan_KeyDown(key); });
    connect(m_w.txtTHUni->ime(), &input::ImeAwareText::effectiveTextChanged, this,
            [untimed](const QString& text) { untimed->txtTHUni_Change(text); });
    connect(m_w.txtTHUni, &TypingBox::keyDown, this, [untimed](int key) { untimed->txtTHUni_KeyDown(key); });
    connect(m_w.cmdReset, &QPushButton::clicked, this, [untimed] { untimed->cmdReset_Click(); });

    // The keypad hint and the hover effects.
    connect(m_w.cmdclosenum, &QPushButton::clicked, aids, &PracticeAids::cmdclosenum_Click);
    m_w.txtDemtu->installEventFilter(aids);
    m_w.txtDemtu->setMouseTracking(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.Image1, m_w.imgHelp, m_w.fraTringdo, m_w.lblHelp}) {
        w->setMouseTracking(true);
        w->installEventFilter(aids);
    }
    for (QLabel* box : m_w.Label1) {
        box->setMouseTracking(true);
        box->installEventFilter(aids);
    }
    for (QRadioButton* option : m_w.optTrinhdo) {
        option->setMouseTracking(true);
        option->installEventFilter(aids);
    }
    // A move over a widget with a hover reaction of its own ends there: the
    // options and the labels ignore moves, and passed on to the level frame
    // or the window the move would run that reaction over theirs.
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.optTrinhdo[0], m_w.optTrinhdo[1], m_w.optTrinhdo[2],
                                                      m_w.optTrinhdo[3], m_w.optTrinhdo[4], m_w.imgHelp, m_w.lblHelp})
        w->setAttribute(Qt::WA_NoMousePropagation);

    m_w.tmrSearchVni->onTick([timed] { timed->tmrSearchVni_Timer(); });
    m_w.tmrSearchUni->onTick([untimed] { untimed->tmrSearchUni_Timer(); });
    m_w.tmrCountUni->onTick([untimed] { untimed->tmrCountUni_Timer(); });
    m_w.tmrPicRun->onTick([timed] { timed->tmrPicRun_Timer(); });
    m_w.tmrCurrent->onTick([this] { tmrCurrent_Timer(); });
}

void PracticeWindow::setExerciseLines(const QStringList& lines, FontFamily family)
{
    m_family = family == FontFamily::Unicode ? FontFamily::Unicode : FontFamily::Vni;
    // Nothing of the exercise before stays: its sentence, what was typed of
    // it, and the document its HTML view was given.
    setSentenceText(QString());
    m_w.lblBtFront->clear();
    m_w.DHTMLFront->clear();
    for (TypingBox* box : {m_w.txtTH, m_w.txtTHRan, m_w.txtTHUni})
        box->ime()->clear();
    const QSignalBlocker quiet(m_w.lstItem);
    m_w.lstItem->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(display(line), m_w.lstItem);
        item->setData(Qt::UserRole, line);
    }
}

void PracticeWindow::setUpForVni(const QString& path)
{
    show();
    ui::setCaption(this, texts::vniWindowCaption(QDir::toNativeSeparators(path)));
    m_progress->setFile(path);
    noteDrill(path);
    m_w.fraTringdo->setTitle(QStringLiteral("Phông Vni"));
    // VNI text is converted for display; the labels keep their serif face.
    m_w.cmdHelp->setText(QString());
    m_w.cmdHelp->hide();
    for (int i = 0; i < 4; ++i) {
        m_w.optTrinhdo[i]->setEnabled(true);
        m_w.optTrinhdo[i]->show();
    }
    m_w.optTrinhdo[4]->hide();
    m_w.txtDemtu->show();
    m_w.txtTH->show();
    m_w.txtTHRan->hide();
    m_w.txtTHUni->hide();
    m_w.FraTK[1]->show();
    m_w.lstItem->resize(m_w.lstItem->width(), scaledHeight(this, 1740));
    moveFocusFromTyping(m_w.optTrinhdo[0]);
    m_aids->ShowPracticeHelpVni();
}

void PracticeWindow::setUpForUnicode(const QString& path)
{
    show();
    ui::setCaption(this, texts::unicodeWindowCaption(QDir::toNativeSeparators(path)));
    m_progress->setFile(path);
    noteDrill(path);
    m_w.fraTringdo->setTitle(QStringLiteral("Phông Unicode"));
    m_w.lblBtBack->show();
    m_w.lblBtFront->show();
    m_w.cmdHelp->setText(QStringLiteral("."));
    m_w.cmdclrsb->setText(QStringLiteral("Làm Lai"));
    m_w.txtTHUni->show();
    m_w.txtTH->hide();
    m_w.txtTHRan->hide();
    m_w.DHTMLFront->show();
    for (int i = 0; i < 4; ++i)
        m_w.optTrinhdo[i]->hide();
    m_w.optTrinhdo[4]->show();
    m_w.txtDemtu->hide();
    m_w.lstItem->resize(m_w.lstItem->width(), scaledHeight(this, 2220));
    moveFocusFromTyping(m_w.optTrinhdo[4]);
    m_aids->ShowPracticeHelpUnicode();
}

void PracticeWindow::applyMethodAnswer(dialogs::Answer answer)
{
    switch (answer) {
    case dialogs::Answer::Yes:
        input::InputState::shared()->setMethod(input::Method::Vni);
        m_chosenMethod = ChosenMethod::Vni;
        m_w.fraTh->setTitle(texts::methodVni());
        m_w.Label2->hide();
        m_w.lblVN->show();
        break;
    case dialogs::Answer::No:
        input::InputState::shared()->setMethod(input::Method::Telex);
        m_chosenMethod = ChosenMethod::Telex;
        m_w.fraTh->setTitle(texts::methodTelex());
        m_w.Label2->hide();
        m_w.lblVN->hide();
        break;
    case dialogs::Answer::Cancel:
    case dialogs::Answer::Ok:
        break;
    }
}

void PracticeWindow::ResetPracticeWindow()
{
    for (QWidget* w : {m_w.cmdclosenum, m_w.cmdHelp, m_w.Command1, m_w.cmdclrsb})
        w->hide();
    for (QLineEdit* box : {m_w.Text1, m_w.Text2, m_w.txtSam, m_w.txtDemtu, m_w.txtnum}) {
        box->clear();
        box->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_w.lblVN, m_w.lblB, m_w.lblRanChr, m_w.lblRanCau, m_w.lblVnTh,
                                                      m_w.lblPercentPic, m_w.lblMin, m_w.lblsep, m_w.lblSec, m_w.lblChars,
                                                      m_w.lblTinh})
        w->hide();
    for (QLabel* box : m_w.Label1)
        box->hide();
    m_w.lstItem->setEnabled(false);
    for (IntervalTimer* t : {m_w.tmrSearchVni, m_w.tmrSearchUni, m_w.tmrCountUni, m_w.tmrPicRun, m_w.tmrCurrent})
        t->stop();
    ClearLevelChoice();
    m_w.lblBtBack->hide();
    m_w.lblBtFront->show();
    m_w.DHTMLFront->hide();
}

void PracticeWindow::LoadSentence()
{
    const QListWidgetItem* item = m_w.lstItem->currentItem();
    if (!item)
        return;
    const ExerciseLine line = parseExerciseLine(item->data(Qt::UserRole).toString());

    // 1. A line without "~" has no sentence to cut: the sentence label keeps
    //    what it showed, and the whole rest of the line is the hint part.
    m_w.Text2->setText(line.body);
    if (line.hasSentence)
        setSentenceText(line.sentence);
    m_hints = line.hints;
    m_w.Label2->setText(display(m_hints));

    // 2. The hint of the method being practised; without "§" there is no VNI
    //    hint to cut and the hint label keeps its text.
    if (methodIsVni()) {
        if (line.hasVniHint) {
            m_vniHint = line.vniHint;
            m_w.lblVN->setText(display(m_vniHint));
        }
    } else if (methodIsTelex()) {
        m_vniHint = line.telexHint;
        m_w.lblVN->setText(display(m_vniHint));
    }

    // 3.
    m_w.lblBtFront->clear();
    m_w.lblNhac->clear();
    m_w.lblTip->clear();
    m_timed->resetTyped();
    refreshCounts();
    m_w.Command1->hide();

    // 4. Timed levels.
    if (!m_w.txtTH->isHidden()) {
        m_w.Label2->hide();
        m_w.lblVN->show();
        m_timed->loadScannedSentence(m_w.txtTH);
    }
    // 5. The random level, 6. the Unicode drill.
    if (!m_w.txtTHRan->isHidden())
        m_timed->loadScannedSentence(m_w.txtTHRan);
    if (!m_w.txtTHUni->isHidden())
        m_untimed->loadUnicodeSentence();
}

void PracticeWindow::ClearLevelChoice()
{
    m_w.levels->setExclusive(false);
    for (QRadioButton* option : m_w.optTrinhdo)
        option->setChecked(false);
    m_w.levels->setExclusive(true);
}

void PracticeWindow::optTrinhdo_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    if (!m_w.optTrinhdo[index]->isChecked())
        m_w.optTrinhdo[index]->setChecked(true);
    m_w.lstItem->setEnabled(true);
    m_w.cmdHelp->show();
    m_w.Command1->hide();
    if (index == 3) {
        m_untimed->chooseRandom();
        return;
    }
    if (index == 4) {
        m_untimed->chooseUnicode();
        return;
    }
    m_timed->choose(index);
}

void PracticeWindow::lstItem_Click(int row)
{
    if (row < 0 || row >= m_w.lstItem->count() || !m_w.lstItem->isEnabled())
        return;
    selectLine(row);
}

void PracticeWindow::selectLine(int row)
{
    if (row < 0 || row >= m_w.lstItem->count())
        return;
    m_selecting = true;
    m_w.lstItem->setCurrentRow(row);
    m_selecting = false;
    LoadSentence();
}

void PracticeWindow::cmdclrsb_Click()
{
    const ActionButton action = actionFor(m_w.cmdclrsb->text());
    switch (action) {
    case ActionButton::RestartTimed:
        m_timed->restart();
        break;
    case ActionButton::RestartUnicode:
        m_w.txtTHUni->ime()->clear();
        m_w.txtTHUni->setFocus();
        m_timed->ResetSentenceState();
        break;
    case ActionButton::None:
        break;
    default:
        m_untimed->act(action);
        break;
    }
}

void PracticeWindow::cmdOpen_Click()
{
    m_w.fraNum->hide();
    m_chosenMethod = ChosenMethod::None;
    m_w.fraTh->setTitle(QStringLiteral(" "));
    m_w.fraTh->setTitle(QStringLiteral("Mở Bài"));
    update();
    showChooser();
}

void PracticeWindow::tmrCurrent_Timer()
{
    m_clock.tick();
    refreshCounts();
}

QString PracticeWindow::display(const QString& text) const
{
    return m_family == FontFamily::Unicode ? DecodeReferenceText(text) : vniToUnicode(text);
}

void PracticeWindow::setSentenceText(const QString& text)
{
    m_sentence = text;
    m_w.lblBtBack->setText(display(text));
}

void PracticeWindow::setRequired(int count)
{
    m_required = count;
    m_w.lblTinh->setText(QString::number(count));
}

void PracticeWindow::showTyped(const QString& vniText)
{
    m_w.lblBtFront->setText(vniToUnicode(vniText));
}

void PracticeWindow::refreshCounts()
{
    m_w.lblChars->setText(QString::number(m_timed->typedCount()));
    m_w.lblMin->setText(QString::number(m_clock.minutes));
    m_w.lblSec->setText(QString::number(m_clock.seconds));
}

void PracticeWindow::setSample(const QString& held)
{
    m_sample = held;
    m_w.txtSample->setText(display(held));
}

void PracticeWindow::moveFocusFromTyping(QWidget* target)
{
    // A word still in pre-edit in a typing box is settled before it loses
    // the focus.
    for (TypingBox* box : {m_w.txtTH, m_w.txtTHRan, m_w.txtTHUni}) {
        if (box->hasFocus()) {
            box->ime()->moveFocusTo(target);
            return;
        }
    }
    target->setFocus();
}

void PracticeWindow::noteDrill(const QString& path)
{
    m_drillTitle.clear();
    if (!isDrillFileName(QFileInfo(path).fileName()) || m_w.lstItem->count() == 0)
        return;
    const ExerciseLine first = parseExerciseLine(m_w.lstItem->item(0)->data(Qt::UserRole).toString());
    m_drillTitle = display(first.hasSentence ? first.sentence : first.body).trimmed();
}

bool PracticeWindow::sentenceBeingTyped() const
{
    // The last sentence of a list stays in its box once finished.
    for (const TypingBox* box : {m_w.txtTH, m_w.txtTHRan}) {
        if (!box->isHidden() && !box->typedText().isEmpty() && box->typedText() != m_sentence)
            return true;
    }
    const QString unicode = m_w.txtTHUni->typedText();
    return !m_w.txtTHUni->isHidden() && !unicode.isEmpty() && unicode != m_untimed->unicodeTarget();
}

bool PracticeWindow::methodIsVni() const
{
    return m_chosenMethod == ChosenMethod::Vni;
}

bool PracticeWindow::methodIsTelex() const
{
    return m_chosenMethod == ChosenMethod::Telex;
}

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_w.txtDemtu && event->type() == QEvent::KeyPress)
        return m_timed->txtDemtu_KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == m_w.lstItem->viewport() && event->type() == QEvent::MouseButtonPress)
        m_rowAtPress = m_w.lstItem->currentRow();
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::mouseMoveEvent(QMouseEvent* event)
{
    m_aids->Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void PracticeWindow::mousePressEvent(QMouseEvent* event)
{
    // Presses that labels pass on are theirs, not the background's.
    if (!childAt(event->position().toPoint()))
        m_untimed->Form_Click();
    QWidget::mousePressEvent(event);
}

void PracticeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_w.imgbackg)
        m_w.imgbackg->setGeometry(rect());
}

void PracticeWindow::unload()
{
    close();
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    for (IntervalTimer* t : {m_w.tmrSearchVni, m_w.tmrSearchUni, m_w.tmrCountUni, m_w.tmrPicRun, m_w.tmrCurrent})
        t->stop();
    event->accept();
    detail::forgetPractice(this);
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
    retireWindow(this);
}

} // namespace kt::practice
