// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/intervaltimer.h"
#include "lessons/lessonssession.h"
#include "lessons/lessonwidgets.h"
#include "lessons/onscreenkeyboard.h"
#include "ui/designwidgets.h"

#include <QWidget>

#include <array>
#include <memory>

class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace kt {
class Narrator;
}

namespace kt::lessons {

class FreeTypingMode;
class DemoPlayer;
class KeyExplainer;
class TypeAlongMode;

// The lessons window frmDM: the on-screen keyboard with the hands, the key
// name and explanation, the typing boxes and the lesson panel with the lesson
// list, the lesson text, the illustration and the lesson menu.
class LessonsWindow : public QWidget {
    Q_OBJECT
public:
    // Design client size in twips.
    static constexpr int DesignWidthTwips = 12105;
    static constexpr int DesignHeightTwips = 8520;

    explicit LessonsWindow(QWidget* parent = nullptr);
    ~LessonsWindow() override;

    // Gives the text boxes the fonts they wait for before the window first
    // appears.
    void setVisible(bool visible) override;

    // The Load reaction: centring, the notice box, the narrator's greeting.
    // Runs once, before the window is first shown.
    void load();

    // Shows the window with its lesson menu and lesson list set up.
    void openLessons();
    // Every menu entry can be chosen again; the explanation is emptied.
    void enableLessonMenu();
    // Loads the narrator's character and sets it up silent, without balloon.
    void loadNarrator();

    // The learner's actions (the tests and other units may call them).
    void chooseMenuEntry(int item); // a click on lblBH(item)
    void chooseLesson();            // a line chosen in the lesson list
    void openHelp();                // a click on the help label

    // Lesson texts written into the lesson text box.
    void showOverviewText();
    void showUsageText();
    void showDemoText();
    void showVniText();
    void showTelexText();
    void showFreeTypingText();
    void showTypingAlongText();

    // The key name shown in large letters (lblAny). Every assignment, also
    // of the name it already shows, runs its change reaction (the key
    // explainer's, then the keyNameChanged signal) at once, before the
    // caller goes on.
    void setKeyName(const QString& name);
    QString keyName() const { return m_keyNameText; }

    LessonsSession* session() const { return m_session; }
    OnScreenKeyboard* keyboard() const { return m_keyboard; }
    Narrator* narrator() const { return m_narrator.get(); }
    MenuLabel* menuItem(int item) const;
    TypeAlongMode* typeAlong() const { return m_typeAlong; }
    KeyExplainer* keyExplainer() const { return m_explainer; }

    // Where the narrator stands: derived from the left oval Shape1.
    QPoint narratorPosition() const;

    // The timers of the three demonstrations, one step a tick, and the three
    // blinking keys of typing along.
    IntervalTimer overviewDemoTimer;
    IntervalTimer vniDemoTimer;
    IntervalTimer telexDemoTimer;
    IntervalTimer spaceBarBlinker;
    IntervalTimer backspaceBlinker;
    IntervalTimer enterBlinker;

    // One step of a demonstration.
    void stepOverviewDemo();
    void stepVniDemo();
    void stepTelexDemo();
    // One blink of the Space bar, Backspace or Enter.
    void blinkSpaceBar();
    void blinkBackspace();
    void blinkEnter();

signals:
    void keyNameChanged(const QString& name);
    // The window has run its close reaction; it is hidden and handed back
    // to the shell, which destroys it once nothing of it runs any more.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildDecoration();
    void buildKeyNameArea();
    void buildTypingArea();
    void buildUnits();
    void buildFooter();
    void buildLessonPanel();
    void buildLessonMenu();
    void keepCaptionsOffKeys();
    void showSession();
    void showMenuEntry(MenuEntry entry);
    void setMenuLook(MenuLabel::Look look);
    void endActivity();
    void showHands();
    void showPrompt(const QString& text);
    void setLessonText(const QString& text, bool showStart);
    void hideIllustration();

    // What a chosen entry shows, for each entry (`choice` from the session).
    void playOverviewDemo(MenuLabel* item, Choice choice);
    void showFreeTyping(MenuLabel* item, Choice choice);
    void showTypeAlong(MenuLabel* item, Choice choice);
    void playVniDemo(MenuLabel* item, Choice choice);
    void playTelexDemo(MenuLabel* item, Choice choice);

    LessonsSession* m_session = nullptr;
    OnScreenKeyboard* m_keyboard = nullptr;
    std::unique_ptr<Narrator> m_narrator;
    KeyExplainer* m_explainer = nullptr;
    FreeTypingMode* m_freeTyping = nullptr;
    TypeAlongMode* m_typeAlong = nullptr;
    DemoPlayer* m_overviewDemo = nullptr;
    DemoPlayer* m_vniDemo = nullptr;
    DemoPlayer* m_telexDemo = nullptr;
    QString m_keyNameText;
    bool m_unloaded = false;
    // The typing boxes' and the lesson menu's fonts, given when the window is
    // first shown rather than while it is built behind the start-up notice.
    ui::FontsOnShow m_fontsOnShow;

    QLabel* m_keyName = nullptr;     // lblAny
    QLabel* m_prompt = nullptr;      // lblAny1, in the same place
    QLabel* m_explanation = nullptr; // lblBt, under the keyboard
    QLabel* m_helpLink = nullptr;    // lblHelp
    QLabel* m_barPicture = nullptr;  // imgDM
    QLabel* m_credit = nullptr;
    QPlainTextEdit* m_typeAlongBox = nullptr;             // txtTypeFollow
    QLineEdit* m_freeTypingBox = nullptr;                 // txtTypeAny, also shows the sentence typed along
    QFrame* m_lessonPanel = nullptr;                      // frahd
    QGroupBox* m_menuFrame = nullptr;                     // Frame1
    QListWidget* m_lessonList = nullptr;                  // lsthdd
    QPlainTextEdit* m_lessonText = nullptr;               // txthdd
    QLabel* m_illustration = nullptr;                     // imgminhhoa
    ShapeWidget* m_leftOval = nullptr;                    // Shape1
    std::array<MenuLabel*, MenuEntryCount> m_menuItems{}; // lblBH
};

} // namespace kt::lessons
