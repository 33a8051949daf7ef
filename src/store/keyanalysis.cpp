// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/keyanalysis.h"

#include "core/keyhints.h"

#include <QChar>
#include <QStringList>

#include <algorithm>

namespace kt::store {

QString markName(Mark mark)
{
    switch (mark) {
    case Mark::Sac:
        return QStringLiteral("sắc");
    case Mark::Huyen:
        return QStringLiteral("huyền");
    case Mark::Hoi:
        return QStringLiteral("hỏi");
    case Mark::Nga:
        return QStringLiteral("ngã");
    case Mark::Nang:
        return QStringLiteral("nặng");
    case Mark::Circumflex:
        return QStringLiteral("â ê ô");
    case Mark::Breve:
        return QStringLiteral("ă");
    case Mark::Horn:
        return QStringLiteral("ơ ư");
    case Mark::Bar:
        return QStringLiteral("đ");
    }
    return {};
}

std::vector<Mark> marksOf(const QString& syllable)
{
    bool has[MarkCount] = {};
    const QString d = syllable.normalized(QString::NormalizationForm_D);
    for (const QChar c : d) {
        switch (c.unicode()) {
        case 0x0301:
            has[int(Mark::Sac)] = true;
            break;
        case 0x0300:
            has[int(Mark::Huyen)] = true;
            break;
        case 0x0309:
            has[int(Mark::Hoi)] = true;
            break;
        case 0x0303:
            has[int(Mark::Nga)] = true;
            break;
        case 0x0323:
            has[int(Mark::Nang)] = true;
            break;
        case 0x0302:
            has[int(Mark::Circumflex)] = true;
            break;
        case 0x0306:
            has[int(Mark::Breve)] = true;
            break;
        case 0x031B:
            has[int(Mark::Horn)] = true;
            break;
        case 0x0111:
        case 0x0110:
            has[int(Mark::Bar)] = true;
            break;
        default:
            break;
        }
    }
    std::vector<Mark> out;
    for (int i = 0; i < MarkCount; ++i) {
        if (has[i])
            out.push_back(Mark(i));
    }
    return out;
}

int keyOfCode(int code)
{
    if (code >= 'A' && code <= 'Z')
        return code - 'A' + 'a';
    return code;
}

std::vector<int> requiredKeysPerWord(const QString& sentence, const QString& method)
{
    const bool telex = method.compare(QLatin1String("TELEX"), Qt::CaseInsensitive) == 0;
    const QStringList words = sentence.split(QLatin1Char(' '));
    std::vector<int> out;
    out.reserve(std::size_t(words.size()));
    for (int i = 0; i < words.size(); ++i) {
        const QString keys = telex ? telexKeystrokes(words[i]) : vniKeystrokes(words[i]);
        out.push_back(int(keys.size()) + (i + 1 < words.size() ? 1 : 0));
    }
    return out;
}

namespace {

// The keys struck on each word of a sentence and the time spent on them.
struct WordEffort {
    std::vector<int> typed;
    std::vector<qint64> spent;
};

// Counts each key on its word and on its keyboard key; a key a later
// Backspace erases was missed.
WordEffort countKeys(const KeyStreamData& keys, std::size_t n, SentenceAnalysis& a)
{
    WordEffort effort{std::vector<int>(n, 0), std::vector<qint64>(n, 0)};
    int backspaces = 0; // corrections still to come after a run of Backspaces
    int pending = 0;    // keys a Backspace could still erase
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const KeyEvent& e = keys[k];
        const std::size_t w = std::min<std::size_t>(std::size_t(e.word), n - 1);
        if (e.code == KeyEnter)
            continue;
        ++effort.typed[w];
        if (k > 0)
            effort.spent[w] += std::max(0, e.ms - keys[k - 1].ms);
        if (e.code == KeyBackspace) {
            if (pending > 0) {
                --pending;
                ++backspaces;
            }
            continue;
        }
        if (e.code < 32 || e.code == KeyDelete)
            continue;
        const int key = keyOfCode(e.code);
        ++a.struck[key];
        ++pending;
        if (backspaces > 0) {
            ++a.missed[key];
            --backspaces;
        }
    }
    return effort;
}

// A word's time is the time before each of its keys, so the word that holds
// the sentence's first key has one timed key fewer than it needs.
int timedKeys(const std::vector<int>& required, std::size_t w)
{
    return std::max(0, required[w] - (w == 0 ? 1 : 0));
}

// The learner's pace (ms per required key) on words without marks, or on
// every word when none is plain.
double paceOf(const WordEffort& effort, const std::vector<int>& required, const std::vector<std::vector<Mark>>& marks)
{
    qint64 plainMs = 0, allMs = 0;
    int plainKeys = 0, allKeys = 0;
    for (std::size_t w = 0; w < required.size(); ++w) {
        allMs += effort.spent[w];
        allKeys += timedKeys(required, w);
        if (marks[w].empty()) {
            plainMs += effort.spent[w];
            plainKeys += timedKeys(required, w);
        }
    }
    if (plainKeys > 0 && plainMs > 0)
        return double(plainMs) / plainKeys;
    if (allKeys > 0)
        return double(allMs) / allKeys;
    return 0.0;
}

} // namespace

SentenceAnalysis analyseSentence(const QString& sentence, const QString& method, const KeyStreamData& keys)
{
    SentenceAnalysis a;
    const QStringList words = sentence.split(QLatin1Char(' '));
    const std::vector<int> required = requiredKeysPerWord(sentence, method);
    const std::size_t n = required.size();
    const WordEffort effort = countKeys(keys, n, a);
    std::vector<std::vector<Mark>> marks(n);
    for (std::size_t w = 0; w < n; ++w)
        marks[w] = marksOf(words[int(w)]);
    const double pace = paceOf(effort, required, marks);

    for (std::size_t w = 0; w < n; ++w) {
        const int extraKeys = std::max(0, effort.typed[w] - required[w]);
        // A word typed at the learner's pace or faster costs no extra time:
        // it is never charged less than nothing.
        const int extraMs = std::max(0, int(double(effort.spent[w]) - pace * timedKeys(required, w)));
        for (Mark m : marks[w]) {
            MarkCost& c = a.marks[std::size_t(m)];
            ++c.occurrences;
            c.extraKeys += extraKeys;
            c.extraMs += extraMs;
        }
    }
    return a;
}

} // namespace kt::store
