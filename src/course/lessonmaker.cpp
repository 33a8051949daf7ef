// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/lessonmaker.h"

#include <QSet>

#include <random>

namespace kt::course {

namespace {

// Unit indexes looked up once by name at start-up; makeLesson tests focus and inPlay against them.
const int CapitalUnit = unitIndex(QStringLiteral("hoa"));
const int DigitUnit = unitIndex(QStringLiteral("số"));
const int PunctuationUnit = unitIndex(QStringLiteral("dấu câu"));

UnitSet textUnits()
{
    // One less than the capital unit's bit sets every lower bit, so bank words may hold only units
    // indexed before CapitalUnit.
    return unitBit(CapitalUnit) - 1; // letters, shapes and tones
}

QString capitalised(const QString& word)
{
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1);
}

// Picks `count` words, the heavier more often, each once while there are
// words left, never the same word twice in a row.
QStringList pickWords(const std::vector<const WordBank::Entry*>& pool, int count, std::mt19937& rng)
{
    QStringList out;
    std::vector<const WordBank::Entry*> left;
    while (out.size() < count) {
        // Refilled once every word is used, so a lesson longer than the pool repeats words round
        // by round.
        if (left.empty())
            left = pool;
        long total = 0;
        for (const WordBank::Entry* e : left)
            total += e->weight;
        // Weighted draw: weights 3, 1, 1 total 5, so at 0 to 2 picks the first word, 3 the second
        // and 4 the third.
        long at = long(rng() % std::uint32_t(total));
        std::size_t i = 0;
        while (at >= left[i]->weight) {
            at -= left[i]->weight;
            ++i;
        }
        // A draw that repeats the previous word takes the next remaining word instead.
        if (pool.size() > 1 && !out.isEmpty() && out.last() == left[i]->word && left.size() > 1)
            i = (i + 1) % left.size();
        out << left[i]->word;
        left.erase(left.begin() + std::ptrdiff_t(i));
    }
    return out;
}

QString number(std::mt19937& rng)
{
    // One to four digits, the first never zero: three digits might build 7, then 70, then 704.
    const int digits = 1 + int(rng() % 4);
    QString n = QString::number(1 + rng() % 9);
    while (n.size() < digits)
        n += QString::number(rng() % 10);
    return n;
}

} // namespace

WordBank::WordBank(const QStringList& words, int ownWords, input::Method method, input::ToneStyle style)
    : m_method(method)
    , m_style(style)
{
    QSet<QString> seen;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString word = words.at(i).normalized(QString::NormalizationForm_C);
        UnitSet units = 0;
        // A later duplicate is skipped, so a word that also appears among the own words, which
        // come first, keeps weight 3.
        if (word.isEmpty() || word.size() > 12 || word != word.toLower() || seen.contains(word)
            || !unitsOf(word, &units) || (units & ~textUnits()) || !typesBack(word, method, style))
            continue;
        seen.insert(word);
        m_entries.push_back({word, units, i < ownWords ? 3 : 1});
    }
}

Lesson makeLesson(const WordBank& bank, UnitSet inPlay, int focus, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    Lesson lesson;
    lesson.focus = focus;
    const bool focusInWords = focus >= 0 && focus < CapitalUnit;
    std::vector<const WordBank::Entry*> pool, anyInPlay;
    for (const WordBank::Entry& e : bank.entries()) {
        if (e.units & ~inPlay)
            continue;
        anyInPlay.push_back(&e);
        if (!focusInWords || (e.units & unitBit(focus)))
            pool.push_back(&e);
    }
    // With no in-play word carrying the focus, any in-play word will do; none at all leaves the
    // lesson empty.
    if (pool.empty())
        pool = anyInPlay;
    if (pool.empty())
        return lesson;

    // rng() % 6 adds 0 to 5, giving 10 to 15 words.
    const int count = kFewestWords + int(rng() % std::uint32_t(kMostWords - kFewestWords + 1));
    const QStringList words = pickWords(pool, count, rng);

    QStringList tokens = words;
    const bool digits = inPlay & unitBit(DigitUnit);
    if (digits) {
        // Focus on digits replaces every odd token: of 12 tokens, 1, 3, … 11 become numbers;
        // otherwise only the middle one (6 of 12).
        if (focus == DigitUnit) {
            for (qsizetype i = 1; i < tokens.size(); i += 2)
                tokens[i] = number(rng);
        } else {
            tokens[tokens.size() / 2] = number(rng);
        }
    }
    if (inPlay & unitBit(CapitalUnit)) {
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            if (i == 0 || focus == CapitalUnit)
                tokens[i] = capitalised(tokens[i]);
        }
    }
    if (inPlay & unitBit(PunctuationUnit)) {
        if (focus == PunctuationUnit) {
            for (QString& t : tokens)
                t += kPunctuation.at(qsizetype(rng() % std::uint32_t(kPunctuation.size())));
        } else {
            tokens.last() += QLatin1Char('.');
        }
    }
    QString text = tokens.join(QLatin1Char(' '));
    // If the decorated line does not type back, every decoration is dropped and the plain words
    // are used.
    if (!typesBack(text, bank.method(), bank.toneStyle())) {
        tokens = words;
        text = tokens.join(QLatin1Char(' '));
    }
    lesson.tokens = tokens;
    lesson.text = text;
    return lesson;
}

} // namespace kt::course
