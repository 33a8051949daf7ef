// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/keystream.h"

#include <QObject>
#include <QString>

class QPushButton;
class QWidget;

namespace kt::practice {
class TypingBox;
}

namespace kt::practice {

// What a finished sentence of the practice window was, as the window knows it.
struct FinishedSentence {
    int level = 0;        // 0..4
    QString listLine;     // the sentence's line of the exercise file
    QString typed;        // the typed text, as the box holds it
    bool vniText = true;  // the box holds VNI text (else Unicode)
    int required = 0;     // N
    int typedCount = 0;   // K (0 when the level does not count)
    int clockSeconds = 0; // the clock, for a sentence typed without keys seen
    QString result;       // the rate line of the report, if there was one
};

// The practice window's link to the learner's progress: it notes the keys
// of the typing boxes, hands every finished sentence to the recorder, and
// gives the window its "Tiến bộ" button (cmdProgress).
class ProgressLink : public QObject {
    Q_OBJECT
public:
    explicit ProgressLink(QWidget* window);

    // Notes the box's keys; an emptied box starts the sentence's keys afresh,
    // as it starts the window's clock afresh.
    void watch(TypingBox* typingBox);
    void setFile(const QString& path);
    void sentenceFinished(const FinishedSentence& sentence);

    QPushButton* button() const { return m_button; }
    store::KeyStream* keys() const { return m_keys; }

private:
    QWidget* m_window;
    store::KeyStream* m_keys;
    QPushButton* m_button;
    QString m_file;
};

} // namespace kt::practice
