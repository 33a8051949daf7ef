// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/designwidgets.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QKeyEvent;
class QLabel;
class QMouseEvent;

namespace kt {

// What the launcher's entries do outside the launcher. The program uses
// moduleActions(); tests pass their own.
struct LauncherActions {
    std::function<void()> endProgram;     // entry 0
    std::function<void()> openHelp;       // entry 1
    std::function<void()> openLessons;    // entry 2
    std::function<void()> showChooser;    // entry 3
    std::function<void()> unloadPractice; // entry 4, in this order...
    std::function<void()> unloadChooser;
    std::function<void()> unloadLessons;
    // ...then the game. When it is empty, entry 4 does nothing at all, so
    // the learner is never left without a window.
    std::function<void()> showGame;
    // The progress entry lblProgress: the progress window, over the launcher.
    std::function<void()> showProgress;
    // The course entry lblCourse: the course window, over the launcher.
    std::function<void()> showCourse;
    // The learner entry lblLearner: who is practising.
    std::function<void()> chooseLearner;
    // An exercise file opened in the practice window (not an entry: the
    // progress window's drills).
    std::function<void(const QString&, bool)> practiseFile;
    // Whether a sentence is half typed in the practice window.
    std::function<bool()> sentenceBeingTyped;
};

// The real entries: the lessons and practice modules, the help window, and
// the end of the event loop (no window is closed on the way out).
LauncherActions moduleActions();

// The launcher's pictures other windows borrow: the bar along the foot of the
// lessons window and the pointing finger. They are drawn once, at the
// screen's pixel ratio, without building the launcher, which is made only
// when it is first shown.
struct LauncherPictures {
    QPixmap bar;
    QPixmap finger;
    QCursor fingerCursor() const; // the fingertip is the hot spot
};
const LauncherPictures& launcherPictures();

// The launcher `frmMe`: the hub between the working windows. Frameless,
// fixed in size, centred at creation; five menu labels `lblCloseCommon_0..4`
// and above them the progress entry `lblProgress` (under the course entry
// `lblCourse`) and the learner entry
// `lblLearner` (who is practising; hidden while no learner is recorded),
// the status line `lblHdCommon`, the bar `imgbar`, the credit strip `Label2`
// and the hidden finger picture `imgFing`, which other windows borrow.
class LauncherWindow : public QWidget {
    Q_OBJECT

public:
    // The two 3-D edge looks of the menu labels.
    enum class Look { Bump, Raised };

    explicit LauncherWindow(LauncherActions actions, QWidget* parent = nullptr);

    // The launcher is built hidden while the lessons window loads behind the
    // start-up notice; its labels get their fonts as it first appears.
    void setVisible(bool visible) override;

    // The shared pictures.
    QPixmap barPicture() const;
    QCursor fingerCursor() const;

    QLabel* menuLabel(int index) const { return m_menu[static_cast<std::size_t>(index)]; }
    // The progress entry, apart from the five menu labels.
    QLabel* progressLabel() const { return m_progress; }
    // The course entry, above the progress entry.
    QLabel* courseLabel() const { return m_course; }
    // The learner entry: "Học viên: " and the learner's name.
    QLabel* learnerLabel() const { return m_learner; }
    Look look(int index) const;
    // Whether entry `index` shows the keyboard focus mark (5: the progress
    // entry, 6: the learner entry, 7: the course entry).
    bool isFocusMarked(int index) const;
    QString statusText() const;

    // The learner's actions on the menu labels and on the bare surface (the
    // widgets' events call these; tests may too).
    void onMenuEntryHovered(int index);
    void onMenuEntryPressed(int index);
    void onMenuEntryClicked(int index);
    void onBareSurfaceHovered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuEntries();
    void buildSideEntries();
    QLabel* makeSideEntry(const QString& name, const QString& caption, const QRect& place, Qt::Alignment alignment);
    void buildStatusArea();
    void buildCreditStrip();
    void showMenuCaptions();
    void setLook(int index, Look look);
    QLabel* entry(int index) const
    {
        return index == ProgressEntry  ? m_progress
               : index == LearnerEntry ? m_learner
               : index == CourseEntry  ? m_course
                                       : menuLabel(index);
    }
    QString entryHint(int index) const;
    void showLearner(const QString& name);
    void activate(int index);
    void markFocus(int index, bool on);
    void moveFocus(int from, int step);
    int menuIndexOf(const QObject* object) const;
    int entryIndexOf(const QObject* object) const;
    bool entryKeyPressed(int index, const QKeyEvent& key);
    void sideEntryMouseEvent(int index, const QMouseEvent& event);
    void menuEntryMouseEvent(int index, const QMouseEvent& event);

    static constexpr int ProgressEntry = 5;
    static constexpr int LearnerEntry = 6;
    static constexpr int CourseEntry = 7;

    LauncherActions m_actions;
    std::array<QLabel*, 5> m_menu{};
    QLabel* m_progress = nullptr;
    QLabel* m_learner = nullptr;
    QLabel* m_course = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_bar = nullptr;
    QLabel* m_credit = nullptr;
    QLabel* m_finger = nullptr;
    QPixmap m_background;
    int m_pressed = -1;
    ui::FontsOnShow m_fontsOnShow;
};

} // namespace kt
