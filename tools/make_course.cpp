// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// make_course: works out the order in which the course's units come in, for
// VNI and TELEX, and writes it as the table data/course/units.tsv.
//
// Usage:
//   make_course [--dictionary PATH | --no-dictionary] OUTPUT.tsv
//
// The words are the program's own texts (proverbs, typing along, the shipped
// exercises) and the dictionary's (hunspell-vi's by default, when installed).
// A word counts for a method only when the built-in layer types it back from
// its keys. The first step is the seven letters that, taken one by one,
// make the most words (of the fourteen most frequent); each later step is the one letter, shape or tone that
// makes the most words typable then: each time the program's texts use a
// word counts once, each word of the dictionary once. Capitals, digits and
// punctuation come last; a unit that adds no word is left out. After every step the table says what share of the
// program's words (in lower case) and of its words as they stand in the
// texts can be typed.
//
// Exit status: 0 written; 1 the output cannot be written; 2 wrong arguments.

#include "course/courseorder.h"
#include "course/lessonmaker.h"
#include "drills/dictionary.h"
#include "drills/wordsource.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>

using namespace kt;
using namespace kt::course;

namespace {

constexpr int kOpeningLetters = 7;
constexpr int kOpeningPool = 14;

struct Scored {
    UnitSet units = 0;
    long weight = 0;
};

// A word in the text without what the course does not teach around it
// (quotes, brackets, dashes).
QString trimmedToken(const QString& token)
{
    const auto taught = [](QChar c) { return c.isLetterOrNumber() || kPunctuation.contains(c); };
    qsizetype from = 0, to = token.size();
    while (from < to && !taught(token.at(from)))
        ++from;
    while (to > from && !taught(token.at(to - 1)))
        --to;
    return token.mid(from, to - from);
}

long scoreOf(const std::vector<Scored>& items, UnitSet inPlay)
{
    long s = 0;
    for (const Scored& i : items) {
        if (!(i.units & ~inPlay))
            s += i.weight;
    }
    return s;
}

QString percent(long part, long whole)
{
    return QString::number(whole > 0 ? 100.0 * double(part) / double(whole) : 0.0, 'f', 1);
}

// What the order is chosen by: the words a method types back, each weighing
// by its use in the program's texts, the texts' own words and tokens, and how
// often each unit below the capitals is met.
struct Material {
    std::vector<Scored> words;  // every word of the bank, used or not
    std::vector<Scored> own;    // the words the program's texts use
    long ownTotal = 0;          // word occurrences in the texts
    std::vector<Scored> tokens; // the texts' tokens that type back
    long tokenCount = 0;
    std::map<int, long> frequency;
    UnitSet seen = 0; // the units some word needs
    int capital = 0;  // the first unit past the letters, shapes and tones
};

// Word occurrences in the program's texts, and the texts' tokens.
QHash<QString, long> countTexts(input::Method method, const drills::WordSource& source, Material& m)
{
    QHash<QString, long> occurrences;
    for (const QString& sentence : source.sentences) {
        for (const QString& raw : sentence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            for (const QString& word : drills::wordsOf({raw.toLower()})) {
                ++occurrences[word];
                ++m.ownTotal;
            }
            ++m.tokenCount;
            const QString token = trimmedToken(raw);
            UnitSet units = 0;
            if (!token.isEmpty() && unitsOf(token, &units) && typesBack(token, method))
                m.tokens.push_back({units, 1});
        }
    }
    return occurrences;
}

Material gatherMaterial(input::Method method, const drills::WordSource& source)
{
    Material m;
    const QHash<QString, long> occurrences = countTexts(method, source, m);
    const WordBank bank(source.words, source.ownWords, method);
    for (const WordBank::Entry& e : bank.entries()) {
        const long used = occurrences.value(e.word, 0);
        m.words.push_back({e.units, used + 1});
        if (used > 0)
            m.own.push_back({e.units, used});
    }
    m.capital = unitIndex(QStringLiteral("hoa"));
    for (const Scored& w : m.words) {
        m.seen |= w.units;
        for (int u = 0; u < m.capital; ++u) {
            if (w.units & unitBit(u))
                m.frequency[u] += w.weight;
        }
    }
    return m;
}

// The opening: of the most frequent letters, the seven that together make
// the most words (every choice of seven is tried), most frequent first.
QList<int> openingLetters(Material& m)
{
    QList<int> letters;
    for (int u = 0; u < m.capital; ++u) {
        if (unitKind(u) == UnitKind::Letter && (m.seen & unitBit(u)))
            letters << u;
    }
    std::sort(letters.begin(), letters.end(), [&](int a, int b) { return m.frequency[a] > m.frequency[b]; });
    letters = letters.mid(0, kOpeningPool);
    const int pick = std::min(kOpeningLetters, int(letters.size()));
    UnitSet bestOpening = 0;
    long bestScore = -1;
    std::vector<bool> chosen(std::size_t(letters.size()), false);
    std::fill(chosen.begin(), chosen.begin() + pick, true);
    do {
        UnitSet set = 0;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            if (chosen[std::size_t(i)])
                set |= unitBit(letters.at(i));
        }
        const long score = scoreOf(m.words, set);
        if (score > bestScore) {
            bestScore = score;
            bestOpening = set;
        }
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    QList<int> opening;
    for (int u : letters) {
        if (bestOpening & unitBit(u))
            opening << u;
    }
    return opening;
}

// The unit that, brought in next, makes the most words (the more frequent
// on a tie); -1 when none adds a word.
int nextUnit(Material& m, UnitSet inPlay)
{
    int chosen = -1;
    long chosenScore = -1, chosenFrequency = -1;
    for (int u = 0; u < m.capital; ++u) {
        if ((inPlay & unitBit(u)) || !(m.seen & unitBit(u)))
            continue;
        const long s = scoreOf(m.words, inPlay | unitBit(u));
        if (s == scoreOf(m.words, inPlay))
            continue; // a unit that adds no word has no place in the course
        if (s > chosenScore || (s == chosenScore && m.frequency[u] > chosenFrequency)) {
            chosen = u;
            chosenScore = s;
            chosenFrequency = m.frequency[u];
        }
    }
    return chosen;
}

QStringList orderFor(input::Method method, const drills::WordSource& source)
{
    Material m = gatherMaterial(method, source);
    QStringList rows;
    UnitSet inPlay = 0;
    int step = 1;
    const auto addRow = [&](int unit) {
        rows << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                    .arg(methodName(method))
                    .arg(step)
                    .arg(unitNames().at(unit), unitKeys(unit, method), percent(scoreOf(m.own, inPlay), m.ownTotal),
                         percent(scoreOf(m.tokens, inPlay), m.tokenCount));
    };
    const QList<int> opening = openingLetters(m);
    for (int u : opening)
        inPlay |= unitBit(u);
    for (int u : opening)
        addRow(u);
    for (int u = nextUnit(m, inPlay); u >= 0; u = nextUnit(m, inPlay)) {
        ++step;
        inPlay |= unitBit(u);
        addRow(u);
    }
    for (const QString& name : {QStringLiteral("hoa"), QStringLiteral("số"), QStringLiteral("dấu câu")}) {
        ++step;
        inPlay |= unitBit(unitIndex(name));
        addRow(unitIndex(name));
    }
    return rows;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString dictionary = drills::systemDictionaryPath();
    if (args.size() >= 2 && args.at(0) == QLatin1String("--dictionary")) {
        dictionary = args.at(1);
        args = args.mid(2);
    } else if (!args.isEmpty() && args.at(0) == QLatin1String("--no-dictionary")) {
        dictionary.clear();
        args = args.mid(1);
    }
    if (args.size() != 1 || args.at(0).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: make_course [--dictionary PATH | --no-dictionary] OUTPUT.tsv\n");
        return 2;
    }
    const drills::WordSource source = drills::programWords(dictionary);
    QString out;
    QTextStream s(&out);
    s << "# SPDX-FileCopyrightText: 2026 Gorvani\n#\n# SPDX-License-Identifier: GPL-3.0-or-later\n\n"
      << "# The order in which the course's units come in, made by tools/make_course\n"
      << "# (scripts/make-course.sh) from the program's texts"
      << (dictionary.isEmpty() ? QString() : QStringLiteral(" and the dictionary")) << ".\n"
      << "# step: the units of step 1 are in play from the start; each later step comes\n"
      << "# in when every unit in play is learned. keys: what the unit needs in the\n"
      << "# method. words: the share (%) of the words of the program's texts, in lower\n"
      << "# case, typable once the step is in; text: the same for the words as they\n"
      << "# stand in the texts (capitals, digits, punctuation).\n"
      << "method\tstep\tunit\tkeys\twords\ttext\n";
    for (input::Method m : {input::Method::Vni, input::Method::Telex}) {
        for (const QString& row : orderFor(m, source))
            s << row << '\n';
    }
    s.flush();
    QFile file(args.at(0));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toUtf8()) < 0) {
        std::fprintf(stderr, "make_course: cannot write %s\n", qPrintable(args.at(0)));
        return 1;
    }
    std::printf("%s", qPrintable(out.section(QLatin1Char('\n'), 10)));
    return 0;
}
