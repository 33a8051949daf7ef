// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/intervaltimer.h"
#include "lessons/lessonwidgets.h"
#include "lessons/onscreenkeyboard.h"
#include "ui/designwidgets.h"

#include <QWidget>

#include <array>
#include <initializer_list>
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

    void OpenLessons();
    void ResetLessonMode();
    void EnableLessonMenu();
    void LoadNarrator();

    // Reactions the tests (and other modes) may call directly.
    void lblBH_Click(int item);
    void lsthdd_Click();
    void lblHelp_Click();

    // Lesson texts written into txthdd.
    void ShowOverviewText();
    void ShowUsageText();
    void ShowDemoText();
    void ShowVniText();
    void ShowTelexText();
    void ShowFreeTypingText();
    void ShowTypingAlongText();

    // lblAny's caption. Every assignment, also of the caption it already
    // holds, runs its change reaction (the key-name reaction, then the
    // lblAnyChanged signal) at once, before the caller goes on.
    void setLblAnyCaption(const QString& caption);
    QString lblAnyCaption() const { return m_lblAnyCaption; }

    OnScreenKeyboard* keyboard() const { return m_keyboard; }
    Narrator* narrator() const { return m_agent.get(); }
    MenuLabel* menuItem(int item) const;
    FreeTypingMode* freeTyping() const { return m_freeTyping; }
    TypeAlongMode* typeAlong() const { return m_typeAlong; }
    KeyExplainer* keyExplainer() const { return m_explainer; }

    // Where the narrator stands: derived from the left oval Shape1.
    QPoint narratorPosition() const;

    // Timers of the lesson modes: overview demonstration, VNI and TELEX
    // demonstrations, and the three blinkers of typing along.
    IntervalTimer tmr2;
    IntervalTimer tmrVni;
    IntervalTimer tmrTelex;
    IntervalTimer Timer2;
    IntervalTimer Timer3;
    IntervalTimer Timer4;

    // Ticks of the demonstrations: one step each.
    void tmr2_Timer();
    void tmrVni_Timer();
    void tmrTelex_Timer();
    // Ticks of the typing-along blinkers: Space bar, Backspace, Enter.
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();

signals:
    void lblAnyChanged(const QString& caption);
    // The window has run its close reaction; it is hidden and handed back
    // to the shell, which destroys it once nothing of it runs any more.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildLayout();
    void buildLessonPanel();
    void keepCaptionsOffKeys();
    void setMenuLook(MenuLabel::Look look);
    void setMenuEnabled(std::initializer_list<int> items, bool enabled);
    void showHands();
    void showPrompt(const QString& text);
    void setLessonText(const QString& text, bool showStart);
    void hideIllustration();

    OnScreenKeyboard* m_keyboard = nullptr;
    std::unique_ptr<Narrator> m_agent;
    KeyExplainer* m_explainer = nullptr;
    FreeTypingMode* m_freeTyping = nullptr;
    TypeAlongMode* m_typeAlong = nullptr;
    DemoPlayer* m_overviewDemo = nullptr;
    DemoPlayer* m_vniDemo = nullptr;
    DemoPlayer* m_telexDemo = nullptr;
    QString m_lblAnyCaption;
    bool m_unloaded = false;
    // The typing boxes' and the lesson menu's fonts, given when the window is
    // first shown rather than while it is built behind the start-up notice.
    ui::FontsOnShow m_fontsOnShow;

    QLabel* m_lblAny = nullptr;
    QLabel* m_lblAny1 = nullptr;
    QLabel* m_lblBt = nullptr;
    QLabel* m_lblHelp = nullptr;
    QLabel* m_imgDM = nullptr;
    QLabel* m_credit = nullptr;
    QPlainTextEdit* m_txtTypeFollow = nullptr;
    QLineEdit* m_txtTypeAny = nullptr;
    QFrame* m_frahd = nullptr;
    QGroupBox* m_Frame1 = nullptr;
    QListWidget* m_lsthdd = nullptr;
    QPlainTextEdit* m_txthdd = nullptr;
    QLabel* m_imgminhhoa = nullptr;
    ShapeWidget* m_Shape1 = nullptr;
    std::array<MenuLabel*, 6> m_lblBH{};
};

} // namespace kt::lessons
