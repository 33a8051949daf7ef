// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/dialogs.h"
#include "practice/exercisefile.h"
#include "practice/practicewidgets.h"
#include "practice/sentencestate.h"

#include <QWidget>

#include <memory>

namespace kt::practice {

class PracticeAids;
class ProgressLink;
class TimedLevels;
class UntimedLevels;

// The practice window frmPractice: it builds its widgets, holds the sentence
// list and the sentence being practised, and wires each widget to the unit
// whose reaction it is. The timed levels, the untimed levels and the aids
// are units of their own (practicetimed.h, practiceuntimed.h,
// practiceaids.h); counting and reports are plain classes
// (sentencestate.h, untimedlevels.h, practicereport.h).
class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PracticeWindow(QWidget* parent = nullptr);
    ~PracticeWindow() override;

    // --- Set-up by the chooser -------------------------------------------
    // Fills lstItem with the lines of a file of the given family.
    void setExerciseLines(const QStringList& lines, FontFamily family);
    void setUpForVni(const QString& path);
    void setUpForUnicode(const QString& path);
    // The answer to the input-method question.
    void applyMethodAnswer(dialogs::Answer answer);

    // --- Operations shared by the levels ----------------------------------
    void ResetPracticeWindow();
    void LoadSentence();
    void ClearLevelChoice();

    // --- Reactions of the window itself ------------------------------------
    void optTrinhdo_Click(int index);
    void lstItem_Click(int row);       // selects the row and loads it
    void cmdclrsb_Click();
    void cmdOpen_Click();
    void tmrCurrent_Timer();

    // --- The units ---------------------------------------------------------
    TimedLevels& timed() const { return *m_timed; }
    UntimedLevels& untimed() const { return *m_untimed; }
    PracticeAids& aids() const { return *m_aids; }
    ProgressLink& progress() const { return *m_progress; }   // finished sentences to the record

    // --- State, for the chooser and for tests ----------------------------
    FontFamily family() const { return m_family; }
    const QString& sentence() const { return m_sentence; }   // lblBtBack, as held (VNI or reference form)
    const QString& vniHint() const { return m_vniHint; }     // lblVN, as held
    int requiredCount() const { return m_required; }          // lblTinh
    const PracticeClock& clock() const { return m_clock; }
    // What the open file trains when it is a drill made for the learner
    // (its first line, as shown); empty for any other exercise.
    const QString& drillTitle() const { return m_drillTitle; }
    // The typing box in use holds text that is not (yet) the whole sentence.
    bool sentenceBeingTyped() const;
    TypingBox* typingBox() const { return m_w.txtTH; }
    TypingBox* randomBox() const { return m_w.txtTHRan; }
    TypingBox* unicodeBox() const { return m_w.txtTHUni; }

    IntervalTimer* tmrSearchVni() const { return m_w.tmrSearchVni; }
    IntervalTimer* tmrSearchUni() const { return m_w.tmrSearchUni; }
    IntervalTimer* tmrCountUni() const { return m_w.tmrCountUni; }
    IntervalTimer* tmrPicRun() const { return m_w.tmrPicRun; }
    IntervalTimer* tmrCurrent() const { return m_w.tmrCurrent; }

    // Closes the window: the launcher is shown and the window unloaded.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the units share: the sentence, its display and the clock.
    friend class PracticeAids;
    friend class TimedLevels;
    friend class UntimedLevels;

    void connectReactions();
    void selectLine(int row);                     // the program sets the selection
    QString display(const QString& text) const;   // VNI or reference form to Unicode
    void setSentenceText(const QString& text);    // lblBtBack
    void setRequired(int count);                  // lblTinh
    void showTyped(const QString& vniText);       // lblBtFront
    void refreshCounts();                         // lblChars, clock labels
    void setSample(const QString& held);          // txtSample
    void moveFocusFromTyping(QWidget* target);
    bool methodIsVni() const;
    bool methodIsTelex() const;
    void noteDrill(const QString& path);          // m_drillTitle for the file opened

    FontFamily m_family = FontFamily::Vni;
    QString m_sentence;
    QString m_hints;
    QString m_vniHint;
    QString m_sample;       // txtSample, as held
    QString m_drillTitle;
    int m_required = 0;
    bool m_selecting = false;
    int m_rowAtPress = -1;  // the selected line when a mouse button went down on the list
    PracticeClock m_clock;

    PracticeWidgets m_w;
    // The method the learner answered for the open exercise (the frame's
    // title says it); none until asked, and again once another is opened.
    enum class ChosenMethod { None, Vni, Telex };
    ChosenMethod m_chosenMethod = ChosenMethod::None;
    std::unique_ptr<TimedLevels> m_timed;
    std::unique_ptr<UntimedLevels> m_untimed;
    std::unique_ptr<PracticeAids> m_aids;
    ProgressLink* m_progress = nullptr;
};

} // namespace kt::practice
