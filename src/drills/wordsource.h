// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What drills are made of: the program's own sentences (the proverbs, the
// typing-along sentences, the sentences of the shipped exercises) and single
// words (those of the sentences and, when installed, the dictionary's).
namespace kt::drills {

struct WordSource {
    QStringList sentences; // Unicode, as a learner types them
    QStringList words;     // lower-case single words, each once: those of
                           // the sentences first, then the dictionary's
    int ownWords = 0;      // how many of them come from the sentences
};

// The program's own sentences, built in; with the dictionary at
// `dictionaryPath` (empty or missing: without it).
WordSource programWords(const QString& dictionaryPath);

// The lower-case words of `sentences` (runs of letters), each once.
QStringList wordsOf(const QStringList& sentences);

// A line of the proverb bank as a sentence: the punctuation that stands
// between blanks as a tile of its own goes back to the word before it.
QString proverbSentence(const QString& bankLine);

} // namespace kt::drills
