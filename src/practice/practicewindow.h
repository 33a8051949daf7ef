// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/exercisefile.h"
#include "practice/exerciseline.h"
#include "practice/practicesession.h"
#include "practice/practicewidgets.h"
#include "practice/sentencestate.h"
#include "ui/dialogs.h"

#include <QWidget>

#include <memory>

namespace kt::practice {

class PracticeAids;
class PracticeSession;
class ProgressLink;
class TimedLevels;
class UntimedLevels;

// The practice window frmPractice: it builds its widgets, shows the session
// (practicesession.h: the sentence, the counts, the clock, the method, the
// level) and wires each widget to the unit whose reaction it is. The timed
// levels, the untimed levels and the aids are units of their own
// (practicetimed.h, practiceuntimed.h, practiceaids.h); they change the
// session and draw on the widgets they are handed.
class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PracticeWindow(QWidget* parent = nullptr);
    ~PracticeWindow() override;

    // --- Set-up by the chooser -------------------------------------------
    // Fills the sentence list with the lines of a file of the given family.
    void setExerciseLines(const QStringList& lines, FontFamily family);
    void setUpForVni(const QString& path);
    void setUpForUnicode(const QString& path);
    // The answer to the input-method question.
    void applyMethodAnswer(dialogs::Answer answer);

    // --- Operations shared by the levels ----------------------------------
    void resetWindow();
    void loadSentence();
    void clearLevelChoice();
    void selectLine(int row); // the program sets the selection
    void removeCurrentLine(); // a finished random line leaves the list
    void moveFocusFromTyping(QWidget* target);
    // Shows or hides a typing box; the session keeps which are shown.
    void showTypingBox(TypingBoxKind kind, bool shown);
    // Shows or hides the report frame; the session keeps whether it shows.
    void showReportFrame(bool shown);

    // --- The learner's actions ----------------------------------------------
    void chooseLevel(int index);
    void chooseLine(int row); // selects the row and loads it
    void pressActionButton();
    void openAnotherExercise();
    void tickClock(); // the clock timer

    // --- The session and the units ------------------------------------------
    PracticeSession& session() const { return *m_session; }
    TimedLevels& timed() const { return *m_timed; }
    UntimedLevels& untimed() const { return *m_untimed; }
    PracticeAids& aids() const { return *m_aids; }
    ProgressLink& progress() const { return *m_progress; } // finished sentences to the record

    // --- State, for the chooser and for tests ----------------------------
    FontFamily family() const;
    const QString& sentence() const; // as held (VNI or reference form)
    const QString& vniHint() const;  // the method's hint, as held
    int requiredCount() const;
    const PracticeClock& clock() const;
    // What the open file trains when it is a drill made for the learner
    // (its first line, as shown); empty for any other exercise.
    const QString& drillTitle() const;
    // The typing box in use holds text that is not (yet) the whole sentence.
    bool sentenceBeingTyped() const;
    TypingBox* typingBox() const { return m_w.timedBox; }
    TypingBox* randomBox() const { return m_w.randomBox; }
    TypingBox* unicodeBox() const { return m_w.unicodeBox; }

    IntervalTimer* vniScanTimer() const { return m_w.vniScanTimer; }
    IntervalTimer* unicodeLoadTimer() const { return m_w.unicodeLoadTimer; }
    IntervalTimer* unicodeScanTimer() const { return m_w.unicodeScanTimer; }
    IntervalTimer* allowanceTimer() const { return m_w.allowanceTimer; }
    IntervalTimer* clockTimer() const { return m_w.clockTimer; }

    // Closes the window: the launcher is shown and the window unloaded.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSession(); // the session's signals to the widgets
    void connectListReactions();
    void connectTimedReactions();
    void connectUntimedReactions();
    void connectAidReactions();
    void connectTimers();
    void takeLine(const ExerciseLine& line); // its sentence and hints
    void refreshCounts();                    // typed count and clock labels
    void showMethod(PracticeMethod method);  // the method frame and its hints
    void noteDrill(const QString& path);     // the drill title for the file opened

    bool m_selecting = false;
    int m_rowAtPress = -1; // the selected line when a mouse button went down on the list

    PracticeWidgets m_w;
    PracticeSession* m_session = nullptr;
    std::unique_ptr<TimedLevels> m_timed;
    std::unique_ptr<UntimedLevels> m_untimed;
    std::unique_ptr<PracticeAids> m_aids;
    ProgressLink* m_progress = nullptr;
};

} // namespace kt::practice
