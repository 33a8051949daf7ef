// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's widgets as designed: places in twips, fonts,
// colours, and the pictures it draws for itself.
#include "practice/practicewidgets.h"

#include "ui/designwidgets.h"
#include "ui/framecache.h"
#include "ui/labelpictures.h"
#include "practice/typingbox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace kt::practice {

using namespace kt::ui;

namespace {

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

void buildLevelFrame(QWidget* window, PracticeWidgets& w)
{
    w.fraTringdo = named(new QGroupBox(window), QStringLiteral("fraTringdo"), twipRect(8400, 5400, 2655, 2655));
    w.fraTringdo->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    setColours(w.fraTringdo, Qt::black, QColor(216, 220, 254));

    w.lstItem = named(new QListWidget(w.fraTringdo), QStringLiteral("lstItem"), twipRect(1680, 240, 735, 2220));
    w.lstItem->setFont(designFont(QStringLiteral("Arial"), 9.75));

    w.levels = new QButtonGroup(window);
    const QRect places[5] = {twipRect(240, 320, 1455, 495), twipRect(240, 740, 1455, 495), twipRect(240, 1160, 1455, 495),
                             twipRect(240, 1600, 1455, 495), twipRect(240, 360, 1455, 375)};
    for (int i = 0; i < 5; ++i) {
        w.optTrinhdo[i] = named(new QRadioButton(w.fraTringdo), QStringLiteral("optTrinhdo_%1").arg(i), places[i]);
        w.optTrinhdo[i]->setFont(designFont(QStringLiteral("Arial"), 9.75));
        w.levels->addButton(w.optTrinhdo[i], i);
    }

    w.cmdOpen = named(new QPushButton(w.fraTringdo), QStringLiteral("cmdOpen"), twipRect(360, 2100, 975, 375));
    w.cmdOpen->setFont(designFont(QStringLiteral("Arial"), 8.25));
    w.cmdReset = named(new QPushButton(QStringLiteral("Reset"), w.fraTringdo), QStringLiteral("cmdReset"), twipRect(1440, 2100, 975, 375));
    w.cmdReset->hide();
    w.imgHelp = label(w.fraTringdo, QStringLiteral("imgHelp"), {}, twipRect(1200, 1200, 360, 375));
    w.imgHelp->setPixmap(svgPicture(QStringLiteral("help_icon"), w.imgHelp->size()));
    w.imgHelp->setAlignment(Qt::AlignCenter);
    w.imgHelp->setToolTip(QStringLiteral("Nhac phim"));
    w.imgHelp->raise();
}

void buildReportAndHelpFrames(QWidget* window, PracticeWidgets& w)
{
    w.FraTK[0] = colourBox(window, QStringLiteral("FraTK_0"), Qt::white, twipRect(840, 5520, 7335, 2535));
    w.FraTK[1] = colourBox(window, QStringLiteral("FraTK_1"), QColor(218, 233, 254), twipRect(840, 5400, 7335, 2775));
    for (QFrame* f : w.FraTK) {
        f->setFont(designFont(QStringLiteral("Arial"), 12));
        f->setFrameShape(QFrame::Box);
        f->hide();
    }
    const QRect inner0 = w.FraTK[0]->rect().adjusted(6, 4, -6, -4);
    w.lblNhac = label(w.FraTK[0], QStringLiteral("lblNhac"), {}, QRect(inner0.left(), inner0.top(), inner0.width(), inner0.height() - 26));
    w.lblNhac->setFont(designFont(QStringLiteral("Times New Roman"), 10));
    w.lblNhac->setWordWrap(true);
    w.lblNhac->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.lblTip = label(w.FraTK[0], QStringLiteral("lblTip"), {}, QRect(inner0.left(), inner0.bottom() - 22, inner0.width(), 22));
    w.lblTip->setFont(designFont(QStringLiteral("Arial"), 10, true));
    setColours(w.lblTip, QColor(0, 0, 192));

    const QRect inner1 = w.FraTK[1]->rect().adjusted(6, 4, -6, -4);
    w.lblNhacTop = label(w.FraTK[1], QStringLiteral("lblNhacTop"), {}, QRect(inner1.left(), inner1.top(), inner1.width(), 22));
    w.lblNhacTop->setFont(designFont(QStringLiteral("Arial"), 10, true));
    setColours(w.lblNhacTop, QColor(0, 0, 160));
    w.lblNhacHlp = label(w.FraTK[1], QStringLiteral("lblNhacHlp"), {},
                         QRect(inner1.left(), inner1.top() + 24, inner1.width(), inner1.height() - 24));
    w.lblNhacHlp->setFont(designFont(QStringLiteral("Times New Roman"), 11.25));
    w.lblNhacHlp->setWordWrap(true);
    w.lblNhacHlp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void buildKeypadHint(QWidget* window, PracticeWidgets& w)
{
    w.fraNum = colourBox(window, QStringLiteral("fraNum"), Qt::black, twipRect(2880, 5880, 3135, 1935));
    w.Image1 = label(w.fraNum, QStringLiteral("Image1"), {}, twipRect(0, 0, 3075, 1320));
    w.Image1->setPixmap(svgPicture(QStringLiteral("digit_keys"), w.Image1->size()));
    const int lefts[9] = {380, 560, 760, 960, 1160, 1340, 1540, 1740, 1920};
    for (int i = 0; i < 9; ++i) {
        const int side = i == 0 ? 200 : 195;
        w.Label1[i] = label(w.fraNum, QStringLiteral("Label1_%1").arg(i), {}, twipRect(lefts[i], 200, side, side));
        w.Label1[i]->setFrameShape(QFrame::Box);
        setColours(w.Label1[i], Qt::black, QColor(255, 128, 0));
        w.Label1[i]->setAutoFillBackground(i != 0);   // the first box starts transparent
    }
    w.cmdclosenum = named(new QPushButton(QStringLiteral("x"), w.fraNum), QStringLiteral("cmdclosenum"), twipRect(2840, 0, 255, 255));
    w.cmdclosenum->setToolTip(QStringLiteral(" Close "));
    setColours(w.cmdclosenum, Qt::black, QColor(236, 236, 236));
    w.lblVN = label(w.fraNum, QStringLiteral("lblVN"), QStringLiteral("vn"), twipRect(0, 1340, 3080, 540));
    w.lblVN->setFont(designFont(QStringLiteral("Arial"), 11.25, true));
    w.lblVN->setAlignment(Qt::AlignCenter);
    setColours(w.lblVN, QColor(255, 0, 0), Qt::white);
    w.lblVN->hide();
    w.Label2 = label(w.fraNum, QStringLiteral("Label2"), {}, twipRect(-120, 1335, 3195, 540));
    w.Label2->setFont(designFont(QStringLiteral("Arial"), 8.25));
    setColours(w.Label2, Qt::black, Qt::white);
    w.Label2->setWordWrap(true);
    w.Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label reaches past the frame's left edge; keep its text inside.
    w.Label2->setIndent(px(120));
}

} // namespace

void buildPracticeWidgets(QWidget* window, PracticeWidgets& w)
{
    w.tmrSearchVni = new IntervalTimer(window);
    w.tmrSearchVni->setObjectName(QStringLiteral("tmrSearchVni"));
    w.tmrSearchUni = new IntervalTimer(window);
    w.tmrSearchUni->setObjectName(QStringLiteral("tmrSearchUni"));
    w.tmrCountUni = new IntervalTimer(window);
    w.tmrCountUni->setObjectName(QStringLiteral("tmrCountUni"));
    w.tmrPicRun = new IntervalTimer(window);
    w.tmrPicRun->setObjectName(QStringLiteral("tmrPicRun"));
    w.tmrCurrent = new IntervalTimer(window, 1000);
    w.tmrCurrent->setObjectName(QStringLiteral("tmrCurrent"));


    w.imgbackg = label(window, QStringLiteral("imgbackg"), {}, window->rect());
    w.imgbackg->setPixmap(backgroundPicture(window->size()));
    w.imgbackg->setScaledContents(true);
    w.imgbackg->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every keystroke repaints the backdrop under the typing box.
    paintPictureInBands(w.imgbackg);
    w.imgPract = label(window, QStringLiteral("imgPract"), {}, QRect(0, window->height() - 30, window->width(), 30));
    w.imgPract->setScaledContents(true);

    // The level frame and the method frame lie under everything else.
    w.fraTh = named(new QGroupBox(window), QStringLiteral("fraTh"), twipRect(600, 5160, 10695, 3015));
    w.fraTh->setFlat(false);

    const QFont sentenceFont = designFont(QStringLiteral("Times New Roman"), 24, true);
    w.lblBtBack = label(window, QStringLiteral("lblBtBack"), {}, twipRect(2400, 1320, 6855, 1455));
    w.lblBtBack->setFont(sentenceFont);
    setColours(w.lblBtBack, QColor(194, 189, 253), Qt::white);
    w.lblBtBack->setWordWrap(true);
    w.lblBtBack->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.lblBtBack->setTextFormat(Qt::PlainText);
    w.DHTMLFront = label(window, QStringLiteral("DHTMLFront"), {}, twipRect(2400, 1320, 6855, 1455));
    // An HTML view: it shows its document as the document reads, never its
    // markup.
    w.DHTMLFront->setTextFormat(Qt::RichText);
    w.DHTMLFront->hide();
    w.lblBtFront = label(window, QStringLiteral("lblBtFront"), {}, twipRect(2400, 1345, 6855, 1455));
    w.lblBtFront->setFont(sentenceFont);
    setColours(w.lblBtFront, QColor(255, 0, 0));
    w.lblBtFront->setWordWrap(true);
    w.lblBtFront->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.lblBtFront->setAttribute(Qt::WA_TransparentForMouseEvents);

    // VNI text is shown converted to Unicode, so the VNI boxes use the
    // serif face the VNI font family imitates.
    const QFont vniBoxFont = designFont(QStringLiteral("Times New Roman"), 20.25, true);
    w.txtTH = named(new TypingBox(TypingBox::Mode::Vni, window), QStringLiteral("txtTH"), twipRect(2400, 3120, 6855, 1455));
    w.txtTH->setFont(vniBoxFont);
    w.txtTHRan = named(new TypingBox(TypingBox::Mode::Vni, window), QStringLiteral("txtTHRan"), twipRect(2400, 3000, 6855, 1575));
    w.txtTHRan->setFont(vniBoxFont);
    w.txtTHUni = named(new TypingBox(TypingBox::Mode::Unicode, window), QStringLiteral("txtTHUni"), twipRect(2400, 3000, 6855, 1575));
    w.txtTHUni->setFont(sentenceFont);
    w.txtSample = named(new QLineEdit(window), QStringLiteral("txtSample"), twipRect(2400, 4560, 6825, 375));
    w.txtSample->setFont(designFont(QStringLiteral("Times New Roman"), 9.75));
    w.txtSample->setReadOnly(true);
    w.txtSample->setContextMenuPolicy(Qt::NoContextMenu);
    cachePanels(w.txtSample);

    w.PicA = colourBox(window, QStringLiteral("PicA"), Qt::black, twipRect(600, 4920, 10680, 210));
    w.PicB = colourBox(w.PicA, QStringLiteral("PicB"), QColor(0, 0, 255), QRect(0, 0, 1, 10));
    w.PicC = colourBox(w.PicB, QStringLiteral("PicC"), QColor(255, 0, 0), QRect(0, 0, 1, 9));
    w.lblPercentPic = label(window, QStringLiteral("lblPercentPic"), QStringLiteral("0"), QRect(px(525), px(4680), 1, px(210)));
    w.lblPercentPic->setFont(designFont(QStringLiteral("Arial"), 8.25));
    w.lblPercentPic->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QFont clockFont = designFont(QStringLiteral("Arial"), 27.75, true);
    w.lblMin = label(window, QStringLiteral("lblMin"), QStringLiteral("0"), QRect(px(9360), px(3600), px(600), px(660)));
    w.lblsep = label(window, QStringLiteral("lblsep"), QStringLiteral(":"), QRect(px(9960), px(3555), px(240), px(660)));
    w.lblSec = label(window, QStringLiteral("lblSec"), QStringLiteral("0"), QRect(px(10200), px(3600), px(720), px(660)));
    for (QLabel* l : {w.lblMin, w.lblsep, w.lblSec}) {
        l->setFont(clockFont);
        setColours(l, QColor(0, 0, 192));
    }
    w.lblMin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    w.lblTinh = label(window, QStringLiteral("lblTinh"), QStringLiteral("0"), twipRect(9360, 1800, 495, 495));
    w.lblTinh->setToolTip(QStringLiteral("Dem ki tu"));
    w.lblChars = label(window, QStringLiteral("lblChars"), QStringLiteral("0"), twipRect(9360, 3240, 495, 375));
    w.lblRanCau = label(window, QStringLiteral("lblRanCau"), QStringLiteral("0"), twipRect(2040, 3120, 255, 375));
    w.lblRanCau->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    w.lblRanCau->setAlignment(Qt::AlignCenter);
    w.lblRanChr = label(window, QStringLiteral("lblRanChr"), QStringLiteral("0"), twipRect(11160, 3360, 495, 375));
    w.lblB = label(window, QStringLiteral("lblB"), QStringLiteral("0"), twipRect(9840, 3000, 495, 375));

    buildLevelFrame(window, w);

    w.txtDemtu = named(new QLineEdit(QStringLiteral("155"), window), QStringLiteral("txtDemtu"), twipRect(9840, 7560, 975, 300));
    w.txtDemtu->setFont(designFont(QStringLiteral("Arial"), 9));
    w.txtDemtu->setAlignment(Qt::AlignRight);
    w.txtDemtu->setContextMenuPolicy(Qt::NoContextMenu);
    setColours(w.txtDemtu, Qt::black, QColor(255, 255, 192));
    w.txtDemtu->hide();

    w.cmdclrsb = named(new QPushButton(window), QStringLiteral("cmdclrsb"), twipRect(9600, 4440, 1335, 315));
    setColours(w.cmdclrsb, Qt::black, QColor(255, 255, 192));
    w.cmdclrsb->hide();

    buildReportAndHelpFrames(window, w);
    buildKeypadHint(window, w);

    w.Command1 = named(new QPushButton(QStringLiteral("i"), window), QStringLiteral("Command1"), twipRect(11040, 5190, 255, 255));
    w.cmdHelp = named(new QPushButton(window), QStringLiteral("cmdHelp"), twipRect(10920, 7800, 375, 375));
    w.cmdHelp->setIcon(QIcon(QStringLiteral(":/art/help_button.svg")));
    w.cmdHelp->setIconSize(w.cmdHelp->size() - QSize(4, 4));
    w.lblHelp = label(window, QStringLiteral("lblHelp"), {}, twipRect(10320, 8250, 975, 255));
    w.lblhdthuchanh = label(window, QStringLiteral("lblhdthuchanh"), {}, twipRect(840, 8280, 9495, 255));
    w.lblhdthuchanh->setFont(designFont(QStringLiteral("Times New Roman"), 9));

    // Work fields, never shown.
    w.Text1 = named(new QLineEdit(window), QStringLiteral("Text1"), QRect(0, 0, 10, 10));
    w.Text2 = named(new QLineEdit(window), QStringLiteral("Text2"), QRect(0, 0, 10, 10));
    w.txtSam = named(new QLineEdit(window), QStringLiteral("txtSam"), QRect(0, 0, 10, 10));
    w.lblVnTh = label(window, QStringLiteral("lblVnTh"), {}, QRect(0, 0, 10, 10));
    w.txtnum = named(new QLineEdit(window), QStringLiteral("txtnum"), QRect(0, 0, 10, 10));
    for (QWidget* field : std::initializer_list<QWidget*>{w.Text1, w.Text2, w.txtSam, w.lblVnTh, w.txtnum})
        field->hide();

    // The sentence label draws over the sentence; the bar's number rides on top.
    w.lblBtFront->raise();
    w.lblPercentPic->raise();
    // The sentence lies under the typed text, which every keystroke
    // changes: it is painted from a picture of its text.
    keepLabelPictures(w.lblBtBack);
}

} // namespace kt::practice
