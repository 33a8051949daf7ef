// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/editplan.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QInputMethodEvent;
class QWidget;

namespace kt::input {

class InputState;

// Makes a typing box behave the same with a system input method (ibus,
// fcitx5) as with the built-in layer.
//
// Such input methods work through pre-edit text: while a word is typed the
// box shows it but does not hold it, and only a space or a punctuation mark
// commits it. This helper
//  - keeps the effective text, the committed text with the current pre-edit
//    text in place at the caret, and reports every change of it
//    (effectiveTextChanged), so a box's change reaction can run per keystroke;
//  - converts what the input method commits to the box's character set: in a
//    VNI Windows box, Unicode letters become the VNI characters a VNI Windows
//    driver would have typed; when the learner has said the input method sends
//    VNI Windows (InputState::imeCharset), its characters are taken as they
//    arrive in a VNI box, and read as VNI in a Unicode box;
//  - in a VNI Windows box, reports a change of the word the input method
//    made as the changes a VNI Windows driver makes for it (back over the
//    changed letters, retype them one character at a time: "ba" to "baù"
//    gives "b", "ba", "baù"), because the windows count them;
//  - before the program empties the box, sets its text or moves the focus
//    away (clear(), setText(), moveFocusTo()), asks the input method to
//    finish the pending word and lets its commit arrive first, so that the
//    word is neither resurrected after the change nor typed twice.
class ImeAwareText : public QObject {
    Q_OBJECT
public:
    ImeAwareText(QWidget* box, Charset charset, InputState* state = nullptr);

    // The helper attached to `box`, or nullptr.
    static ImeAwareText* of(const QWidget* box);

    QWidget* box() const { return m_box; }
    Charset charset() const { return m_charset; }
    void setCharset(Charset charset) { m_charset = charset; }

    QString effectiveText() const;
    // The pending pre-edit text, in the box's character set.
    QString preedit() const { return m_preedit; }
    bool composing() const { return !m_preedit.isEmpty(); }
    // True when the word that ends at the caret was committed by the system
    // input method (the built-in layer leaves such a word alone).
    bool imeOwnsWordAtCaret() const;

    // Program-side changes that first settle a pending pre-edit word.
    void clear();
    void setText(const QString& text);
    void moveFocusTo(QWidget* other);
    // Asks the input method to commit the pending word and waits briefly for
    // it; a word that does not arrive is committed as shown.
    void finishComposition();
    // True once the input method has committed since finishComposition()
    // began (for a finisher that waits for it).
    bool commitArrived() const { return m_commitArrived; }

    // How the input method is told to finish a word. The default resets the
    // application's input method and lets its commit arrive; tests replace
    // it to play the part of an input method. An empty function restores it.
    using Finisher = std::function<void(ImeAwareText&)>;
    static void setFinisher(Finisher finisher);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void effectiveTextChanged(const QString& text);
    // The input method has committed text to the box.
    void commitReceived();

private:
    QString toBoxCharset(const QString& imeText) const;
    void handleInputMethod(QInputMethodEvent* event);
    void report();

    QPointer<QWidget> m_box;
    Charset m_charset;
    InputState* m_state;
    QString m_preedit;    // in the box's character set
    QString m_rawPreedit; // as the input method sent it
    QString m_reported;
    QString m_lastCommit; // in the box's character set
    qsizetype m_lastCommitEnd = -1;
    bool m_settling = false;
    bool m_inImeEvent = false; // the box is taking an input method event
    bool m_commitArrived = false;
};

} // namespace kt::input
