// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/wordsource.h"

#include "core/tsvtable.h"
#include "drills/dictionary.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace kt::drills {

namespace {

// Empty text and repeats are dropped; the first occurrence keeps its place. `seen` must hold
// exactly what `list` holds.
void addUnique(QStringList* list, QSet<QString>* seen, const QString& text)
{
    if (!text.isEmpty() && !seen->contains(text)) {
        seen->insert(text);
        list->append(text);
    }
}

} // namespace

QString proverbSentence(const QString& bankLine)
{
    // One or more blanks before , . ; : ! ? are removed after whitespace is collapsed, so "a , b
    // ." becomes "a, b.".
    static const QRegularExpression loose(QStringLiteral(" +([,.;:!?])"));
    QString s = bankLine.simplified();
    s.replace(loose, QStringLiteral("\\1"));
    return s;
}

QStringList wordsOf(const QStringList& sentences)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString& sentence : sentences) {
        QString word;
        // The appended blank flushes the last word. Any non-letter, such as a digit, hyphen or
        // apostrophe, ends a word, and the empty word between two separators is dropped by
        // addUnique.
        for (const QChar c : sentence.toLower() + QLatin1Char(' ')) {
            if (c.isLetter()) {
                word += c;
                continue;
            }
            addUnique(&out, &seen, word);
            word.clear();
        }
    }
    return out;
}

WordSource programWords(const QString& dictionaryPath)
{
    WordSource source;
    QSet<QString> seen;
    // One `seen` set spans all three sources, so a sentence found in several is kept once, in its
    // first place: proverbs, then typing-along, then exercises.
    const TsvTable proverbs = TsvTable::read(QStringLiteral(":/drills/proverbs.tsv"), {QStringLiteral("proverb")});
    for (const TsvTable::Row& row : proverbs.rows())
        addUnique(&source.sentences, &seen, proverbSentence(proverbs.value(row, u"proverb")));

    const TsvTable typing =
        TsvTable::read(QStringLiteral(":/drills/typealong.tsv"), {QStringLiteral("typed"), QStringLiteral("last")});
    for (const TsvTable::Row& row : typing.rows()) {
        // Only rows whose "last" column is exactly "yes" count.
        if (typing.value(row, u"last") == QLatin1String("yes"))
            addUnique(&source.sentences, &seen, typing.value(row, u"typed").simplified());
    }

    const QDir exercises(QStringLiteral(":/drills/exercises"));
    // Files are read in name order. Files that fail to open are skipped, lines starting with "#"
    // are left out, and blank lines fall to addUnique.
    for (const QString& name : exercises.entryList(QDir::Files, QDir::Name)) {
        QFile file(exercises.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString s = line.simplified();
            if (!s.startsWith(QLatin1Char('#')))
                addUnique(&source.sentences, &seen, s);
        }
    }

    source.words = wordsOf(source.sentences);
    // The count is taken before dictionary words are appended, so the first ownWords entries come
    // from the sentences.
    source.ownWords = int(source.words.size());
    // Seeding `known` with the sentence words drops dictionary words already present.
    QSet<QString> known(source.words.cbegin(), source.words.cend());
    if (!dictionaryPath.isEmpty()) {
        for (const QString& word : readDictionary(dictionaryPath))
            addUnique(&source.words, &known, word);
    }
    return source;
}

} // namespace kt::drills
