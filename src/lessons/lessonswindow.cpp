// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lessonswindow.h"

#include "ui/learnercaption.h"
#include "ui/designwidgets.h"
#include "ui/framecache.h"
#include "ui/afterpicture.h"
#include "ui/dialogs.h"
#include "ui/lineshape.h"
#include "ui/paths.h"
#include "ui/resizeforms.h"
#include "ui/windowcare.h"
#include "ui/shell.h"
#include "input/input.h"
#include "lessons/freetypingmode.h"
#include "lessons/keyexplainer.h"
#include "lessons/lessontexts.h"
#include "lessons/markdemo.h"
#include "lessons/overviewdemo.h"
#include "lessons/typealongmode.h"
#include "narrator/narrator.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QSvgRenderer>

#include <cmath>

namespace kt::lessons {

using namespace kt::ui;

namespace {

const QColor MenuRest(224, 224, 224);
const QColor MenuChosen(255, 255, 192);
const QColor WindowBack(242, 243, 253);

struct MenuPlace {
    int left, top, width, height;
};
// Places of lblBH(0..5) inside Frame1, in twips.
constexpr MenuPlace kMenuPlaces[6] = {
    {120, 300, 615, 300},  {120, 960, 1455, 300}, {120, 1260, 1455, 300},
    {120, 1560, 1455, 300}, {840, 200, 735, 240},  {840, 460, 735, 240},
};

QPixmap renderIllustration(const QString& resource, QSize box, qreal ratio)
{
    QSvgRenderer svg(resource);
    if (!svg.isValid())
        return {};
    QSize size = svg.defaultSize().scaled(box, Qt::KeepAspectRatio);
    QPixmap pm(size * ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    pm.setDevicePixelRatio(ratio);
    return pm;
}

} // namespace

LessonsWindow::LessonsWindow(QWidget* parent)
    : QWidget(parent),
      tmr2(this, 2000), tmrVni(this, 2000), tmrTelex(this, 2000),
      Timer2(this, 100), Timer3(this, 100), Timer4(this, 100),
      m_agent(createNarrator())
{
    setObjectName(QStringLiteral("frmDM"));
    m_agent->setHomeWindow(this);
    ui::setCaption(this, texts::windowTitle());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowBack);
    setPalette(pal);
    setMouseTracking(true);
    resize(px(DesignWidthTwips), px(DesignHeightTwips));
    buildLayout();

    // F10 takes the keyboard to the lesson menu from anywhere in the window
    // (the free-typing box keeps Tab, a key it names); there the arrow keys
    // move and Enter or Space starts an entry.
    auto* toMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    toMenu->setContext(Qt::WindowShortcut);
    connect(toMenu, &QShortcut::activated, this, [this] {
        for (MenuLabel* item : m_lblBH) {
            if (item->isVisible() && item->isEnabled()) {
                item->setFocus(Qt::ShortcutFocusReason);
                return;
            }
        }
    });
}

LessonsWindow::~LessonsWindow() = default;

void LessonsWindow::buildLayout()
{
    // Decoration underneath everything else.
    m_Shape1 = new ShapeWidget(ShapeWidget::Kind::Oval, QColor(214, 226, 250), QColor(150, 170, 215), this);
    m_Shape1->setObjectName(QStringLiteral("Shape1"));
    m_Shape1->setGeometry(twipRect(360, 1200, 1575, 2535));
    auto* rightOval = new ShapeWidget(ShapeWidget::Kind::Oval, QColor(214, 226, 250), QColor(150, 170, 215), this);
    rightOval->setObjectName(QStringLiteral("Shape2"));
    rightOval->setGeometry(twipRect(10170, 1200, 1575, 2535));
    auto* panelOval = new ShapeWidget(ShapeWidget::Kind::Oval, QColor(230, 236, 252), QColor(190, 200, 230), this);
    panelOval->setObjectName(QStringLiteral("Shape3"));
    panelOval->setGeometry(twipRect(240, 5040, 11640, 3000));
    auto* strip = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::black, QColor(), this);
    strip->setObjectName(QStringLiteral("Shape5"));
    strip->setGeometry(twipRect(720, 5280, 10680, 165));
    auto* block = new ShapeWidget(ShapeWidget::Kind::Rectangle, QColor(220, 0, 0), QColor(), this);
    block->setObjectName(QStringLiteral("Shape6"));
    block->setGeometry(twipRect(720, 5280, 600, 165));

    // Key name and mode prompt share one place.
    const QFont bigFont = designFont("Times New Roman", 27.75, true);
    for (QLabel** label : {&m_lblAny, &m_lblAny1}) {
        *label = new QLabel(this);
        (*label)->setGeometry(twipRect(3000, 240, 5775, 975));
        (*label)->setFont(bigFont);
        (*label)->setAlignment(Qt::AlignCenter);
        (*label)->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    }
    m_lblAny->setObjectName(QStringLiteral("lblAny"));
    m_lblAny1->setObjectName(QStringLiteral("lblAny1"));
    m_lblAny1->hide();

    m_keyboard = new OnScreenKeyboard(this);

    m_lblBt = new QLabel(this);
    m_lblBt->setObjectName(QStringLiteral("lblBt"));
    m_lblBt->setGeometry(twipRect(3360, 3720, 5145, 1095));
    m_lblBt->setFont(designFont("Tahoma", 9.75, true));
    m_lblBt->setWordWrap(true);
    m_lblBt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    m_txtTypeFollow = new QPlainTextEdit(this);
    m_txtTypeFollow->setObjectName(QStringLiteral("txtTypeFollow"));
    m_txtTypeFollow->setGeometry(twipRect(2400, 3600, 7185, 1215));
    m_fontsOnShow.add(m_txtTypeFollow, designFont("Tahoma", 14.25));
    m_txtTypeFollow->hide();
    // Typing along takes Vietnamese in Unicode (VNI or TELEX, from the switch
    // in the corner); free typing in txtTypeAny names raw keys and is left
    // alone. Program changes of the box settle a pre-edit word first.
    input::attach(m_txtTypeFollow, input::Charset::Unicode);
    input::addIndicator(this);

    m_txtTypeAny = new QLineEdit(this);
    m_txtTypeAny->setObjectName(QStringLiteral("txtTypeAny"));
    ui::cachePanels(m_txtTypeAny);
    m_txtTypeAny->setGeometry(twipRect(3360, 4800, 5145, 375));
    m_fontsOnShow.add(m_txtTypeAny, designFont("Tahoma", 12));

    buildLessonPanel();
    m_keyboard->setLessonTextBox(m_txthdd);
    keepCaptionsOffKeys();

    // The narrator stands beside the keys and the typing boxes, never on them
    // (on a small screen its place by the oval falls on the keyboard).
    QList<QWidget*> keepClear{m_txtTypeFollow, m_txtTypeAny};
    for (KeyButton* key : findChildren<KeyButton*>())
        keepClear << key;
    m_agent->keepClearOf(keepClear);

    const KeyWidgets keyWidgets{m_keyboard, m_lblAny, m_lblAny1, m_lblBt, m_txthdd, m_txtTypeAny, m_agent.get()};
    m_explainer = new KeyExplainer(this, keyWidgets);
    m_freeTyping = new FreeTypingMode(this, m_explainer, keyWidgets);
    m_typeAlong = new TypeAlongMode(this, keyWidgets, m_txtTypeFollow);
    Timer2.onTick([this] { Timer2_Timer(); });
    Timer3.onTick([this] { Timer3_Timer(); });
    Timer4.onTick([this] { Timer4_Timer(); });
    m_overviewDemo = new DemoPlayer(&demo::overviewDemo, this, keyWidgets, tmr2);
    m_vniDemo = new DemoPlayer(&demo::vniDemo, this, keyWidgets, tmrVni);
    m_telexDemo = new DemoPlayer(&demo::telexDemo, this, keyWidgets, tmrTelex);
    tmr2.onTick([this] { tmr2_Timer(); });
    tmrVni.onTick([this] { tmrVni_Timer(); });
    tmrTelex.onTick([this] { tmrTelex_Timer(); });

    m_imgDM = new QLabel(this);
    m_imgDM->setObjectName(QStringLiteral("imgDM"));
    m_imgDM->setGeometry(twipRect(0, 8040, 12225, 495));
    m_imgDM->setScaledContents(true);

    m_credit = new QLabel(texts::creditText(), this);
    m_credit->setObjectName(QStringLiteral("lblCredit"));
    m_credit->setGeometry(twipRect(360, 8160, 9000, 255));
    m_credit->setFont(designFont("Arial", 8.25));
    m_credit->setAttribute(Qt::WA_TranslucentBackground);

    m_lblHelp = new QLabel(this);
    m_lblHelp->setObjectName(QStringLiteral("lblHelp"));
    m_lblHelp->setGeometry(twipRect(9960, 8160, 975, 255));
    m_lblHelp->setFont(designFont("Arial", 8.25, true));
    m_lblHelp->setAlignment(Qt::AlignCenter);
    m_lblHelp->setMouseTracking(true);
    m_lblHelp->installEventFilter(this);
    QPalette helpPal = m_lblHelp->palette();
    helpPal.setColor(QPalette::WindowText, Qt::black);
    m_lblHelp->setPalette(helpPal);
}

void LessonsWindow::buildLessonPanel()
{
    m_frahd = new QFrame(this);
    m_frahd->setObjectName(QStringLiteral("frahd"));
    m_frahd->setGeometry(twipRect(720, 5520, 10680, 2415));
    m_frahd->setFrameStyle(QFrame::Box | QFrame::Sunken);

    m_lsthdd = new QListWidget(m_frahd);
    m_lsthdd->setObjectName(QStringLiteral("lsthdd"));
    m_lsthdd->setGeometry(twipRect(120, 240, 2775, 2055));
    m_lsthdd->setFont(designFont("Tahoma", 9.75));
    connect(m_lsthdd, &QListWidget::itemSelectionChanged, this, &LessonsWindow::lsthdd_Click);

    m_txthdd = new QPlainTextEdit(m_frahd);
    m_txthdd->setObjectName(QStringLiteral("txthdd"));
    m_txthdd->setGeometry(twipRect(3000, 240, 5775, 2055));
    m_fontsOnShow.add(m_txthdd, designFont("Tahoma", 9.75));
    m_txthdd->setReadOnly(true);
    m_txthdd->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    m_imgminhhoa = new QLabel(m_frahd);
    m_imgminhhoa->setObjectName(QStringLiteral("imgminhhoa"));
    m_imgminhhoa->setGeometry(twipRect(6360, 120, 2295, 2295));
    m_imgminhhoa->setAlignment(Qt::AlignCenter);
    m_imgminhhoa->hide();

    m_Frame1 = new QGroupBox(texts::caption::FrameAtStart, m_frahd);
    m_Frame1->setObjectName(QStringLiteral("Frame1"));
    m_Frame1->setGeometry(twipRect(8880, 240, 1695, 2055));
    m_fontsOnShow.add(m_Frame1, designFont("Tahoma", 8.25, true));
    m_Frame1->setMouseTracking(true);
    m_Frame1->installEventFilter(this);

    const QFont menuFont = designFont("Tahoma", 8.25, true);
    for (int i = 0; i < 6; ++i) {
        auto* item = new MenuLabel(m_Frame1);
        item->setObjectName(QStringLiteral("lblBH_%1").arg(i));
        const MenuPlace& p = kMenuPlaces[i];
        item->setGeometry(twipRect(p.left, p.top, p.width, p.height));
        m_fontsOnShow.add(item, menuFont);
        item->setText(texts::menuStartCaption(i));
        item->setToolTip(texts::menuToolTip(i));
        item->setBackColour(MenuRest);
        connect(item, &MenuLabel::hovered, this, [this] { setMenuLook(MenuLabel::Look::Raised); });
        connect(item, &MenuLabel::pressed, item, [item] { item->setLook(MenuLabel::Look::Bump); });
        connect(item, &MenuLabel::clicked, this, [this, i] { lblBH_Click(i); });
        m_lblBH[i] = item;
    }
    // The separator between the demonstrations and the typing modes; it
    // scales with the window as a line (its two end points), not as a box.
    auto* line = new LineShape(m_Frame1);
    line->setObjectName(QStringLiteral("Line1"));
    line->setColor(QColor(128, 128, 128));
    line->setPoints(px(120), px(780), px(1560), px(780));
}

MenuLabel* LessonsWindow::menuItem(int item) const
{
    return item >= 0 && item < 6 ? m_lblBH[item] : nullptr;
}

QPoint LessonsWindow::narratorPosition() const
{
    // The narrator stands by the left oval: x from its top, y from its left,
    // both read in twips.
    const QRect g = m_Shape1->geometry();
    const int topTwips = g.top() * keyboard::TwipsPerPixel;
    const int leftTwips = g.left() * keyboard::TwipsPerPixel;
    return QPoint(int(std::lround(topTwips / 10.0)), int(std::lround(leftTwips / 2.0)));
}

void LessonsWindow::setVisible(bool visible)
{
    if (visible)
        m_fontsOnShow.apply();
    QWidget::setVisible(visible);
}

void LessonsWindow::load()
{
    // 1. Centre on the screen.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    // 2. Help label.
    m_lblHelp->setText(texts::HelpCaption);
    // 3. The launcher's bar picture.
    if (Shell* shell = Shell::instance())
        m_imgDM->setPixmap(shell->barPicture());
    // 4. Overview text.
    ShowOverviewText();
    // While the notice is read, the faces the window paints in are looked up,
    // so that it appears sooner once the notice is answered.
    ui::afterNextPicture(this, [this] { m_fontsOnShow.lookUpFaces(this); });
    // 5. The notice. The window may be unloaded while it is open; then the
    // Load reaction ends here.
    dialogs::ask(this, texts::NoticeText, texts::NoticeTitle, dialogs::Buttons::Ok);
    if (m_unloaded)
        return;
    // 6. The narrator.
    LoadNarrator();
    // 7. The greeting, queued in order.
    const QPoint at = narratorPosition();
    m_agent->moveTo(at.x(), at.y());
    m_agent->show();
    m_agent->setBalloonStyle(Narrator::BalloonOn);
    for (const texts::GreetingStep& step : texts::greeting()) {
        if (step.play)
            m_agent->play(step.text);
        else
            m_agent->speak(step.text);
    }
    m_agent->moveTo(at.x(), at.y());
    m_agent->hide();
}

void LessonsWindow::LoadNarrator()
{
    const QString file = QDir(paths::programFolder()).filePath(QStringLiteral("chars/merlin.acs"));
    m_agent->load(QStringLiteral("Agent"), file);
    m_agent->setLanguage(1033);
    m_agent->setBalloonFont(QStringLiteral("Tahoma"));
    m_agent->setBalloonStyle(m_agent->balloonStyle() & ~Narrator::BalloonOn);
    m_agent->setSoundEffects(false);
    m_agent->show();
}

void LessonsWindow::OpenLessons()
{
    show();
    raise();
    activateWindow();
    m_Frame1->setTitle(texts::caption::Frame);
    m_keyboard->ShowFingers(0, 0);
    m_lblBH[0]->setText(texts::caption::Demo);
    m_lblBH[1]->setText(texts::caption::FreeTyping);
    m_lblBH[2]->setText(texts::caption::Follow);
    m_lblBH[3]->setText(texts::caption::Close);
    m_frahd->show();
    m_txtTypeAny->setFocus();
    m_lsthdd->clear();
    m_lsthdd->addItems(texts::lessonListItems());
    m_lsthdd->scrollToTop();
}

void LessonsWindow::ResetLessonMode()
{
    for (int i = 0; i < 4; ++i)
        m_lblBH[i]->setBackColour(MenuRest);
    setLblAnyCaption(QString());
    m_keyboard->leftHand()->hide();
    m_keyboard->rightHand()->hide();
    tmr2.stop();
    m_txtTypeFollow->hide();
    Timer2.stop();
    Timer3.stop();
    Timer4.stop();
}

void LessonsWindow::EnableLessonMenu()
{
    for (MenuLabel* item : m_lblBH)
        item->setEnabled(true);
    m_lblBt->clear();
}

void LessonsWindow::setLblAnyCaption(const QString& caption)
{
    m_lblAnyCaption = caption;
    m_lblAny->setText(displayText(caption));
    if (m_explainer)
        m_explainer->keyNameChanged(caption);
    emit lblAnyChanged(caption);
}

void LessonsWindow::setMenuEnabled(std::initializer_list<int> items, bool enabled)
{
    for (int i : items)
        m_lblBH[i]->setEnabled(enabled);
}

void LessonsWindow::showHands()
{
    m_keyboard->leftHand()->show();
    m_keyboard->rightHand()->show();
}

void LessonsWindow::showPrompt(const QString& text)
{
    m_lblAny->hide();
    m_lblAny1->show();
    m_lblAny1->setText(text);
}

void LessonsWindow::hideIllustration()
{
    m_imgminhhoa->hide();
    m_imgminhhoa->clear();
}

void LessonsWindow::lblBH_Click(int item)
{
    MenuLabel* self = menuItem(item);
    // An unloaded window has nothing left to do (a second click of a double
    // click on the exit item may still arrive).
    if (!self || !self->isEnabled() || m_unloaded)
        return;
    namespace cap = texts::caption;

    ResetLessonMode();
    m_keyboard->ResetKeyboard();
    LoadNarrator();
    m_agent->show();
    const QPoint at = narratorPosition();
    m_agent->moveTo(at.x(), at.y());
    m_agent->stop();
    m_lblBt->clear();
    hideIllustration();

    const QString caption = self->text();
    switch (item) {
    case 0:
        self->setBackColour(MenuChosen);
        ShowDemoText();
        if (caption == cap::Demo) {
            tmr2.start();
            self->setText(cap::Stop);
            showHands();
            m_agent->speak(texts::say::DemoStart1);
            m_agent->speak(texts::say::DemoStart2);
            setMenuEnabled({4, 5, 1, 2, 3}, false);
        } else if (caption == cap::Stop) {
            tmr2.stop();
            self->setText(cap::Demo);
            EnableLessonMenu();
        }
        break;
    case 1:
        ShowFreeTypingText();
        self->setBackColour(MenuChosen);
        showHands();
        m_keyboard->specialKey("BtnTab")->setEnabled(true);
        m_keyboard->ShowLowerCaseCaptions();
        m_txtTypeAny->setEnabled(true);
        if (caption == cap::FreeTyping) {
            m_txtTypeFollow->hide();
            input::ImeAwareText::of(m_txtTypeFollow)->clear();
            self->setText(cap::TypeAgain);
            m_agent->speak(texts::say::FreeTyping);
            showPrompt(texts::prompt::FreeTyping);
            m_txtTypeAny->setFocus();
        } else if (caption == cap::TypeAgain) {
            self->setText(cap::FreeTyping);
            m_agent->speak(texts::say::TypeAgain);
            m_lblAny1->setText(texts::prompt::TypeAgain);
            m_txtTypeAny->clear();
            m_txtTypeAny->setFocus();
        }
        break;
    case 2:
        ShowTypingAlongText();
        self->setBackColour(MenuChosen);
        m_txtTypeFollow->show();
        m_txtTypeFollow->setFocus();
        m_keyboard->specialKey("BtnTab")->setEnabled(false);
        m_txtTypeAny->setEnabled(false);
        m_keyboard->ShowLowerCaseCaptions();
        if (caption == cap::Follow) {
            m_txtTypeFollow->setFocus();
            self->setText(cap::ClearFollow);
            m_agent->speak(texts::say::Follow);
            showPrompt(texts::prompt::Follow);
        } else if (caption == cap::ClearFollow) {
            input::ImeAwareText::of(m_txtTypeFollow)->clear();
            self->setText(cap::Follow);
            m_agent->speak(texts::say::ClearFollow);
            m_lblAny1->setText(texts::prompt::ClearFollow);
        }
        break;
    case 3:
        close();
        break;
    case 4:
        self->setBackColour(MenuChosen);
        ShowVniText();
        if (caption == cap::Vni) {
            showPrompt(texts::prompt::DemoVni);
            tmr2.stop();
            tmrVni.start();
            self->setText(cap::Stop);
            showHands();
            m_agent->speak(texts::say::Vni);
            setMenuEnabled({0, 5, 1, 2, 3}, false);
        } else if (caption == cap::Stop) {
            tmrVni.stop();
            self->setText(cap::Vni);
            EnableLessonMenu();
        }
        break;
    case 5:
        self->setBackColour(MenuChosen);
        ShowTelexText();
        showPrompt(texts::prompt::DemoTelex);
        if (caption == cap::TelexItem) {
            tmr2.stop();
            tmrVni.stop();
            tmrTelex.start();
            self->setText(cap::Stop);
            showHands();
            m_agent->speak(texts::say::Telex);
            setMenuEnabled({0, 4, 1, 2, 3}, false);
        } else if (caption == cap::Stop) {
            tmrTelex.stop();
            self->setText(cap::TelexItem);
            EnableLessonMenu();
        }
        break;
    default:
        break;
    }
}

void LessonsWindow::tmr2_Timer() { m_overviewDemo->tick(); }
void LessonsWindow::tmrVni_Timer() { m_vniDemo->tick(); }
void LessonsWindow::tmrTelex_Timer() { m_telexDemo->tick(); }
void LessonsWindow::Timer2_Timer() { m_typeAlong->blinkSpace(); }
void LessonsWindow::Timer3_Timer() { m_typeAlong->blinkBackspace(); }
void LessonsWindow::Timer4_Timer() { m_typeAlong->blinkEnter(); }

void LessonsWindow::lsthdd_Click()
{
    const int index = m_lsthdd->currentRow();
    const QList<QListWidgetItem*> selected = m_lsthdd->selectedItems();
    if (index < 0 || selected.isEmpty())
        return;
    if (index == 0)
        ShowOverviewText();
    else if (index == 1)
        ShowUsageText();
    else
        setLessonText(texts::lessonListText(index), false);

    const QString picture = texts::illustrationResource(texts::lessonIllustration(index));
    if (picture.isEmpty()) {
        hideIllustration();
    } else {
        m_imgminhhoa->setPixmap(renderIllustration(picture, m_imgminhhoa->size(), devicePixelRatioF()));
        m_imgminhhoa->show();
    }
}

void LessonsWindow::lblHelp_Click()
{
    OpenHelpFile();
}

void LessonsWindow::setLessonText(const QString& text, bool showStart)
{
    // A new text always opens at its first line; the overview, usage, free
    // typing and typing-along texts also bring the cursor back into view.
    m_txthdd->setPlainText(text);
    QTextCursor c = m_txthdd->textCursor();
    c.movePosition(QTextCursor::Start);
    m_txthdd->setTextCursor(c);
    if (showStart)
        m_txthdd->ensureCursorVisible();
}

void LessonsWindow::ShowOverviewText() { setLessonText(texts::overviewText(), true); }
void LessonsWindow::ShowUsageText() { setLessonText(texts::usageText(), true); }
void LessonsWindow::ShowDemoText() { setLessonText(texts::demoText(), false); }
void LessonsWindow::ShowVniText() { setLessonText(texts::vniText(), false); }
void LessonsWindow::ShowTelexText() { setLessonText(texts::telexText(), false); }
void LessonsWindow::ShowFreeTypingText() { setLessonText(texts::freeTypingText(), true); }
void LessonsWindow::ShowTypingAlongText() { setLessonText(texts::typingAlongText(), true); }

void LessonsWindow::setMenuLook(MenuLabel::Look look)
{
    for (MenuLabel* item : m_lblBH)
        item->setLook(look);
}

void LessonsWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Every widget keeps its place and size in proportion to the window.
    resizeforms::ResizeForm(this);
    // Made smaller than its design, the window's captions shrink with it, so
    // that none is cut; at the design size or larger they are as designed.
    windowcare::scaleFonts(this, qMin(resizeforms::HorizontalScale(this), resizeforms::VerticalScale(this)));
    keepCaptionsOffKeys();
}

void LessonsWindow::keepCaptionsOffKeys()
{
    // The key-name captions reach a pixel row or two into the top row of
    // keys, which lie over them. A caption repaints only its contents, so an
    // equal margin above and below keeps the new name from repainting every
    // key it touches, and keeps the name where it was.
    for (QLabel* caption : {m_lblAny, m_lblAny1}) {
        const QRect g = caption->geometry();
        int keysTop = g.bottom() + 1;
        for (int i = 0; i < keyboard::KeyCount; ++i) {
            const QRect k = m_keyboard->key(i)->geometry();
            if (k.left() <= g.right() && k.right() >= g.left() && k.bottom() > g.bottom())
                keysTop = qMin(keysTop, k.top());
        }
        const int margin = qBound(0, g.bottom() + 1 - keysTop, g.height() / 8);
        caption->setContentsMargins(0, margin, 0, margin);
    }
}

void LessonsWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (m_unloaded)
        return;
    m_unloaded = true;
    for (IntervalTimer* t : {&tmr2, &tmrVni, &tmrTelex, &Timer2, &Timer3, &Timer4})
        t->stop();
    m_agent->stopAll();
    if (Shell* shell = Shell::instance())
        shell->showLauncher();
    emit unloaded();
    // The shell ends the window once nothing of it is running any more.
    retireWindow(this);
}

void LessonsWindow::mouseMoveEvent(QMouseEvent* e)
{
    // Only the bare window surface turns the help label back to black.
    if (!childAt(e->position().toPoint())) {
        QPalette pal = m_lblHelp->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        m_lblHelp->setPalette(pal);
    }
    QWidget::mouseMoveEvent(e);
}

bool LessonsWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_Frame1 && e->type() == QEvent::MouseMove) {
        setMenuLook(MenuLabel::Look::Bump);
        return true;
    }
    if (watched == m_lblHelp) {
        if (e->type() == QEvent::MouseMove) {
            QPalette pal = m_lblHelp->palette();
            pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
            m_lblHelp->setPalette(pal);
            if (Shell* shell = Shell::instance())
                m_lblHelp->setCursor(shell->fingerCursor());
            else
                m_lblHelp->setCursor(Qt::PointingHandCursor);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (m_lblHelp->rect().contains(me->position().toPoint()))
                lblHelp_Click();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress)
            return true;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace kt::lessons
