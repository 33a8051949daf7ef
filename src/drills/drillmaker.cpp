// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/drillmaker.h"

#include "core/keyhints.h"
#include "core/learnerfolder.h"
#include "exercisefiles/exercisewriter.h"
#include "input/vietcomposer.h"
#include "store/records.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace kt::drills {

namespace {

constexpr int kWordsPerLine = 5;
// Sentence lengths are counted in UTF-16 characters; sentences outside 8 to 60 never enter the
// pool.
constexpr int kMinSentence = 8;
constexpr int kMaxSentence = 60;
// Candidates weighed for each place: enough to find a good one, few enough
// that the drill changes from one time to the next.
constexpr int kSentenceSample = 120;
constexpr int kWordSample = 60;

bool telexMethod(const QString& method)
{
    return method.compare(QLatin1String("TELEX"), Qt::CaseInsensitive) == 0;
}

// What a piece of text brings to the drill: one count per mark of each
// word, and per weak key, its strokes.
struct Counts {
    std::vector<double> items; // the marks, then the keys
    double total = 0;
};

Counts countsOf(const QString& text, const DrillTargets& targets, bool telex)
{
    Counts c;
    // Items are every mark, indexed by store::Mark, then one slot per weak key, matching the
    // target vector makeDrill builds.
    c.items.assign(std::size_t(store::MarkCount) + targets.keys.size(), 0.0);
    QString word;
    // A trailing space is appended so the last word is counted too; any non-letter ends a word.
    for (const QChar ch : text + QLatin1Char(' ')) {
        if (ch.isLetter()) {
            word += ch;
            continue;
        }
        if (word.isEmpty())
            continue;
        for (store::Mark m : store::marksOf(word))
            c.items[std::size_t(m)] += 1;
        if (!targets.keys.empty()) {
            const QString keys = telex ? telexKeystrokes(word) : vniKeystrokes(word);
            for (std::size_t k = 0; k < targets.keys.size(); ++k)
                c.items[std::size_t(store::MarkCount) + k] += keys.count(QChar(targets.keys[k]), Qt::CaseInsensitive);
        }
        word.clear();
    }
    // The total mixes mark counts and keystrokes, so shares are taken over both together.
    for (double v : c.items)
        c.total += v;
    return c;
}

// How far the drill's shares would be from the targets with `add` in it.
double distanceWith(const Counts& drill, const Counts& add, const std::vector<double>& target)
{
    const double total = drill.total + add.total;
    // An empty drill plus an empty candidate has no shares; the huge distance makes it lose to any
    // candidate that brings something.
    if (total <= 0)
        return 1e9;
    double d = 0;
    for (std::size_t i = 0; i < target.size(); ++i) {
        // Squared distance of shares: targets 0.5, 0.5, drill counts 2, 0 and a candidate bringing
        // 0, 2 give shares 0.5, 0.5 and distance 0.
        const double share = (drill.items[i] + add.items[i]) / total;
        d += (share - target[i]) * (share - target[i]);
    }
    return d;
}

void addTo(Counts* drill, const Counts& add)
{
    for (std::size_t i = 0; i < drill->items.size(); ++i)
        drill->items[i] += add.items[i];
    drill->total += add.total;
}

// Candidates with what they bring, those that bring nothing left out.
struct Pool {
    QStringList texts;
    std::vector<Counts> counts;
    std::vector<bool> used;
    int preferred = 0; // the first candidates, half of every sample
};

// `preferred`: how many of the texts, from the first, half of every sample
// comes from.
Pool poolOf(const QStringList& texts, const DrillTargets& targets, bool telex, bool sentences, int preferred)
{
    Pool pool;
    for (int k = 0; k < texts.size(); ++k) {
        const QString& t = texts.at(k);
        if (sentences && (t.size() < kMinSentence || t.size() > kMaxSentence))
            continue;
        // Lone letters (the shipped vowel drills) make no word lines.
        if (!sentences && t.size() < 2)
            continue;
        Counts c = countsOf(t, targets, telex);
        // A text that brings none of the counted marks or keys, or that either method would not
        // type back exactly, is left out.
        if (c.total <= 0 || !typesBack(t))
            continue;
        pool.texts.append(t);
        pool.counts.push_back(std::move(c));
        // Counts kept texts, not input positions: with 3 preferred inputs of which one is dropped,
        // preferred becomes 2.
        if (k < preferred)
            pool.preferred = int(pool.texts.size());
    }
    pool.used.assign(pool.counts.size(), false);
    return pool;
}

// The unused candidate among a random sample that brings the drill closest
// to its targets; -1 when none is left.
int pick(Pool& pool, const Counts& drill, const std::vector<double>& target, int sample, QRandomGenerator& random)
{
    const int n = int(pool.texts.size());
    int best = -1;
    double bestDistance = 0;
    for (int tries = 0; tries < sample && n > 0; ++tries) {
        // Even tries draw only from the preferred prefix and odd tries from all, so about half the
        // sample is preferred; with no preferred texts every try draws from all.
        const bool fromPreferred = tries % 2 == 0 && pool.preferred > 0;
        const int i = int(random.bounded(fromPreferred ? pool.preferred : n));
        if (pool.used[std::size_t(i)])
            continue;
        const double d = distanceWith(drill, pool.counts[std::size_t(i)], target);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    // When every sampled index was already used, the first unused candidate in order is taken, so
    // -1 means the pool is exhausted or empty.
    if (best < 0) {
        for (int i = 0; i < n; ++i) {
            if (!pool.used[std::size_t(i)])
                return i;
        }
    }
    return best;
}

QString titleOf(const Weakness& weakness)
{
    QStringList names;
    for (store::Mark m : weakness.weakMarks())
        names << store::markName(m);
    QStringList keys;
    for (int k : weakness.weakKeys())
        keys << QString(QChar(k));
    // With no weak mark or key the title lists every mark name; otherwise weak marks come first,
    // then the weak keys after a separator.
    if (names.isEmpty() && keys.isEmpty()) {
        QStringList all;
        for (int m = 0; m < store::MarkCount; ++m)
            all << store::markName(store::Mark(m));
        return QStringLiteral("Luyện đều mọi dấu: %1").arg(all.join(QStringLiteral(", ")));
    }
    QString title = QStringLiteral("Luyện điểm yếu: ") + names.join(QStringLiteral(", "));
    if (!keys.isEmpty())
        title += (names.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("phím ")
                 + keys.join(QStringLiteral(", "));
    return title;
}

} // namespace

DrillTargets drillTargets(const Weakness& weakness)
{
    DrillTargets t;
    double sum = 0;
    for (int m = 0; m < store::MarkCount; ++m)
        sum += weakness.markCost[std::size_t(m)];
    // Known costs split 30% evenly and 70% by cost: costs 6, 3 and seven zeros (sum 9) give the
    // first mark 0.033 + 0.467 = 0.5, the second 0.267, each other 0.033; shares still sum to 1.
    // Unknown history or zero total cost gives 1/9 each.
    for (int m = 0; m < store::MarkCount; ++m) {
        const double even = 1.0 / store::MarkCount;
        // Every mark keeps a part of an even share; the rest goes by cost.
        t.marks[std::size_t(m)] =
            weakness.known() && sum > 0 ? 0.3 * even + 0.7 * weakness.markCost[std::size_t(m)] / sum : even;
    }
    t.keys = weakness.weakKeys();
    if (!t.keys.empty()) {
        const double keyShare = 0.1;
        // Each weak key takes 0.1 and the marks shrink to make room: with two keys the marks total
        // 0.8 and the keys 0.2.
        for (double& share : t.marks)
            share *= 1.0 - keyShare * double(t.keys.size());
        t.keyShares.assign(t.keys.size(), keyShare);
    }
    return t;
}

bool typesBack(const QString& text)
{
    // Every drill weighs the same few thousand words: each is typed once a run.
    static QMutex mutex;
    static QHash<QString, bool> known;
    {
        QMutexLocker lock(&mutex);
        const auto it = known.constFind(text);
        if (it != known.cend())
            return *it;
    }
    bool back = true;
    for (const input::Method method : {input::Method::Vni, input::Method::Telex}) {
        input::VietComposer composer(method);
        const QString keys = method == input::Method::Vni ? vniKeystrokes(text) : telexKeystrokes(text);
        // Keystrokes are made from the text for each method and typed into a fresh composer; the
        // text passes only if both reproduce it exactly.
        back = back && input::typeKeys(composer, keys) == text;
    }
    QMutexLocker lock(&mutex);
    known.insert(text, back);
    return back;
}

Drill makeDrill(const Weakness& weakness, const WordSource& source, int count, quint32 seed)
{
    QRandomGenerator random(seed);
    const bool telex = telexMethod(weakness.method);
    const DrillTargets targets = drillTargets(weakness);
    // Target order matches Counts::items: marks first, then one share per weak key.
    std::vector<double> target(targets.marks.begin(), targets.marks.end());
    target.insert(target.end(), targets.keyShares.begin(), targets.keyShares.end());

    Drill drill;
    drill.method = weakness.method;
    drill.title = titleOf(weakness);
    // The title is the drill's first line, so a full drill of count lines holds count + 1.
    drill.lines << drill.title;

    // Sentences have no preferred part, so every sample draws from the whole pool.
    Pool sentences = poolOf(source.sentences, targets, telex, true, 0);
    // The words of the program's own sentences are common ones: half of
    // every sample comes from them, the rest from the dictionary too.
    Pool words = poolOf(source.words, targets, telex, false, source.ownWords);
    Counts so{std::vector<double>(target.size(), 0.0), 0};
    for (int line = 0; line < count; ++line) {
        // Sentences and lines of single words take turns; either stands in
        // for the other when it runs out.
        const bool sentencesLeft =
            std::find(sentences.used.begin(), sentences.used.end(), false) != sentences.used.end();
        const bool wordsLeft = std::find(words.used.begin(), words.used.end(), false) != words.used.end();
        // Both pools used up ends the drill early, with fewer than count lines.
        if (!sentencesLeft && !wordsLeft)
            break;
        // Even lines are sentences while any are left; pick cannot return -1 here since an unused
        // sentence exists.
        if (sentencesLeft && (line % 2 == 0 || !wordsLeft)) {
            const int i = pick(sentences, so, target, kSentenceSample, random);
            sentences.used[std::size_t(i)] = true;
            addTo(&so, sentences.counts[std::size_t(i)]);
            drill.lines << sentences.texts.at(i);
            continue;
        }
        QStringList picked;
        // A word line stops short when the pool runs out mid-line; an empty one ends the drill.
        for (int w = 0; w < kWordsPerLine; ++w) {
            const int i = pick(words, so, target, kWordSample, random);
            if (i < 0)
                break;
            words.used[std::size_t(i)] = true;
            addTo(&so, words.counts[std::size_t(i)]);
            picked << words.texts.at(i);
        }
        if (picked.isEmpty())
            break;
        drill.lines << picked.join(QLatin1Char(' '));
    }
    return drill;
}

QString drillFileBase(const QString& learner, exercises::FontFamily family, const QDateTime& when)
{
    // Only plain letters and digits of the name go into the file name.
    QString slug;
    for (const QChar c : learner.normalized(QString::NormalizationForm_D).toLower()) {
        // NFD splits accents from their letters so the base letter survives, but U+0111 does not
        // split and is mapped to d: "đường" becomes "duong".
        if (c == QChar(0x0111))
            slug += QLatin1Char('d');
        else if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            slug += c;
        if (slug.size() == 20)
            break;
    }
    QString base = exercises::familyPrefix(family) + exercises::drillNameMark();
    // Kept characters are capped at 20; a name with none gives an empty slug and no dash.
    if (!slug.isEmpty())
        base += slug + QLatin1Char('-');
    return base + when.toString(QStringLiteral("yyyyMMdd-HHmm"));
}

QString writeDrill(const Drill& drill, exercises::FontFamily family, const QString& learner,
                   const QString& exerciseFolder, const QDateTime& when, QString* error)
{
    QList<QByteArray> lines;
    for (const QString& sentence : drill.lines) {
        QString why;
        // Line numbers count only kept lines, so a dropped sentence leaves no gap.
        const QByteArray line = exercises::exerciseLineBytes(int(lines.size()) + 1, sentence, family, &why);
        if (line.isEmpty())
            continue; // the drill goes on without a line its family cannot hold
        lines.append(line);
    }
    // Fewer than two lines means at most the title survived, so no file is written; error must be
    // non-null.
    if (lines.size() < 2) {
        *error = QStringLiteral("the drill has no lines");
        return {};
    }
    const QString sub =
        QLatin1String(family == exercises::FontFamily::Unicode ? UnicodeExerciseFolder : VniExerciseFolder);
    const QString folder = QDir(exerciseFolder).filePath(sub);
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the folder %1").arg(folder);
        return {};
    }
    return exercises::writeUnderFreeName(folder, drillFileBase(learner, family, when),
                                         exercises::joinExerciseLines(lines), error);
}

QString drillKey(const std::vector<store::TypedSentence>& history, const DrillRequest& request)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto add = [&hash](const QString& text) {
        hash.addData(text.toUtf8());
        // A unit-separator byte after each field keeps "ab" + "c" distinct from "a" + "bc".
        hash.addData(QByteArrayView("\x1f", 1));
    };
    add(request.learner);
    // Method is upper-cased so case alone never changes the key; the seed and the time are not
    // hashed.
    add(request.method.toUpper());
    add(QString::number(int(request.family)));
    add(QString::number(request.lines));
    add(request.dictionaryPath);
    for (const store::TypedSentence& s : history) {
        // Every field of each typed sentence, keys included, feeds the hash, so any new or changed
        // history gives a new key.
        add(QString::number(s.atMs));
        add(QString::number(s.session));
        add(s.method);
        add(s.family);
        add(s.sentence);
        add(store::encodeKeys(s.keys));
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString lastMethod(const std::vector<store::TypedSentence>& history, const QString& fallbackMethod)
{
    // Returns the first entry, in the history's order, whose upper-cased method is VNI or TELEX;
    // other methods are passed over.
    for (const store::TypedSentence& s : history) {
        const QString method = s.method.toUpper();
        if (method == QLatin1String("VNI") || method == QLatin1String("TELEX"))
            return method;
    }
    return fallbackMethod;
}

exercises::FontFamily lastFamily(const std::vector<store::TypedSentence>& history)
{
    for (const store::TypedSentence& s : history) {
        // Family names are compared exactly, in upper case; the first UNI or VNI entry decides.
        if (s.family == QLatin1String("UNI"))
            return exercises::FontFamily::Unicode;
        if (s.family == QLatin1String("VNI"))
            return exercises::FontFamily::Vni;
    }
    return exercises::FontFamily::Vni;
}

DrillResult makeDrillFile(const std::vector<store::TypedSentence>& history, const DrillRequest& request)
{
    DrillResult result;
    const Weakness weakness = assessWeakness(history, request.method);
    // Weakness comes from the whole history for the requested method; words come from programWords
    // for the request's dictionary path.
    const Drill drill = makeDrill(weakness, programWords(request.dictionaryPath), request.lines, request.seed);
    result.title = drill.title;
    result.method = request.method;
    result.path =
        writeDrill(drill, request.family, request.learner, request.exerciseFolder, request.when, &result.error);
    return result;
}

} // namespace kt::drills
