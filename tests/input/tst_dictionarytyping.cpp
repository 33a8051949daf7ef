// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every word of the Vietnamese spelling dictionary typed through the composer
// the way a learner types it, in VNI and TELEX, with the tone right after its
// vowel and at the end of the word. The key sequences are written here from
// the rules of the two methods, not taken from the program's hints, so that
// the composer is checked against what a typist does.
#include "input/vietcomposer.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <vector>

using namespace kt::input;

namespace {

constexpr char16_t kCircumflex = 0x0302;
constexpr char16_t kBreve = 0x0306;
constexpr char16_t kHorn = 0x031B;
// Combining marks of the tones, indexed by tone: none, sắc, huyền, hỏi, ngã, nặng.
constexpr char16_t kTones[] = {0, 0x0301, 0x0300, 0x0309, 0x0303, 0x0323};

enum class Place { AfterVowel, AtEnd };

// One written letter: its plain letter, the mark on it (circumflex, breve,
// horn, or the bar of đ) and the tone it carries.
struct Spelt {
    QChar base; // a-z, lower case
    bool upper = false;
    char16_t mark = 0;
    bool bar = false;
    int tone = 0;
};

std::vector<Spelt> spell(const QString& word)
{
    std::vector<Spelt> letters;
    for (QChar c : word.normalized(QString::NormalizationForm_D)) {
        const char16_t u = c.unicode();
        if (u == kCircumflex || u == kBreve || u == kHorn) {
            letters.back().mark = u;
            continue;
        }
        const auto* tone = std::find(std::begin(kTones) + 1, std::end(kTones), u);
        if (tone != std::end(kTones)) {
            letters.back().tone = int(tone - std::begin(kTones));
            continue;
        }
        Spelt s;
        s.upper = c.isUpper();
        s.bar = c == QChar(0x0111) || c == QChar(0x0110);
        s.base = s.bar ? QChar(u'd') : c.toLower();
        letters.push_back(s);
    }
    return letters;
}

QString write(const std::vector<Spelt>& letters)
{
    QString word;
    for (const Spelt& s : letters) {
        QString piece = s.bar ? QString(QChar(0x0111)) : QString(s.base);
        if (s.mark)
            piece += QChar(s.mark);
        if (s.tone)
            piece += QChar(kTones[s.tone]);
        piece = piece.normalized(QString::NormalizationForm_C);
        word += s.upper ? piece.toUpper() : piece;
    }
    return word;
}

bool isVowel(QChar c)
{
    return QStringView(u"aeiouy").contains(c);
}

// Whether the plain letters (of any case) typed so far read as a syllable,
// or its start: an onset, vowels, and a final or the start of one. Only then
// does a TELEX tone key mark; elsewhere it is a letter.
bool readsAsSyllable(const std::vector<Spelt>& letters)
{
    static const QRegularExpression syllable(
        QStringLiteral("^(?:ngh|ng|nh|ch|gh|gi|kh|ph|qu|th|tr|[bcdđghklmnpqrstvx])?[aeiouy]+(?:ch|ng|nh|[cmnpt])?$"));
    QString plain;
    for (const Spelt& s : letters)
        plain += s.bar ? QChar(0x0111) : s.base;
    return syllable.match(plain).hasMatch();
}

QChar toneKey(Method method, int tone)
{
    return method == Method::Vni ? QChar(u'0' + tone) : QStringView(u" sfrxj").at(tone);
}

// The keys a typist presses for `word`: each letter, its mark right after it
// (VNI 6 7 8 9; TELEX the vowel again, w, d) and the tone either right after
// the vowel that carries it or after the whole word. In TELEX a letter that
// would act as a mark key where it stands (w anywhere, a tone key after the
// vowels of a syllable, a second a e o d after the same plain letter) is
// pressed twice to stand for itself.
QString keysFor(const QString& word, Method method, Place place)
{
    const std::vector<Spelt> letters = spell(word);
    std::vector<Spelt> before;
    QString keys;
    int tone = 0;
    for (const Spelt& s : letters) {
        const QChar key = s.upper ? s.base.toUpper() : s.base;
        if (method == Method::Telex && !s.mark && !s.bar) {
            const bool afterSame =
                !before.empty() && before.back().base == s.base && !before.back().mark && !before.back().bar;
            bool markKey = s.base == u'w';
            markKey = markKey || (QStringView(u"sfrxj").contains(s.base) && readsAsSyllable(before));
            markKey = markKey || (QStringView(u"aeo").contains(s.base) && afterSame && readsAsSyllable(before));
            markKey = markKey || (s.base == u'd' && afterSame);
            if (markKey)
                keys += key;
        }
        keys += key;
        if (method == Method::Vni) {
            if (s.mark)
                keys += s.mark == kCircumflex ? u'6' : s.mark == kHorn ? u'7' : u'8';
            if (s.bar)
                keys += u'9';
        } else {
            if (s.mark)
                keys += s.mark == kCircumflex ? s.base : QChar(u'w');
            if (s.bar)
                keys += u'd';
        }
        if (s.tone) {
            tone = s.tone;
            if (place == Place::AfterVowel)
                keys += toneKey(method, tone);
        }
        before.push_back(s);
        before.back().tone = 0;
    }
    if (tone && place == Place::AtEnd)
        keys += toneKey(method, tone);
    return keys;
}

// `word` with its tone where `style` puts it: in an open syllable whose
// vowels are oa, oe or uy (the u of qu and the i of gi belong to the onset),
// the traditional style marks the first vowel and the modern the second.
QString inStyle(const QString& word, ToneStyle style)
{
    std::vector<Spelt> letters = spell(word);
    const int n = int(letters.size());
    int start = 0;
    while (start < n && !isVowel(letters[start].base))
        ++start;
    int end = start;
    while (end < n && isVowel(letters[end].base))
        ++end;
    if (start == end)
        return word;
    if (start == 1 && letters[0].base == u'q' && letters[start].base == u'u')
        ++start;
    if (start == 1 && letters[0].base == u'g' && letters[start].base == u'i' && end - start >= 2)
        ++start;
    if (end != n || end - start != 2 || letters[start].mark || letters[start + 1].mark)
        return word;
    const QString pair = QString(letters[start].base) + letters[start + 1].base;
    if (pair != u"oa" && pair != u"oe" && pair != u"uy")
        return word;
    const int tone = letters[start].tone + letters[start + 1].tone;
    letters[start].tone = style == ToneStyle::Traditional ? tone : 0;
    letters[start + 1].tone = style == ToneStyle::Modern ? tone : 0;
    return write(letters);
}

// Words the layer is known not to type, each family with its reason.
// A word of several syllables carrying a mark (palăng): marks are only made
// in a word that reads as one syllable.
bool marksSeveralSyllables(const QString& word)
{
    const std::vector<Spelt> letters = spell(word);
    const bool marked =
        std::any_of(letters.begin(), letters.end(), [](const Spelt& s) { return s.mark || s.bar || s.tone; });
    int vowelGroups = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (isVowel(letters[i].base) && (i == 0 || !isVowel(letters[i - 1].base)))
            ++vowelGroups;
    }
    return marked && vowelGroups > 1;
}

// An open uơ after an onset other than th (huơ, khuơ, uở): the layer gives
// ươ for uo and its horn, as the engine it is checked against does, except
// in thuơ; the u of qu is the onset's (quở types).
bool isOpenUoAfterOtherOnset(const QString& word)
{
    const std::vector<Spelt> letters = spell(word);
    const int n = int(letters.size());
    if (n < 2 || letters[n - 2].base != u'u' || letters[n - 2].mark || letters[n - 1].base != u'o'
        || letters[n - 1].mark != kHorn)
        return false;
    QString onset;
    for (int i = 0; i < n - 2; ++i)
        onset += letters[i].base;
    return onset != u"th" && onset != u"q";
}

QString typed(Method method, ToneStyle style, const QString& keys)
{
    VietComposer composer(method, style);
    return typeKeys(composer, keys);
}

QString dictionaryPath()
{
    return QStringLiteral("/usr/share/hunspell/vi_VN.dic");
}

// Every entry of the dictionary, capitals and abbreviations included: the
// first line is the count, and an entry ends at its affix flags or fields.
QStringList dictionaryEntries()
{
    QFile file(dictionaryPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString word = lines[i].section(QRegularExpression(QStringLiteral("[/\\s]")), 0, 0);
        if (!word.isEmpty())
            words << word.normalized(QString::NormalizationForm_C);
    }
    return words;
}

const char* methodName(Method method)
{
    return method == Method::Vni ? "VNI" : "TELEX";
}

} // namespace

class TestDictionaryTyping : public QObject {
    Q_OBJECT
private slots:
    void loanwordsWithTwoOs_data();
    void loanwordsWithTwoOs();
    void wholeDictionary_data();
    void wholeDictionary();
};

// The loanwords spelt with two plain o's (xe goòng, quần soóc, rơ-moóc) take
// their tone on the second o, in both styles. The keys are written by hand;
// the generator of the dictionary test must write the same.
void TestDictionaryTyping::loanwordsWithTwoOs_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("telex");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<QString>("keys");
    QTest::newRow("boóng VNI after the vowel") << "boóng" << false << false << "boo1ng";
    QTest::newRow("boóng VNI at the end") << "boóng" << false << true << "boong1";
    QTest::newRow("boóng TELEX after the vowel") << "boóng" << true << false << "booosng";
    QTest::newRow("boóng TELEX at the end") << "boóng" << true << true << "booongs";
    QTest::newRow("choòng VNI") << "choòng" << false << false << "choo2ng";
    QTest::newRow("choòng TELEX") << "choòng" << true << true << "chooongf";
    QTest::newRow("coóc VNI") << "coóc" << false << true << "cooc1";
    QTest::newRow("coóc TELEX") << "coóc" << true << false << "cooosc";
    QTest::newRow("goòng VNI") << "goòng" << false << false << "goo2ng";
    QTest::newRow("goòng TELEX") << "goòng" << true << true << "gooongf";
    QTest::newRow("moóc VNI") << "moóc" << false << false << "moo1c";
    QTest::newRow("moóc TELEX") << "moóc" << true << true << "mooocs";
    QTest::newRow("soóc VNI") << "soóc" << false << true << "sooc1";
    QTest::newRow("soóc TELEX") << "soóc" << true << false << "sooosc";
    QTest::newRow("toòng VNI") << "toòng" << false << true << "toong2";
    QTest::newRow("toòng TELEX") << "toòng" << true << false << "tooofng";
    QTest::newRow("Goòng capital") << "Goòng" << false << false << "Goo2ng";
    QTest::newRow("untoned boong VNI") << "boong" << false << true << "boong";
    QTest::newRow("untoned xoong TELEX") << "xoong" << true << true << "xooong";
}

void TestDictionaryTyping::loanwordsWithTwoOs()
{
    QFETCH(QString, word);
    QFETCH(bool, telex);
    QFETCH(bool, atEnd);
    QFETCH(QString, keys);
    const Method method = telex ? Method::Telex : Method::Vni;
    QCOMPARE(keysFor(word, method, atEnd ? Place::AtEnd : Place::AfterVowel), keys);
    QCOMPARE(typed(method, ToneStyle::Traditional, keys), word);
    QCOMPARE(typed(method, ToneStyle::Modern, keys), word);
}

void TestDictionaryTyping::wholeDictionary_data()
{
    QTest::addColumn<bool>("telex");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<bool>("modern");
    for (bool telex : {false, true}) {
        for (bool atEnd : {false, true}) {
            for (bool modern : {false, true}) {
                const QString name = QStringLiteral("%1, tone %2, %3 style")
                                         .arg(telex ? u"TELEX" : u"VNI", atEnd ? u"at the end" : u"after its vowel",
                                              modern ? u"modern" : u"traditional");
                QTest::newRow(qPrintable(name)) << telex << atEnd << modern;
            }
        }
    }
}

// Each word types back to itself, or, in an open oa, oe, uy, to itself with
// the tone where the style puts it (the dictionary writes both "hòa" and
// "choá"). The tally of each row is printed.
void TestDictionaryTyping::wholeDictionary()
{
    QFETCH(bool, telex);
    QFETCH(bool, atEnd);
    QFETCH(bool, modern);
    if (!QFile::exists(dictionaryPath()))
        QSKIP("hunspell-vi is not installed: /usr/share/hunspell/vi_VN.dic is missing");
    static const QStringList words = dictionaryEntries();
    QVERIFY(!words.isEmpty());
    const Method method = telex ? Method::Telex : Method::Vni;
    const ToneStyle style = modern ? ToneStyle::Modern : ToneStyle::Traditional;
    int exact = 0;
    int restyled = 0;
    QStringList failures, openUo, severalSyllables;
    for (const QString& word : words) {
        const QString keys = keysFor(word, method, atEnd ? Place::AtEnd : Place::AfterVowel);
        const QString got = typed(method, style, keys);
        const QString failure = QStringLiteral("%1 gives %2, not %3").arg(keys, got, word);
        if (got == word)
            ++exact;
        else if (got == inStyle(word, style))
            ++restyled;
        else if (isOpenUoAfterOtherOnset(word))
            openUo << failure;
        else if (marksSeveralSyllables(word))
            severalSyllables << failure;
        else
            failures << failure;
    }
    qInfo("%s, tone %s, %s style: %lld sequences, %d exact, %d differ only by the tone style, %lld failures "
          "(%lld open uơ, %lld of several syllables, %lld others)",
          methodName(method), atEnd ? "at the end" : "after its vowel", modern ? "modern" : "traditional",
          static_cast<long long>(words.size()), exact, restyled,
          static_cast<long long>(failures.size() + openUo.size() + severalSyllables.size()),
          static_cast<long long>(openUo.size()), static_cast<long long>(severalSyllables.size()),
          static_cast<long long>(failures.size()));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 30).join(u'\n')));
    // The two known families: once the layer types them, these checks pass
    // unexpectedly and the marks here are to go.
    QEXPECT_FAIL("", "the layer gives ươ for an open uo with its horn except after th", Continue);
    QVERIFY2(openUo.isEmpty(), qPrintable(openUo.join(u'\n')));
    QEXPECT_FAIL("", "marks are only made in a word that reads as one syllable", Continue);
    QVERIFY2(severalSyllables.isEmpty(), qPrintable(severalSyllables.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestDictionaryTyping)
#include "tst_dictionarytyping.moc"
