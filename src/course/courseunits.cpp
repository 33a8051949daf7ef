// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/courseunits.h"

namespace kt::course {

namespace {

// Unit indices in catalogue order: letters a to z take 0 to 25 as FirstLetter plus their offset
// from 'a', and the named units follow from 26, so Count is 38 and every unit fits a bit of the
// 64-bit UnitSet. The order must match unitNames and the ranges unitKind tests.
enum : int {
    FirstLetter = 0,
    Circumflex = 26,
    Breve,
    Horn,
    Bar,
    Sac,
    Huyen,
    Hoi,
    Nga,
    Nang,
    Capital,
    Digit,
    Punctuation,
    Count
};

// A letter taken apart: its plain base (a-z, A-Z), its shape unit and its
// tone unit (-1: none).
struct Letter {
    QChar base;
    int shape = -1;
    int tone = -1;
};

// Splits a character into an ASCII base and at most one shape and one tone by decomposing it into
// its base and combining marks. Example: ế gives base e, Circumflex, Sac. It fails on unknown
// marks, a second shape or tone, a shape on a base that cannot carry it, or a tone on a consonant.
// On failure *out is not written.
bool splitLetter(QChar c, Letter* out)
{
    // Normal form D leaves these two as single characters, so they are mapped to d and D with the
    // Bar shape by hand.
    if (c == QChar(0x0111) || c == QChar(0x0110)) {
        *out = {QChar(c == QChar(0x0111) ? 'd' : 'D'), Bar, -1};
        return true;
    }
    // Plain ASCII is only a letter without marks; digits and punctuation fail here and are handled
    // by the callers.
    if (c.unicode() < 0x80) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
        *out = {c, -1, -1};
        return true;
    }
    const QString parts = QString(c).normalized(QString::NormalizationForm_D);
    // Fewer than two parts means the character does not decompose at all, so it is not a marked
    // Latin letter.
    if (parts.size() < 2 || parts.at(0).unicode() >= 0x80 || !parts.at(0).isLetter())
        return false;
    Letter l{parts.at(0)};
    const char16_t b = l.base.toLower().unicode();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        int shape = -1, tone = -1;
        switch (parts.at(i).unicode()) {
        case 0x0302:
            // -2 marks a shape on the wrong base (a breve on e, say), rejected below. -1 means the
            // mark is a tone.
            shape = (b == 'a' || b == 'e' || b == 'o') ? Circumflex : -2;
            break;
        case 0x0306:
            shape = b == 'a' ? Breve : -2;
            break;
        case 0x031B:
            shape = (b == 'o' || b == 'u') ? Horn : -2;
            break;
        case 0x0301:
            tone = Sac;
            break;
        case 0x0300:
            tone = Huyen;
            break;
        case 0x0309:
            tone = Hoi;
            break;
        case 0x0303:
            tone = Nga;
            break;
        case 0x0323:
            tone = Nang;
            break;
        default:
            return false;
        }
        if (shape == -2)
            return false;
        if (shape >= 0) {
            if (l.shape >= 0)
                return false;
            l.shape = shape;
        } else {
            // Tones sit only on a, e, i, o, u and y.
            if (l.tone >= 0 || QStringLiteral("aeiouy").indexOf(QChar(b)) < 0)
                return false;
            l.tone = tone;
        }
    }
    *out = l;
    return true;
}

// In VNI each shape has its own digit. In TELEX circumflex and bar repeat the lowercased base (ô
// gives o, Đ gives d) and horn and breve use w. Any other shape gives a null QChar.
QChar shapeKey(int shape, QChar base, input::Method method)
{
    if (method == input::Method::Vni) {
        switch (shape) {
        case Circumflex:
            return QLatin1Char('6');
        case Horn:
            return QLatin1Char('7');
        case Breve:
            return QLatin1Char('8');
        case Bar:
            return QLatin1Char('9');
        default:
            return {};
        }
    }
    switch (shape) {
    case Circumflex:
    case Bar:
        return base.toLower();
    case Horn:
    case Breve:
        return QLatin1Char('w');
    default:
        return {};
    }
}

QChar toneKey(int tone, input::Method method)
{
    // Only Sac to Nang are valid; the index picks from the two five-key strings in enum order, so
    // Hoi (32) gives index 2: '3' in VNI, 'r' in TELEX.
    const int i = tone - Sac;
    return QLatin1Char(method == input::Method::Vni ? "12345"[i] : "sfrxj"[i]);
}

} // namespace

const QStringList& unitNames()
{
    // Built once on first use; its order matches the enum, so a unit's index is its position here.
    static const QStringList names = [] {
        QStringList n;
        for (char c = 'a'; c <= 'z'; ++c)
            n << QString(QLatin1Char(c));
        n << QStringLiteral("â ê ô") << QStringLiteral("ă") << QStringLiteral("ơ ư") << QStringLiteral("đ")
          << QStringLiteral("sắc") << QStringLiteral("huyền") << QStringLiteral("hỏi") << QStringLiteral("ngã")
          << QStringLiteral("nặng") << QStringLiteral("hoa") << QStringLiteral("số") << QStringLiteral("dấu câu");
        return n;
    }();
    return names;
}

int unitCount()
{
    return Count;
}

int unitIndex(const QString& name)
{
    // -1 when no unit has that name.
    return int(unitNames().indexOf(name));
}

UnitKind unitKind(int unit)
{
    if (unit < Circumflex)
        return UnitKind::Letter;
    if (unit < Sac)
        return UnitKind::Shape;
    if (unit < Capital)
        return UnitKind::Tone;
    if (unit == Capital)
        return UnitKind::Capital;
    return unit == Digit ? UnitKind::Digit : UnitKind::Punctuation;
}

QString unitKeys(int unit, input::Method method)
{
    const bool vni = method == input::Method::Vni;
    switch (unitKind(unit)) {
    case UnitKind::Letter:
        return unitNames().at(unit);
    case UnitKind::Shape:
        switch (unit) {
        case Circumflex:
            return vni ? QStringLiteral("6") : QStringLiteral("aa ee oo");
        case Breve:
            return vni ? QStringLiteral("8") : QStringLiteral("aw");
        case Horn:
            return vni ? QStringLiteral("7") : QStringLiteral("ow uw");
        default:
            return vni ? QStringLiteral("9") : QStringLiteral("dd");
        }
    case UnitKind::Tone:
        return QString(toneKey(unit, method)) + QStringLiteral(" (sau nguyên âm hoặc cuối từ)");
    case UnitKind::Capital:
        return QStringLiteral("Shift + chữ");
    case UnitKind::Digit:
        return QStringLiteral("0 – 9");
    case UnitKind::Punctuation:
        // Splitting on an empty separator yields single characters, so the learner reads ", . ; :
        // ! ?".
        return QStringList(kPunctuation.split(QString(), Qt::SkipEmptyParts)).join(QLatin1Char(' '));
    }
    return {};
}

// On a character the course does not teach it returns false and leaves *units unchanged. An empty
// token writes 0 and returns false. A capital sets both Capital and its letter unit: "Đã" gives
// Capital, d, Bar, a and Nga.
bool unitsOf(const QString& token, UnitSet* units)
{
    UnitSet out = 0;
    for (const QChar c : token) {
        if (c.isDigit() && c.unicode() < 0x80) {
            out |= unitBit(Digit);
            continue;
        }
        if (kPunctuation.contains(c)) {
            out |= unitBit(Punctuation);
            continue;
        }
        Letter l;
        if (!splitLetter(c, &l))
            return false;
        if (l.base.isUpper())
            out |= unitBit(Capital);
        out |= unitBit(FirstLetter + (l.base.toLower().unicode() - 'a'));
        if (l.shape >= 0)
            out |= unitBit(l.shape);
        if (l.tone >= 0)
            out |= unitBit(l.tone);
    }
    *units = out;
    return !token.isEmpty();
}

// Builds the key sequence a learner types. The token is first brought to normal form C so that
// each letter is one character for splitLetter. Shape keys follow their letter at once, but a tone
// waits until the syllable ends, and a later tone replaces an earlier one. Example, TELEX "Việt":
// V, i, e, e, t, j gives "Vieetj"; VNI gives "Vie6t5". An uppercase letter is tagged with Capital
// rather than its letter unit.
std::vector<PlannedKey> planKeys(const QString& token, input::Method method)
{
    std::vector<PlannedKey> plan;
    const QString text = token.normalized(QString::NormalizationForm_C);
    int pendingTone = -1;
    const auto endSyllable = [&] {
        if (pendingTone >= 0)
            plan.push_back({toneKey(pendingTone, method), pendingTone});
        pendingTone = -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        Letter l;
        if (!splitLetter(c, &l)) {
            // A digit or punctuation mark ends the syllable, so its pending tone key comes before
            // it.
            endSyllable();
            if (c.isDigit() && c.unicode() < 0x80)
                plan.push_back({c, Digit});
            else if (kPunctuation.contains(c))
                plan.push_back({c, Punctuation});
            else
                return {};
            continue;
        }
        const int letterUnit = FirstLetter + (l.base.toLower().unicode() - 'a');
        plan.push_back({l.base, l.base.isUpper() ? int(Capital) : letterUnit});
        if (l.tone >= 0)
            pendingTone = l.tone;
        // ư followed by ơ: both letters, then one horn key for the pair.
        Letter next;
        // For the pair ư ơ one horn key follows both letters. Example, TELEX "được": d, d, u, o,
        // w, c, j gives "dduowcj", and the tone of ơ is the one kept.
        if (l.shape == Horn && l.base.toLower() == QLatin1Char('u') && i + 1 < text.size()
            && splitLetter(text.at(i + 1), &next) && next.shape == Horn && next.base.toLower() == QLatin1Char('o')) {
            plan.push_back({next.base, next.base.isUpper() ? int(Capital) : FirstLetter + ('o' - 'a')});
            if (next.tone >= 0)
                pendingTone = next.tone;
            plan.push_back({shapeKey(Horn, l.base, method), Horn});
            // The ơ has been planned, so it is skipped.
            ++i;
            continue;
        }
        if (l.shape >= 0)
            plan.push_back({shapeKey(l.shape, l.base, method), l.shape});
    }
    endSyllable();
    return plan;
}

QString plannedText(const std::vector<PlannedKey>& plan)
{
    QString out;
    out.reserve(qsizetype(plan.size()));
    for (const PlannedKey& k : plan)
        out += k.key;
    return out;
}

bool typesBack(const QString& line, input::Method method, input::ToneStyle style)
{
    QString keys;
    // Splitting on single spaces makes a doubled, leading or trailing space an empty token, whose
    // empty plan makes the line fail.
    const QStringList tokens = line.split(QLatin1Char(' '));
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const std::vector<PlannedKey> plan = planKeys(tokens.at(i), method);
        if (plan.empty())
            return false;
        if (i > 0)
            keys += QLatin1Char(' ');
        keys += plannedText(plan);
    }
    input::VietComposer composer(method, style);
    // `style` reaches only the composer; the planned keys do not depend on it. The line is
    // compared in normal form C, as the plan was built.
    return input::typeKeys(composer, keys) == line.normalized(QString::NormalizationForm_C);
}

// A typed character with fewer marks than wanted is not yet a mistake. Examples: ê may become ế,
// and á may become ấ because its missing shape can still come and its tone already matches. ơ
// cannot become ô. Bases compare with case, so a cannot become A.
bool canBecome(QChar typed, QChar wanted)
{
    if (typed == wanted)
        return true;
    Letter t, w;
    if (!splitLetter(typed, &t) || !splitLetter(wanted, &w) || t.base != w.base)
        return false;
    return (t.shape < 0 || t.shape == w.shape) && (t.tone < 0 || t.tone == w.tone);
}

QString methodName(input::Method method)
{
    return method == input::Method::Vni ? QStringLiteral("VNI") : QStringLiteral("TELEX");
}

} // namespace kt::course
