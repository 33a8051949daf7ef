#include "practice/practicewindow.h"

#include "ui/designwidgets.h"
#include "ui/shell.h"
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "input/input.h"
#include "practice/exerciseline.h"
#include "practice/practicemodule.h"
#include "practice/practicereport.h"
#include "practice/practicetexts.h"
#include "practice/typingbox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace kt::practice {

using namespace kt::ui;

namespace {

constexpr int kDesignWidth = 12105;
constexpr int kDesignHeight = 8595;

QFrame* colourBox(QWidget* parent, const QString& name, const QColor& colour, const QRect& place)
{
    auto* box = named(new QFrame(parent), name, place);
    setColours(box, Qt::black, colour);
    return box;
}

QPixmap backgroundPicture(const QSize& size)
{
    // A soft blue wash, light at the top, with a faint key-row pattern.
    QPixmap pix(size);
    QPainter p(&pix);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0.0, QColor(250, 251, 255));
    g.setColorAt(1.0, QColor(222, 228, 252));
    p.fillRect(pix.rect(), g);
    p.setPen(QColor(210, 216, 246));
    for (int y = 18; y < size.height(); y += 36)
        for (int x = (y / 36) % 2 * 18; x < size.width(); x += 36)
            p.drawRoundedRect(x + 4, y, 26, 22, 4, 4);
    return pix;
}

QPixmap svgPicture(const QString& name, const QSize& size)
{
    return QIcon(QStringLiteral(":/art/%1.svg").arg(name)).pixmap(size);
}

} // namespace

PracticeWindow::PracticeWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_bar(px(10680))
{
    setObjectName(QStringLiteral("frmPractice"));
    setWindowTitle(texts::practiceCaption());
    setFixedSize(px(kDesignWidth), px(kDesignHeight));
    setFont(designFont(QStringLiteral("Arial"), 9.75));
    setColours(this, Qt::black, Qt::white);
    setMouseTracking(true);

    m_tmrSearchVni = new IntervalTimer(this);
    m_tmrSearchVni->setObjectName(QStringLiteral("tmrSearchVni"));
    m_tmrSearchUni = new IntervalTimer(this);
    m_tmrSearchUni->setObjectName(QStringLiteral("tmrSearchUni"));
    m_tmrCountUni = new IntervalTimer(this);
    m_tmrCountUni->setObjectName(QStringLiteral("tmrCountUni"));
    m_tmrPicRun = new IntervalTimer(this);
    m_tmrPicRun->setObjectName(QStringLiteral("tmrPicRun"));
    m_tmrCurrent = new IntervalTimer(this, 1000);
    m_tmrCurrent->setObjectName(QStringLiteral("tmrCurrent"));

    buildWidgets();
    connectReactions();
    input::addIndicator(this);

    // Opening the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    for (int i = 0; i < 5; ++i)
        m_optTrinhdo[i]->setText(texts::levelCaption(i));
    m_cmdOpen->setText(QStringLiteral("Mở Bài "));
    m_lblHelp->setText(QStringLiteral("Trợ Giúp"));
    if (Shell* shell = Shell::instance())
        m_imgPract->setPixmap(shell->barPicture());
    m_fraNum->hide();
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::buildWidgets()
{
    m_imgbackg = label(this, QStringLiteral("imgbackg"), {}, rect());
    m_imgbackg->setPixmap(backgroundPicture(size()));
    m_imgbackg->setScaledContents(true);
    m_imgbackg->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imgPract = label(this, QStringLiteral("imgPract"), {}, QRect(0, height() - 30, width(), 30));
    m_imgPract->setScaledContents(true);

    // The level frame and the method frame lie under everything else.
    m_fraTh = named(new QGroupBox(this), QStringLiteral("fraTh"), twipRect(600, 5160, 10695, 3015));
    m_fraTh->setFlat(false);

    const QFont sentenceFont = designFont(QStringLiteral("Times New Roman"), 24, true);
    m_lblBtBack = label(this, QStringLiteral("lblBtBack"), {}, twipRect(2400, 1320, 6855, 1455));
    m_lblBtBack->setFont(sentenceFont);
    setColours(m_lblBtBack, QColor(194, 189, 253), Qt::white);
    m_lblBtBack->setWordWrap(true);
    m_lblBtBack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblBtBack->setTextFormat(Qt::PlainText);
    m_DHTMLFront = label(this, QStringLiteral("DHTMLFront"), {}, twipRect(2400, 1320, 6855, 1455));
    m_DHTMLFront->setTextFormat(Qt::PlainText);
    m_DHTMLFront->hide();
    m_lblBtFront = label(this, QStringLiteral("lblBtFront"), {}, twipRect(2400, 1345, 6855, 1455));
    m_lblBtFront->setFont(sentenceFont);
    setColours(m_lblBtFront, QColor(255, 0, 0));
    m_lblBtFront->setWordWrap(true);
    m_lblBtFront->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblBtFront->setAttribute(Qt::WA_TransparentForMouseEvents);

    // VNI text is shown converted to Unicode, so the VNI boxes use the
    // serif face the VNI font family imitates.
    const QFont vniBoxFont = designFont(QStringLiteral("Times New Roman"), 20.25, true);
    m_txtTH = named(new TypingBox(TypingBox::Mode::Vni, this), QStringLiteral("txtTH"), twipRect(2400, 3120, 6855, 1455));
    m_txtTH->setFont(vniBoxFont);
    m_txtTHRan = named(new TypingBox(TypingBox::Mode::Vni, this), QStringLiteral("txtTHRan"), twipRect(2400, 3000, 6855, 1575));
    m_txtTHRan->setFont(vniBoxFont);
    m_txtTHUni = named(new TypingBox(TypingBox::Mode::Unicode, this), QStringLiteral("txtTHUni"), twipRect(2400, 3000, 6855, 1575));
    m_txtTHUni->setFont(sentenceFont);
    m_txtSample = named(new QLineEdit(this), QStringLiteral("txtSample"), twipRect(2400, 4560, 6825, 375));
    m_txtSample->setFont(designFont(QStringLiteral("Times New Roman"), 9.75));
    m_txtSample->setReadOnly(true);
    m_txtSample->setContextMenuPolicy(Qt::NoContextMenu);

    m_PicA = colourBox(this, QStringLiteral("PicA"), Qt::black, twipRect(600, 4920, 10680, 210));
    m_PicB = colourBox(m_PicA, QStringLiteral("PicB"), QColor(0, 0, 255), QRect(0, 0, 1, 10));
    m_PicC = colourBox(m_PicB, QStringLiteral("PicC"), QColor(255, 0, 0), QRect(0, 0, 1, 9));
    m_lblPercentPic = label(this, QStringLiteral("lblPercentPic"), QStringLiteral("0"), QRect(px(525), px(4680), 1, px(210)));
    m_lblPercentPic->setFont(designFont(QStringLiteral("Arial"), 8.25));
    m_lblPercentPic->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QFont clockFont = designFont(QStringLiteral("Arial"), 27.75, true);
    m_lblMin = label(this, QStringLiteral("lblMin"), QStringLiteral("0"), QRect(px(9360), px(3600), px(600), px(660)));
    m_lblsep = label(this, QStringLiteral("lblsep"), QStringLiteral(":"), QRect(px(9960), px(3555), px(240), px(660)));
    m_lblSec = label(this, QStringLiteral("lblSec"), QStringLiteral("0"), QRect(px(10200), px(3600), px(720), px(660)));
    for (QLabel* l : {m_lblMin, m_lblsep, m_lblSec}) {
        l->setFont(clockFont);
        setColours(l, QColor(0, 0, 192));
    }
    m_lblMin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_lblTinh = label(this, QStringLiteral("lblTinh"), QStringLiteral("0"), twipRect(9360, 1800, 495, 495));
    m_lblTinh->setToolTip(QStringLiteral("Dem ki tu"));
    m_lblChars = label(this, QStringLiteral("lblChars"), QStringLiteral("0"), twipRect(9360, 3240, 495, 375));
    m_lblRanCau = label(this, QStringLiteral("lblRanCau"), QStringLiteral("0"), twipRect(2040, 3120, 255, 375));
    m_lblRanCau->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    m_lblRanCau->setAlignment(Qt::AlignCenter);
    m_lblRanChr = label(this, QStringLiteral("lblRanChr"), QStringLiteral("0"), twipRect(11160, 3360, 495, 375));
    m_lblB = label(this, QStringLiteral("lblB"), QStringLiteral("0"), twipRect(9840, 3000, 495, 375));

    buildLevelFrame();

    m_txtDemtu = named(new QLineEdit(QStringLiteral("155"), this), QStringLiteral("txtDemtu"), twipRect(9840, 7560, 975, 300));
    m_txtDemtu->setFont(designFont(QStringLiteral("Arial"), 9));
    m_txtDemtu->setAlignment(Qt::AlignRight);
    m_txtDemtu->setContextMenuPolicy(Qt::NoContextMenu);
    setColours(m_txtDemtu, Qt::black, QColor(255, 255, 192));
    m_txtDemtu->hide();

    m_cmdclrsb = named(new QPushButton(this), QStringLiteral("cmdclrsb"), twipRect(9600, 4440, 1335, 315));
    setColours(m_cmdclrsb, Qt::black, QColor(255, 255, 192));
    m_cmdclrsb->hide();

    buildReportAndHelpFrames();
    buildKeypadHint();

    m_Command1 = named(new QPushButton(QStringLiteral("i"), this), QStringLiteral("Command1"), twipRect(11040, 5190, 255, 255));
    m_cmdHelp = named(new QPushButton(this), QStringLiteral("cmdHelp"), twipRect(10920, 7800, 375, 375));
    m_cmdHelp->setIcon(QIcon(QStringLiteral(":/art/help_button.svg")));
    m_cmdHelp->setIconSize(m_cmdHelp->size() - QSize(4, 4));
    m_lblHelp = label(this, QStringLiteral("lblHelp"), {}, twipRect(10320, 8250, 975, 255));
    m_lblhdthuchanh = label(this, QStringLiteral("lblhdthuchanh"), {}, twipRect(840, 8280, 9495, 255));
    m_lblhdthuchanh->setFont(designFont(QStringLiteral("Times New Roman"), 9));

    // Work fields, never shown.
    m_Text1 = named(new QLineEdit(this), QStringLiteral("Text1"), QRect(0, 0, 10, 10));
    m_Text2 = named(new QLineEdit(this), QStringLiteral("Text2"), QRect(0, 0, 10, 10));
    m_txtSam = named(new QLineEdit(this), QStringLiteral("txtSam"), QRect(0, 0, 10, 10));
    m_lblVnTh = label(this, QStringLiteral("lblVnTh"), {}, QRect(0, 0, 10, 10));
    m_txtnum = named(new QLineEdit(this), QStringLiteral("txtnum"), QRect(0, 0, 10, 10));
    for (QWidget* w : std::initializer_list<QWidget*>{m_Text1, m_Text2, m_txtSam, m_lblVnTh, m_txtnum})
        w->hide();

    // The sentence label draws over the sentence; the bar's number rides on top.
    m_lblBtFront->raise();
    m_lblPercentPic->raise();
}

void PracticeWindow::buildLevelFrame()
{
    m_fraTringdo = named(new QGroupBox(this), QStringLiteral("fraTringdo"), twipRect(8400, 5400, 2655, 2655));
    m_fraTringdo->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    setColours(m_fraTringdo, Qt::black, QColor(216, 220, 254));

    m_lstItem = named(new QListWidget(m_fraTringdo), QStringLiteral("lstItem"), twipRect(1680, 240, 735, 2220));
    m_lstItem->setFont(designFont(QStringLiteral("Arial"), 9.75));

    m_levels = new QButtonGroup(this);
    const QRect places[5] = {twipRect(240, 320, 1455, 495), twipRect(240, 740, 1455, 495), twipRect(240, 1160, 1455, 495),
                             twipRect(240, 1600, 1455, 495), twipRect(240, 360, 1455, 375)};
    for (int i = 0; i < 5; ++i) {
        m_optTrinhdo[i] = named(new QRadioButton(m_fraTringdo), QStringLiteral("optTrinhdo_%1").arg(i), places[i]);
        m_optTrinhdo[i]->setFont(designFont(QStringLiteral("Arial"), 9.75));
        m_levels->addButton(m_optTrinhdo[i], i);
    }

    m_cmdOpen = named(new QPushButton(m_fraTringdo), QStringLiteral("cmdOpen"), twipRect(360, 2100, 975, 375));
    m_cmdOpen->setFont(designFont(QStringLiteral("Arial"), 8.25));
    m_cmdReset = named(new QPushButton(QStringLiteral("Reset"), m_fraTringdo), QStringLiteral("cmdReset"), twipRect(1440, 2100, 975, 375));
    m_cmdReset->hide();
    m_imgHelp = label(m_fraTringdo, QStringLiteral("imgHelp"), {}, twipRect(1200, 1200, 360, 375));
    m_imgHelp->setPixmap(svgPicture(QStringLiteral("help_icon"), m_imgHelp->size()));
    m_imgHelp->setAlignment(Qt::AlignCenter);
    m_imgHelp->setToolTip(QStringLiteral("Nhac phim"));
    m_imgHelp->raise();
}

void PracticeWindow::buildReportAndHelpFrames()
{
    m_FraTK[0] = colourBox(this, QStringLiteral("FraTK_0"), Qt::white, twipRect(840, 5520, 7335, 2535));
    m_FraTK[1] = colourBox(this, QStringLiteral("FraTK_1"), QColor(218, 233, 254), twipRect(840, 5400, 7335, 2775));
    for (QFrame* f : m_FraTK) {
        f->setFont(designFont(QStringLiteral("Arial"), 12));
        f->setFrameShape(QFrame::Box);
        f->hide();
    }
    const QRect inner0 = m_FraTK[0]->rect().adjusted(6, 4, -6, -4);
    m_lblNhac = label(m_FraTK[0], QStringLiteral("lblNhac"), {}, QRect(inner0.left(), inner0.top(), inner0.width(), inner0.height() - 26));
    m_lblNhac->setFont(designFont(QStringLiteral("Times New Roman"), 10));
    m_lblNhac->setWordWrap(true);
    m_lblNhac->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblTip = label(m_FraTK[0], QStringLiteral("lblTip"), {}, QRect(inner0.left(), inner0.bottom() - 22, inner0.width(), 22));
    m_lblTip->setFont(designFont(QStringLiteral("Arial"), 10, true));
    setColours(m_lblTip, QColor(0, 0, 192));

    const QRect inner1 = m_FraTK[1]->rect().adjusted(6, 4, -6, -4);
    m_lblNhacTop = label(m_FraTK[1], QStringLiteral("lblNhacTop"), {}, QRect(inner1.left(), inner1.top(), inner1.width(), 22));
    m_lblNhacTop->setFont(designFont(QStringLiteral("Arial"), 10, true));
    setColours(m_lblNhacTop, QColor(0, 0, 160));
    m_lblNhacHlp = label(m_FraTK[1], QStringLiteral("lblNhacHlp"), {},
                         QRect(inner1.left(), inner1.top() + 24, inner1.width(), inner1.height() - 24));
    m_lblNhacHlp->setFont(designFont(QStringLiteral("Times New Roman"), 11.25));
    m_lblNhacHlp->setWordWrap(true);
    m_lblNhacHlp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PracticeWindow::buildKeypadHint()
{
    m_fraNum = colourBox(this, QStringLiteral("fraNum"), Qt::black, twipRect(2880, 5880, 3135, 1935));
    m_Image1 = label(m_fraNum, QStringLiteral("Image1"), {}, twipRect(0, 0, 3075, 1320));
    m_Image1->setPixmap(svgPicture(QStringLiteral("digit_keys"), m_Image1->size()));
    const int lefts[9] = {380, 560, 760, 960, 1160, 1340, 1540, 1740, 1920};
    for (int i = 0; i < 9; ++i) {
        const int side = i == 0 ? 200 : 195;
        m_Label1[i] = label(m_fraNum, QStringLiteral("Label1_%1").arg(i), {}, twipRect(lefts[i], 200, side, side));
        m_Label1[i]->setFrameShape(QFrame::Box);
        setColours(m_Label1[i], Qt::black, QColor(255, 128, 0));
        setDigitLit(i, i != 0);   // the first box starts transparent
    }
    m_cmdclosenum = named(new QPushButton(QStringLiteral("x"), m_fraNum), QStringLiteral("cmdclosenum"), twipRect(2840, 0, 255, 255));
    m_cmdclosenum->setToolTip(QStringLiteral(" Close "));
    setColours(m_cmdclosenum, Qt::black, QColor(236, 236, 236));
    m_lblVN = label(m_fraNum, QStringLiteral("lblVN"), QStringLiteral("vn"), twipRect(0, 1340, 3080, 540));
    m_lblVN->setFont(designFont(QStringLiteral("Arial"), 11.25, true));
    m_lblVN->setAlignment(Qt::AlignCenter);
    setColours(m_lblVN, QColor(255, 0, 0), Qt::white);
    m_lblVN->hide();
    m_Label2 = label(m_fraNum, QStringLiteral("Label2"), {}, twipRect(-120, 1335, 3195, 540));
    m_Label2->setFont(designFont(QStringLiteral("Arial"), 8.25));
    setColours(m_Label2, Qt::black, Qt::white);
    m_Label2->setWordWrap(true);
    m_Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label reaches past the frame's left edge; keep its text inside.
    m_Label2->setIndent(px(120));
}

void PracticeWindow::connectReactions()
{
    connect(m_levels, &QButtonGroup::idClicked, this, &PracticeWindow::optTrinhdo_Click);
    connect(m_lstItem, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_selecting && row >= 0)
            LoadSentence();
    });
    // A click on the line that is already selected loads it again.
    m_lstItem->viewport()->installEventFilter(this);
    connect(m_lstItem, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const bool again = m_lstItem->row(item) == m_rowAtPress;
        m_rowAtPress = -1;
        if (again)
            LoadSentence();
    });
    // The typed text, pre-edit word included, is the box's change.
    connect(m_txtTH->ime(), &input::ImeAwareText::effectiveTextChanged, this, &PracticeWindow::txtTH_Change);
    connect(m_txtTH, &TypingBox::keyDown, this, &PracticeWindow::txtTH_KeyDown);
    connect(m_txtDemtu, &QLineEdit::textChanged, this, &PracticeWindow::txtDemtu_Change);
    m_txtDemtu->installEventFilter(this);
    connect(m_cmdclrsb, &QPushButton::clicked, this, &PracticeWindow::cmdclrsb_Click);
    connect(m_cmdOpen, &QPushButton::clicked, this, &PracticeWindow::cmdOpen_Click);
    connect(m_cmdHelp, &QPushButton::clicked, this, &PracticeWindow::cmdHelp_Click);
    connect(m_Command1, &QPushButton::clicked, this, &PracticeWindow::Command1_Click);
    connect(m_txtTHRan->ime(), &input::ImeAwareText::effectiveTextChanged, this, &PracticeWindow::txtTHRan_Change);
    connect(m_txtTHRan, &TypingBox::keyDown, this, &PracticeWindow::txtTHRan_KeyDown);
    connect(m_txtTHUni->ime(), &input::ImeAwareText::effectiveTextChanged, this, &PracticeWindow::txtTHUni_Change);
    connect(m_txtTHUni, &TypingBox::keyDown, this, &PracticeWindow::txtTHUni_KeyDown);
    connect(m_cmdReset, &QPushButton::clicked, this, &PracticeWindow::cmdReset_Click);
    connectAids();

    m_tmrSearchVni->onTick([this] { tmrSearchVni_Timer(); });
    m_tmrSearchUni->onTick([this] { tmrSearchUni_Timer(); });
    m_tmrCountUni->onTick([this] { tmrCountUni_Timer(); });
    m_tmrPicRun->onTick([this] { tmrPicRun_Timer(); });
    m_tmrCurrent->onTick([this] { tmrCurrent_Timer(); });
}

// ---------------------------------------------------------------------------
// Set-up by the chooser

void PracticeWindow::setExerciseLines(const QStringList& lines, FontFamily family)
{
    m_family = family == FontFamily::Unicode ? FontFamily::Unicode : FontFamily::Vni;
    const QSignalBlocker quiet(m_lstItem);
    m_lstItem->clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(display(line), m_lstItem);
        item->setData(Qt::UserRole, line);
    }
}

void PracticeWindow::setUpForVni(const QString& path)
{
    show();
    setWindowTitle(texts::vniWindowCaption(QDir::toNativeSeparators(path)));
    m_fraTringdo->setTitle(QStringLiteral("Phông Vni"));
    // VNI text is converted for display; the labels keep their serif face.
    m_cmdHelp->setText(QString());
    m_cmdHelp->hide();
    for (int i = 0; i < 4; ++i) {
        m_optTrinhdo[i]->setEnabled(true);
        m_optTrinhdo[i]->show();
    }
    m_optTrinhdo[4]->hide();
    m_txtDemtu->show();
    m_txtTH->show();
    m_txtTHRan->hide();
    m_txtTHUni->hide();
    m_FraTK[1]->show();
    m_lstItem->resize(m_lstItem->width(), px(1740));
    moveFocusFromTyping(m_optTrinhdo[0]);
    ShowPracticeHelpVni();
}

void PracticeWindow::setUpForUnicode(const QString& path)
{
    show();
    setWindowTitle(texts::unicodeWindowCaption(QDir::toNativeSeparators(path)));
    m_fraTringdo->setTitle(QStringLiteral("Phông Unicode"));
    m_lblBtBack->show();
    m_lblBtFront->show();
    m_cmdHelp->setText(QStringLiteral("."));
    m_cmdclrsb->setText(QStringLiteral("Làm Lai"));
    m_txtTHUni->show();
    m_txtTH->hide();
    m_txtTHRan->hide();
    m_DHTMLFront->show();
    for (int i = 0; i < 4; ++i)
        m_optTrinhdo[i]->hide();
    m_optTrinhdo[4]->show();
    m_txtDemtu->hide();
    m_lstItem->resize(m_lstItem->width(), px(2220));
    moveFocusFromTyping(m_optTrinhdo[4]);
    ShowPracticeHelpUnicode();
}

void PracticeWindow::applyMethodAnswer(dialogs::Answer answer)
{
    switch (answer) {
    case dialogs::Answer::Yes:
        input::InputState::shared()->setMethod(input::Method::Vni);
        m_fraTh->setTitle(texts::methodVni());
        m_Label2->hide();
        m_lblVN->show();
        break;
    case dialogs::Answer::No:
        input::InputState::shared()->setMethod(input::Method::Telex);
        m_fraTh->setTitle(texts::methodTelex());
        m_Label2->hide();
        m_lblVN->hide();
        break;
    case dialogs::Answer::Cancel:
    case dialogs::Answer::Ok:
        break;
    }
}

// ---------------------------------------------------------------------------
// Shared operations

void PracticeWindow::ResetPracticeWindow()
{
    for (QWidget* w : {m_cmdclosenum, m_cmdHelp, m_Command1, m_cmdclrsb})
        w->hide();
    for (QLineEdit* box : {m_Text1, m_Text2, m_txtSam, m_txtDemtu, m_txtnum}) {
        box->clear();
        box->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblVN, m_lblB, m_lblRanChr, m_lblRanCau, m_lblVnTh,
                                                      m_lblPercentPic, m_lblMin, m_lblsep, m_lblSec, m_lblChars,
                                                      m_lblTinh})
        w->hide();
    for (QLabel* box : m_Label1)
        box->hide();
    m_lstItem->setEnabled(false);
    for (IntervalTimer* t : {m_tmrSearchVni, m_tmrSearchUni, m_tmrCountUni, m_tmrPicRun, m_tmrCurrent})
        t->stop();
    ClearLevelChoice();
    m_lblBtBack->hide();
    m_lblBtFront->show();
    m_DHTMLFront->hide();
}

void PracticeWindow::ResetSentenceState()
{
    m_clock.reset();
    m_bar.reset();
    m_redWidth = 1;
    m_tmrPicRun->stop();
    m_tmrCurrent->stop();
    m_typed.reset();
    refreshBars();
    refreshCounts();
}

void PracticeWindow::ShowTimedDisplay()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblBtBack, m_lblBtFront, m_lblPercentPic, m_lblMin, m_lblsep,
                                                      m_lblSec, m_lblChars, m_lblTinh})
        w->show();
    m_txtTHRan->hide();
    m_cmdclrsb->setText(QStringLiteral(".Làm Lai"));
}

void PracticeWindow::LoadSentence()
{
    const QListWidgetItem* item = m_lstItem->currentItem();
    if (!item)
        return;
    const ExerciseLine line = parseExerciseLine(item->data(Qt::UserRole).toString());

    // 1. A line without "~" has no sentence to cut: the sentence label keeps
    //    what it showed, and the whole rest of the line is the hint part.
    m_Text2->setText(line.body);
    if (line.hasSentence)
        setSentenceText(line.sentence);
    m_hints = line.hints;
    m_Label2->setText(display(m_hints));

    // 2. The hint of the method being practised; without "§" there is no VNI
    //    hint to cut and the hint label keeps its text.
    if (methodIsVni()) {
        if (line.hasVniHint) {
            m_vniHint = line.vniHint;
            m_lblVN->setText(display(m_vniHint));
        }
    } else if (methodIsTelex()) {
        m_vniHint = line.telexHint;
        m_lblVN->setText(display(m_vniHint));
    }

    // 3.
    m_lblBtFront->clear();
    m_lblNhac->clear();
    m_lblTip->clear();
    m_typed.reset();
    refreshCounts();
    m_Command1->hide();

    // 4. Timed levels.
    if (!m_txtTH->isHidden()) {
        m_Label2->hide();
        m_lblVN->show();
        loadScannedSentence(m_txtTH);
    }
    // 5. The random level, 6. the Unicode drill.
    if (!m_txtTHRan->isHidden())
        loadScannedSentence(m_txtTHRan);
    if (!m_txtTHUni->isHidden())
        loadUnicodeSentence();
}

// The timed and random levels: the sentence is shown, its keystrokes are
// counted by the scan the search timer drives, and the emptied box waits.
void PracticeWindow::loadScannedSentence(TypingBox* box)
{
    m_DHTMLFront->hide();
    setSentenceText(m_sentence);
    setRequired(static_cast<int>(m_sentence.size()));
    m_txtSam->setText(m_sentence);
    m_scan.begin(m_sentence);
    m_tmrSearchVni->setInterval(1);
    m_tmrSearchVni->start();
    box->ime()->clear();
    box->setFocus();
}

void PracticeWindow::MarkTypedText()
{
    const QString typed = m_txtTH->typedText();
    const qsizetype at = m_sample.indexOf(typed);
    if (typed.isEmpty() || at < 0)
        return;
    const DisplaySpan span = vniSpanToDisplay(m_sample, static_cast<int>(at), static_cast<int>(typed.size()));
    m_txtSample->setSelection(span.start, span.length);
}

void PracticeWindow::ShowSentenceReport()
{
    SentenceFigures figures;
    figures.minutes = m_clock.minutes;
    figures.seconds = m_clock.seconds;
    figures.required = m_required;
    figures.typed = m_typed.count();
    figures.percent = m_bar.percent();
    figures.barWidth = m_bar.fullWidth();
    figures.fontCaption = m_fraTringdo->title();
    figures.methodCaption = m_fraTh->title();
    const SentenceReport report = sentenceReport(figures);
    m_redWidth = report.redWidth;
    refreshBars();
    m_lblNhac->setText(report.report);
    m_lblTip->setText(report.rate);
}

void PracticeWindow::ShowLevelHelp()
{
    m_FraTK[0]->hide();
    m_FraTK[1]->show();
    m_lblNhacHlp->setText(texts::levelHelp());
}

void PracticeWindow::ShowPracticeHelpVni()
{
    m_FraTK[0]->hide();
    m_FraTK[1]->show();
    m_lblNhacTop->setText(texts::practiceHelpVniTitle());
    m_lblNhacHlp->setText(texts::practiceHelpVni());
}

void PracticeWindow::ShowPracticeHelpUnicode()
{
    m_FraTK[0]->hide();
    m_FraTK[1]->show();
    m_lblNhacTop->setText(texts::practiceHelpUnicodeTitle());
    m_lblNhacHlp->setText(texts::practiceHelpUnicode());
}

void PracticeWindow::ClearLevelChoice()
{
    m_levels->setExclusive(false);
    for (QRadioButton* option : m_optTrinhdo)
        option->setChecked(false);
    m_levels->setExclusive(true);
}

// ---------------------------------------------------------------------------
// Reactions

void PracticeWindow::optTrinhdo_Click(int index)
{
    if (index < 0 || index > 4)
        return;
    if (!m_optTrinhdo[index]->isChecked())
        m_optTrinhdo[index]->setChecked(true);
    m_lstItem->setEnabled(true);
    m_cmdHelp->show();
    m_Command1->hide();
    if (index == 3) {
        chooseRandomLevel();
        return;
    }
    if (index == 4) {
        chooseUnicodeLevel();
        return;
    }
    const int ms = timedLevelMs(index);
    m_txtDemtu->setText(QString::number(ms));
    ShowTimedDisplay();
    ResetSentenceState();
    selectLine(0);
    ShowLevelHelp();
    m_txtTH->setFocus();
}

void PracticeWindow::lstItem_Click(int row)
{
    if (row < 0 || row >= m_lstItem->count() || !m_lstItem->isEnabled())
        return;
    selectLine(row);
}

void PracticeWindow::selectLine(int row)
{
    if (row < 0 || row >= m_lstItem->count())
        return;
    m_selecting = true;
    m_lstItem->setCurrentRow(row);
    m_selecting = false;
    LoadSentence();
}

void PracticeWindow::txtTH_Change(const QString& vniText)
{
    showTyped(vniText);
    m_lblVnTh->setText(vniText.right(1));
    m_typed.textChanged(vniText);

    if (vniText.isEmpty()) {
        ResetSentenceState();
        update();
    } else {
        m_tmrPicRun->start();
        m_tmrPicRun->setInterval(speedValue(m_txtDemtu->text()));
        m_tmrCurrent->start();
        MarkTypedText();
    }
    refreshCounts();

    // An empty box never finishes a sentence, not even an empty one.
    if (vniText.isEmpty() || vniText != m_sentence)
        return;
    m_tmrPicRun->stop();
    m_tmrCurrent->stop();
    m_FraTK[0]->show();
    m_FraTK[1]->hide();
    ShowSentenceReport();
    dialogs::ask(this, texts::sentenceDoneMessage());
    m_Command1->show();
    ShowLevelHelp();
    const int next = m_lstItem->currentRow() + 1;
    if (next < m_lstItem->count()) {
        selectLine(next);
        m_lstItem->scrollToItem(m_lstItem->item(next), QAbstractItemView::PositionAtTop);
    }
}

void PracticeWindow::txtTH_KeyDown(int key)
{
    m_tmrSearchVni->setInterval(0);
    m_cmdclrsb->hide();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_txtTH->ime()->clear();
        m_txtTH->setFocus();
    }
}

void PracticeWindow::txtDemtu_Change(const QString& text)
{
    m_tmrPicRun->setInterval(speedValue(text));
    const QString title = speedTitle(text);
    if (!title.isNull())
        m_lblNhacTop->setText(title);
}

void PracticeWindow::cmdclrsb_Click()
{
    switch (actionFor(m_cmdclrsb->text())) {
    case ActionButton::RestartTimed:
        m_txtTH->ime()->clear();
        m_txtTH->setFocus();
        ResetSentenceState();
        break;
    case ActionButton::RestartUnicode:
        m_txtTHUni->ime()->clear();
        m_txtTHUni->setFocus();
        ResetSentenceState();
        break;
    case ActionButton::Stop:
        dialogs::ask(this, texts::stopMessage(), texts::stopTitle());
        m_Command1->show();
        ShowProgressReport();
        m_cmdclrsb->setText(actionCaption(ActionButton::ResumeRandom));
        break;
    case ActionButton::ResumeRandom:
        m_FraTK[0]->hide();
        m_FraTK[1]->hide();
        m_txtTHRan->setFocus();
        m_cmdclrsb->setText(actionCaption(ActionButton::Stop));
        break;
    case ActionButton::Report:
        ShowProgressReport();
        m_fraNum->hide();
        m_cmdclrsb->setText(actionCaption(ActionButton::ResumeUnicode));
        break;
    case ActionButton::ResumeUnicode:
        m_FraTK[0]->hide();
        m_FraTK[1]->hide();
        m_txtTHUni->setFocus();
        m_cmdclrsb->setText(actionCaption(ActionButton::Report));
        break;
    case ActionButton::None:
        break;
    }
}

void PracticeWindow::cmdOpen_Click()
{
    m_fraNum->hide();
    m_fraTh->setTitle(QStringLiteral(" "));
    m_fraTh->setTitle(QStringLiteral("Mở Bài"));
    update();
    showChooser();
}

void PracticeWindow::cmdHelp_Click()
{
    const QString caption = m_cmdHelp->text();
    if (caption.isEmpty())
        ShowPracticeHelpVni();
    else if (caption == QLatin1String("."))
        ShowPracticeHelpUnicode();
    else
        return;
    ClearLevelChoice();
}

void PracticeWindow::Command1_Click()
{
    m_FraTK[0]->setVisible(m_FraTK[0]->isHidden());
    m_FraTK[1]->hide();
}

// ---------------------------------------------------------------------------
// Timers

void PracticeWindow::tmrSearchVni_Timer()
{
    const int added = m_scan.tick();
    m_Text1->setText(m_scan.pattern());
    m_txtSam->setText(m_scan.working());
    if (added > 0)
        setRequired(m_required + added);
    // Once a whole round of patterns has found nothing, no further visit can
    // change the count: the scan rests until the next sentence.
    if (m_scan.finished())
        m_tmrSearchVni->stop();
}

void PracticeWindow::tmrPicRun_Timer()
{
    switch (m_bar.tick(m_required)) {
    case AllowanceBar::Tick::Grew:
        refreshBars();
        break;
    case AllowanceBar::Tick::UsedUp:
        m_tmrPicRun->stop();
        m_tmrCurrent->stop();
        m_cmdclrsb->show();
        m_txtTH->ime()->moveFocusTo(m_cmdclrsb);
        beep();
        break;
    case AllowanceBar::Tick::Stuck:
        // No required keystrokes: the bar cannot move, so its timer rests.
        m_tmrPicRun->stop();
        break;
    }
}

void PracticeWindow::tmrCurrent_Timer()
{
    m_clock.tick();
    refreshCounts();
}

// ---------------------------------------------------------------------------
// Display helpers

QString PracticeWindow::display(const QString& text) const
{
    return m_family == FontFamily::Unicode ? DecodeReferenceText(text) : vniToUnicode(text);
}

void PracticeWindow::setSentenceText(const QString& text)
{
    m_sentence = text;
    m_lblBtBack->setText(display(text));
}

void PracticeWindow::setRequired(int count)
{
    m_required = count;
    m_lblTinh->setText(QString::number(count));
}

void PracticeWindow::showTyped(const QString& vniText)
{
    m_lblBtFront->setText(vniToUnicode(vniText));
}

void PracticeWindow::refreshCounts()
{
    m_lblChars->setText(QString::number(m_typed.count()));
    m_lblMin->setText(QString::number(m_clock.minutes));
    m_lblSec->setText(QString::number(m_clock.seconds));
}

void PracticeWindow::refreshBars()
{
    m_PicB->resize(m_bar.width(), m_PicB->height());
    m_PicC->resize(m_redWidth, m_PicC->height());
    m_lblPercentPic->setText(QString::number(m_bar.percent()));
    m_lblPercentPic->resize(m_bar.width(), m_lblPercentPic->height());
}

int PracticeWindow::redBarWidth() const
{
    return m_PicC->width();
}

void PracticeWindow::beep()
{
    ++m_beeps;
    QApplication::beep();
}

void PracticeWindow::moveFocusFromTyping(QWidget* target)
{
    // A word still in pre-edit in a typing box is settled before it loses
    // the focus.
    for (TypingBox* box : {m_txtTH, m_txtTHRan, m_txtTHUni}) {
        if (box->hasFocus()) {
            box->ime()->moveFocusTo(target);
            return;
        }
    }
    target->setFocus();
}

bool PracticeWindow::methodIsVni() const
{
    return m_fraTh->title() == texts::methodVni();
}

bool PracticeWindow::methodIsTelex() const
{
    return m_fraTh->title() == texts::methodTelex();
}

// ---------------------------------------------------------------------------
// Window events

bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (aidEvent(watched, event))
        return true;
    if (watched == m_txtDemtu && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_txtTH->ime()->clear();
            m_txtTH->setFocus();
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
    if (watched == m_lstItem->viewport() && event->type() == QEvent::MouseButtonPress)
        m_rowAtPress = m_lstItem->currentRow();
    if (watched == m_lblHelp && event->type() == QEvent::MouseButtonRelease) {
        OpenHelpFile();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void PracticeWindow::mousePressEvent(QMouseEvent* event)
{
    // Presses that labels pass on are theirs, not the background's.
    if (!childAt(event->position().toPoint()))
        Form_Click();
    QWidget::mousePressEvent(event);
}

void PracticeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_imgbackg)
        m_imgbackg->setGeometry(rect());
}

void PracticeWindow::unload()
{
    close();
}

void PracticeWindow::closeEvent(QCloseEvent* event)
{
    for (IntervalTimer* t : {m_tmrSearchVni, m_tmrSearchUni, m_tmrCountUni, m_tmrPicRun, m_tmrCurrent})
        t->stop();
    event->accept();
    detail::forgetPractice(this);
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
    retireWindow(this);
}

} // namespace kt::practice
