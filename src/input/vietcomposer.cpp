// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/vietcomposer.h"

#include "input/editplan.h"

#include <QStringList>

#include <array>
#include <vector>

namespace kt::input {

namespace {

enum class Mod { None, Circumflex, Breve, Horn };

constexpr char16_t kCircumflex = 0x0302;
constexpr char16_t kBreve = 0x0306;
constexpr char16_t kHorn = 0x031B;
constexpr char16_t kSmallDBar = 0x0111;
// Combining marks of the tones, indexed by tone: none, sắc, huyền, hỏi, ngã, nặng.
constexpr std::array<char16_t, 6> kToneMarks = {0, 0x0301, 0x0300, 0x0309, 0x0303, 0x0323};

struct Letter {
    QChar base; // lower case: a-z or đ
    Mod mod = Mod::None;
    bool upper = false;
};

struct Word {
    std::vector<Letter> letters;
    int tone = 0;
};

bool isVowel(QChar base)
{
    return QStringView(u"aeiouy").contains(base);
}

char16_t modMark(Mod mod)
{
    switch (mod) {
    case Mod::Circumflex:
        return kCircumflex;
    case Mod::Breve:
        return kBreve;
    case Mod::Horn:
        return kHorn;
    case Mod::None:
        break;
    }
    return 0;
}

bool modFits(QChar base, Mod mod)
{
    switch (mod) {
    case Mod::None:
        return true;
    case Mod::Circumflex:
        return base == u'a' || base == u'e' || base == u'o';
    case Mod::Breve:
        return base == u'a';
    case Mod::Horn:
        return base == u'o' || base == u'u';
    }
    return false;
}

// Reads a word of precomposed (or decomposed) Vietnamese letters. Anything
// else - a letter Vietnamese does not use with its mark, two tones - is not a
// word the composer touches.
std::optional<Word> parseWord(const QString& text)
{
    Word word;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    for (QChar c : decomposed) {
        const char16_t u = c.unicode();
        if (u == kCircumflex || u == kBreve || u == kHorn) {
            if (word.letters.empty() || word.letters.back().mod != Mod::None)
                return std::nullopt;
            Letter& last = word.letters.back();
            last.mod = u == kCircumflex ? Mod::Circumflex : u == kBreve ? Mod::Breve : Mod::Horn;
            if (!modFits(last.base, last.mod))
                return std::nullopt;
            continue;
        }
        bool isTone = false;
        for (int t = 1; t < int(kToneMarks.size()); ++t) {
            if (u == kToneMarks[t]) {
                if (word.letters.empty() || word.tone != 0 || !isVowel(word.letters.back().base))
                    return std::nullopt;
                word.tone = t;
                isTone = true;
            }
        }
        if (isTone)
            continue;
        Letter letter;
        letter.upper = c.isUpper();
        letter.base = c.toLower();
        const bool latin = letter.base >= u'a' && letter.base <= u'z';
        if (!latin && letter.base != QChar(kSmallDBar))
            return std::nullopt;
        word.letters.push_back(letter);
    }
    return word;
}

bool sameLetters(const std::vector<Letter>& given, int from, int to, const std::vector<Letter>& pattern,
                 bool wholePattern)
{
    const int length = to - from;
    if (length > int(pattern.size()) || (wholePattern && length != int(pattern.size())))
        return false;
    for (int i = 0; i < length; ++i) {
        const Letter& g = given[from + i];
        const Letter& p = pattern[i];
        // A letter without its mark yet may still get it.
        if (g.base != p.base || (g.mod != p.mod && g.mod != Mod::None))
            return false;
    }
    return true;
}

struct NucleusPattern {
    std::vector<Letter> letters;
    bool open;          // may end the syllable
    QStringList finals; // the final consonants it takes
};

// The vowel groups of Vietnamese and the finals each takes, as the Unikey
// engine accepts them (no ing, êng, ơng; uy and uyê only with some), and
// besides oao and the oo of loanwords (boóng, soóc), which Unikey refuses.
const std::vector<NucleusPattern>& nucleusPatterns()
{
    static const std::vector<NucleusPattern> patterns = [] {
        struct Row {
            const char16_t* group;
            bool open;
            const char16_t* finals;
        };
        static const Row rows[] = {
            {u"a", true, u"c ch m n ng nh p t"},
            {u"ă", false, u"c m n ng p t"},
            {u"â", false, u"c m n ng p t"},
            {u"e", true, u"c m n ng p t"},
            {u"ê", true, u"c ch m n nh p t"},
            {u"i", true, u"c ch m n nh p t"},
            {u"o", true, u"c m n ng p t"},
            {u"ô", true, u"c m n ng p t"},
            {u"ơ", true, u"m n p t"},
            {u"u", true, u"c m n ng p t"},
            {u"ư", true, u"c m n ng t"},
            {u"y", true, u"t"},
            {u"iê", false, u"c m n ng p t"},
            {u"oa", true, u"c ch m n ng nh p t"},
            {u"oă", false, u"c m n ng t"},
            {u"oe", true, u"n t"},
            {u"uâ", false, u"n ng t"},
            {u"uê", true, u"c ch n nh"},
            {u"uô", false, u"c m n ng t"},
            {u"uy", true, u"c ch n nh p t"},
            {u"uyê", false, u"n t"},
            {u"ươ", false, u"c m n ng p t"},
            {u"yê", false, u"m n ng t"},
            // Two plain o's, in loanwords only: boong, xoòng, soóc.
            {u"oo", false, u"c ng"},
        };
        std::vector<NucleusPattern> all;
        for (const Row& row : rows) {
            all.push_back({parseWord(QString::fromUtf16(row.group))->letters, row.open,
                           QString::fromUtf16(row.finals).split(u' ')});
        }
        // oao (ngoáo, ngoào) is Vietnamese too, though Unikey leaves it alone.
        const QString openOnly = QStringLiteral("ai ao au ay âu ây eo êu ia iu oi ôi ơi ua ui uơ ưa ưi ưu "
                                                "iêu oai oao oay oeo uây uôi uya uyu ươi ươu yêu");
        for (const QString& group : openOnly.split(u' '))
            all.push_back({parseWord(group)->letters, true, {}});
        return all;
    }();
    return patterns;
}

bool takesFinal(const std::vector<Letter>& letters, int from, int to, const QString& final)
{
    for (const NucleusPattern& p : nucleusPatterns()) {
        if (p.finals.contains(final) && sameLetters(letters, from, to, p.letters, true))
            return true;
    }
    return false;
}

const QStringList& onsets()
{
    static const QStringList list =
        QStringLiteral("b c ch d đ g gh gi h k kh l m n ng ngh nh p ph q qu r s t th tr v x").split(u' ');
    return list;
}

const QStringList& finals()
{
    static const QStringList list = QStringLiteral("c ch m n ng nh p t").split(u' ');
    return list;
}

// onset + vowel group [nucleusStart, nucleusEnd) + final.
struct Syllable {
    bool valid = false;
    int nucleusStart = 0;
    int nucleusEnd = 0;
    QString onset;
    QString coda;
    bool hasNucleus() const { return nucleusEnd > nucleusStart; }
};

QString bases(const Word& word, int from, int to)
{
    QString text;
    for (int i = from; i < to; ++i)
        text += word.letters[i].base;
    return text;
}

// Finds onset, vowel group and final; false when the word has vowels after
// its final, a marked consonant, or an onset or final Vietnamese lacks.
bool splitSyllable(const Word& word, Syllable& s)
{
    const int n = int(word.letters.size());
    int i = 0;
    while (i < n && !isVowel(word.letters[i].base))
        ++i;
    QString onset = bases(word, 0, i);
    int start = i;
    while (i < n && isVowel(word.letters[i].base))
        ++i;
    const int end = i;
    for (int j = end; j < n; ++j) {
        if (isVowel(word.letters[j].base))
            return false;
    }
    s.coda = bases(word, end, n);
    for (int j = 0; j < start; ++j) {
        if (word.letters[j].mod != Mod::None)
            return false;
    }
    if (onset == u"q") {
        // q is always followed by u, which belongs to the onset.
        if (start < end && (word.letters[start].base != u'u' || word.letters[start].mod != Mod::None))
            return false;
        if (start < end) {
            onset = QStringLiteral("qu");
            ++start;
        }
    } else if (onset == u"g" && end - start >= 2 && word.letters[start].base == u'i') {
        onset = QStringLiteral("gi");
        ++start;
    }
    if (!onset.isEmpty() && !onsets().contains(onset))
        return false;
    if (!s.coda.isEmpty() && !finals().contains(s.coda))
        return false;
    s.onset = onset;
    s.nucleusStart = start;
    s.nucleusEnd = end;
    return true;
}

// Whether the vowel group of a split syllable is one Vietnamese has, with
// the final it has.
bool groupFits(const Word& word, const Syllable& s)
{
    const int start = s.nucleusStart;
    const int end = s.nucleusEnd;
    if (start == end)
        return s.coda.isEmpty();
    const Letter& first = word.letters[start];
    if (s.onset == u"qu" && first.base == u'u')
        return false;
    if (s.coda.isEmpty()) {
        for (const NucleusPattern& p : nucleusPatterns()) {
            if (sameLetters(word.letters, start, end, p.letters, false))
                return true;
        }
        return false;
    }
    if (s.onset == u"qu" && end - start == 1 && first.base == u'y') {
        // quyn, quynh, quýt
        return s.coda == u"n" || s.coda == u"nh" || s.coda == u"t";
    }
    if (takesFinal(word.letters, start, end, s.coda))
        return true;
    if (s.onset == u"gi") {
        // The i of gi also counts with the vowels that follow (giêng).
        std::vector<Letter> withI(word.letters.begin() + start - 1, word.letters.begin() + end);
        return takesFinal(withI, 0, int(withI.size()), s.coda);
    }
    return false;
}

Syllable analyse(const Word& word)
{
    Syllable s;
    s.valid = splitSyllable(word, s) && groupFits(word, s);
    return s;
}

int tonePosition(const Word& word, const Syllable& s, ToneStyle style)
{
    if (!s.hasNucleus())
        return -1;
    for (int j = s.nucleusEnd - 1; j >= s.nucleusStart; --j) {
        if (word.letters[j].mod != Mod::None)
            return j;
    }
    if (!s.coda.isEmpty())
        return s.nucleusEnd - 1;
    const int length = s.nucleusEnd - s.nucleusStart;
    if (length == 1)
        return s.nucleusStart;
    if (length >= 3)
        return s.nucleusStart + 1;
    const QString pair = bases(word, s.nucleusStart, s.nucleusEnd);
    // boó: where the final will put it (boóng).
    if (pair == u"oo")
        return s.nucleusStart + 1;
    if (style == ToneStyle::Modern && (pair == u"oa" || pair == u"oe" || pair == u"uy"))
        return s.nucleusStart + 1;
    return s.nucleusStart;
}

QString render(const Word& word, ToneStyle style)
{
    int tonePos = word.tone == 0 ? -1 : tonePosition(word, analyse(word), style);
    // A word that no longer reads as a syllable keeps its tone on its last vowel.
    for (int i = int(word.letters.size()) - 1; word.tone != 0 && tonePos < 0 && i >= 0; --i) {
        if (isVowel(word.letters[i].base))
            tonePos = i;
    }
    QString text;
    for (int i = 0; i < int(word.letters.size()); ++i) {
        const Letter& l = word.letters[i];
        QString piece(l.base);
        if (const char16_t mark = modMark(l.mod))
            piece += QChar(mark);
        if (i == tonePos)
            piece += QChar(kToneMarks[word.tone]);
        piece = piece.normalized(QString::NormalizationForm_C);
        text += l.upper ? piece.toUpper() : piece;
    }
    return text;
}

bool isStopFinal(const QString& coda)
{
    return coda == u"c" || coda == u"ch" || coda == u"p" || coda == u"t";
}

enum class Op { Letter, Tone, ClearTone, Circumflex, Horn, Breve, HornOrBreve, DBar, InsertHorned };

struct KeyAction {
    Op op = Op::Letter;
    int tone = 0;
    QChar target; // circumflex: the vowel it goes on (TELEX); inserted letter base
};

KeyAction classify(Method method, QChar key)
{
    KeyAction a;
    if (method == Method::Vni) {
        switch (key.unicode()) {
        case u'0':
            a.op = Op::ClearTone;
            break;
        case u'1':
        case u'2':
        case u'3':
        case u'4':
        case u'5':
            a.op = Op::Tone;
            a.tone = key.unicode() - u'0';
            break;
        case u'6':
            a.op = Op::Circumflex;
            break;
        case u'7':
            a.op = Op::Horn;
            break;
        case u'8':
            a.op = Op::Breve;
            break;
        case u'9':
            a.op = Op::DBar;
            break;
        default:
            break;
        }
        return a;
    }
    const QChar lower = key.toLower();
    const int tone = QStringView(u" sfrxj").indexOf(lower);
    if (tone > 0) {
        a.op = Op::Tone;
        a.tone = tone;
    } else if (lower == u'z') {
        a.op = Op::ClearTone;
    } else if (lower == u'a' || lower == u'e' || lower == u'o') {
        a.op = Op::Circumflex;
        a.target = lower;
    } else if (lower == u'w') {
        a.op = Op::HornOrBreve;
    } else if (lower == u'd') {
        a.op = Op::DBar;
    } else if (key == u'[' || key == u'{' || key == u']' || key == u'}') {
        a.op = Op::InsertHorned;
        a.target = (key == u'[' || key == u'{') ? u'o' : u'u';
    }
    return a;
}

// Tries the mark on each candidate letter in turn; the first that leaves a
// Vietnamese syllable wins.
bool tryMark(Word& word, const std::vector<int>& positions, Mod mod)
{
    for (int pos : positions) {
        Word trial = word;
        trial.letters[pos].mod = mod;
        if (analyse(trial).valid) {
            word = trial;
            return true;
        }
    }
    return false;
}

bool endsWithHorned(const Word& word, QChar base)
{
    return !word.letters.empty() && word.letters.back().base == base && word.letters.back().mod == Mod::Horn;
}

bool isDLetter(QChar base)
{
    return base == u'd' || base == QChar(kSmallDBar);
}

// The vowels of the syllable's group with `base` that do not have `mod` yet,
// first to last.
std::vector<int> vowelsToMark(const Word& word, const Syllable& s, QChar base, Mod mod)
{
    std::vector<int> positions;
    for (int j = s.nucleusStart; j < s.nucleusEnd; ++j) {
        if (word.letters[j].base == base && word.letters[j].mod != mod)
            positions.push_back(j);
    }
    return positions;
}

// Takes `mod` off the first vowel of the group that has it (only off
// `onlyOn` when given); false when none has it.
bool takeOffFirst(Word& word, const Syllable& s, Mod mod, QChar onlyOn = QChar())
{
    for (int j = s.nucleusStart; j < s.nucleusEnd; ++j) {
        Letter& l = word.letters[j];
        if ((onlyOn.isNull() || l.base == onlyOn) && l.mod == mod) {
            l.mod = Mod::None;
            return true;
        }
    }
    return false;
}

// One key on the word before the caret. Each key operation gives the new
// word, or nothing when it finds nothing to do: then the key is typed as a
// letter (appendLetter), which may still move the tone or complete ươ.
struct Composer {
    Method method;
    ToneStyle style;
    bool lastWasLoneW;
    bool madeLoneW = false;

    std::optional<QString> compose(const QString& text, QChar key)
    {
        const std::optional<Word> parsed = parseWord(text);
        if (!parsed)
            return std::nullopt;
        Word word = *parsed;
        const Syllable s = analyse(word);
        if (std::optional<QString> marked = applyMarkKey(word, s, classify(method, key), key))
            return marked;
        return appendLetter(word, s, key);
    }

private:
    QString withKey(const Word& word, QChar key) const { return render(word, style) + key; }

    std::optional<QString> applyMarkKey(Word& word, const Syllable& s, const KeyAction& action, QChar key)
    {
        switch (action.op) {
        case Op::Letter:
            break;
        case Op::Tone:
            return applyTone(word, s, action.tone, key);
        case Op::ClearTone:
            return clearTone(word, s);
        case Op::Circumflex:
            return applyCircumflex(word, s, action.target, key);
        case Op::Horn:
            return applyHorn(word, s, key, false);
        case Op::HornOrBreve:
            return applyHorn(word, s, key, true);
        case Op::Breve:
            return applyBreve(word, s, key);
        case Op::DBar:
            return applyDBar(word, s, key);
        case Op::InsertHorned:
            return insertHorned(word, action.target, key);
        }
        return std::nullopt;
    }

    // The same tone again takes it off and types the key; syllables ending
    // in c ch p t take only sắc and nặng.
    std::optional<QString> applyTone(Word& word, const Syllable& s, int tone, QChar key) const
    {
        if (!s.valid || !s.hasNucleus())
            return std::nullopt;
        if (word.tone == tone) {
            word.tone = 0;
            return withKey(word, key);
        }
        if (isStopFinal(s.coda) && tone != 1 && tone != 5)
            return std::nullopt;
        word.tone = tone;
        return render(word, style);
    }

    std::optional<QString> clearTone(Word& word, const Syllable& s) const
    {
        if (!s.valid || word.tone == 0)
            return std::nullopt;
        word.tone = 0;
        return render(word, style);
    }

    // VNI 6 marks the last vowel that takes a circumflex; TELEX aa ee oo the
    // last of its own vowel. Pressed again, it takes the circumflex off.
    std::optional<QString> applyCircumflex(Word& word, const Syllable& s, QChar target, QChar key) const
    {
        if (!s.valid)
            return std::nullopt;
        std::vector<int> candidates;
        for (int j = s.nucleusEnd - 1; j >= s.nucleusStart; --j) {
            const QChar b = word.letters[j].base;
            const bool fits = target.isNull() ? modFits(b, Mod::Circumflex) : b == target;
            if (fits && word.letters[j].mod != Mod::Circumflex)
                candidates.push_back(j);
        }
        if (tryMark(word, candidates, Mod::Circumflex))
            return render(word, style);
        if (takeOffFirst(word, s, Mod::Circumflex, target))
            return withKey(word, key);
        return std::nullopt;
    }

    // VNI 7 and TELEX w: the horn on uo (ươ), o, u, and with TELEX the breve
    // on a; pressed again, they come off. TELEX w with no vowel is ư.
    std::optional<QString> applyHorn(Word& word, const Syllable& s, QChar key, bool telex)
    {
        if (telex && lastWasLoneW && endsWithHorned(word, u'u')) {
            // The ư came from a lone w: a second w gives the w back.
            word.letters.pop_back();
            return withKey(word, key);
        }
        if (!s.valid)
            return std::nullopt;
        if (!s.hasNucleus()) {
            if (!telex)
                return std::nullopt;
            return typeLoneW(word, key);
        }
        if (std::optional<QString> horned = hornOnUo(word, s))
            return horned;
        if (tryMark(word, vowelsToMark(word, s, u'o', Mod::Horn), Mod::Horn)
            || tryMark(word, vowelsToMark(word, s, u'u', Mod::Horn), Mod::Horn)
            || (telex && tryMark(word, vowelsToMark(word, s, u'a', Mod::Breve), Mod::Breve)))
            return render(word, style);
        bool undone = false;
        for (int j = s.nucleusStart; j < s.nucleusEnd; ++j) {
            Letter& l = word.letters[j];
            if (l.mod == Mod::Horn || (telex && l.mod == Mod::Breve)) {
                l.mod = Mod::None;
                undone = true;
            }
        }
        if (undone)
            return withKey(word, key);
        return std::nullopt;
    }

    // uo takes the horn on both (ươ), except in thuơ at the end of the word
    // (thuở); a later letter completes it (thương).
    std::optional<QString> hornOnUo(const Word& word, const Syllable& s) const
    {
        const int n = int(word.letters.size());
        for (int j = s.nucleusStart; j + 1 < s.nucleusEnd; ++j) {
            const Letter& u = word.letters[j];
            const Letter& o = word.letters[j + 1];
            if (u.base == u'u' && o.base == u'o' && (u.mod != Mod::Horn || o.mod != Mod::Horn)) {
                Word trial = word;
                const bool atEnd = j + 2 == n && s.onset == u"th";
                trial.letters[j].mod = atEnd ? u.mod : Mod::Horn;
                trial.letters[j + 1].mod = Mod::Horn;
                if (trial.letters[j].mod == Mod::Circumflex)
                    trial.letters[j].mod = Mod::None;
                if (analyse(trial).valid)
                    return render(trial, style);
            }
        }
        return std::nullopt;
    }

    QString typeLoneW(Word& word, QChar key)
    {
        word.letters.push_back({QChar(u'u'), Mod::Horn, key.isUpper()});
        madeLoneW = true;
        return render(word, style);
    }

    // VNI 8: the breve on a; pressed again, it comes off.
    std::optional<QString> applyBreve(Word& word, const Syllable& s, QChar key) const
    {
        if (!s.valid)
            return std::nullopt;
        if (tryMark(word, vowelsToMark(word, s, u'a', Mod::Breve), Mod::Breve))
            return render(word, style);
        if (takeOffFirst(word, s, Mod::Breve))
            return withKey(word, key);
        return std::nullopt;
    }

    // VNI 9 and TELEX dd: among consonants alone the d just typed, otherwise
    // the d that begins the syllable; pressed again, đ is d again.
    std::optional<QString> applyDBar(Word& word, const Syllable& s, QChar key) const
    {
        if (word.letters.empty())
            return std::nullopt;
        if (!s.hasNucleus() && isDLetter(word.letters.back().base))
            return toggleDBar(word, word.letters.back(), key);
        if (s.valid && isDLetter(word.letters.front().base))
            return toggleDBar(word, word.letters.front(), key);
        return std::nullopt;
    }

    QString toggleDBar(Word& word, Letter& letter, QChar key) const
    {
        if (letter.base == u'd') {
            letter.base = QChar(kSmallDBar);
            return render(word, style);
        }
        letter.base = QChar(u'd');
        return withKey(word, key);
    }

    // TELEX [ ] { }: ơ ư Ơ Ư added; the same key again gives back the key.
    QString insertHorned(Word& word, QChar base, QChar key) const
    {
        if (endsWithHorned(word, base) && word.tone == 0) {
            word.letters.pop_back();
            return withKey(word, key);
        }
        const bool upper = key == u'{' || key == u'}';
        word.letters.push_back({base, Mod::Horn, upper});
        return render(word, style);
    }

    // A letter (or a mark key that found nothing to mark): typed as itself
    // unless the word then needs its tone moved or its uo horned.
    std::optional<QString> appendLetter(const Word& word, const Syllable& before, QChar key) const
    {
        const QChar lower = key.toLower();
        if (lower < u'a' || lower > u'z')
            return std::nullopt;
        Word grown = word;
        grown.letters.push_back({lower, Mod::None, key.isUpper()});
        bool changed = word.tone != 0;
        // uơ and ưo followed by a final consonant are ươ (thuơ + ng: thương).
        if (!isVowel(lower) && before.valid && before.coda.isEmpty() && before.nucleusEnd - before.nucleusStart >= 2
            && before.nucleusEnd == int(word.letters.size())) {
            Letter& u = grown.letters[before.nucleusEnd - 2];
            Letter& o = grown.letters[before.nucleusEnd - 1];
            if (u.base == u'u' && o.base == u'o' && (u.mod == Mod::Horn) != (o.mod == Mod::Horn)) {
                Word fixed = grown;
                fixed.letters[before.nucleusEnd - 2].mod = Mod::Horn;
                fixed.letters[before.nucleusEnd - 1].mod = Mod::Horn;
                if (analyse(fixed).valid) {
                    grown = fixed;
                    changed = true;
                }
            }
        }
        if (!changed || !analyse(grown).valid)
            return std::nullopt;
        return render(grown, style);
    }
};

} // namespace

VietComposer::VietComposer(Method method, ToneStyle style) : m_method(method), m_style(style) {}

void VietComposer::setMethod(Method method)
{
    m_method = method;
    reset();
}

void VietComposer::reset()
{
    m_lastResult.clear();
    m_lastWasLoneW = false;
}

std::optional<QString> VietComposer::compose(const QString& word, QChar key)
{
    Composer c{m_method, m_style, m_lastWasLoneW && !word.isEmpty() && word == m_lastResult};
    std::optional<QString> result = c.compose(word, key);
    if (result && *result == word + key)
        result.reset();
    m_lastResult = result.value_or(QString());
    m_lastWasLoneW = c.madeLoneW;
    return result;
}

QString typeKeys(VietComposer& composer, const QString& keys)
{
    QString text;
    for (QChar key : keys) {
        const qsizetype start = wordStart(text, text.size());
        const std::optional<QString> word = composer.compose(text.mid(start), key);
        if (word)
            text = text.left(start) + *word;
        else
            text += key;
    }
    return text;
}

} // namespace kt::input
