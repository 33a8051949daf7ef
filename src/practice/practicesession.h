// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/exercisefile.h"
#include "practice/sentencestate.h"
#include "practice/untimedlevels.h"

#include <QObject>
#include <QString>

namespace kt::practice {

// The input method the learner answered for the open exercise.
enum class PracticeMethod {
    None, // never asked: the method frame has no title
    Vni,
    Telex,
    Reopening, // the learner went back to open another exercise
};

// The five levels; the first three are timed.
enum class PracticeLevel { None = -1, Slow = 0, Medium = 1, Fast = 2, Random = 3, UnicodeMarks = 4 };

// The typing boxes: the one of the timed levels, the one of the random level
// and the one of the Unicode drill.
enum class TypingBoxKind { Timed, Random, Unicode };

// The state of one practice window, without widgets: the exercise's family
// and the family it was opened as, the method, the level, the sentence with
// its hints and sample line, the required and typed keystroke counts, the
// clock, the untimed levels' totals and what the action button does. The
// window's units change it; the window shows what the signals say changed.
class PracticeSession : public QObject {
    Q_OBJECT
public:
    explicit PracticeSession(QObject* parent = nullptr);

    // --- The exercise ------------------------------------------------------
    // The family of the lines held; anything but Unicode is VNI.
    void setFamily(FontFamily family);
    FontFamily family() const { return m_family; }
    // A line as held (VNI or reference form) in the Unicode the learner sees.
    QString display(const QString& text) const;
    // The family the window was set up for: the font help and the title of
    // the level frame follow it; None before the first exercise.
    void openAs(FontFamily family) { m_openedAs = family; }
    FontFamily openedAs() const { return m_openedAs; }
    QString fontTitle() const; // the level frame's title
    // What the open file trains when it is a drill made for the learner.
    void setDrillTitle(const QString& title) { m_drillTitle = title; }
    const QString& drillTitle() const { return m_drillTitle; }

    // --- Method and level ----------------------------------------------------
    void setMethod(PracticeMethod method);
    PracticeMethod method() const { return m_method; }
    QString methodTitle() const; // the method frame's title
    void setLevel(PracticeLevel level) { m_level = level; }
    PracticeLevel level() const { return m_level; }
    int levelIndex() const { return static_cast<int>(m_level); }
    // Which typing boxes are shown; a box in use is shown. All are at first.
    void setBoxShown(TypingBoxKind box, bool shown) { m_boxShown[static_cast<int>(box)] = shown; }
    bool boxShown(TypingBoxKind box) const { return m_boxShown[static_cast<int>(box)]; }
    // Whether the report frame shows (the button "i" turns it over).
    void setReportShown(bool shown) { m_reportShown = shown; }
    bool reportShown() const { return m_reportShown; }

    // --- The sentence --------------------------------------------------------
    void setSentence(const QString& held);
    const QString& sentence() const { return m_sentence; }
    void setHints(const QString& hints) { m_hints = hints; }
    const QString& hints() const { return m_hints; }
    void setVniHint(const QString& hint) { m_vniHint = hint; }
    const QString& vniHint() const { return m_vniHint; }
    // The sample line: a line as held, shown converted, or text shown as is.
    void setSample(const QString& held);
    void setShownSample(const QString& text);
    const QString& sample() const { return m_sample; }
    // The document of the Unicode view: the sentence behind its tags.
    void setUnicodeDocument(const QString& document) { m_unicodeDocument = document; }
    const QString& unicodeDocument() const { return m_unicodeDocument; }
    QString decodedUnicodeSentence() const { return unicodeViewText(m_unicodeDocument); }
    // The sentence of the Unicode drill as shown and compared.
    void setUnicodeTarget(const QString& decoded) { m_unicodeTarget = decoded; }
    const QString& unicodeTarget() const { return m_unicodeTarget; }

    // --- Counts and clock ----------------------------------------------------
    void setRequired(int count);
    void addRequired(int count);
    int required() const { return m_required; }
    // The timed box's change; its keystroke count follows.
    void countTyped(const QString& vniText);
    void resetTyped();
    int typedCount() const { return m_typed.count(); }
    const QString& lastTyped() const { return m_typed.lastCharacter(); }
    void tickClock();
    void resetClock();
    const PracticeClock& clock() const { return m_clock; }
    int clockSeconds() const { return m_clock.minutes * 60 + m_clock.seconds; }
    void addFinishedSentence(); // to the untimed totals
    const RunningTotals& totals() const { return m_totals; }

    // --- The action button ---------------------------------------------------
    void setAction(ActionButton action);
    ActionButton action() const { return m_action; }

signals:
    void sentenceChanged(const QString& shown);
    void sampleChanged(const QString& shown);
    void requiredChanged(int count);
    void countsChanged(); // typed count or clock
    void methodChanged(PracticeMethod method);
    void actionChanged(ActionButton action);

private:
    FontFamily m_family = FontFamily::Vni;
    FontFamily m_openedAs = FontFamily::None;
    PracticeMethod m_method = PracticeMethod::None;
    PracticeLevel m_level = PracticeLevel::None;
    bool m_boxShown[3] = {true, true, true};
    bool m_reportShown = false;
    QString m_sentence;
    QString m_hints;
    QString m_vniHint;
    QString m_sample;
    QString m_unicodeDocument;
    QString m_unicodeTarget;
    QString m_drillTitle;
    int m_required = 0;
    TypedKeystrokes m_typed;
    PracticeClock m_clock;
    RunningTotals m_totals;
    ActionButton m_action = ActionButton::None;
};

} // namespace kt::practice
