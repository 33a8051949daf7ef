// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lessonswindow.h"

#include "input/input.h"
#include "lessons/freetypingmode.h"
#include "lessons/keyexplainer.h"
#include "lessons/lessontexts.h"
#include "lessons/markdemo.h"
#include "lessons/overviewdemo.h"
#include "lessons/typealongmode.h"
#include "narrator/narrator.h"
#include "ui/afterpicture.h"
#include "ui/designwidgets.h"
#include "ui/dialogs.h"
#include "ui/framecache.h"
#include "ui/learnercaption.h"
#include "ui/lineshape.h"
#include "ui/paths.h"
#include "ui/resizeforms.h"
#include "ui/shell.h"
#include "ui/svgpicture.h"
#include "ui/windowcare.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>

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
// Places of the menu items lblBH(0..5) inside Frame1, in twips.
constexpr MenuPlace kMenuPlaces[MenuEntryCount] = {
    {120, 300, 615, 300},   {120, 960, 1455, 300}, {120, 1260, 1455, 300},
    {120, 1560, 1455, 300}, {840, 200, 735, 240},  {840, 460, 735, 240},
};

} // namespace

LessonsWindow::LessonsWindow(QWidget* parent)
    : QWidget(parent)
    , overviewDemoTimer(this, 2000)
    , vniDemoTimer(this, 2000)
    , telexDemoTimer(this, 2000)
    , spaceBarBlinker(this, 100)
    , backspaceBlinker(this, 100)
    , enterBlinker(this, 100)
    , m_session(new LessonsSession(this))
    , m_narrator(createNarrator())
{
    setObjectName(QStringLiteral("frmDM"));
    m_narrator->setHomeWindow(this);
    ui::setCaption(this, texts::windowTitle());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, WindowBack);
    setPalette(pal);
    setMouseTracking(true);
    resize(px(DesignWidthTwips), px(DesignHeightTwips));
    buildDecoration();
    buildKeyNameArea();
    buildTypingArea();
    buildLessonPanel();
    m_keyboard->setLessonTextBox(m_lessonText);
    keepCaptionsOffKeys();
    // The narrator stands beside the keys and the typing boxes, never on them
    // (on a small screen its place by the oval falls on the keyboard).
    QList<QWidget*> keepClear{m_typeAlongBox, m_freeTypingBox};
    for (KeyButton* key : findChildren<KeyButton*>())
        keepClear << key;
    m_narrator->keepClearOf(keepClear);
    buildUnits();
    buildFooter();
    showSession();

    // F10 takes the keyboard to the lesson menu from anywhere in the window
    // (the free-typing box keeps Tab, a key it names); there the arrow keys
    // move and Enter or Space starts an entry.
    auto* toMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    toMenu->setContext(Qt::WindowShortcut);
    connect(toMenu, &QShortcut::activated, this, [this] {
        for (int i = 0; i < MenuEntryCount; ++i) {
            if (m_session->isEntryEnabled(MenuEntry(i))) {
                m_menuItems[i]->setFocus(Qt::ShortcutFocusReason);
                return;
            }
        }
    });
}

LessonsWindow::~LessonsWindow() = default;

void LessonsWindow::showSession()
{
    connect(m_session, &LessonsSession::entryChanged, this, &LessonsWindow::showMenuEntry);
    connect(m_session, &LessonsSession::capsLockChanged, m_keyboard, &OnScreenKeyboard::showCapsLock);
    connect(m_session, &LessonsSession::sentenceChanged, m_freeTypingBox, &QLineEdit::setText);
    connect(m_session, &LessonsSession::typedPartChanged, m_freeTypingBox,
            [box = m_freeTypingBox](SentencePart part) { box->setSelection(part.start, part.length); });
    // What the learner puts into the box himself (a paste or a drop) is the
    // sentence typing along follows.
    connect(m_freeTypingBox, &QLineEdit::textEdited, m_session, &LessonsSession::sentenceEdited);
}

void LessonsWindow::buildDecoration()
{
    // Underneath everything else.
    m_leftOval = new ShapeWidget(ShapeWidget::Kind::Oval, QColor(214, 226, 250), QColor(150, 170, 215), this);
    m_leftOval->setObjectName(QStringLiteral("Shape1"));
    m_leftOval->setGeometry(twipRect(360, 1200, 1575, 2535));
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
}

void LessonsWindow::buildKeyNameArea()
{
    // The key name and the activity's prompt share one place above the keys;
    // the explanation of a key is under them.
    const QFont bigFont = designFont("Times New Roman", 27.75, true);
    for (QLabel** label : {&m_keyName, &m_prompt}) {
        *label = new QLabel(this);
        (*label)->setGeometry(twipRect(3000, 240, 5775, 975));
        (*label)->setFont(bigFont);
        (*label)->setAlignment(Qt::AlignCenter);
        // A palette, not a style sheet: a style sheet would bring the whole
        // style sheet machinery into the window for one colour.
        QPalette ink = (*label)->palette();
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            ink.setColor(role, QColor(0, 0, 192));
        for (const auto role : {QPalette::Window, QPalette::Base})
            ink.setColor(role, Qt::transparent);
        (*label)->setPalette(ink);
    }
    m_keyName->setObjectName(QStringLiteral("lblAny"));
    m_prompt->setObjectName(QStringLiteral("lblAny1"));
    m_prompt->hide();

    m_keyboard = new OnScreenKeyboard(this);

    m_explanation = new QLabel(this);
    m_explanation->setObjectName(QStringLiteral("lblBt"));
    m_explanation->setGeometry(twipRect(3360, 3720, 5145, 1095));
    m_explanation->setFont(designFont("Tahoma", 9.75, true));
    m_explanation->setWordWrap(true);
    m_explanation->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void LessonsWindow::buildTypingArea()
{
    m_typeAlongBox = new QPlainTextEdit(this);
    m_typeAlongBox->setObjectName(QStringLiteral("txtTypeFollow"));
    m_typeAlongBox->setGeometry(twipRect(2400, 3600, 7185, 1215));
    m_fontsOnShow.add(m_typeAlongBox, designFont("Tahoma", 14.25));
    m_typeAlongBox->hide();
    // Typing along takes Vietnamese in Unicode (VNI or TELEX, from the switch
    // in the corner); free typing names raw keys and is left alone. Program
    // changes of the box settle a pre-edit word first.
    input::attach(m_typeAlongBox, input::Charset::Unicode);
    input::addIndicator(this);

    m_freeTypingBox = new QLineEdit(this);
    m_freeTypingBox->setObjectName(QStringLiteral("txtTypeAny"));
    ui::cachePanels(m_freeTypingBox);
    m_freeTypingBox->setGeometry(twipRect(3360, 4800, 5145, 375));
    m_fontsOnShow.add(m_freeTypingBox, designFont("Tahoma", 12));
}

void LessonsWindow::buildUnits()
{
    const KeyWidgets keyWidgets{m_keyboard,   m_keyName,       m_prompt,        m_explanation,
                                m_lessonText, m_freeTypingBox, m_narrator.get()};
    m_explainer = new KeyExplainer(this, keyWidgets);
    m_freeTyping = new FreeTypingMode(this, m_explainer, keyWidgets);
    m_typeAlong = new TypeAlongMode(this, keyWidgets, m_typeAlongBox);
    spaceBarBlinker.onTick([this] { blinkSpaceBar(); });
    backspaceBlinker.onTick([this] { blinkBackspace(); });
    enterBlinker.onTick([this] { blinkEnter(); });
    m_overviewDemo = new DemoPlayer(&demo::overviewDemo, this, keyWidgets, overviewDemoTimer);
    m_vniDemo = new DemoPlayer(&demo::vniDemo, this, keyWidgets, vniDemoTimer);
    m_telexDemo = new DemoPlayer(&demo::telexDemo, this, keyWidgets, telexDemoTimer);
    overviewDemoTimer.onTick([this] { stepOverviewDemo(); });
    vniDemoTimer.onTick([this] { stepVniDemo(); });
    telexDemoTimer.onTick([this] { stepTelexDemo(); });
}

void LessonsWindow::buildFooter()
{
    m_barPicture = new QLabel(this);
    m_barPicture->setObjectName(QStringLiteral("imgDM"));
    m_barPicture->setGeometry(twipRect(0, 8040, 12225, 495));
    m_barPicture->setScaledContents(true);

    m_credit = new QLabel(texts::creditText(), this);
    m_credit->setObjectName(QStringLiteral("lblCredit"));
    m_credit->setGeometry(twipRect(360, 8160, 9000, 255));
    m_credit->setFont(designFont("Arial", 8.25));
    m_credit->setAttribute(Qt::WA_TranslucentBackground);

    m_helpLink = new QLabel(this);
    m_helpLink->setObjectName(QStringLiteral("lblHelp"));
    m_helpLink->setGeometry(twipRect(9960, 8160, 975, 255));
    m_helpLink->setFont(designFont("Arial", 8.25, true));
    m_helpLink->setAlignment(Qt::AlignCenter);
    m_helpLink->setMouseTracking(true);
    m_helpLink->installEventFilter(this);
    QPalette helpPal = m_helpLink->palette();
    helpPal.setColor(QPalette::WindowText, Qt::black);
    m_helpLink->setPalette(helpPal);
}

void LessonsWindow::buildLessonPanel()
{
    m_lessonPanel = new QFrame(this);
    m_lessonPanel->setObjectName(QStringLiteral("frahd"));
    m_lessonPanel->setGeometry(twipRect(720, 5520, 10680, 2415));
    m_lessonPanel->setFrameStyle(QFrame::Box | QFrame::Sunken);

    m_lessonList = new QListWidget(m_lessonPanel);
    m_lessonList->setObjectName(QStringLiteral("lsthdd"));
    m_lessonList->setGeometry(twipRect(120, 240, 2775, 2055));
    m_lessonList->setFont(designFont("Tahoma", 9.75));
    connect(m_lessonList, &QListWidget::itemSelectionChanged, this, &LessonsWindow::chooseLesson);

    m_lessonText = new QPlainTextEdit(m_lessonPanel);
    m_lessonText->setObjectName(QStringLiteral("txthdd"));
    m_lessonText->setGeometry(twipRect(3000, 240, 5775, 2055));
    m_fontsOnShow.add(m_lessonText, designFont("Tahoma", 9.75));
    m_lessonText->setReadOnly(true);
    m_lessonText->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    m_illustration = new QLabel(m_lessonPanel);
    m_illustration->setObjectName(QStringLiteral("imgminhhoa"));
    m_illustration->setGeometry(twipRect(6360, 120, 2295, 2295));
    m_illustration->setAlignment(Qt::AlignCenter);
    m_illustration->hide();

    buildLessonMenu();
}

void LessonsWindow::buildLessonMenu()
{
    m_menuFrame = new QGroupBox(texts::caption::FrameAtStart, m_lessonPanel);
    m_menuFrame->setObjectName(QStringLiteral("Frame1"));
    m_menuFrame->setGeometry(twipRect(8880, 240, 1695, 2055));
    m_fontsOnShow.add(m_menuFrame, designFont("Tahoma", 8.25, true));
    m_menuFrame->setMouseTracking(true);
    m_menuFrame->installEventFilter(this);

    const QFont menuFont = designFont("Tahoma", 8.25, true);
    for (int i = 0; i < MenuEntryCount; ++i) {
        auto* item = new MenuLabel(m_menuFrame);
        item->setObjectName(QStringLiteral("lblBH_%1").arg(i));
        const MenuPlace& p = kMenuPlaces[i];
        item->setGeometry(twipRect(p.left, p.top, p.width, p.height));
        m_fontsOnShow.add(item, menuFont);
        item->setText(m_session->entryCaption(MenuEntry(i)));
        item->setToolTip(texts::menuToolTip(i));
        item->setBackColour(MenuRest);
        connect(item, &MenuLabel::hovered, this, [this] { setMenuLook(MenuLabel::Look::Raised); });
        connect(item, &MenuLabel::pressed, item, [item] { item->setLook(MenuLabel::Look::Bump); });
        connect(item, &MenuLabel::clicked, this, [this, i] { chooseMenuEntry(i); });
        m_menuItems[i] = item;
    }
    // The separator between the demonstrations and the typing modes; it
    // scales with the window as a line (its two end points), not as a box.
    auto* line = new LineShape(m_menuFrame);
    line->setObjectName(QStringLiteral("Line1"));
    line->setColor(QColor(128, 128, 128));
    line->setPoints(px(120), px(780), px(1560), px(780));
}

MenuLabel* LessonsWindow::menuItem(int item) const
{
    return item >= 0 && item < MenuEntryCount ? m_menuItems[item] : nullptr;
}

QPoint LessonsWindow::narratorPosition() const
{
    // The narrator stands by the left oval: x from its top, y from its left,
    // both read in twips.
    const QRect g = m_leftOval->geometry();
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
    m_helpLink->setText(texts::HelpCaption);
    // 3. The launcher's bar picture.
    if (Shell* shell = Shell::instance())
        m_barPicture->setPixmap(shell->barPicture());
    // 4. Overview text.
    showOverviewText();
    // While the notice is read, the faces the window paints in are looked up,
    // so that it appears sooner once the notice is answered.
    ui::afterNextPicture(this, [this] { m_fontsOnShow.lookUpFaces(this); });
    // 5. The notice. The window may be unloaded while it is open; then the
    // Load reaction ends here.
    dialogs::ask(this, texts::NoticeText, texts::NoticeTitle, dialogs::Buttons::Ok);
    if (m_unloaded)
        return;
    // 6. The narrator.
    loadNarrator();
    // 7. The greeting, queued in order.
    const QPoint at = narratorPosition();
    m_narrator->moveTo(at.x(), at.y());
    m_narrator->show();
    m_narrator->setBalloonStyle(Narrator::BalloonOn);
    for (const texts::GreetingStep& step : texts::greeting()) {
        if (step.play)
            m_narrator->play(step.text);
        else
            m_narrator->speak(step.text);
    }
    m_narrator->moveTo(at.x(), at.y());
    m_narrator->hide();
}

void LessonsWindow::loadNarrator()
{
    // The narrator takes a character by the name of a character file in the
    // program's "chars" folder. No such file is installed: the character is
    // built into the program, and the name only says which one is asked for.
    const QString file = QDir(paths::programFolder()).filePath(QStringLiteral("chars/merlin.acs"));
    m_narrator->load(QStringLiteral("Agent"), file);
    m_narrator->setLanguage(1033);
    m_narrator->setBalloonFont(QStringLiteral("Tahoma"));
    m_narrator->setBalloonStyle(m_narrator->balloonStyle() & ~Narrator::BalloonOn);
    m_narrator->setSoundEffects(false);
    m_narrator->show();
}

void LessonsWindow::openLessons()
{
    show();
    raise();
    activateWindow();
    m_menuFrame->setTitle(texts::caption::Frame);
    m_keyboard->showFingers(0, 0);
    m_session->openLessons();
    m_lessonPanel->show();
    m_freeTypingBox->setFocus();
    m_lessonList->clear();
    m_lessonList->addItems(texts::lessonListItems());
    m_lessonList->scrollToTop();
}

void LessonsWindow::endActivity()
{
    for (int i = 0; i < 4; ++i)
        m_menuItems[i]->setBackColour(MenuRest);
    setKeyName(QString());
    m_keyboard->leftHand()->hide();
    m_keyboard->rightHand()->hide();
    overviewDemoTimer.stop();
    m_typeAlongBox->hide();
    spaceBarBlinker.stop();
    backspaceBlinker.stop();
    enterBlinker.stop();
}

void LessonsWindow::enableLessonMenu()
{
    m_session->enableAllEntries();
    m_explanation->clear();
}

void LessonsWindow::showMenuEntry(MenuEntry entry)
{
    MenuLabel* item = m_menuItems[int(entry)];
    item->setText(m_session->entryCaption(entry));
    item->setEnabled(m_session->isEntryEnabled(entry));
}

void LessonsWindow::setKeyName(const QString& name)
{
    m_keyNameText = name;
    m_keyName->setText(displayText(name));
    if (m_explainer)
        m_explainer->keyNameChanged(name);
    emit keyNameChanged(name);
}

void LessonsWindow::showHands()
{
    m_keyboard->leftHand()->show();
    m_keyboard->rightHand()->show();
}

void LessonsWindow::showPrompt(const QString& text)
{
    m_keyName->hide();
    m_prompt->show();
    m_prompt->setText(text);
}

void LessonsWindow::hideIllustration()
{
    m_illustration->hide();
    m_illustration->clear();
}

void LessonsWindow::chooseMenuEntry(int item)
{
    MenuLabel* chosen = menuItem(item);
    // An unloaded window has nothing left to do (a second click of a double
    // click on the exit item may still arrive).
    if (!chosen || m_unloaded || !m_session->isEntryEnabled(MenuEntry(item)))
        return;

    // Whatever was on ends, and the narrator comes back to its place.
    endActivity();
    m_keyboard->resetKeyboard();
    loadNarrator();
    m_narrator->show();
    const QPoint at = narratorPosition();
    m_narrator->moveTo(at.x(), at.y());
    m_narrator->stop();
    m_explanation->clear();
    hideIllustration();

    const Choice choice = m_session->choose(MenuEntry(item));
    switch (MenuEntry(item)) {
    case MenuEntry::OverviewDemo:
        playOverviewDemo(chosen, choice);
        break;
    case MenuEntry::FreeTyping:
        showFreeTyping(chosen, choice);
        break;
    case MenuEntry::TypeAlong:
        showTypeAlong(chosen, choice);
        break;
    case MenuEntry::Close:
        close();
        break;
    case MenuEntry::VniDemo:
        playVniDemo(chosen, choice);
        break;
    case MenuEntry::TelexDemo:
        playTelexDemo(chosen, choice);
        break;
    }
}

void LessonsWindow::playOverviewDemo(MenuLabel* item, Choice choice)
{
    item->setBackColour(MenuChosen);
    showDemoText();
    if (choice == Choice::TurnedOn) {
        overviewDemoTimer.start();
        showHands();
        m_narrator->speak(texts::say::DemoStart1);
        m_narrator->speak(texts::say::DemoStart2);
    } else if (choice == Choice::TurnedOff) {
        overviewDemoTimer.stop();
        enableLessonMenu();
    }
}

void LessonsWindow::showFreeTyping(MenuLabel* item, Choice choice)
{
    showFreeTypingText();
    item->setBackColour(MenuChosen);
    showHands();
    m_keyboard->specialKey("BtnTab")->setEnabled(true);
    m_keyboard->showLowerCaseCaptions();
    m_freeTypingBox->setEnabled(true);
    if (choice == Choice::TurnedOn) {
        m_typeAlongBox->hide();
        input::ImeAwareText::of(m_typeAlongBox)->clear();
        m_narrator->speak(texts::say::FreeTyping);
        showPrompt(texts::prompt::FreeTyping);
        m_freeTypingBox->setFocus();
    } else if (choice == Choice::TurnedOff) {
        m_narrator->speak(texts::say::TypeAgain);
        m_prompt->setText(texts::prompt::TypeAgain);
        m_session->setSentence(QString());
        m_freeTypingBox->setFocus();
    }
}

void LessonsWindow::showTypeAlong(MenuLabel* item, Choice choice)
{
    showTypingAlongText();
    item->setBackColour(MenuChosen);
    m_typeAlongBox->show();
    m_typeAlongBox->setFocus();
    m_keyboard->specialKey("BtnTab")->setEnabled(false);
    m_freeTypingBox->setEnabled(false);
    m_keyboard->showLowerCaseCaptions();
    if (choice == Choice::TurnedOn) {
        m_typeAlongBox->setFocus();
        m_narrator->speak(texts::say::Follow);
        showPrompt(texts::prompt::Follow);
    } else if (choice == Choice::TurnedOff) {
        input::ImeAwareText::of(m_typeAlongBox)->clear();
        m_narrator->speak(texts::say::ClearFollow);
        m_prompt->setText(texts::prompt::ClearFollow);
    }
}

void LessonsWindow::playVniDemo(MenuLabel* item, Choice choice)
{
    item->setBackColour(MenuChosen);
    showVniText();
    if (choice == Choice::TurnedOn) {
        showPrompt(texts::prompt::DemoVni);
        overviewDemoTimer.stop();
        vniDemoTimer.start();
        showHands();
        m_narrator->speak(texts::say::Vni);
    } else if (choice == Choice::TurnedOff) {
        vniDemoTimer.stop();
        enableLessonMenu();
    }
}

void LessonsWindow::playTelexDemo(MenuLabel* item, Choice choice)
{
    item->setBackColour(MenuChosen);
    showTelexText();
    showPrompt(texts::prompt::DemoTelex);
    if (choice == Choice::TurnedOn) {
        overviewDemoTimer.stop();
        vniDemoTimer.stop();
        telexDemoTimer.start();
        showHands();
        m_narrator->speak(texts::say::Telex);
    } else if (choice == Choice::TurnedOff) {
        telexDemoTimer.stop();
        enableLessonMenu();
    }
}

void LessonsWindow::stepOverviewDemo()
{
    m_overviewDemo->tick();
}
void LessonsWindow::stepVniDemo()
{
    m_vniDemo->tick();
}
void LessonsWindow::stepTelexDemo()
{
    m_telexDemo->tick();
}
void LessonsWindow::blinkSpaceBar()
{
    m_typeAlong->blinkSpaceBar();
}
void LessonsWindow::blinkBackspace()
{
    m_typeAlong->blinkBackspace();
}
void LessonsWindow::blinkEnter()
{
    m_typeAlong->blinkEnter();
}

void LessonsWindow::chooseLesson()
{
    const int index = m_lessonList->currentRow();
    const QList<QListWidgetItem*> selected = m_lessonList->selectedItems();
    if (index < 0 || selected.isEmpty())
        return;
    if (index == 0)
        showOverviewText();
    else if (index == 1)
        showUsageText();
    else
        setLessonText(texts::lessonListText(index), false);

    const QString picture = texts::illustrationResource(texts::lessonIllustration(index));
    if (picture.isEmpty()) {
        hideIllustration();
    } else {
        m_illustration->setPixmap(ui::fittedSvgPicture(picture, m_illustration->size(), devicePixelRatioF()));
        m_illustration->show();
    }
}

void LessonsWindow::openHelp()
{
    openHelpFile();
}

void LessonsWindow::setLessonText(const QString& text, bool showStart)
{
    // A new text always opens at its first line; the overview, usage, free
    // typing and typing-along texts also bring the cursor back into view.
    m_lessonText->setPlainText(text);
    QTextCursor c = m_lessonText->textCursor();
    c.movePosition(QTextCursor::Start);
    m_lessonText->setTextCursor(c);
    if (showStart)
        m_lessonText->ensureCursorVisible();
}

void LessonsWindow::showOverviewText()
{
    setLessonText(texts::overviewText(), true);
}
void LessonsWindow::showUsageText()
{
    setLessonText(texts::usageText(), true);
}
void LessonsWindow::showDemoText()
{
    setLessonText(texts::demoText(), false);
}
void LessonsWindow::showVniText()
{
    setLessonText(texts::vniText(), false);
}
void LessonsWindow::showTelexText()
{
    setLessonText(texts::telexText(), false);
}
void LessonsWindow::showFreeTypingText()
{
    setLessonText(texts::freeTypingText(), true);
}
void LessonsWindow::showTypingAlongText()
{
    setLessonText(texts::typingAlongText(), true);
}

void LessonsWindow::setMenuLook(MenuLabel::Look look)
{
    for (MenuLabel* item : m_menuItems)
        item->setLook(look);
}

void LessonsWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Every widget keeps its place and size in proportion to the window.
    resizeforms::resizeForm(this);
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
    for (QLabel* caption : {m_keyName, m_prompt}) {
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
    for (IntervalTimer* t :
         {&overviewDemoTimer, &vniDemoTimer, &telexDemoTimer, &spaceBarBlinker, &backspaceBlinker, &enterBlinker})
        t->stop();
    m_narrator->stopAll();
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
        QPalette pal = m_helpLink->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        m_helpLink->setPalette(pal);
    }
    QWidget::mouseMoveEvent(e);
}

bool LessonsWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_menuFrame && e->type() == QEvent::MouseMove) {
        setMenuLook(MenuLabel::Look::Bump);
        return true;
    }
    if (watched == m_helpLink) {
        if (e->type() == QEvent::MouseMove) {
            QPalette pal = m_helpLink->palette();
            pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
            m_helpLink->setPalette(pal);
            if (Shell* shell = Shell::instance())
                m_helpLink->setCursor(shell->fingerCursor());
            else
                m_helpLink->setCursor(Qt::PointingHandCursor);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            if (m_helpLink->rect().contains(me->position().toPoint()))
                openHelp();
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress)
            return true;
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace kt::lessons

#include "moc_lessonswindow.cpp"
