// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamewindow.h"

#include "core/vnicodec.h"
#include "game/gameplay.h"
#include "game/gamestats.h"
#include "game/gametexts.h"
#include "game/tiledealer.h"
#include "input/input.h"
#include "input/typedfirst.h"
#include "ui/designwidgets.h"
#include "ui/framecache.h"
#include "ui/learnercaption.h"
#include "ui/paths.h"
#include "ui/shell.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSvgRenderer>

namespace kt::game {

using namespace kt::ui;

namespace {

// The window's size in the same design numbers that the twipRect calls and the tile lefts use; the
// constructor turns them into pixels with px(), as the tiles do at 247.
constexpr int kDesignWidth = 11835;
constexpr int kDesignHeight = 8460;

// The tiles' face: a decorative serif italic that has every Vietnamese mark.
QFont tileFont()
{
    // The family list is a fallback chain: if the first family is missing or lacks a glyph, Qt
    // tries the next ones in the order given.
    QFont f = designFont(QStringLiteral("Noto Serif Display"), 36, false, true);
    f.setFamilies(
        {QStringLiteral("Noto Serif Display"), QStringLiteral("Noto Serif"), QStringLiteral("Liberation Serif")});
    return f;
}

// Makes a label with an empty rectangle and hides it at once, for widgets that only have to exist
// under a name.
QLabel* hiddenLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    QLabel* l = label(parent, name, text, {});
    l->hide();
    return l;
}

// The picture always starts as plain white of the requested size. The SVG is stretched over the
// whole area only when it parses, so a broken or missing resource leaves a blank white background
// instead of failing.
QPixmap backgroundPicture(const QSize& size)
{
    QPixmap pix(size);
    pix.fill(Qt::white);
    QSvgRenderer svg(QStringLiteral(":/art/game_background.svg"));
    if (svg.isValid()) {
        QPainter p(&pix);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pix;
}

// The start button's caption names what it does next.
QString startCaption(GameSession::StartStep step)
{
    using Step = GameSession::StartStep;
    // Each step maps to its own caption. StartStep::None, and any value not listed, fall out of
    // the switch and return an empty string, which blanks the button's text.
    switch (step) {
    case Step::ClickReady:
        return startClickReady();
    case Step::ClickPlaying:
        return startClickPlaying();
    case Step::ClickPaused:
        return startClickPaused();
    case Step::TypingReady:
        return startTypingReady();
    case Step::TypingPlaying:
        return startTypingPlaying();
    case Step::TypingPaused:
        return startTypingPaused();
    case Step::Replay:
        return startReplay();
    case Step::None:
        break;
    }
    return {};
}

} // namespace

// The constructor's order matters: GameSession is created with the window as parent, and the
// timers and narrator exist in the context before any widget or part is made. The dealer,
// statistics and play are built in dependency order: stats takes the dealer, and play takes both.
// So every reference they get already points at a live object. Because the members are declared in
// that same order, C++ destroys them in reverse: play first, dealer last.
GameWindow::GameWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmExtr"));
    // With delete-on-close off, closing only hides the window; its destruction is left to
    // retireWindow in closeEvent.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(px(kDesignWidth), px(kDesignHeight));
    ui::setCaption(this, designCaption());
    setBackground(this, Qt::white);
    setFont(designFont(QStringLiteral("Arial"), 8.25));

    // The context learns its window before anything else is made, and the session is a child of
    // this window.
    m_ctx.w.window = this;
    m_ctx.session = new GameSession(this);
    createTimers();
    // The narrator is owned by the context through a smart pointer; loadNarrator and closeEvent
    // reach it through m_ctx.agent.
    m_ctx.agent = createNarrator();
    m_ctx.agent->setHomeWindow(this);

    buildWidgets();
    // The widgets show each change before the parts react to it.
    connectSession();
    m_dealer = std::make_unique<TileDealer>(m_ctx);
    m_stats = std::make_unique<GameStats>(m_ctx, *m_dealer);
    m_play = std::make_unique<GamePlay>(m_ctx, *m_dealer, *m_stats);
    connectLearnerActions();
    connectTimers();
}

// In C++ a destructor's body runs before the members are destroyed, and the QWidget base
// destructor runs last. Deleting the child widgets here means they are gone while m_play, m_stats
// and m_dealer are still alive. Left to ~QWidget, they would be deleted after those parts.
GameWindow::~GameWindow()
{
    // The widgets go first, while the parts their reactions would call are
    // still here, and without reporting anything on the way (the session
    // included).
    for (QObject* o : findChildren<QObject*>())
        o->blockSignals(true);
    // Only direct children are deleted here, and each takes its own child widgets with it.
    // Non-widget children, such as the session, stay until the base destructor, with their signals
    // still blocked.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void GameWindow::createTimers()
{
    // The three timers belong to the window. advanceCountdown treats a countdown interval of 0 as
    // stopped, so that interval is changed elsewhere after creation.
    m_ctx.dealTimer = new IntervalTimer(this, 40);
    m_ctx.dealTimer->setObjectName(QStringLiteral("tmr1"));
    m_ctx.clockTimer = new IntervalTimer(this, 1000);
    m_ctx.clockTimer->setObjectName(QStringLiteral("tmrCurrent"));
    m_ctx.countdownTimer = new IntervalTimer(this, 3000);
    m_ctx.countdownTimer->setObjectName(QStringLiteral("tmrNguoc"));
}

// ---- Building, one area at a time (in the design's order, which is the
// widgets' stacking and focus order) ------------------------------------------------

void GameWindow::buildWidgets()
{
    // The background comes first, so every later sibling is stacked above it. The indicator comes
    // last, so it sits on top of the bottom strip it overlaps.
    buildBackground();
    buildClockArea();
    buildPanelArea();
    buildScoreArea();
    buildAnswerArea();
    buildTileArea();
    buildListArea();
    buildButtonArea();
    buildModeArea();
    buildBottomArea();
    buildHiddenCounters();
    buildUnusedDesignWidgets();
    buildIndicator();
}

void GameWindow::buildBackground()
{
    GameWidgets& w = m_ctx.w;
    // The pixmap is drawn at the label's own size, so scaling does not stretch it. Mouse tracking
    // makes plain moves reach eventFilter with no button held, which drives onBackgroundHovered.
    w.background = label(this, QStringLiteral("imgbar"), {}, twipRect(0, 1320, 11895, 7170));
    w.background->setScaledContents(true);
    w.background->setPixmap(backgroundPicture(w.background->size()));
    w.background->setMouseTracking(true);
    // The bottom strip gets no picture here: load() copies the background's pixmap into it.
    w.bottomStrip = label(this, QStringLiteral("Image1"), {}, twipRect(0, 8040, 11895, 495));
    w.bottomStrip->setScaledContents(true);
}

// The elapsed time and the sentence counter.
void GameWindow::buildClockArea()
{
    GameWidgets& w = m_ctx.w;
    const QFont clockFont = designFont(QStringLiteral("Arial"), 27.75, true);
    const QColor clockColour(0, 0, 192);
    w.minutes = label(this, QStringLiteral("lblMin"), QStringLiteral("0"), twipRect(600, 405, 615, 615));
    w.minutes->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The separator starts with a zero size. adjustSize at 191 sizes it to the ":" only after the
    // large clock font has been set, so the colon is not clipped.
    w.clockSeparator = label(this, QStringLiteral("lblsep"), QStringLiteral(":"), twipRect(1200, 360, 0, 0));
    w.seconds = label(this, QStringLiteral("lblSec"), QStringLiteral("0"), twipRect(1440, 405, 855, 615));
    w.seconds->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {w.minutes, w.clockSeparator, w.seconds}) {
        l->setFont(clockFont);
        setTextColour(l, clockColour);
    }
    w.clockSeparator->adjustSize();
    // The sentence counter keeps the window's default font, unlike the three clock labels above.
    w.sentenceCount =
        label(this, QStringLiteral("lblSeletedSens"), QStringLiteral("0"), twipRect(1200, 1040, 855, 255));
}

// The text panel: welcome, rules and reports.
void GameWindow::buildPanelArea()
{
    GameWidgets& w = m_ctx.w;
    // The frame is 5055 wide and the panel 4935, so centring the panel leaves black on each side.
    // Vertically, 120 + 2295 = 2415 of the frame's 2535, which leaves 120 of black above and 120
    // below.
    w.panelFrame = named(new QFrame(this), QStringLiteral("fraTK"), twipRect(3240, 120, 5055, 2535));
    setBackground(w.panelFrame, Qt::black);
    w.panel = named(new QPlainTextEdit(w.panelFrame), QStringLiteral("txtTK"), twipRect(0, 120, 4935, 2295));
    w.panel->setFont(designFont(QStringLiteral("Arial"), 9));
    setBackground(w.panel, Qt::white); // not the frame's black
    setTextColour(w.panel, Qt::black);
    w.panel->setReadOnly(true);
    w.panel->setFrameShape(QFrame::NoFrame);
    w.panel->setWordWrapMode(QTextOption::WordWrap);
    // The centring is done in pixels after px() conversion, so both side borders come out equally
    // wide.
    w.panel->move((w.panelFrame->width() - w.panel->width()) / 2, w.panel->y());
}

// The countdown and the score.
void GameWindow::buildScoreArea()
{
    GameWidgets& w = m_ctx.w;
    const QFont countFont = designFont(QStringLiteral("Arial"), 21.75, true);
    w.countdown = label(this, QStringLiteral("lblNguoc"), QStringLiteral("0"), twipRect(8760, 600, 1095, 735));
    w.score = label(this, QStringLiteral("lblNguocdu"), QStringLiteral("0"), twipRect(10080, 600, 1575, 735));
    for (QLabel* l : {w.countdown, w.score}) {
        l->setFont(countFont);
        setTextColour(l, Qt::black);
    }
}

// The answer box holds VNI text and shows it readable.
void GameWindow::buildAnswerArea()
{
    GameWidgets& w = m_ctx.w;
    // The answer box starts read-only. The session's answerEditableChanged signal turns editing on
    // and off, and connectAnswerBox wires its text changes to the play.
    w.answerBox = named(new input::HeldTextBox(input::Charset::VniWindows, this), QStringLiteral("txtResponse"),
                        twipRect(1560, 3120, 8415, 855));
    w.answerBox->setFrame(false);
    w.answerBox->setAlignment(Qt::AlignCenter);
    w.answerBox->setReadOnly(true);
    w.answerBox->setFont(designFont(QStringLiteral("Times New Roman"), 26.25, true, true));
    setTextColour(w.answerBox, QColor(128, 128, 255));
    w.answerBox->setModelText(QStringLiteral("Text"));
    cachePanels(w.answerBox);
}

// The six word tiles and, under them, the wrong answer chosen to look at.
void GameWindow::buildTileArea()
{
    GameWidgets& w = m_ctx.w;
    // All six tiles share the top px(4200) and differ only in their left position. Their 10x10
    // starting size is replaced at once by adjustSize, which fits the "a" in the tile font.
    const int tileLefts[6] = {720, 1920, 3120, 4440, 5760, 6720};
    for (int i = 0; i < 6; ++i) {
        QLabel* tile = label(this, QStringLiteral("lblTop_%1").arg(i), QStringLiteral("a"),
                             QRect(px(tileLefts[i]), px(4200), 10, 10));
        tile->setFont(tileFont());
        tile->adjustSize();
        // A QLabel emits no click signal, so the window's filter is what turns presses and
        // releases on a tile into tile clicks.
        tile->installEventFilter(this);
        // The slot index is the same 0 to 5 index that tileIndexOf and showTile use.
        w.tiles[std::size_t(i)] = tile;
    }

    w.wrongAnswerShown = label(this, QStringLiteral("lblBaosai"), {}, twipRect(960, 5280, 9735, 375));
    w.wrongAnswerShown->setFont(designFont(QStringLiteral("Times New Roman"), 14.25, true));
    w.wrongAnswerShown->setAlignment(Qt::AlignCenter);
    setTextColour(w.wrongAnswerShown, QColor(255, 0, 0));
    w.wrongAnswerShown->hide();
}

// The bank (list mode) and the wrong answers with their count.
void GameWindow::buildListArea()
{
    GameWidgets& w = m_ctx.w;
    // The bank list starts hidden. Its selection is wired in connectLists, and showBank fills it
    // from the session.
    w.bankList = named(new QListWidget(this), QStringLiteral("lstTop"), twipRect(9480, 5760, 975, 1815));
    w.bankList->hide();
    w.wrongList = named(new QListWidget(this), QStringLiteral("lstWrong"), twipRect(10680, 5760, 975, 1740));
    w.wrongList->setFont(designFont(QStringLiteral("Arial"), 8.25));
    w.wrongList->hide();
    w.wrongCount = label(this, QStringLiteral("lblSocausai"), QStringLiteral("0"), twipRect(10680, 5520, 615, 255));
    w.wrongCount->setToolTip(wrongCountToolTip());
    w.wrongCount->hide();
}

// Start, statistics and the learner's progress.
void GameWindow::buildButtonArea()
{
    GameWidgets& w = m_ctx.w;
    // The start button has no caption here; showStartStep sets it from the session's start step.
    w.startButton = named(new QPushButton(this), QStringLiteral("CmddStart"), twipRect(5280, 6240, 1095, 375));
    w.startButton->setFont(designFont(QStringLiteral("Tahoma"), 8.25));
    setBackground(w.startButton, QColor(224, 224, 224));
    w.statisticsButton = named(new QPushButton(statsDesignCaption(), this), QStringLiteral("cmddThongke"),
                               twipRect(5280, 6720, 1095, 375));

    // The progress button is not kept in GameWidgets. NoFocus keeps it out of the tab chain, so
    // clicking it does not take focus away from the answer box.
    auto* progress = named(new QPushButton(QStringLiteral("Tiến bộ"), this), QStringLiteral("cmdProgress"),
                           twipRect(6480, 6720, 1095, 375));
    progress->setToolTip(QStringLiteral("Xem tiến bộ của bạn qua các lần tập"));
    progress->setFocusPolicy(Qt::NoFocus);
    // Without a shell instance the click does nothing.
    connect(progress, &QPushButton::clicked, this, [] {
        if (Shell* shell = Shell::instance())
            shell->showProgress();
    });
}

// List mode, the two game modes and the give-up label.
void GameWindow::buildModeArea()
{
    GameWidgets& w = m_ctx.w;
    w.listModeCheck =
        named(new QCheckBox(listCheckCaption(), this), QStringLiteral("Check1"), twipRect(1320, 7500, 1695, 375));
    w.listModeCheck->setFont(designFont(QStringLiteral("Arial"), 9, true));
    setBackground(w.listModeCheck, Qt::white);
    const QString optionCaptions[2] = {clickOptionCaption(), typingOptionCaption()};
    const int optionLefts[2] = {5160, 7920};
    // With auto-exclusion off, clicking the button that is already chosen unchecks it. The lambda
    // at 388 handles that case.
    for (int i = 0; i < 2; ++i) {
        auto* option = named(new QRadioButton(optionCaptions[i], this), QStringLiteral("optChoose_%1").arg(i),
                             twipRect(optionLefts[i], 7500, 1455, 375));
        // The session's mode sets and clears both buttons.
        option->setAutoExclusive(false);
        setBackground(option, Qt::white);
        w.modeOptions[std::size_t(i)] = option;
    }

    // Mouse tracking lets plain moves over the label reach filterGiveUpEvent, which reports
    // giveUpHovered even when no button is pressed.
    w.giveUp = label(this, QStringLiteral("lblThua"), {}, twipRect(3120, 7560, 1215, 255));
    w.giveUp->setAlignment(Qt::AlignCenter);
    w.giveUp->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setBackground(w.giveUp, QColor(255, 255, 224));
    w.giveUp->setMouseTracking(true);
    w.giveUp->installEventFilter(this);
    w.giveUp->hide();
}

// Help, close, the bank's size and the credit line.
void GameWindow::buildBottomArea()
{
    GameWidgets& w = m_ctx.w;
    w.helpButton =
        named(new QPushButton(helpButtonCaption(), this), QStringLiteral("cmdSub_1"), twipRect(10320, 8060, 630, 375));
    w.closeButton =
        named(new QPushButton(closeButtonCaption(), this), QStringLiteral("cmdSub_0"), twipRect(11040, 8060, 630, 380));
    // The bank size stays hidden until the background is double-clicked, and a later move over the
    // background hides it again.
    w.bankSize = label(this, QStringLiteral("lblSen"), {}, twipRect(9480, 5520, 495, 255));
    w.bankSize->hide();
    w.credit = label(this, QStringLiteral("Label1"), creditLine(), twipRect(240, 8160, 4815, 255));
}

// Hidden widgets that show the session's inner values: tools read them by
// their design names. Nothing reads them back.
void GameWindow::buildHiddenCounters()
{
    GameWidgets& w = m_ctx.w;
    // The pool list is only written by showPool; nothing connects to it.
    w.pool = named(new QListWidget(this), QStringLiteral("lstTopadd"), {});
    w.pool->hide();
    w.drawnToken = hiddenLabel(this, QStringLiteral("Label6"));
    w.typedAnswer = hiddenLabel(this, QStringLiteral("lblNhap"));
    w.characterCount = hiddenLabel(this, QStringLiteral("lblTinh"), QStringLiteral("0"));
    w.characterTotal = hiddenLabel(this, QStringLiteral("lblTinhB"), QStringLiteral("0"));
    w.clickCount = hiddenLabel(this, QStringLiteral("lblCountclick"), QStringLiteral("0"));
    w.praise = hiddenLabel(this, QStringLiteral("lblGenie"), QStringLiteral("0"));
    w.failures = hiddenLabel(this, QStringLiteral("lblGeniethua"), QStringLiteral("0"));
}

// Widgets of the window's design that the game never shows nor uses (a
// finger picture, a "next sentence" button, a text line and a label). They
// stay, hidden, because tools find the window's widgets by these names.
void GameWindow::buildUnusedDesignWidgets()
{
    QLabel* finger = hiddenLabel(this, QStringLiteral("imgFinger"));
    if (Shell* shell = Shell::instance())
        finger->setPixmap(shell->fingerCursor().pixmap());
    auto* nextSentenceButton = named(new QPushButton(nextSentenceCaption(), this), QStringLiteral("cmdCaukhac"), {});
    nextSentenceButton->setEnabled(false);
    nextSentenceButton->hide();
    named(new QLineEdit(this), QStringLiteral("txtTop"), {})->hide();
    hiddenLabel(this, QStringLiteral("Label5"));
}

// The V/E - VNI/TELEX switch sits in the bottom strip, left of the help and
// close buttons.
void GameWindow::buildIndicator()
{
    // The place's right edge is px(10320) - 130 + 126 = px(10320) - 4, so it ends four pixels left
    // of the help button. It runs from the bottom strip's top, px(8040), down to the window's
    // bottom.
    auto* indicatorPlace = named(new QWidget(this), QStringLiteral("indicatorPlace"),
                                 QRect(px(10320) - 130, px(8040), 126, height() - px(8040)));
    input::addIndicator(indicatorPlace);
}

// ---- The learner's actions and the timers ---------------------------------------------

void GameWindow::connectLearnerActions()
{
    GameWidgets& w = m_ctx.w;
    // The answer box is wired first; its filter then ranks with those of the tiles, give-up label
    // and background in eventFilter.
    connectAnswerBox();
    w.background->installEventFilter(this);

    connect(w.startButton, &QPushButton::clicked, this, &GameWindow::onStartPressed);
    connect(w.statisticsButton, &QPushButton::clicked, this, &GameWindow::onStatisticsPressed);
    // QCheckBox::clicked fires only on the learner's click, never on setChecked. That is why
    // showMode can set the box without calling onListModeToggled again.
    connect(w.listModeCheck, &QCheckBox::clicked, this, &GameWindow::onListModeToggled);
    for (int i = 0; i < 2; ++i) {
        // The lambda captures i by value, so each button reports its own index: 0 for click mode,
        // 1 for typing mode.
        connect(w.modeOptions[std::size_t(i)], &QRadioButton::clicked, this, [this, i](bool checked) {
            // A click on the chosen button leaves it chosen and changes nothing.
            if (!checked) {
                // The click has just unchecked the chosen button, so showMode puts every check
                // mark back as the session holds it.
                showMode();
                return;
            }
            onModeChosen(i);
        });
    }
    connect(w.helpButton, &QPushButton::clicked, this, &GameWindow::onHelpPressed);
    connect(w.closeButton, &QPushButton::clicked, this, &GameWindow::onClosePressed);
    connectLists();
}

void GameWindow::connectAnswerBox()
{
    input::HeldTextBox* box = m_ctx.w.answerBox;
    // attach returns an Attachment. When it provides an IME-aware text object, its
    // effectiveTextChanged drives the reaction; otherwise the box's own modelTextChanged does.
    // Either way, the same lambda runs.
    const input::Attachment attached = input::attach(box, input::Charset::VniWindows);
    // The answer shows at once; the play reacts to it after.
    const auto answerChanged = [this, box] {
        input::showTypedNow(box);
        m_play->answerChanged();
    };
    if (attached.text)
        connect(attached.text, &input::ImeAwareText::effectiveTextChanged, this, answerChanged);
    else
        connect(box, &input::HeldTextBox::modelTextChanged, this, answerChanged);
    // Installed after the input layer, so this window sees every key first.
    box->installEventFilter(this);
}

// An entry the learner selects, with the mouse or with the keys, takes effect
// at once; the program selects entries with the lists' signals blocked, and a
// selection the learner clears only clears it.
void GameWindow::connectLists()
{
    // The show* methods select with this list's signals blocked, so this lambda sees only the
    // learner's changes. An empty selection clears the session's selection; its selectionCleared
    // signal then reaches showSelectionCleared, which is blocked, so nothing loops. Otherwise the
    // first selected row is chosen.
    QListWidget* bank = m_ctx.w.bankList;
    connect(bank, &QListWidget::itemSelectionChanged, this, [this, bank] {
        const QList<QListWidgetItem*> selected = bank->selectedItems();
        if (selected.isEmpty())
            m_ctx.session->clearSelection();
        else
            onBankEntryChosen(bank->row(selected.first()));
    });
    QListWidget* wrong = m_ctx.w.wrongList;
    // Clearing the wrong-answer selection does nothing; only a selected row is passed on.
    connect(wrong, &QListWidget::itemSelectionChanged, this, [this, wrong] {
        const QList<QListWidgetItem*> selected = wrong->selectedItems();
        if (!selected.isEmpty())
            onWrongAnswerChosen(wrong->row(selected.first()));
    });
}

void GameWindow::connectTimers()
{
    // Every tick checks m_automaticTicks. With it off, the timers keep running and keep their
    // intervals, but only direct calls to dealNextToken, advanceClock and advanceCountdown move
    // the game.
    m_ctx.dealTimer->onTick([this] {
        if (m_automaticTicks)
            dealNextToken();
    });
    m_ctx.clockTimer->onTick([this] {
        if (m_automaticTicks)
            advanceClock();
    });
    m_ctx.countdownTimer->onTick([this] {
        if (m_automaticTicks)
            advanceCountdown();
    });
}

// ---- The session, shown ---------------------------------------------------------------

void GameWindow::connectSession()
{
    GameSession* session = m_ctx.session;
    connect(session, &GameSession::modeChanged, this, &GameWindow::showMode);
    connect(session, &GameSession::startStepChanged, this, &GameWindow::showStartStep);
    connect(session, &GameSession::reportChanged, this, &GameWindow::showReport);
    // The box is read-only exactly when the session says the answer is not editable.
    connect(session, &GameSession::answerEditableChanged, this,
            [this] { m_ctx.w.answerBox->setReadOnly(!m_ctx.session->answerEditable()); });
    connect(session, &GameSession::counterChanged, this, &GameWindow::showCounter);
    connect(session, &GameSession::bankReloaded, this, &GameWindow::showBank);
    connect(session, &GameSession::entrySelected, this, &GameWindow::showSelectedEntry);
    connect(session, &GameSession::selectionCleared, this, &GameWindow::showSelectionCleared);
    connect(session, &GameSession::entryRemoved, this, &GameWindow::showEntryRemoved);
    connect(session, &GameSession::typedAnswerChanged, this,
            [this] { m_ctx.w.typedAnswer->setText(m_ctx.session->typedAnswer()); });
    connect(session, &GameSession::drawnTokenChanged, this,
            [this] { m_ctx.w.drawnToken->setText(m_ctx.session->drawnToken()); });
    connect(session, &GameSession::poolChanged, this, &GameWindow::showPool);
    connect(session, &GameSession::tileChanged, this, &GameWindow::showTile);
    connect(session, &GameSession::wrongAnswerAdded, this, &GameWindow::showWrongAnswerAdded);
    // Clearing the wrong answers goes straight to the list widget, with no window slot in between.
    connect(session, &GameSession::wrongAnswersCleared, m_ctx.w.wrongList, &QListWidget::clear);
}

void GameWindow::showMode()
{
    // setChecked emits no clicked signal, so this never calls back into onModeChosen or
    // onListModeToggled. For example, in List mode both options end up unchecked and the check box
    // checked.
    const GameSession::Mode mode = m_ctx.session->mode();
    m_ctx.w.modeOptions[0]->setChecked(mode == GameSession::Mode::Click);
    m_ctx.w.modeOptions[1]->setChecked(mode == GameSession::Mode::Typing);
    m_ctx.w.listModeCheck->setChecked(mode == GameSession::Mode::List);
}

void GameWindow::showStartStep()
{
    m_ctx.w.startButton->setText(startCaption(m_ctx.session->startStep()));
}

void GameWindow::showReport()
{
    // The design caption is the fallback for any report other than Click or Typing.
    QString caption = statsDesignCaption();
    if (m_ctx.session->report() == GameSession::Report::Click)
        caption = statsClickCaption();
    else if (m_ctx.session->report() == GameSession::Report::Typing)
        caption = statsTypingCaption();
    m_ctx.w.statisticsButton->setText(caption);
}

void GameWindow::showCounter(GameSession::Counter counter)
{
    using Counter = GameSession::Counter;
    const GameWidgets& w = m_ctx.w;
    // Every listed counter has its own label. A value outside the switch leaves shownIn null, and
    // nothing is written.
    QLabel* shownIn = nullptr;
    switch (counter) {
    case Counter::Sentences:
        shownIn = w.sentenceCount;
        break;
    case Counter::Score:
        shownIn = w.score;
        break;
    case Counter::Countdown:
        shownIn = w.countdown;
        break;
    case Counter::Minutes:
        shownIn = w.minutes;
        break;
    case Counter::Seconds:
        shownIn = w.seconds;
        break;
    case Counter::Clicks:
        shownIn = w.clickCount;
        break;
    case Counter::CharacterTotal:
        shownIn = w.characterTotal;
        break;
    case Counter::Praise:
        shownIn = w.praise;
        break;
    case Counter::Failures:
        shownIn = w.failures;
        break;
    case Counter::WrongAnswers:
        shownIn = w.wrongCount;
        break;
    case Counter::CharacterCount:
        shownIn = w.characterCount;
        break;
    }
    if (shownIn)
        shownIn->setText(m_ctx.session->text(counter));
}

void GameWindow::showBank()
{
    QListWidget* list = m_ctx.w.bankList;
    // The blocker keeps clear() and the refill from firing itemSelectionChanged, which would
    // otherwise run onBankEntryChosen. Each row shows the Unicode form, and the raw VNI entry is
    // kept under Qt::UserRole.
    const QSignalBlocker block(list);
    list->clear();
    for (const QString& entry : m_ctx.session->bank()) {
        auto* item = new QListWidgetItem(vniToUnicode(entry), list);
        item->setData(Qt::UserRole, entry);
    }
    // After a reload, no row is current or selected.
    list->setCurrentRow(-1);
    list->clearSelection();
}

void GameWindow::showSelectedEntry(int row)
{
    QListWidget* list = m_ctx.w.bankList;
    const QSignalBlocker block(list);
    // Blocked, so selecting the session's entry does not come back through onBankEntryChosen.
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
}

void GameWindow::showSelectionCleared()
{
    const QSignalBlocker block(m_ctx.w.bankList);
    m_ctx.w.bankList->clearSelection();
}

void GameWindow::showEntryRemoved(int row)
{
    QListWidget* list = m_ctx.w.bankList;
    const QSignalBlocker block(list);
    // takeItem hands the item over, and delete frees it. Rows below it move up by one, and
    // afterwards no row is current or selected.
    delete list->takeItem(row);
    list->setCurrentRow(-1);
    list->clearSelection();
}

void GameWindow::showPool()
{
    m_ctx.w.pool->clear();
    m_ctx.w.pool->addItems(m_ctx.session->pool());
}

void GameWindow::showTile(int index)
{
    // A used tile is disabled, and filterTileEvent separately refuses clicks on used tiles.
    // adjustSize refits the label to each new token's width.
    const GameSession::Tile& shown = m_ctx.session->tile(index);
    QLabel* tile = m_ctx.w.tiles[std::size_t(index)];
    tile->setText(vniToUnicode(shown.token));
    tile->adjustSize(); // tiles size themselves to their text
    tile->setEnabled(!shown.used);
}

void GameWindow::showWrongAnswerAdded(const QString& entry)
{
    // Each wrong answer follows the bank's split: Unicode text shown, raw VNI text under
    // Qt::UserRole.
    auto* item = new QListWidgetItem(vniToUnicode(entry), m_ctx.w.wrongList);
    item->setData(Qt::UserRole, entry);
}

// ---- Load and close ------------------------------------------------------------

void GameWindow::loadNarrator()
{
    Narrator* agent = m_ctx.agent.get();
    agent->load(QStringLiteral("Agent"), QDir(paths::programFolder()).filePath(QStringLiteral("chars/merlin.acs")));
    agent->setLanguage(1033);
    agent->setBalloonFont(QStringLiteral("Tahoma"));
    // Only the BalloonOn bit is cleared; the balloon's other style bits stay as they were.
    agent->setBalloonStyle(agent->balloonStyle() & ~Narrator::BalloonOn);
    agent->setSoundEffects(false);
    agent->show();
}

void GameWindow::load()
{
    // The bottom strip gets the same picture as the background. This is skipped when the
    // background's pixmap is null.
    if (const QPixmap bar = m_ctx.w.background->pixmap(); !bar.isNull())
        m_ctx.w.bottomStrip->setPixmap(bar);
    // The narrator is loaded before its load script runs, so the script has a loaded character to
    // drive.
    m_ctx.showPanel(welcomeText());
    m_dealer->reloadBank();
    loadNarrator();
    runScript(m_ctx.agent.get(), loadScript());
}

void GameWindow::unload()
{
    // close() triggers closeEvent, so the close button, the title bar's close button and unload
    // all share one path.
    close();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // The close is always accepted. m_ctx.unloaded makes a second close return at once, so timers
    // are stopped, the launcher shown and unloaded emitted only on the first close.
    event->accept();
    if (m_ctx.unloaded)
        return;
    m_ctx.unloaded = true;
    for (IntervalTimer* t : {m_ctx.dealTimer, m_ctx.clockTimer, m_ctx.countdownTimer})
        t->stop();
    m_ctx.agent->stopAll();
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
    emit unloaded();
    // The shell ends the window once nothing of it runs any more: a reaction
    // or a message box of this window may still be on the way out.
    retireWindow(this);
}

// ---- The learner's actions ----------------------------------------------------------

void GameWindow::onModeChosen(int index)
{
    m_play->chooseMode(index);
}

void GameWindow::onListModeToggled(bool on)
{
    m_play->toggleListMode(on);
}

void GameWindow::onStartPressed()
{
    m_play->pressStart();
}

void GameWindow::onStatisticsPressed()
{
    m_stats->showStatistics();
}

void GameWindow::onHelpPressed()
{
    openHelpFile();
}

void GameWindow::onClosePressed()
{
    // The narrator is hidden before the close; closeEvent then stops all of its actions.
    m_ctx.agent->hide();
    unload();
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
}

void GameWindow::onBankEntryChosen(int row)
{
    m_dealer->selectEntry(row);
}

void GameWindow::onWrongAnswerChosen(int row)
{
    m_stats->showWrongAnswer(row);
}

void GameWindow::onTileClicked(int index)
{
    m_dealer->clickTile(index);
}

void GameWindow::onGiveUpClicked()
{
    m_stats->giveUp();
}

void GameWindow::onBackgroundDoubleClicked()
{
    // The size is read from the session at each double-click, so it is current whenever it is
    // shown.
    m_ctx.w.bankSize->setText(QString::number(m_ctx.session->bank().size()));
    m_ctx.w.bankSize->show();
}

void GameWindow::onBackgroundHovered()
{
    // Since the background tracks the mouse, any move over it hides the bank size again. A
    // double-click shows the number, and the next move clears it.
    m_ctx.w.bankSize->hide();
    m_stats->backgroundHovered();
}

// ---- Dealing and the timers' ticks ------------------------------------------------

void GameWindow::nextSentence()
{
    m_dealer->nextSentence();
}

void GameWindow::dealNextToken()
{
    m_dealer->dealNextToken();
}

void GameWindow::advanceClock()
{
    m_play->clockTick();
}

void GameWindow::advanceCountdown()
{
    // A step of 0 means the countdown is stopped.
    if (m_ctx.countdownTimer->interval() > 0)
        m_play->countdownTick();
}

// ---- Events -----------------------------------------------------------------------

int GameWindow::tileIndexOf(const QObject* object) const
{
    // A linear search over the six tiles. Any other object gives -1, which sends eventFilter on to
    // its other checks.
    for (int i = 0; i < 6; ++i) {
        if (m_ctx.w.tiles[std::size_t(i)] == object)
            return i;
    }
    return -1;
}

bool GameWindow::filterTileEvent(int tile, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        // Enter is reported but not consumed, so the label still handles it.
        m_dealer->tilesHovered();
        return false;
    case QEvent::MouseButtonPress:
        return true; // the tile takes the press, so the release comes back to it
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A clicked tile is not clickable until the next deal.
        if (mouse->button() == Qt::LeftButton && !m_ctx.session->tile(tile).used
            && m_ctx.w.tiles[std::size_t(tile)]->rect().contains(mouse->position().toPoint()))
            onTileClicked(tile);
        // The release is consumed even when it is not a click.
        return true;
    }
    default:
        return false;
    }
}

bool GameWindow::filterGiveUpEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    // Enter and plain moves both report hovering. The moves arrive because of mouse tracking, and
    // neither event is consumed.
    case QEvent::MouseMove:
        m_stats->giveUpHovered();
        return false;
    case QEvent::MouseButtonPress:
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Like a tile, the give-up label clicks only on a left release inside its rectangle.
        if (mouse->button() == Qt::LeftButton && m_ctx.w.giveUp->rect().contains(mouse->position().toPoint()))
            onGiveUpClicked();
        return true;
    }
    default:
        return false;
    }
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    GameWidgets& w = m_ctx.w;
    const QEvent::Type type = event->type();

    if (watched == w.answerBox && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab go to the base filter, so focus can still leave the box.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return QWidget::eventFilter(watched, event);
        // Every other key is reported to the play before deciding whether the box keeps it.
        m_play->answerKeyTyped();
        // Not in typing mode: the key reaction runs, the text stays.
        return !m_ctx.session->answerEditable();
    }
    // The tiles' handling is tried first; events it does not consume fall through to the base
    // filter.
    if (const int tile = tileIndexOf(watched); tile >= 0)
        return filterTileEvent(tile, event) || QWidget::eventFilter(watched, event);
    if (watched == w.giveUp)
        return filterGiveUpEvent(event) || QWidget::eventFilter(watched, event);
    // Background double-clicks and moves are acted on but never consumed, so the background still
    // receives them.
    if (watched == w.background) {
        if (type == QEvent::MouseButtonDblClick)
            onBackgroundDoubleClicked();
        else if (type == QEvent::MouseMove)
            onBackgroundHovered();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kt::game

#include "moc_gamewindow.cpp"
