// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/progresslink.h"

#include "core/vnicodec.h"
#include "input/inputstate.h"
#include "practice/exerciseline.h"
#include "practice/typingbox.h"
#include "store/keyanalysis.h"
#include "store/recorder.h"
#include "ui/shell.h"

#include <QFileInfo>
#include <QPushButton>

namespace kt::practice {

// Parented to the window, so the window's object tree deletes it; the key stream and the button
// are children too.
ProgressLink::ProgressLink(QWidget* window) : QObject(window), m_window(window), m_keys(new store::KeyStream(this))
{
    m_button = new QPushButton(QStringLiteral("Tiến bộ"), window);
    m_button->setObjectName(QStringLiteral("cmdProgress"));
    m_button->setToolTip(QStringLiteral("Xem tiến bộ của bạn qua các lần tập"));
    m_button->setFocusPolicy(Qt::NoFocus);
    // Clicking is a no-op when no Shell instance exists.
    connect(m_button, &QPushButton::clicked, this, [] {
        if (Shell* shell = Shell::instance())
            shell->showProgress();
    });
}

void ProgressLink::watch(TypingBox* typingBox)
{
    m_keys->watch(typingBox);
    // Emptying the box drops the keys noted so far, so the keys taken later belong only to the
    // sentence typed since.
    connect(typingBox->ime(), &input::ImeAwareText::effectiveTextChanged, this, [this](const QString& text) {
        if (text.isEmpty())
            m_keys->clear();
    });
}

void ProgressLink::setFile(const QString& path)
{
    // Only the file name is kept; the directory is dropped. The keys are cleared so a new file
    // starts with none.
    m_file = QFileInfo(path).fileName();
    m_keys->clear();
}

void ProgressLink::sentenceFinished(const FinishedSentence& s)
{
    store::SentenceRecord r;
    r.kind = store::Kind::Practice;
    r.file = m_file;
    // Level 4 is recorded as "UNI" even when the box holds VNI text.
    r.family = s.vniText && s.level != 4 ? QStringLiteral("VNI") : QStringLiteral("UNI");
    r.line = lineLabel(s.listLine);
    r.level = s.level;
    const bool telex = input::InputState::shared()->method() == input::Method::Telex;
    r.method = telex ? QStringLiteral("TELEX") : QStringLiteral("VNI");
    r.charset = s.vniText ? QStringLiteral("VNI") : QStringLiteral("Unicode");
    // The sentence is always stored in Unicode; VNI text is converted first.
    r.sentence = s.vniText ? vniToUnicode(s.typed) : s.typed;
    r.keys = m_keys->take();
    // A non-positive N becomes the sum of the per-word required keys for the sentence and method.
    r.required = s.required > 0 ? s.required : 0;
    if (r.required == 0) {
        for (int n : store::requiredKeysPerWord(r.sentence, r.method))
            r.required += n;
    }
    // When the level does not count K (0), the number of keys noted is used.
    r.typed = s.typedCount > 0 ? s.typedCount : int(r.keys.size());
    r.elapsedMs = store::sentenceElapsedMs(r.keys, s.clockSeconds);
    r.misses = store::erasedKeys(r.keys);
    r.result = s.result;
    store::recorder()->recordSentence(r);
}

} // namespace kt::practice

#include "moc_progresslink.cpp"
