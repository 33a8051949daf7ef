// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keyhints.h"

#include <algorithm>

namespace kt {

namespace {

enum class Method { Vni, Telex };

// Vowel marks and the bar of đ, then the five tones.
enum class Shape { None, Circumflex, Horn, Breve, Bar };
// toneKey() indexes its key strings by this enum's value, so the order matters: Acute (1) gives
// '1' in VNI and 's' in TELEX, and Dot (5) gives '5' and 'j'.
enum class Tone { None, Acute, Grave, Hook, Tilde, Dot };

// A letter as it is typed: the base letter, then at most one shape and at most one tone.
struct Letter {
    QChar base; // the ASCII letter the learner starts with
    Shape shape = Shape::None;
    Tone tone = Tone::None;
};

bool isVowel(QChar c)
{
    switch (c.toLower().unicode()) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
        return true;
    default:
        return false;
    }
}

// Which bases each shape may sit on, compared in lower case: circumflex on a e o, horn on o u,
// breve on a, bar on d.
bool shapeFits(Shape shape, QChar base)
{
    const char16_t b = base.toLower().unicode();
    switch (shape) {
    case Shape::None:
        return true;
    case Shape::Circumflex:
        return b == 'a' || b == 'e' || b == 'o';
    case Shape::Horn:
        return b == 'o' || b == 'u';
    case Shape::Breve:
        return b == 'a';
    case Shape::Bar:
        return b == 'd';
    }
    return false;
}

// Splits a precomposed character into a Vietnamese base letter and its
// marks. Returns false for anything that is not a Vietnamese letter with
// marks (plain characters included).
bool splitLetter(QChar c, Letter& out)
{
    // The barred d has no canonical decomposition, so it is caught here; the NFD path below could
    // not find its bar.
    if (c == QChar(0x0111) || c == QChar(0x0110)) {
        out = {QChar(c == QChar(0x0111) ? 'd' : 'D'), Shape::Bar, Tone::None};
        return true;
    }
    if (c.unicode() < 0x80)
        return false;
    // NFD splits the letter into its base and combining marks: ấ gives a, U+0302, U+0301, read
    // below as {a, Circumflex, Acute}. The base must be an ASCII letter, and the marks may come in
    // any order.
    const QString parts = QString(c).normalized(QString::NormalizationForm_D);
    if (parts.size() < 2 || parts.at(0).unicode() >= 0x80 || !parts.at(0).isLetter())
        return false;
    Letter letter{parts.at(0)};
    for (qsizetype i = 1; i < parts.size(); ++i) {
        Shape shape = Shape::None;
        Tone tone = Tone::None;
        switch (parts.at(i).unicode()) {
        case 0x0302:
            shape = Shape::Circumflex;
            break;
        case 0x031B:
            shape = Shape::Horn;
            break;
        case 0x0306:
            shape = Shape::Breve;
            break;
        case 0x0301:
            tone = Tone::Acute;
            break;
        case 0x0300:
            tone = Tone::Grave;
            break;
        case 0x0309:
            tone = Tone::Hook;
            break;
        case 0x0303:
            tone = Tone::Tilde;
            break;
        case 0x0323:
            tone = Tone::Dot;
            break;
        // Any other combining mark, such as a cedilla, means the character passes through
        // unchanged.
        default:
            return false;
        }
        // A second shape, a second tone, a shape on the wrong base or a tone on a consonant
        // rejects the whole character; ñ is n with a tilde and fails here.
        if (shape != Shape::None) {
            if (letter.shape != Shape::None || !shapeFits(shape, letter.base))
                return false;
            letter.shape = shape;
        } else {
            if (letter.tone != Tone::None || !isVowel(letter.base))
                return false;
            letter.tone = tone;
        }
    }
    out = letter;
    return true;
}

QString shapeKeys(const Letter& l, Method m)
{
    if (l.shape == Shape::None)
        return {};
    if (m == Method::Vni) {
        switch (l.shape) {
        case Shape::Circumflex:
            return QStringLiteral("6");
        case Shape::Horn:
            return QStringLiteral("7");
        case Shape::Breve:
            return QStringLiteral("8");
        case Shape::Bar:
            return QStringLiteral("9");
        case Shape::None:
            break;
        }
        return {};
    }
    // TELEX doubles the base for circumflex and bar and keeps its case, so Ế gives EEs; it types a
    // lower-case w for both horn and breve.
    switch (l.shape) {
    case Shape::Circumflex:
    case Shape::Bar:
        return QString(l.base); // aa ee oo dd
    case Shape::Horn:
    case Shape::Breve:
        return QStringLiteral("w");
    case Shape::None:
        break;
    }
    return {};
}

QString toneKey(Tone t, Method m)
{
    static const char vni[] = " 12345";
    static const char telex[] = " sfrxj";
    if (t == Tone::None)
        return {};
    const int i = static_cast<int>(t);
    return QString(QChar(m == Method::Vni ? vni[i] : telex[i]));
}

// True when the method would take this plain character as a mark key for
// the word typed so far.
bool takenAsMark(QChar c, Method m, const QString& word, QChar previous)
{
    // word holds the ASCII base letters of the current word, so a vowel typed earlier in it,
    // marked or not, makes tone keys active.
    const bool wordHasVowel = std::any_of(word.begin(), word.end(), isVowel);
    const bool wordHasD = word.contains(QLatin1Char('d'), Qt::CaseInsensitive);
    const char16_t u = c.toLower().unicode();
    if (m == Method::Vni) {
        // VNI takes 1-8 as marks once the word has a vowel and 9 once it has a d, anywhere in the
        // word: "xe2" is typed "xe22".
        if (u >= '1' && u <= '8')
            return wordHasVowel;
        if (u == '9')
            return wordHasD;
        return false;
    }
    switch (u) {
    case 's':
    case 'f':
    case 'r':
    case 'x':
    case 'j':
    case 'z':
    case 'w':
        return wordHasVowel;
    case 'a':
    case 'e':
    case 'o':
    case 'd':
        // In TELEX, a e o d act as marks only right after the same plain letter, so plain "dd"
        // becomes "ddd" because the second d is doubled.
        return previous.toLower() == c.toLower();
    default:
        return false;
    }
}

QString keystrokes(const QString& sentence, Method m)
{
    // NFC first, so that decomposed input comes back to one character per marked letter for
    // splitLetter().
    const QString text = sentence.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(text.size() * 2);
    QString word;   // base letters of the current word, as typed
    QChar previous; // the previous character when it was a plain letter
    for (const QChar c : text) {
        Letter letter;
        if (splitLetter(c, letter)) {
            out += letter.base;
            out += shapeKeys(letter, m);
            out += toneKey(letter.tone, m);
            word += letter.base;
            // Clearing previous means a plain letter after a marked one is never taken as its
            // doubling key.
            previous = QChar();
            continue;
        }
        if (takenAsMark(c, m, word, previous)) {
            out += c;
            out += c;
        } else {
            out += c;
        }
        // Letters, and in VNI digits too, continue the word, but only ASCII ones. A space or a
        // non-Vietnamese accented letter ends the word and forgets its vowels and d.
        const bool partOfWord = c.isLetter() || (m == Method::Vni && c.isDigit());
        if (partOfWord && c.unicode() < 0x80) {
            word += c;
            previous = c;
        } else {
            word.clear();
            previous = QChar();
        }
    }
    return out;
}

} // namespace

QString vniKeystrokes(const QString& unicodeSentence)
{
    return keystrokes(unicodeSentence, Method::Vni);
}

QString telexKeystrokes(const QString& unicodeSentence)
{
    return keystrokes(unicodeSentence, Method::Telex);
}

} // namespace kt
