// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamewindow.h"

#include "ui/learnercaption.h"
#include "ui/designwidgets.h"
#include "ui/framecache.h"
#include "ui/paths.h"
#include "ui/shell.h"
#include "input/typedfirst.h"
#include "game/gameplay.h"
#include "game/gamestats.h"
#include "game/gametexts.h"
#include "game/tiledealer.h"
#include "input/input.h"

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
#include <QSvgRenderer>

namespace kt::game {

using namespace kt::ui;

namespace {

constexpr int kDesignWidth = 11835;
constexpr int kDesignHeight = 8460;

// The tiles' face: a decorative serif italic that has every Vietnamese mark.
QFont tileFont()
{
    QFont f = designFont(QStringLiteral("Noto Serif Display"), 36, false, true);
    f.setFamilies({QStringLiteral("Noto Serif Display"), QStringLiteral("Noto Serif"),
                   QStringLiteral("Liberation Serif")});
    return f;
}

QLabel* hiddenLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    QLabel* l = label(parent, name, text, {});
    l->hide();
    return l;
}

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

} // namespace

GameWindow::GameWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmExtr"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(px(kDesignWidth), px(kDesignHeight));
    ui::setCaption(this, designCaption());
    setBackground(this, Qt::white);
    setFont(designFont(QStringLiteral("Arial"), 8.25));

    m_ctx.w.window = this;
    m_ctx.tmr1 = new IntervalTimer(this, 40);
    m_ctx.tmr1->setObjectName(QStringLiteral("tmr1"));
    m_ctx.tmrCurrent = new IntervalTimer(this, 1000);
    m_ctx.tmrCurrent->setObjectName(QStringLiteral("tmrCurrent"));
    m_ctx.tmrNguoc = new IntervalTimer(this, 3000);
    m_ctx.tmrNguoc->setObjectName(QStringLiteral("tmrNguoc"));
    m_ctx.agent = createNarrator();
    m_ctx.agent->setHomeWindow(this);

    buildWidgets();
    m_dealer = std::make_unique<TileDealer>(m_ctx);
    m_stats = std::make_unique<GameStats>(m_ctx, *m_dealer);
    m_play = std::make_unique<GamePlay>(m_ctx, *m_dealer, *m_stats);
    connectReactions();
}

GameWindow::~GameWindow()
{
    // The widgets go first, while the phases their reactions would call are
    // still here, and without reporting anything on the way.
    for (QObject* o : findChildren<QObject*>())
        o->blockSignals(true);
    for (StateLabel* s : {&m_ctx.s.sentenceCounter, &m_ctx.s.score, &m_ctx.s.countdown, &m_ctx.s.praise,
                          &m_ctx.s.failures})
        s->onChange = nullptr;
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void GameWindow::buildWidgets()
{
    GameWidgets& w = m_ctx.w;
    GameState& s = m_ctx.s;

    w.imgbar = label(this, QStringLiteral("imgbar"), {}, twipRect(0, 1320, 11895, 7170));
    w.imgbar->setScaledContents(true);
    w.imgbar->setPixmap(backgroundPicture(w.imgbar->size()));
    w.imgbar->setMouseTracking(true);
    w.Image1 = label(this, QStringLiteral("Image1"), {}, twipRect(0, 8040, 11895, 495));
    w.Image1->setScaledContents(true);

    // The clock, the sentence counter, the countdown and the score.
    const QFont clockFont = designFont(QStringLiteral("Arial"), 27.75, true);
    const QColor clockColour(0, 0, 192);
    w.lblMin = label(this, QStringLiteral("lblMin"), QStringLiteral("0"), twipRect(600, 405, 615, 615));
    w.lblMin->setAlignment(Qt::AlignRight | Qt::AlignTop);
    w.lblsep = label(this, QStringLiteral("lblsep"), QStringLiteral(":"), twipRect(1200, 360, 0, 0));
    w.lblSec = label(this, QStringLiteral("lblSec"), QStringLiteral("0"), twipRect(1440, 405, 855, 615));
    w.lblSec->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {w.lblMin, w.lblsep, w.lblSec}) {
        l->setFont(clockFont);
        setTextColour(l, clockColour);
    }
    w.lblsep->adjustSize();
    w.lblSeletedSens = label(this, QStringLiteral("lblSeletedSens"), QStringLiteral("0"), twipRect(1200, 1040, 855, 255));

    w.fraTK = named(new QFrame(this), QStringLiteral("fraTK"), twipRect(3240, 120, 5055, 2535));
    setBackground(w.fraTK, Qt::black);
    w.txtTK = named(new QPlainTextEdit(w.fraTK), QStringLiteral("txtTK"), twipRect(0, 120, 4935, 2295));
    w.txtTK->setFont(designFont(QStringLiteral("Arial"), 9));
    setBackground(w.txtTK, Qt::white);   // not the frame's black
    setTextColour(w.txtTK, Qt::black);
    w.txtTK->setReadOnly(true);
    w.txtTK->setFrameShape(QFrame::NoFrame);
    w.txtTK->setWordWrapMode(QTextOption::WordWrap);
    w.txtTK->move((w.fraTK->width() - w.txtTK->width()) / 2, w.txtTK->y());

    const QFont countFont = designFont(QStringLiteral("Arial"), 21.75, true);
    w.lblNguoc = label(this, QStringLiteral("lblNguoc"), QStringLiteral("0"), twipRect(8760, 600, 1095, 735));
    w.lblNguocdu = label(this, QStringLiteral("lblNguocdu"), QStringLiteral("0"), twipRect(10080, 600, 1575, 735));
    for (QLabel* l : {w.lblNguoc, w.lblNguocdu}) {
        l->setFont(countFont);
        setTextColour(l, Qt::black);
    }

    // The answer box holds VNI text and shows it readable.
    w.txtResponse = named(new input::HeldTextBox(input::Charset::VniWindows, this), QStringLiteral("txtResponse"),
                          twipRect(1560, 3120, 8415, 855));
    w.txtResponse->setFrame(false);
    w.txtResponse->setAlignment(Qt::AlignCenter);
    w.txtResponse->setReadOnly(true);
    w.txtResponse->setFont(designFont(QStringLiteral("Times New Roman"), 26.25, true, true));
    setTextColour(w.txtResponse, QColor(128, 128, 255));
    w.txtResponse->setModelText(QStringLiteral("Text"));
    cachePanels(w.txtResponse);

    const int tileLefts[6] = {720, 1920, 3120, 4440, 5760, 6720};
    for (int i = 0; i < 6; ++i) {
        QLabel* tile = label(this, QStringLiteral("lblTop_%1").arg(i), QStringLiteral("a"),
                             QRect(px(tileLefts[i]), px(4200), 10, 10));
        tile->setFont(tileFont());
        tile->adjustSize();
        tile->installEventFilter(this);
        w.lblTop[std::size_t(i)] = tile;
    }

    w.lblBaosai = label(this, QStringLiteral("lblBaosai"), {}, twipRect(960, 5280, 9735, 375));
    w.lblBaosai->setFont(designFont(QStringLiteral("Times New Roman"), 14.25, true));
    w.lblBaosai->setAlignment(Qt::AlignCenter);
    setTextColour(w.lblBaosai, QColor(255, 0, 0));
    w.lblBaosai->hide();

    w.lstTop = named(new QListWidget(this), QStringLiteral("lstTop"), twipRect(9480, 5760, 975, 1815));
    w.lstTop->hide();
    w.lstWrong = named(new QListWidget(this), QStringLiteral("lstWrong"), twipRect(10680, 5760, 975, 1740));
    w.lstWrong->setFont(designFont(QStringLiteral("Arial"), 8.25));
    w.lstWrong->hide();
    w.lblSocausai = label(this, QStringLiteral("lblSocausai"), QStringLiteral("0"), twipRect(10680, 5520, 615, 255));
    w.lblSocausai->setToolTip(wrongCountToolTip());
    w.lblSocausai->hide();

    w.CmddStart = named(new QPushButton(this), QStringLiteral("CmddStart"), twipRect(5280, 6240, 1095, 375));
    w.CmddStart->setFont(designFont(QStringLiteral("Tahoma"), 8.25));
    setBackground(w.CmddStart, QColor(224, 224, 224));
    w.cmddThongke = named(new QPushButton(statsDesignCaption(), this), QStringLiteral("cmddThongke"),
                          twipRect(5280, 6720, 1095, 375));

    auto* progress = named(new QPushButton(QStringLiteral("Tiến bộ"), this), QStringLiteral("cmdProgress"),
                           twipRect(6480, 6720, 1095, 375));
    progress->setToolTip(QStringLiteral("Xem tiến bộ của bạn qua các lần tập"));
    progress->setFocusPolicy(Qt::NoFocus);
    connect(progress, &QPushButton::clicked, this, [] {
        if (Shell* shell = Shell::instance())
            shell->showProgress();
    });

    w.Check1 = named(new QCheckBox(listCheckCaption(), this), QStringLiteral("Check1"), twipRect(1320, 7500, 1695, 375));
    w.Check1->setFont(designFont(QStringLiteral("Arial"), 9, true));
    setBackground(w.Check1, Qt::white);
    const QString optionCaptions[2] = {clickOptionCaption(), typingOptionCaption()};
    const int optionLefts[2] = {5160, 7920};
    for (int i = 0; i < 2; ++i) {
        auto* opt = named(new QRadioButton(optionCaptions[i], this), QStringLiteral("optChoose_%1").arg(i),
                          twipRect(optionLefts[i], 7500, 1455, 375));
        // The program sets and clears both buttons itself.
        opt->setAutoExclusive(false);
        setBackground(opt, Qt::white);
        w.optChoose[std::size_t(i)] = opt;
    }

    w.lblThua = label(this, QStringLiteral("lblThua"), {}, twipRect(3120, 7560, 1215, 255));
    w.lblThua->setAlignment(Qt::AlignCenter);
    w.lblThua->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setBackground(w.lblThua, QColor(255, 255, 224));
    w.lblThua->setMouseTracking(true);
    w.lblThua->installEventFilter(this);
    w.lblThua->hide();

    w.cmdSub[1] = named(new QPushButton(helpButtonCaption(), this), QStringLiteral("cmdSub_1"),
                        twipRect(10320, 8060, 630, 375));
    w.cmdSub[0] = named(new QPushButton(closeButtonCaption(), this), QStringLiteral("cmdSub_0"),
                        twipRect(11040, 8060, 630, 380));
    w.lblSen = label(this, QStringLiteral("lblSen"), {}, twipRect(9480, 5520, 495, 255));
    w.lblSen->hide();
    w.Label1 = label(this, QStringLiteral("Label1"), creditLine(), twipRect(240, 8160, 4815, 255));

    // Hidden widgets that hold state.
    w.lstTopadd = named(new QListWidget(this), QStringLiteral("lstTopadd"), {});
    w.lstTopadd->hide();
    w.Label6 = hiddenLabel(this, QStringLiteral("Label6"));
    w.lblNhap = hiddenLabel(this, QStringLiteral("lblNhap"));
    w.lblTinh = hiddenLabel(this, QStringLiteral("lblTinh"), QStringLiteral("0"));
    w.lblTinhB = hiddenLabel(this, QStringLiteral("lblTinhB"), QStringLiteral("0"));
    w.lblCountclick = hiddenLabel(this, QStringLiteral("lblCountclick"), QStringLiteral("0"));
    w.lblGenie = hiddenLabel(this, QStringLiteral("lblGenie"), QStringLiteral("0"));
    w.lblGeniethua = hiddenLabel(this, QStringLiteral("lblGeniethua"), QStringLiteral("0"));
    w.imgFinger = hiddenLabel(this, QStringLiteral("imgFinger"));
    if (Shell* shell = Shell::instance())
        w.imgFinger->setPixmap(shell->fingerCursor().pixmap());
    w.cmdCaukhac = named(new QPushButton(nextSentenceCaption(), this), QStringLiteral("cmdCaukhac"), {});
    w.cmdCaukhac->setEnabled(false);
    w.cmdCaukhac->hide();
    w.txtTop = named(new QLineEdit(this), QStringLiteral("txtTop"), {});
    w.txtTop->hide();
    w.Label5 = hiddenLabel(this, QStringLiteral("Label5"));

    s.sentenceCounter.attach(w.lblSeletedSens);
    s.score.attach(w.lblNguocdu);
    s.countdown.attach(w.lblNguoc);
    s.minutes.attach(w.lblMin);
    s.seconds.attach(w.lblSec);
    s.clickCount.attach(w.lblCountclick);
    s.characterTotal.attach(w.lblTinhB);
    s.praise.attach(w.lblGenie);
    s.failures.attach(w.lblGeniethua);
    s.wrongCount.attach(w.lblSocausai);
    s.typedAnswer.attach(w.lblNhap);
    s.characterCount.attach(w.lblTinh);
    s.drawnToken.attach(w.Label6);

    // The V/E - VNI/TELEX switch sits in the bottom strip, left of the
    // help and close buttons.
    auto* indicatorPlace = named(new QWidget(this), QStringLiteral("indicatorPlace"),
                                 QRect(px(10320) - 130, px(8040), 126, height() - px(8040)));
    input::addIndicator(indicatorPlace);
}

void GameWindow::connectReactions()
{
    GameWidgets& w = m_ctx.w;

    const input::Attachment attached = input::attach(w.txtResponse, input::Charset::VniWindows);
    // The answer shows at once; the play reacts to it after.
    const auto answerChanged = [this, box = w.txtResponse] {
        input::showTypedNow(box);
        m_play->answerChanged();
    };
    if (attached.text)
        connect(attached.text, &input::ImeAwareText::effectiveTextChanged, this, answerChanged);
    else
        connect(w.txtResponse, &input::HeldTextBox::modelTextChanged, this, answerChanged);
    // Installed after the input layer, so this window sees every key first.
    w.txtResponse->installEventFilter(this);
    w.imgbar->installEventFilter(this);

    connect(w.CmddStart, &QPushButton::clicked, this, &GameWindow::CmddStart_Click);
    connect(w.cmddThongke, &QPushButton::clicked, this, &GameWindow::cmddThongke_Click);
    connect(w.Check1, &QCheckBox::clicked, this, &GameWindow::Check1_Click);
    for (int i = 0; i < 2; ++i) {
        QRadioButton* opt = w.optChoose[std::size_t(i)];
        connect(opt, &QRadioButton::clicked, this, [this, opt, i](bool checked) {
            // A click on the chosen button leaves it chosen and changes nothing.
            if (!checked) {
                opt->setChecked(true);
                return;
            }
            optChoose_Click(i);
        });
        connect(w.cmdSub[std::size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSub_Click(i); });
    }
    connect(w.cmdCaukhac, &QPushButton::clicked, this, &GameWindow::cmdCaukhac_Click);
    // An entry the player selects, with the mouse or with the keys, takes
    // effect at once; the program selects entries with the lists' signals
    // blocked, and clearing a selection does nothing.
    const auto onSelected = [this](QListWidget* list, void (GameWindow::*reaction)(int)) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list, reaction] {
            const QList<QListWidgetItem*> selected = list->selectedItems();
            if (!selected.isEmpty())
                (this->*reaction)(list->row(selected.first()));
        });
    };
    onSelected(w.lstTop, &GameWindow::lstTop_Click);
    onSelected(w.lstWrong, &GameWindow::lstWrong_Click);

    m_ctx.tmr1->onTick([this] {
        if (m_automaticTicks)
            tmr1_Timer();
    });
    m_ctx.tmrCurrent->onTick([this] {
        if (m_automaticTicks)
            tmrCurrent_Timer();
    });
    m_ctx.tmrNguoc->onTick([this] {
        if (m_automaticTicks)
            tmrNguoc_Timer();
    });
}

// ---- Load and close ------------------------------------------------------------

void GameWindow::loadNarrator()
{
    Narrator* agent = m_ctx.agent.get();
    agent->load(QStringLiteral("Agent"), QDir(paths::programFolder()).filePath(QStringLiteral("chars/merlin.acs")));
    agent->setLanguage(1033);
    agent->setBalloonFont(QStringLiteral("Tahoma"));
    agent->setBalloonStyle(agent->balloonStyle() & ~Narrator::BalloonOn);
    agent->setSoundEffects(false);
    agent->show();
}

void GameWindow::Form_Load()
{
    if (const QPixmap bar = m_ctx.w.imgbar->pixmap(); !bar.isNull())
        m_ctx.w.Image1->setPixmap(bar);
    m_ctx.showPanel(welcomeText());
    ReloadBank();
    loadNarrator();
    runScript(m_ctx.agent.get(), loadScript());
}

void GameWindow::unload()
{
    close();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_ctx.unloaded)
        return;
    m_ctx.unloaded = true;
    for (IntervalTimer* t : {m_ctx.tmr1, m_ctx.tmrCurrent, m_ctx.tmrNguoc})
        t->stop();
    m_ctx.agent->stopAll();
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
    emit unloaded();
    // The shell ends the window once nothing of it runs any more: a reaction
    // or a message box of this window may still be on the way out.
    retireWindow(this);
}

// ---- Reactions ------------------------------------------------------------------

void GameWindow::optChoose_Click(int index)
{
    m_play->optChoose_Click(index);
}

void GameWindow::Check1_Click()
{
    m_play->Check1_Click();
}

void GameWindow::CmddStart_Click()
{
    m_play->CmddStart_Click();
}

void GameWindow::cmddThongke_Click()
{
    m_stats->cmddThongke_Click();
}

void GameWindow::cmdSub_Click(int index)
{
    if (index == 1) {
        OpenHelpFile();
        return;
    }
    m_ctx.agent->hide();
    unload();
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
}

void GameWindow::cmdCaukhac_Click()
{
    NextSentence();
}

void GameWindow::lstTop_Click(int row)
{
    m_dealer->selectEntry(row);
}

void GameWindow::lstWrong_Click(int row)
{
    m_stats->lstWrong_Click(row);
}

void GameWindow::lblTop_Click(int index)
{
    m_dealer->tileClicked(index);
}

void GameWindow::lblThua_Click()
{
    m_stats->lblThua_Click();
}

void GameWindow::imgbar_DblClick()
{
    m_ctx.w.lblSen->setText(QString::number(m_ctx.w.lstTop->count()));
    m_ctx.w.lblSen->show();
}

void GameWindow::imgbar_MouseMove()
{
    m_ctx.w.lblSen->hide();
    m_stats->backgroundHovered();
}

// ---- Operations -------------------------------------------------------------------

void GameWindow::ReloadBank()
{
    m_dealer->ReloadBank();
}

void GameWindow::DealEntry()
{
    m_dealer->DealEntry();
}

void GameWindow::NextSentence()
{
    m_dealer->NextSentence();
}

void GameWindow::LayOutTiles()
{
    m_dealer->LayOutTiles();
}

void GameWindow::ResetClock()
{
    m_play->ResetClock();
}

void GameWindow::tmr1_Timer()
{
    m_dealer->tick();
}

void GameWindow::tmrCurrent_Timer()
{
    m_play->clockTick();
}

void GameWindow::tmrNguoc_Timer()
{
    // A step of 0 means the countdown is stopped.
    if (m_ctx.tmrNguoc->interval() > 0)
        m_play->countdownTick();
}

// ---- Events -----------------------------------------------------------------------

int GameWindow::tileIndexOf(const QObject* object) const
{
    for (int i = 0; i < 6; ++i) {
        if (m_ctx.w.lblTop[std::size_t(i)] == object)
            return i;
    }
    return -1;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event)
{
    GameWidgets& w = m_ctx.w;
    const QEvent::Type type = event->type();

    if (watched == w.txtResponse && type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return QWidget::eventFilter(watched, event);
        m_play->answerKeyTyped();
        // Read-only in click mode: the key reaction runs, the text stays.
        return w.txtResponse->isReadOnly();
    }

    if (const int tile = tileIndexOf(watched); tile >= 0) {
        QLabel* label = w.lblTop[std::size_t(tile)];
        if (type == QEvent::Enter) {
            m_dealer->tilesHovered();
        } else if (type == QEvent::MouseButtonPress) {
            return true;   // the tile takes the press, so the release comes back to it
        } else if (type == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A disabled tile is not clickable until the next deal.
            if (mouse->button() == Qt::LeftButton && label->isEnabled()
                && label->rect().contains(mouse->position().toPoint()))
                lblTop_Click(tile);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

    if (watched == w.lblThua) {
        if (type == QEvent::Enter || type == QEvent::MouseMove) {
            m_stats->giveUpHovered();
        } else if (type == QEvent::MouseButtonPress) {
            return true;
        } else if (type == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && w.lblThua->rect().contains(mouse->position().toPoint()))
                lblThua_Click();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

    if (watched == w.imgbar) {
        if (type == QEvent::MouseButtonDblClick)
            imgbar_DblClick();
        else if (type == QEvent::MouseMove)
            imgbar_MouseMove();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kt::game
