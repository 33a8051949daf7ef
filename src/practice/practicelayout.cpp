// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's widgets as designed: places in twips, fonts,
// colours, and the pictures it draws for itself.
#include "practice/practicewidgets.h"
#include "practice/typingbox.h"
#include "ui/designwidgets.h"
#include "ui/framecache.h"
#include "ui/labelpictures.h"
#include "ui/svgpicture.h"

#include <QApplication>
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

// Makes a named frame at the given place, coloured with black and the given colour through
// setColours.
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
    // The gradient covers every pixel, so the pixmap's uninitialised contents never show.
    p.fillRect(pix.rect(), g);
    p.setPen(QColor(210, 216, 246));
    // Rows of rounded keys, 26 by 22 pixels, repeat every 36 pixels from y = 18, and alternate
    // rows shift right by 18. At y = 18 a row starts at x = 0, at y = 54 ((54 / 36) % 2 = 1) it
    // starts at x = 18, and at y = 90 it is back at 0. Each key sits 4 pixels right of its cell.
    for (int y = 18; y < size.height(); y += 36)
        for (int x = (y / 36) % 2 * 18; x < size.width(); x += 36)
            p.drawRoundedRect(x + 4, y, 26, 22, 4, 4);
    return pix;
}

// Builds the resource path from the name and fits the SVG to the size, passing the application's
// device pixel ratio.
QPixmap svgPicture(const QString& name, const QSize& size)
{
    return fittedSvgPicture(QStringLiteral(":/art/%1.svg").arg(name), size, qApp->devicePixelRatio());
}

void buildLevelFrame(QWidget* window, PracticeWidgets& w)
{
    // Children of this frame take twip places relative to the frame, not the window.
    w.levelFrame = named(new QGroupBox(window), QStringLiteral("fraTringdo"), twipRect(8400, 5400, 2655, 2655));
    w.levelFrame->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    setColours(w.levelFrame, Qt::black, QColor(216, 220, 254));

    w.sentenceList = named(new QListWidget(w.levelFrame), QStringLiteral("lstItem"), twipRect(1680, 240, 735, 2220));
    w.sentenceList->setFont(designFont(QStringLiteral("Arial"), 9.75));

    // Each option's id in the group is its index, 0 to 4. This is the same index eventFilter
    // matches in levelOptions and pointAtLevel uses to look up its status text.
    w.levelGroup = new QButtonGroup(window);
    // The fifth place lies over the first: same left edge, 40 twips lower, and 375 instead of 495
    // twips tall.
    const QRect places[5] = {twipRect(240, 320, 1455, 495), twipRect(240, 740, 1455, 495),
                             twipRect(240, 1160, 1455, 495), twipRect(240, 1600, 1455, 495),
                             twipRect(240, 360, 1455, 375)};
    for (int i = 0; i < 5; ++i) {
        w.levelOptions[i] = named(new QRadioButton(w.levelFrame), QStringLiteral("optTrinhdo_%1").arg(i), places[i]);
        w.levelOptions[i]->setFont(designFont(QStringLiteral("Arial"), 9.75));
        w.levelGroup->addButton(w.levelOptions[i], i);
    }

    w.openButton = named(new QPushButton(w.levelFrame), QStringLiteral("cmdOpen"), twipRect(360, 2100, 975, 375));
    w.openButton->setFont(designFont(QStringLiteral("Arial"), 8.25));
    w.resetButton = named(new QPushButton(QStringLiteral("Reset"), w.levelFrame), QStringLiteral("cmdReset"),
                          twipRect(1440, 2100, 975, 375));
    w.resetButton->hide();
    w.keypadIcon = label(w.levelFrame, QStringLiteral("imgHelp"), {}, twipRect(1200, 1200, 360, 375));
    w.keypadIcon->setPixmap(svgPicture(QStringLiteral("help_icon"), w.keypadIcon->size()));
    w.keypadIcon->setAlignment(Qt::AlignCenter);
    w.keypadIcon->setToolTip(QStringLiteral("Nhac phim"));
    w.keypadIcon->raise();
}

void buildReportAndHelpFrames(QWidget* window, PracticeWidgets& w)
{
    // The report and help frames overlap almost entirely and both start hidden. The aids hide the
    // report whenever they show help, and hide help when toggling the report.
    w.reportFrame = colourBox(window, QStringLiteral("FraTK_0"), Qt::white, twipRect(840, 5520, 7335, 2535));
    w.helpFrame = colourBox(window, QStringLiteral("FraTK_1"), QColor(218, 233, 254), twipRect(840, 5400, 7335, 2775));
    for (QFrame* f : {w.reportFrame, w.helpFrame}) {
        f->setFont(designFont(QStringLiteral("Arial"), 12));
        f->setFrameShape(QFrame::Box);
        f->hide();
    }
    // The inner area is inset 6 pixels left and right and 4 top and bottom. The report text takes
    // all of it except the bottom 26 pixels, where the 22-pixel rate line sits against the lower
    // edge.
    const QRect inner0 = w.reportFrame->rect().adjusted(6, 4, -6, -4);
    w.reportText = label(w.reportFrame, QStringLiteral("lblNhac"), {},
                         QRect(inner0.left(), inner0.top(), inner0.width(), inner0.height() - 26));
    w.reportText->setFont(designFont(QStringLiteral("Times New Roman"), 10));
    w.reportText->setWordWrap(true);
    w.reportText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.rateText = label(w.reportFrame, QStringLiteral("lblTip"), {},
                       QRect(inner0.left(), inner0.bottom() - 22, inner0.width(), 22));
    w.rateText->setFont(designFont(QStringLiteral("Arial"), 10, true));
    setColours(w.rateText, QColor(0, 0, 192));

    const QRect inner1 = w.helpFrame->rect().adjusted(6, 4, -6, -4);
    // The title strip is 22 pixels tall, and the help text starts 24 below the inner top, leaving
    // a 2-pixel gap.
    w.helpTitle =
        label(w.helpFrame, QStringLiteral("lblNhacTop"), {}, QRect(inner1.left(), inner1.top(), inner1.width(), 22));
    w.helpTitle->setFont(designFont(QStringLiteral("Arial"), 10, true));
    setColours(w.helpTitle, QColor(0, 0, 160));
    w.helpText = label(w.helpFrame, QStringLiteral("lblNhacHlp"), {},
                       QRect(inner1.left(), inner1.top() + 24, inner1.width(), inner1.height() - 24));
    w.helpText->setFont(designFont(QStringLiteral("Times New Roman"), 11.25));
    w.helpText->setWordWrap(true);
    w.helpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void buildKeypadHint(QWidget* window, PracticeWidgets& w)
{
    // The keypad hint is a black frame holding the keys picture, nine digit boxes over it, a close
    // button and a strip below the picture.
    w.keypadFrame = colourBox(window, QStringLiteral("fraNum"), Qt::black, twipRect(2880, 5880, 3135, 1935));
    w.keypadPicture = label(w.keypadFrame, QStringLiteral("Image1"), {}, twipRect(0, 0, 3075, 1320));
    w.keypadPicture->setPixmap(svgPicture(QStringLiteral("digit_keys"), w.keypadPicture->size()));
    // Left edges of the nine boxes in twips, box 0 first, all with top 200. Box 0 is 200 twips
    // square and the rest are 195.
    const int lefts[9] = {380, 560, 760, 960, 1160, 1340, 1540, 1740, 1920};
    for (int i = 0; i < 9; ++i) {
        const int side = i == 0 ? 200 : 195;
        w.digitBoxes[i] =
            label(w.keypadFrame, QStringLiteral("Label1_%1").arg(i), {}, twipRect(lefts[i], 200, side, side));
        w.digitBoxes[i]->setFrameShape(QFrame::Box);
        // The fill colour shows only while autoFillBackground is on, which is how setDigitLit
        // lights and unlights a box.
        setColours(w.digitBoxes[i], Qt::black, QColor(255, 128, 0));
        w.digitBoxes[i]->setAutoFillBackground(i != 0); // the first box starts transparent
    }
    w.keypadCloseButton = named(new QPushButton(QStringLiteral("x"), w.keypadFrame), QStringLiteral("cmdclosenum"),
                                twipRect(2840, 0, 255, 255));
    w.keypadCloseButton->setToolTip(QStringLiteral(" Close "));
    setColours(w.keypadCloseButton, Qt::black, QColor(236, 236, 236));
    // The method hint and the keypad note share the strip below the picture. The hint starts
    // hidden, and pointAtDigit hides it again whenever it shows the note.
    w.methodHint = label(w.keypadFrame, QStringLiteral("lblVN"), QStringLiteral("vn"), twipRect(0, 1340, 3080, 540));
    w.methodHint->setFont(designFont(QStringLiteral("Arial"), 11.25, true));
    w.methodHint->setAlignment(Qt::AlignCenter);
    setColours(w.methodHint, QColor(255, 0, 0), Qt::white);
    w.methodHint->hide();
    w.keypadNote = label(w.keypadFrame, QStringLiteral("Label2"), {}, twipRect(-120, 1335, 3195, 540));
    w.keypadNote->setFont(designFont(QStringLiteral("Arial"), 8.25));
    setColours(w.keypadNote, Qt::black, Qt::white);
    w.keypadNote->setWordWrap(true);
    w.keypadNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label reaches past the frame's left edge; keep its text inside.
    w.keypadNote->setIndent(px(120));
}

void buildTimers(QWidget* window, PracticeWidgets& w)
{
    // Five timers parented to the window. Only the clock gets 1000 as a second argument; the rest
    // take IntervalTimer's default.
    w.vniScanTimer = new IntervalTimer(window);
    w.vniScanTimer->setObjectName(QStringLiteral("tmrSearchVni"));
    w.unicodeLoadTimer = new IntervalTimer(window);
    w.unicodeLoadTimer->setObjectName(QStringLiteral("tmrSearchUni"));
    w.unicodeScanTimer = new IntervalTimer(window);
    w.unicodeScanTimer->setObjectName(QStringLiteral("tmrCountUni"));
    w.allowanceTimer = new IntervalTimer(window);
    w.allowanceTimer->setObjectName(QStringLiteral("tmrPicRun"));
    w.clockTimer = new IntervalTimer(window, 1000);
    w.clockTimer->setObjectName(QStringLiteral("tmrCurrent"));
}

void buildBackdrop(QWidget* window, PracticeWidgets& w)
{
    // Covers the whole window and lets mouse events pass through to the window beneath it.
    w.background = label(window, QStringLiteral("imgbackg"), {}, window->rect());
    w.background->setPixmap(backgroundPicture(window->size()));
    w.background->setScaledContents(true);
    w.background->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every keystroke repaints the backdrop under the typing box.
    paintPictureInBands(w.background);
    // A 30-pixel strip along the window's bottom edge, spanning its full width.
    w.bottomBar = label(window, QStringLiteral("imgPract"), {}, QRect(0, window->height() - 30, window->width(), 30));
    w.bottomBar->setScaledContents(true);

    // The level frame and the method frame lie under everything else.
    w.methodFrame = named(new QGroupBox(window), QStringLiteral("fraTh"), twipRect(600, 5160, 10695, 3015));
    w.methodFrame->setFlat(false);
}

// The sentence, its Unicode view and the typed text drawn over it.
void buildSentenceArea(QWidget* window, PracticeWidgets& w)
{
    const QFont sentenceFont = designFont(QStringLiteral("Times New Roman"), 24, true);
    // The sentence label and the Unicode view take the same place, and the view starts hidden.
    w.sentenceLabel = label(window, QStringLiteral("lblBtBack"), {}, twipRect(2400, 1320, 6855, 1455));
    w.sentenceLabel->setFont(sentenceFont);
    setColours(w.sentenceLabel, QColor(194, 189, 253), Qt::white);
    w.sentenceLabel->setWordWrap(true);
    w.sentenceLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so characters such as < in a sentence show as written and are never read as
    // markup.
    w.sentenceLabel->setTextFormat(Qt::PlainText);
    w.unicodeView = label(window, QStringLiteral("DHTMLFront"), {}, twipRect(2400, 1320, 6855, 1455));
    // An HTML view: it shows its document as the document reads, never its
    // markup.
    w.unicodeView->setTextFormat(Qt::RichText);
    w.unicodeView->hide();
    // The typed text is 25 twips lower than the sentence but has the same font, width and word
    // wrap, so it breaks into lines the same way. It lets mouse events through to what lies
    // beneath.
    w.typedLabel = label(window, QStringLiteral("lblBtFront"), {}, twipRect(2400, 1345, 6855, 1455));
    w.typedLabel->setFont(sentenceFont);
    setColours(w.typedLabel, QColor(255, 0, 0));
    w.typedLabel->setWordWrap(true);
    w.typedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w.typedLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The three typing boxes and the sample line under them.
void buildTypingArea(QWidget* window, PracticeWidgets& w)
{
    // VNI text is shown converted to Unicode, so the VNI boxes use the
    // serif face the VNI font family imitates.
    const QFont vniBoxFont = designFont(QStringLiteral("Times New Roman"), 20.25, true);
    // All three boxes end at the same bottom edge: 3120 + 1455 and 3000 + 1575 both give 4575
    // twips. The random and Unicode boxes share one place.
    w.timedBox =
        named(new TypingBox(TypingBox::Mode::Vni, window), QStringLiteral("txtTH"), twipRect(2400, 3120, 6855, 1455));
    w.timedBox->setFont(vniBoxFont);
    w.randomBox = named(new TypingBox(TypingBox::Mode::Vni, window), QStringLiteral("txtTHRan"),
                        twipRect(2400, 3000, 6855, 1575));
    w.randomBox->setFont(vniBoxFont);
    w.unicodeBox = named(new TypingBox(TypingBox::Mode::Unicode, window), QStringLiteral("txtTHUni"),
                         twipRect(2400, 3000, 6855, 1575));
    w.unicodeBox->setFont(designFont(QStringLiteral("Times New Roman"), 24, true));
    // Read-only with no context menu, so the sample cannot be edited, and its menu never opens.
    w.sampleLine = named(new QLineEdit(window), QStringLiteral("txtSample"), twipRect(2400, 4560, 6825, 375));
    w.sampleLine->setFont(designFont(QStringLiteral("Times New Roman"), 9.75));
    w.sampleLine->setReadOnly(true);
    w.sampleLine->setContextMenuPolicy(Qt::NoContextMenu);
    cachePanels(w.sampleLine);
}

// The allowance bar, the clock and the counts beside the typing box.
void buildBarAndCounts(QWidget* window, PracticeWidgets& w)
{
    w.barFrame = colourBox(window, QStringLiteral("PicA"), Qt::black, twipRect(600, 4920, 10680, 210));
    // The allowance bar lies inside the bar frame and the result bar inside the allowance bar,
    // each starting one pixel wide. Qt clips each inner bar to its parent, so it never shows past
    // the outer one.
    w.allowanceBar = colourBox(w.barFrame, QStringLiteral("PicB"), QColor(0, 0, 255), QRect(0, 0, 1, 10));
    w.resultBar = colourBox(w.allowanceBar, QStringLiteral("PicC"), QColor(255, 0, 0), QRect(0, 0, 1, 9));
    // Placed in pixels through px and one pixel wide to start; right alignment keeps its number
    // against the right edge as the width changes.
    w.barPercent =
        label(window, QStringLiteral("lblPercentPic"), QStringLiteral("0"), QRect(px(525), px(4680), 1, px(210)));
    w.barPercent->setFont(designFont(QStringLiteral("Arial"), 8.25));
    w.barPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QFont clockFont = designFont(QStringLiteral("Arial"), 27.75, true);
    // The clock places convert twips with px one by one. The minutes align right so they sit
    // against the separator.
    w.clockMinutes =
        label(window, QStringLiteral("lblMin"), QStringLiteral("0"), QRect(px(9360), px(3600), px(600), px(660)));
    w.clockSeparator =
        label(window, QStringLiteral("lblsep"), QStringLiteral(":"), QRect(px(9960), px(3555), px(240), px(660)));
    w.clockSeconds =
        label(window, QStringLiteral("lblSec"), QStringLiteral("0"), QRect(px(10200), px(3600), px(720), px(660)));
    for (QLabel* l : {w.clockMinutes, w.clockSeparator, w.clockSeconds}) {
        l->setFont(clockFont);
        setColours(l, QColor(0, 0, 192));
    }
    w.clockMinutes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    w.requiredLabel = label(window, QStringLiteral("lblTinh"), QStringLiteral("0"), twipRect(9360, 1800, 495, 495));
    w.requiredLabel->setToolTip(QStringLiteral("Dem ki tu"));
    w.typedCountLabel = label(window, QStringLiteral("lblChars"), QStringLiteral("0"), twipRect(9360, 3240, 495, 375));
    w.sentencesDoneLabel =
        label(window, QStringLiteral("lblRanCau"), QStringLiteral("0"), twipRect(2040, 3120, 255, 375));
    w.sentencesDoneLabel->setFont(designFont(QStringLiteral("Arial"), 9.75, true));
    w.sentencesDoneLabel->setAlignment(Qt::AlignCenter);
    w.keystrokesDoneLabel =
        label(window, QStringLiteral("lblRanChr"), QStringLiteral("0"), twipRect(11160, 3360, 495, 375));
    w.keystrokesBeforeLabel =
        label(window, QStringLiteral("lblB"), QStringLiteral("0"), twipRect(9840, 3000, 495, 375));
}

// The speed box and the action button.
void buildSpeedAndAction(QWidget* window, PracticeWidgets& w)
{
    // Starts hidden with the text 155. PracticeAids shows the speed help on a mouse press in it.
    w.speedBox =
        named(new QLineEdit(QStringLiteral("155"), window), QStringLiteral("txtDemtu"), twipRect(9840, 7560, 975, 300));
    w.speedBox->setFont(designFont(QStringLiteral("Arial"), 9));
    w.speedBox->setAlignment(Qt::AlignRight);
    w.speedBox->setContextMenuPolicy(Qt::NoContextMenu);
    setColours(w.speedBox, Qt::black, QColor(255, 255, 192));
    w.speedBox->hide();

    w.actionButton = named(new QPushButton(window), QStringLiteral("cmdclrsb"), twipRect(9600, 4440, 1335, 315));
    setColours(w.actionButton, Qt::black, QColor(255, 255, 192));
    w.actionButton->hide();
}

// The report toggle, the help button and link, and the status line.
void buildHelpArea(QWidget* window, PracticeWidgets& w)
{
    w.reportToggle = named(new QPushButton(QStringLiteral("i"), window), QStringLiteral("Command1"),
                           twipRect(11040, 5190, 255, 255));
    w.helpButton = named(new QPushButton(window), QStringLiteral("cmdHelp"), twipRect(10920, 7800, 375, 375));
    w.helpButton->setIcon(QIcon(QStringLiteral(":/art/help_button.svg")));
    // The icon is 4 pixels smaller than the button each way, leaving a 2-pixel margin on every
    // side.
    w.helpButton->setIconSize(w.helpButton->size() - QSize(4, 4));
    w.helpLink = label(window, QStringLiteral("lblHelp"), {}, twipRect(10320, 8250, 975, 255));
    w.statusLine = label(window, QStringLiteral("lblhdthuchanh"), {}, twipRect(840, 8280, 9495, 255));
    w.statusLine->setFont(designFont(QStringLiteral("Times New Roman"), 9));
}

// Work fields, never shown.
void buildWorkFields(QWidget* window, PracticeWidgets& w)
{
    w.scanPattern = named(new QLineEdit(window), QStringLiteral("Text1"), QRect(0, 0, 10, 10));
    w.lineBody = named(new QLineEdit(window), QStringLiteral("Text2"), QRect(0, 0, 10, 10));
    w.scanWorking = named(new QLineEdit(window), QStringLiteral("txtSam"), QRect(0, 0, 10, 10));
    w.lastTypedLabel = label(window, QStringLiteral("lblVnTh"), {}, QRect(0, 0, 10, 10));
    w.spareNumberField = named(new QLineEdit(window), QStringLiteral("txtnum"), QRect(0, 0, 10, 10));
    for (QWidget* field : std::initializer_list<QWidget*>{w.scanPattern, w.lineBody, w.scanWorking, w.lastTypedLabel,
                                                          w.spareNumberField})
        field->hide();
}

} // namespace

// Qt stacks later siblings over earlier ones, so moving a call changes what covers what. For
// example, the keypad hint is built after the report and help frames and so lies over both.
void buildPracticeWidgets(QWidget* window, PracticeWidgets& w)
{
    // The areas in the order they are stacked, bottom first.
    buildTimers(window, w);
    buildBackdrop(window, w);
    buildSentenceArea(window, w);
    buildTypingArea(window, w);
    buildBarAndCounts(window, w);
    buildLevelFrame(window, w);
    buildSpeedAndAction(window, w);
    buildReportAndHelpFrames(window, w);
    buildKeypadHint(window, w);
    buildHelpArea(window, w);
    buildWorkFields(window, w);

    // The sentence label draws over the sentence; the bar's number rides on top.
    w.typedLabel->raise();
    w.barPercent->raise();
    // The sentence lies under the typed text, which every keystroke
    // changes: it is painted from a picture of its text.
    keepLabelPictures(w.sentenceLabel);
}

} // namespace kt::practice
