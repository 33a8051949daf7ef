// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keystroke counts, the reference form of Unicode exercises and the mark keys.
#include "core/vietext.h"
#include "core/vnicodec.h"

#include <QRandomGenerator>
#include <QTest>

using namespace kt;

namespace {

// The counts as the practice window defines them: visit the patterns in
// table order, round after round, until a whole round removes nothing.
int visitUntilNothingLeft(QString working, const std::vector<KeystrokePattern>& patterns)
{
    // Sum of the costs of every removal made across all rounds.
    int total = 0;
    bool removed = true;
    while (removed) {
        removed = false;
        for (const KeystrokePattern& p : patterns) {
            // countPatternOnce removes only the first occurrence of the pattern from working and
            // returns its cost, or 0 when the pattern is absent or empty.
            const int cost = kt::countPatternOnce(working, p.text, p.cost);
            total += cost;
            // One round is not enough: a removal can join its neighbours into a new match, as
            // "&#2&#7843;73;" becomes "&#273;", so rounds go on until one removes nothing.
            removed = removed || cost > 0;
        }
    }
    return total;
}

// VNI keys a learner strikes for one letter: the base, one per mark, one for
// the bar of đ.
int vniKeysOf(const QString& letter)
{
    // Form D splits the letter into its base and one combining mark per mark, so ẫ gives a,
    // circumflex and tilde, 3 keys; đ does not decompose, which is why it gets its extra key
    // below.
    int keys = int(letter.normalized(QString::NormalizationForm_D).size());
    if (letter == QStringLiteral("đ") || letter == QStringLiteral("Đ"))
        ++keys;
    return keys;
}

// Every lower-case Vietnamese letter, used as the rows of bothFormsCountAlike and in the
// every-letter encoding row.
const QString kLowerVietnamese =
    QStringLiteral("aáàảãạăắằẳẵặâấầẩẫậeéèẻẽẹêếềểễệiíìỉĩịoóòỏõọôốồổỗộơớờởỡợuúùủũụưứừửữựyýỳỷỹỵđ");

QString randomFrom(QRandomGenerator& gen, const QStringList& pieces, int maxPieces)
{
    QString s;
    // bounded(maxPieces + 1) yields 0 to maxPieces, so empty strings are drawn too.
    const int n = gen.bounded(maxPieces + 1);
    for (int i = 0; i < n; ++i)
        s += pieces.at(gen.bounded(int(pieces.size())));
    return s;
}

} // namespace

class TestVieText : public QObject {
    Q_OBJECT
private slots:
    void patternTables();
    void patternCostsAreKeysLessCharacters();
    void countPatternOnce_data();
    void countPatternOnce();
    void requiredVni_data();
    void requiredVni();
    void requiredUnicode_data();
    void requiredUnicode();
    void onePassMatchesVisitingOrder();
    void bothFormsCountAlike_data();
    void bothFormsCountAlike();
    void typedCorrection();
    void decodeReference_data();
    void decodeReference();
    void encodeReference_data();
    void encodeReference();
    void markKeys();
};

void TestVieText::patternTables()
{
    const auto& vni = vniPatterns();
    // All 29 VNI patterns cost 1.
    QCOMPARE(vni.size(), std::size_t(29));
    for (const KeystrokePattern& p : vni)
        QCOMPARE(p.cost, 1);
    // Two-character patterns come first, the letters of their own byte last.
    QCOMPARE(vni.front().text, QStringLiteral("aá"));
    QCOMPARE(vni[20].text, QStringLiteral("ö"));
    QCOMPARE(vni.back().text, QStringLiteral("î"));

    const auto& uni = unicodePatterns();
    // The first 38 Unicode patterns cost 1 and the remaining 31 cost 2.
    QCOMPARE(uni.size(), std::size_t(69));
    for (std::size_t i = 0; i < uni.size(); ++i)
        QCOMPARE(uni[i].cost, i < 38 ? 1 : 2);
    // The two entries visited twice in a row.
    QStringList repeated;
    // Adjacent equal entries are visited twice in a row, so two occurrences of the same reference
    // in one round are both counted.
    for (std::size_t i = 1; i < uni.size(); ++i) {
        if (uni[i].text == uni[i - 1].text)
            repeated << uni[i].text;
    }
    QCOMPARE(repeated, QStringList({QStringLiteral("&#7867;"), QStringLiteral("&#7847;")}));
    QCOMPARE(uni[16].text, QStringLiteral("&#273;"));
    QCOMPARE(uni[37].text, QStringLiteral("&#272;"));
}

void TestVieText::patternCostsAreKeysLessCharacters()
{
    // Every pattern stands for one letter; its cost is what typing that
    // letter takes beyond the characters it occupies in the sentence.
    for (const KeystrokePattern& p : vniPatterns()) {
        const QString letter = vniToUnicode(p.text);
        QCOMPARE(letter.size(), 1);
        // Since every VNI cost is 1, a one-character pattern stands for a two-key letter and a
        // two-character pattern for a three-key letter.
        QCOMPARE(p.cost, vniKeysOf(letter) - int(p.text.size()));
    }
    for (const KeystrokePattern& p : unicodePatterns()) {
        const QString letter = decodeReferenceText(p.text);
        QCOMPARE(letter.size(), 1);
        // A reference takes one character of the sentence, so its cost is keys minus 1: &#7851; is
        // ẫ, 3 keys, cost 2; &#273; is đ, 2 keys, cost 1.
        QCOMPARE(p.cost, vniKeysOf(letter) - 1);
    }
}

void TestVieText::countPatternOnce_data()
{
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("cost");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("left");
    // Only the first occurrence goes, leaving the second in place.
    QTest::newRow("first of two") << QStringLiteral("baùaù") << QStringLiteral("aù") << 1 << 1 << QStringLiteral("baù");
    QTest::newRow("cost returned") << QStringLiteral("&#7845;x") << QStringLiteral("&#7845;") << 2 << 2
                                   << QStringLiteral("x");
    QTest::newRow("absent") << QStringLiteral("abc") << QStringLiteral("ñ") << 1 << 0 << QStringLiteral("abc");
    QTest::newRow("case-sensitive") << QStringLiteral("AÁ") << QStringLiteral("aá") << 1 << 0 << QStringLiteral("AÁ");
    // The removal leaves "&#273;", a new reference built from the parts around it; a single call
    // does not go on to remove it.
    QTest::newRow("removal joins") << QStringLiteral("&#2&#7843;73;") << QStringLiteral("&#7843;") << 1 << 1
                                   << QStringLiteral("&#273;");
    QTest::newRow("empty pattern") << QStringLiteral("abc") << QString() << 1 << 0 << QStringLiteral("abc");
    QTest::newRow("empty text") << QString() << QStringLiteral("ö") << 1 << 0 << QString();
}

void TestVieText::countPatternOnce()
{
    QFETCH(QString, working);
    QFETCH(QString, pattern);
    QFETCH(int, cost);
    QFETCH(int, expected);
    QFETCH(QString, left);
    // working is changed in place, so it is compared after the call.
    QCOMPARE(kt::countPatternOnce(working, pattern, cost), expected);
    QCOMPARE(working, left);
}

void TestVieText::requiredVni_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("expected");
    // N g a 6 4 u, space, n h i e 6 n
    QTest::newRow("Ngaãu nhieân") << QStringLiteral("Ngaãu nhieân") << 13;
    // d 9 u 7 o 7 2 n g
    QTest::newRow("ñöôøng") << QStringLiteral("ñöôøng") << 9;
    // t r a 8 m, s o 6 n g, d 9 o 6 3, r a, b e 6 3 and four spaces
    QTest::newRow("proverb") << QStringLiteral("traêm soâng ñoå ra beå") << 25;
    // No pattern matches capitals, so the count is just the 11 characters, spaces included.
    QTest::newRow("capitals get nothing") << QStringLiteral("ÑAÙ AÁ OÂNG") << 11;
    QTest::newRow("no marks") << QStringLiteral("con meo den") << 11;
    QTest::newRow("empty") << QString() << 0;
    // Three characters, plus 1 for the middle pattern; its removal leaves "aá", a pattern in its
    // own right, plus 1 more, giving 5.
    QTest::newRow("removal joins a pair") << QStringLiteral("aöá") << 5;
    // Four characters, plus 1 for the inner pair; the outer a and á then meet and cost 1 more,
    // giving 6.
    QTest::newRow("nested pairs") << QStringLiteral("aaáá") << 6;
}

void TestVieText::requiredVni()
{
    QFETCH(QString, sentence);
    QFETCH(int, expected);
    QCOMPARE(requiredKeystrokesVni(sentence), expected);
}

void TestVieText::requiredUnicode_data()
{
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("expected");
    QTest::newRow("Ngẫu nhiên") << QStringLiteral("Ngẫu nhiên") << QStringLiteral("Ng&#7851;u nhiên") << 13;
    // Five decoded letters, plus 1 for &#273; and 2 for &#7901;; &#432; is not in the table, so 8.
    QTest::newRow("đường leaves ư out") << QStringLiteral("đường") << QStringLiteral("&#273;&#432;&#7901;ng") << 8;
    QTest::newRow("capitals but Đ") << QStringLiteral("ĐẤT Á") << QStringLiteral("&#272;&#7844;T Á") << 6;
    QTest::newRow("letter written as reference") << QStringLiteral("á") << QStringLiteral("&#225;") << 1;
    // Only "&#273;" is a pattern, so the zero-padded form adds nothing beyond the one decoded
    // letter.
    QTest::newRow("leading zero is another text") << QStringLiteral("đ") << QStringLiteral("&#0273;") << 1;
    QTest::newRow("no marks") << QStringLiteral("con meo") << QStringLiteral("con meo") << 7;
    // One decoded letter, plus 1 for &#7843;; its removal forms &#273;, plus 1 more, giving 3.
    QTest::newRow("removal joins a reference") << QStringLiteral("x") << QStringLiteral("&#2&#7843;73;") << 3;
}

void TestVieText::requiredUnicode()
{
    QFETCH(QString, decoded);
    QFETCH(QString, reference);
    QFETCH(int, expected);
    QCOMPARE(requiredKeystrokesUnicode(decoded, reference), expected);
}

void TestVieText::onePassMatchesVisitingOrder()
{
    // Random mixtures of pattern pieces, built to join and nest.
    QRandomGenerator gen(4711);
    QStringList vniPieces = {QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("o"), QStringLiteral("b"),
                             QStringLiteral(" "), QStringLiteral("A"), QStringLiteral("Á")};
    for (const KeystrokePattern& p : vniPatterns())
        vniPieces << p.text << p.text.right(1);
    for (const char16_t c : {u'ù', u'ø', u'â', u'ê', u'û', u'õ', u'ï'})
        vniPieces << QString(QChar(c));
    // Fragments such as "&#78" and "43;" form whole references only once something between them is
    // removed.
    QStringList uniPieces = {
        QStringLiteral("&"),      QStringLiteral("#"),    QStringLiteral(";"),      QStringLiteral("0"),
        QStringLiteral("2"),      QStringLiteral("7"),    QStringLiteral("3"),      QStringLiteral("8"),
        QStringLiteral("&#"),     QStringLiteral("&#78"), QStringLiteral("43;"),    QStringLiteral("x"),
        QStringLiteral("&#432;"), QStringLiteral("Á"),    QStringLiteral("&#7867"), QStringLiteral("47;")};
    for (const KeystrokePattern& p : unicodePatterns())
        uniPieces << p.text;
    for (int round = 0; round < 4000; ++round) {
        const QString vni = randomFrom(gen, vniPieces, 16);
        // The one-pass VNI count must equal the string's length plus the round-by-round pattern
        // costs; with an empty decoded text, the Unicode count must equal the pattern costs alone.
        QCOMPARE(requiredKeystrokesVni(vni), int(vni.size()) + visitUntilNothingLeft(vni, vniPatterns()));
        const QString ref = randomFrom(gen, uniPieces, 16);
        QCOMPARE(requiredKeystrokesUnicode(QString(), ref), visitUntilNothingLeft(ref, unicodePatterns()));
    }
}

void TestVieText::bothFormsCountAlike_data()
{
    QTest::addColumn<QString>("letter");
    // One row per letter, named by its code point.
    for (const QChar c : kLowerVietnamese)
        QTest::addRow("U+%04X", c.unicode()) << QString(c);
}

void TestVieText::bothFormsCountAlike()
{
    // A word typed from either kind of exercise needs the same VNI keys, but
    // for ư, which the Unicode table leaves out. Capital words get nothing
    // beyond their VNI bytes.
    QFETCH(QString, letter);
    // For á the word is "bán á": the letter stands both inside a word and alone after a space.
    const QString word = QStringLiteral("b") + letter + QStringLiteral("n ") + letter;
    const int vni = requiredKeystrokesVni(unicodeToVni(word));
    const int uni = requiredKeystrokesUnicode(word, encodeReferenceText(word));
    // For ế this is 3 + 2 * 3 = 9.
    QCOMPARE(vni, 3 + 2 * vniKeysOf(letter)); // b, n and the space
    // ư costs 1 per occurrence in VNI but has no Unicode pattern, so the word's two ư make a
    // difference of 2.
    QCOMPARE(vni - uni, letter == QStringLiteral("ư") ? 2 : 0);
    const QString capitals = unicodeToVni(word.toUpper());
    // Upper-case VNI text matches no pattern, so its count is its length.
    QCOMPARE(requiredKeystrokesVni(capitals), int(capitals.size()));
}

void TestVieText::typedCorrection()
{
    const QString twoKeys = QStringLiteral("øïâûõùê");
    const QString threeKeys = QStringLiteral("éèúüëáàåãä");
    const QString oneKey = QStringLiteral("öíìæóòî");
    // Every code point below U+0300 is checked; only the three listed sets give 2, 3 or 1, and all
    // others must give 0.
    for (char16_t c = 0; c < 0x300; ++c) {
        const QChar ch(c);
        const int expected = twoKeys.contains(ch) ? 2 : threeKeys.contains(ch) ? 3 : oneKey.contains(ch) ? 1 : 0;
        QCOMPARE(typedKeystrokeCorrection(ch), expected);
    }
    // Only the lower-case forms count; ô and ñ never do.
    QCOMPARE(typedKeystrokeCorrection(QChar(u'Ù')), 0);
    QCOMPARE(typedKeystrokeCorrection(QChar(u'ô')), 0);
    QCOMPARE(typedKeystrokeCorrection(QChar(u'ñ')), 0);
}

void TestVieText::decodeReference_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("expected");
    QTest::newRow("decimal") << QStringLiteral("Ng&#7851;u nhiên") << QStringLiteral("Ngẫu nhiên");
    QTest::newRow("hexadecimal") << QStringLiteral("&#x1EAB;&#X1eab;") << QStringLiteral("ẫẫ");
    // A decimal reference still decodes when the semicolon is missing.
    QTest::newRow("no semicolon") << QStringLiteral("&#273abc") << QStringLiteral("đabc");
    QTest::newRow("named") << QStringLiteral("&amp;&lt;&gt;&quot;&apos;") << QStringLiteral("&<>\"'");
    QTest::newRow("latin-1 names") << QStringLiteral("&Agrave;&eacute;&ocirc;&yuml;&Yacute;")
                                   << QStringLiteral("ÀéôÿÝ");
    QTest::newRow("punctuation names") << QStringLiteral("&ldquo;&hellip;&rdquo;&ndash;")
                                       << QStringLiteral("\u201C\u2026\u201D\u2013");
    // Runs of white space fold to one space, and the ends are trimmed.
    QTest::newRow("folded white space") << QStringLiteral(" \t a \r\n\n  b\f ") << QStringLiteral("a b");
    QTest::newRow("white space by reference") << QStringLiteral("&#32;a&#10;&#9;b&#x20;") << QStringLiteral("a b");
    // Non-breaking spaces, named or numeric, are not folded into the plain space beside them.
    QTest::newRow("non-breaking space kept") << QStringLiteral("a&nbsp;&#160; b") << QStringLiteral("a   b");
    QTest::newRow("tags dropped") << QStringLiteral("<b>Ng</b>&#7851;<i class=\"x\">u</i>") << QStringLiteral("Ngẫu");
    QTest::newRow("line break separates") << QStringLiteral("a<br>b<BR/>c") << QStringLiteral("a b c");
    QTest::newRow("paragraphs") << QStringLiteral("<p>x</p>\n<p>y</p>") << QStringLiteral("x y");
    // A > inside a quoted attribute value does not end the tag.
    QTest::newRow("quoted >") << QStringLiteral("<span title='a>b'>z</span>") << QStringLiteral("z");
    QTest::newRow("comment") << QStringLiteral("a <!-- <b> c > d --> b") << QStringLiteral("a b");
    // The contents of script and style elements are dropped along with their tags.
    QTest::newRow("script content") << QStringLiteral("<script>if (a<b) x();</script>t<style>p{}</style>")
                                    << QStringLiteral("t");
    // A tag with no closing > is dropped to the end of the text.
    QTest::newRow("unclosed tag") << QStringLiteral("a<b") << QStringLiteral("a");
    // A < followed by a space or a digit stays as text.
    QTest::newRow("lone less-than") << QStringLiteral("1 < 2 <3") << QStringLiteral("1 < 2 <3");
    // Unknown names, an empty number, a bad hex digit, a name with no semicolon and a bare & all
    // stay as written.
    QTest::newRow("not references") << QStringLiteral("AT&T &unknown; &#; &#xZ; &amp &")
                                    << QStringLiteral("AT&T &unknown; &#; &#xZ; &amp &");
    // Zero, a surrogate and a number beyond Unicode all give U+FFFD.
    QTest::newRow("null and surrogate") << QStringLiteral("&#0;&#xD800;&#99999999999;")
                                        << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    // 128 to 159 are read as the Windows-1252 characters at those bytes.
    QTest::newRow("C1 as Windows-1252") << QStringLiteral("&#150;&#128;&#x9F;") << QStringLiteral("\u2013\u20AC\u0178");
    QTest::newRow("beyond the BMP") << QStringLiteral("&#128512;") << QStringLiteral("\U0001F600");
    QTest::newRow("empty") << QString() << QString();
}

void TestVieText::decodeReference()
{
    QFETCH(QString, reference);
    QFETCH(QString, expected);
    QCOMPARE(decodeReferenceText(reference), expected);
}

void TestVieText::encodeReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("readsBack"); // null: the text, composed
    QTest::newRow("Ngẫu nhiên") << QStringLiteral("Ngẫu nhiên") << QStringLiteral("Ng&#7851;u nhiên") << QString();
    QTest::newRow("đường") << QStringLiteral("đường") << QStringLiteral("&#273;&#432;&#7901;ng") << QString();
    // Decomposed input is composed first: ê stays a literal letter, while o with horn and grave
    // becomes &#7901;.
    QTest::newRow("decomposed") << QStringLiteral("e\u0302 o\u031B\u0300") << QStringLiteral("ê &#7901;") << QString();
    // Only & and < are escaped; > is left as written.
    QTest::newRow("markup characters") << QStringLiteral("AT&T <b>") << QStringLiteral("AT&amp;T &lt;b>") << QString();
    QTest::newRow("Windows-1252 stays") << QStringLiteral("“Thuc Hành” – \u00D0")
                                        << QStringLiteral("“Thuc Hành” – \u00D0") << QString();
    QTest::newRow("beyond the BMP") << QStringLiteral("\U0001F600") << QStringLiteral("&#128512;") << QString();
    // Invisible controls that no reference can give back are dropped.
    QTest::newRow("C1 controls dropped") << QStringLiteral("a\u0097b\u0080\u0081\u009F c") << QStringLiteral("ab c")
                                         << QStringLiteral("ab c");
    // Each lone surrogate becomes &#65533;, which reads back as U+FFFD rather than the original.
    QTest::newRow("lone surrogates") << (u'a' + QString(QChar(0xD800)) + u'b' + QChar(0xDC00))
                                     << QStringLiteral("a&#65533;b&#65533;") << QStringLiteral("a\uFFFDb\uFFFD");
    // No exact reference is given here; the row checks only the allowed characters and the round
    // trip.
    QTest::newRow("every letter") << kLowerVietnamese + QLatin1Char(' ') + kLowerVietnamese.toUpper() << QString()
                                  << QString();
}

void TestVieText::encodeReference()
{
    QFETCH(QString, text);
    QFETCH(QString, reference);
    QFETCH(QString, readsBack);
    const QString encoded = encodeReferenceText(text);
    // An empty expected reference skips the exact comparison.
    if (!reference.isEmpty())
        QCOMPARE(encoded, reference);
    for (const QChar c : encoded) // the file is Windows-1252 text
        QVERIFY(c.unicode() < 0x100 || QStringLiteral("“”–").contains(c));
    QCOMPARE(decodeReferenceText(encoded),
             readsBack.isNull() ? text.normalized(QString::NormalizationForm_C) : readsBack);
}

void TestVieText::markKeys()
{
    const QStringList names = {QStringLiteral("sắc"), QStringLiteral("huyền"), QStringLiteral("hỏi"),
                               QStringLiteral("ngã"), QStringLiteral("nặng"),  QStringLiteral("mũ"),
                               QStringLiteral("móc"), QStringLiteral("trăng"), QStringLiteral("đ")};
    const QStringList telex = {QStringLiteral("s"),
                               QStringLiteral("f"),
                               QStringLiteral("r"),
                               QStringLiteral("x"),
                               QStringLiteral("j"),
                               QStringLiteral("ee, aa, oo"),
                               QStringLiteral("w, ow hay [ ]"),
                               QStringLiteral("aw"),
                               QStringLiteral("dd")};
    const auto& keys = kt::markKeys();
    // Nine marks in a fixed order, the VNI key of each being its position, 1 to 9.
    QCOMPARE(keys.size(), std::size_t(9));
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(keys[i].mark, names[i]);
        QCOMPARE(keys[i].vniKey, QString::number(i + 1));
        QCOMPARE(keys[i].telexKeys, telex[i]);
    }
}

QTEST_GUILESS_MAIN(TestVieText)
#include "tst_vietext.moc"
