// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The 8-bit encodings: Windows-1252 and VNI Windows.
#include "core/cp1252.h"
#include "core/vnicodec.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace kt;

namespace {

// Every Vietnamese vowel in tone order (none, sắc, huyền, hỏi, ngã, nặng)
// beside its VNI Windows bytes, then đ. Capitals use the capital bytes.
struct LetterRow {
    // Each QChar of this string is one precomposed letter, paired by position with one entry of
    // vni; every letter here is a single UTF-16 code unit, so indexing by QChar is enough.
    const char16_t* letters;
    // Entries are split on a single space in everyLetter_data, which aborts setup unless there are
    // exactly as many entries as letters, so a missing or doubled space shows up there.
    const char16_t* vni; // space separated, one entry per letter
};
// Read by letterTableIsComplete, everyLetter_data and randomTextRoundTrips, which also uses the
// letters as part of its random alphabet.
const LetterRow kLetterRows[] = {
    {u"aáàảãạ", u"a aù aø aû aõ aï"},
    {u"ăắằẳẵặ", u"aê aé aè aú aü aë"},
    {u"âấầẩẫậ", u"aâ aá aà aå aã aä"},
    {u"eéèẻẽẹ", u"e eù eø eû eõ eï"},
    {u"êếềểễệ", u"eâ eá eà eå eã eä"},
    {u"iíìỉĩị", u"i í ì æ ó ò"},
    {u"oóòỏõọ", u"o où oø oû oõ oï"},
    {u"ôốồổỗộ", u"oâ oá oà oå oã oä"},
    {u"ơớờởỡợ", u"ô ôù ôø ôû ôõ ôï"},
    {u"uúùủũụ", u"u uù uø uû uõ uï"},
    {u"ưứừửữự", u"ö öù öø öû öõ öï"},
    {u"yýỳỷỹỵ", u"y yù yø yû yõ î"},
    {u"đ", u"ñ"},
    {u"AÁÀẢÃẠ", u"A AÙ AØ AÛ AÕ AÏ"},
    {u"ĂẮẰẲẴẶ", u"AÊ AÉ AÈ AÚ AÜ AË"},
    {u"ÂẤẦẨẪẬ", u"AÂ AÁ AÀ AÅ AÃ AÄ"},
    {u"EÉÈẺẼẸ", u"E EÙ EØ EÛ EÕ EÏ"},
    {u"ÊẾỀỂỄỆ", u"EÂ EÁ EÀ EÅ EÃ EÄ"},
    {u"IÍÌỈĨỊ", u"I Í Ì Æ Ó Ò"},
    {u"OÓÒỎÕỌ", u"O OÙ OØ OÛ OÕ OÏ"},
    {u"ÔỐỒỔỖỘ", u"OÂ OÁ OÀ OÅ OÃ OÄ"},
    {u"ƠỚỜỞỠỢ", u"Ô ÔÙ ÔØ ÔÛ ÔÕ ÔÏ"},
    {u"UÚÙỦŨỤ", u"U UÙ UØ UÛ UÕ UÏ"},
    {u"ƯỨỪỬỮỰ", u"Ö ÖÙ ÖØ ÖÛ ÖÕ ÖÏ"},
    {u"YÝỲỶỸỴ", u"Y YÙ YØ YÛ YÕ Î"},
    {u"Đ", u"Ñ"},
};

// Comparisons of decoded text go through this so that a precomposed letter and the same letter
// spelled with combining marks count as equal.
QString nfc(const QString& s)
{
    return s.normalized(QString::NormalizationForm_C);
}
// Decomposes to base letter plus combining marks, e.g. ấ becomes a, U+0302, U+0301, to show the
// encoder accepts marked letters in either spelling.
QString nfd(const QString& s)
{
    return s.normalized(QString::NormalizationForm_D);
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows that the
// same-named slot reads with QFETCH.
class TestVniCodec : public QObject {
    Q_OBJECT
private slots:
    void cp1252Decode_data();
    void cp1252Decode();
    void cp1252EveryByteRoundTrips();
    void cp1252Encode_data();
    void cp1252Encode();

    void letterTableIsComplete();
    void everyLetter_data();
    void everyLetter();
    void sentences_data();
    void sentences();
    void strayMarkBytes_data();
    void strayMarkBytes();
    void oddUnicodeInput_data();
    void oddUnicodeInput();
    void randomTextRoundTrips();
};

// Besides mapped bytes, the rows cover 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which have no Windows-1252
// letter and must decode to the code unit of the same value, keeping every byte distinct.
void TestVniCodec::cp1252Decode_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("expected");
    QTest::newRow("ascii") << 0x41 << 0x41;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("ellipsis") << 0x85 << 0x2026;
    QTest::newRow("S caron") << 0x8A << 0x0160;
    QTest::newRow("en dash") << 0x96 << 0x2013;
    QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
    QTest::newRow("undefined 81") << 0x81 << 0x81;
    QTest::newRow("undefined 8D") << 0x8D << 0x8D;
    QTest::newRow("undefined 8F") << 0x8F << 0x8F;
    QTest::newRow("undefined 90") << 0x90 << 0x90;
    QTest::newRow("undefined 9D") << 0x9D << 0x9D;
    QTest::newRow("nbsp") << 0xA0 << 0xA0;
    QTest::newRow("u grave") << 0xF9 << 0xF9;
    QTest::newRow("y diaeresis") << 0xFF << 0xFF;
}

void TestVniCodec::cp1252Decode()
{
    QFETCH(int, byte);
    QFETCH(int, expected);
    // One byte in, and exactly one QChar out is required, so a decoder that dropped or expanded a
    // byte fails the size check.
    const QString text = decodeCp1252(QByteArray(1, char(byte)));
    QCOMPARE(text.size(), 1);
    QCOMPARE(int(text.at(0).unicode()), expected);
}

// Decodes all 256 bytes at once and encodes them back; this only works if no two bytes decode
// alike, which the set check proves.
void TestVniCodec::cp1252EveryByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeCp1252(all);
    QCOMPARE(text.size(), 256);
    // A set of 256 distinct QChars means decoding is one-to-one, so encodeCp1252 has a single byte
    // to pick for each character.
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256); // no two bytes alike
    bool ok = false;
    QCOMPARE(encodeCp1252(text, &ok), all);
    QVERIFY(ok);
}

// Characters with no Windows-1252 byte become '?' and clear ok: Đ (U+0110) gives "?i", U+0080 has
// no byte because 0x80 decodes to the euro sign, and a surrogate pair yields one '?', not two.
// Empty text stays empty with ok true.
void TestVniCodec::cp1252Encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("ok");
    QTest::newRow("latin") << QStringLiteral("Thuc Hành €") << QByteArray("Thuc H\xE0nh \x80") << true;
    QTest::newRow("look-alike D") << QStringLiteral("\u00D0") << QByteArray("\xD0") << true;
    QTest::newRow("real D bar") << QStringLiteral("\u0110i") << QByteArray("?i") << false;
    QTest::newRow("vietnamese") << QStringLiteral("Ngẫu") << QByteArray("Ng?u") << false;
    QTest::newRow("C1 control") << QStringLiteral("\u0080") << QByteArray("?") << false;
    QTest::newRow("surrogate pair is one") << QStringLiteral("a\U0001F600b") << QByteArray("a?b") << false;
    QTest::newRow("empty") << QString() << QByteArray() << true;
}

void TestVniCodec::cp1252Encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QFETCH(bool, ok);
    // The flag starts opposite to the expected value, so the test fails if encodeCp1252 never
    // writes it.
    bool mapped = !ok;
    QCOMPARE(encodeCp1252(text, &mapped), expected);
    QCOMPARE(mapped, ok);
}

// Worked count: 12 vowels in 6 tones plus đ is 73 per case; removing the 6 plain ASCII vowels
// leaves 67, and both cases give 134.
void TestVniCodec::letterTableIsComplete()
{
    // 12 vowels in 6 tones and đ, both cases: 134 letters beyond plain ASCII.
    QSet<QString> letters;
    for (const LetterRow& row : kLetterRows) {
        for (const QChar c : QString::fromUtf16(row.letters)) {
            // ASCII base letters are left out, and the set drops duplicates, so a letter listed
            // twice lowers the count and fails.
            if (c.unicode() >= 0x80)
                letters.insert(QString(c));
        }
    }
    QCOMPARE(letters.size(), 134);
}

// One row per letter, named by its code point, e.g. "U+1EA1"; a QCOMPARE failing here stops the
// whole test before any row runs.
void TestVniCodec::everyLetter_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("vni");
    for (const LetterRow& row : kLetterRows) {
        const QString letters = QString::fromUtf16(row.letters);
        const QStringList vni = QString::fromUtf16(row.vni).split(QLatin1Char(' '));
        QCOMPARE(vni.size(), letters.size());
        for (int i = 0; i < letters.size(); ++i)
            QTest::addRow("U+%04X", letters.at(i).unicode()) << QString(letters.at(i)) << vni.at(i);
    }
}

// Each letter is checked both ways: precomposed and decomposed input must give the same VNI entry,
// and the entry must decode to the precomposed letter.
void TestVniCodec::everyLetter()
{
    QFETCH(QString, letter);
    QFETCH(QString, vni);
    QCOMPARE(unicodeToVni(letter), vni);
    QCOMPARE(unicodeToVni(nfd(letter)), vni);
    QCOMPARE(vniToUnicode(vni), letter);
    // Inside a word, between letters that take no marks.
    QCOMPARE(vniToUnicode(QStringLiteral("b") + vni + QStringLiteral("n")),
             QStringLiteral("b") + letter + QStringLiteral("n"));
    // Decomposing the whole word checks that the combining marks after NFD still attach to the
    // vowel and not to the consonants around it.
    QCOMPARE(unicodeToVni(nfd(QStringLiteral("t") + letter + QStringLiteral("c"))),
             QStringLiteral("t") + vni + QStringLiteral("c"));
}

// Each pair must hold in both directions; curly quotes and the ellipsis pass through unchanged
// either way, and plain ASCII and empty text are untouched.
void TestVniCodec::sentences_data()
{
    QTest::addColumn<QString>("vni");
    QTest::addColumn<QString>("unicode");
    QTest::newRow("random level") << QStringLiteral("Ngaãu nhieân") << QStringLiteral("Ngẫu nhiên");
    QTest::newRow("choose") << QStringLiteral("choïn ñoä") << QStringLiteral("chọn độ");
    QTest::newRow("proverb") << QStringLiteral("traêm soâng ñoå ra beå") << QStringLiteral("trăm sông đổ ra bể");
    QTest::newRow("road") << QStringLiteral("ñöôøng") << QStringLiteral("đường");
    QTest::newRow("capitals") << QStringLiteral("AÊn OÂng AÙch ÑÖÔØNG") << QStringLiteral("Ăn Ông Ách ĐƯỜNG");
    QTest::newRow("punctuation kept") << QStringLiteral("Khoûe khoâng? \u201CÔÛ\u201D…")
                                      << QStringLiteral("Khỏe không? \u201CỞ\u201D…");
    QTest::newRow("no marks") << QStringLiteral("ba con meo 123") << QStringLiteral("ba con meo 123");
    QTest::newRow("empty") << QString() << QString();
}

// Decoding, encoding precomposed text and encoding decomposed text must all agree with the one
// pair.
void TestVniCodec::sentences()
{
    QFETCH(QString, vni);
    QFETCH(QString, unicode);
    QCOMPARE(vniToUnicode(vni), unicode);
    QCOMPARE(unicodeToVni(unicode), vni);
    QCOMPARE(unicodeToVni(nfd(unicode)), vni);
}

// Mark bytes with nothing to join decode to combining marks, and marks compose wherever Unicode
// has a precomposed letter. Example: "nä" puts the dot below on n first, giving U+1E47, and leaves
// U+0302 combining.
void TestVniCodec::strayMarkBytes_data()
{
    QTest::addColumn<QString>("vni");
    QTest::addColumn<QString>("expected");
    QTest::newRow("alone") << QStringLiteral("ù") << QStringLiteral("\u0301");
    QTest::newRow("after space") << QStringLiteral("a ø") << QStringLiteral("a \u0300");
    QTest::newRow("after consonant") << QStringLiteral("bû") << QStringLiteral("b\u0309");
    QTest::newRow("two marks") << QStringLiteral("bá") << QStringLiteral("b\u0302\u0301");
    QTest::newRow("dot below first") << QStringLiteral("nä") << QStringLiteral("\u1E47\u0302");
    // Composed wherever Unicode has the letter, even one Vietnamese does not use.
    QTest::newRow("breve on e") << QStringLiteral("eê") << QStringLiteral("\u0115");
    QTest::newRow("circumflex on u") << QStringLiteral("uâ") << QStringLiteral("û");
    QTest::newRow("breve tone on o") << QStringLiteral("oé") << QStringLiteral("\u014F\u0301");
    QTest::newRow("breve dot below on o") << QStringLiteral("oë") << QStringLiteral("ọ\u0306");
    QTest::newRow("breve dot below on O") << QStringLiteral("OË") << QStringLiteral("Ọ\u0306");
    QTest::newRow("dot below after a tone") << QStringLiteral("eàï") << QStringLiteral("ệ\u0300");
    QTest::newRow("passed-through mark") << QStringLiteral("o\u031B e\u0301") << QStringLiteral("ơ é");
    QTest::newRow("second tone") << QStringLiteral("aùù") << QStringLiteral("á\u0301");
    QTest::newRow("tone on toned i") << QStringLiteral("íõ") << QStringLiteral("í\u0303");
    QTest::newRow("tone on d bar") << QStringLiteral("ñù") << QStringLiteral("đ\u0301");
    QTest::newRow("capital mark") << QStringLiteral("Ù") << QStringLiteral("\u0301");
    QTest::newRow("case from letter") << QStringLiteral("Aù aÙ") << QStringLiteral("Á á");
    QTest::newRow("shape then tone") << QStringLiteral("aâù") << QStringLiteral("ấ");
    QTest::newRow("tone then shape") << QStringLiteral("aùâ oïâ") << QStringLiteral("á\u0302 ộ");
    QTest::newRow("tone on plain i and y") << QStringLiteral("iù yï") << QStringLiteral("í ỵ");
    QTest::newRow("unused bytes") << QStringLiteral("çÿ×€") << QStringLiteral("çÿ×€");
}

void TestVniCodec::strayMarkBytes()
{
    QFETCH(QString, vni);
    QFETCH(QString, expected);
    // Whatever stray marks become, re-encoding then decoding must reproduce them; NFC on both
    // sides allows the marks to come back composed or ordered differently.
    const QString shown = vniToUnicode(vni);
    QCOMPARE(shown, expected);
    // Whatever a stray mark becomes, it reads back as the same VNI marks.
    QCOMPARE(nfc(vniToUnicode(unicodeToVni(shown))), nfc(shown));
}

void TestVniCodec::oddUnicodeInput_data()
{
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QString>("vni");
    QTest::newRow("dot below in any order") << QStringLiteral("a\u0323\u0302 o\u0301\u031B") << QStringLiteral("aä ôù");
    QTest::newRow("circumflex over acute") << QStringLiteral("a\u0301\u0302") << QStringLiteral("aùâ");
    QTest::newRow("horn then tone") << QStringLiteral("u\u031B\u0301o\u031B\u0300") << QStringLiteral("öùôø");
    QTest::newRow("precomposed plus mark") << QStringLiteral("ơ\u0301 â\u0323") << QStringLiteral("ôù aä");
    QTest::newRow("old tone marks") << QStringLiteral("a\u0341e\u0340") << QStringLiteral("aùeø");
    QTest::newRow("capital with marks") << QStringLiteral("A\u0306\u0301") << QStringLiteral("AÉ");
    QTest::newRow("mark after consonant") << QStringLiteral("b\u0301") << QStringLiteral("bù");
    QTest::newRow("capital context") << QStringLiteral("B\u0301") << QStringLiteral("BÙ");
    QTest::newRow("second tone") << QStringLiteral("á\u0300") << QStringLiteral("aùø");
    QTest::newRow("stray horn kept") << QStringLiteral("b\u031B") << QStringLiteral("b\u031B");
    QTest::newRow("same text, other order") << QStringLiteral("ề\u0323 ệ\u0300") << QStringLiteral("eäø eäø");
    QTest::newRow("n tilde") << QStringLiteral("ñ") << QStringLiteral("nõ");
    QTest::newRow("u circumflex") << QStringLiteral("Û") << QStringLiteral("UÂ");
    QTest::newRow("o tilde acute") << QStringLiteral("\u1E4D") << QStringLiteral("oõù");
    QTest::newRow("not holdable") << QStringLiteral("ö ǎ \u00D0 日本") << QStringLiteral("ö ǎ \u00D0 日本");
    // Their bases are bytes of VNI's own (ø is the grave, å a circumflex).
    QTest::newRow("marked 8-bit base") << QStringLiteral("ǿ ǻ ǽ ḯ ḉ") << QStringLiteral("ǿ ǻ ǽ ḯ ḉ");
}

void TestVniCodec::oddUnicodeInput()
{
    QFETCH(QString, unicode);
    QFETCH(QString, vni);
    QCOMPARE(unicodeToVni(unicode), vni);
    // Skipped when the input holds ö (U+00F6): the table gives that character to ư, so decoding
    // would bring back a different letter.
    if (!unicode.contains(QChar(0x00F6)))
        QCOMPARE(nfc(vniToUnicode(vni)), nfc(unicode));
}

// Random text from the letter table, consonants, punctuation and bare combining marks must survive
// encode then decode and keep a fixed encoded form.
void TestVniCodec::randomTextRoundTrips()
{
    // Vietnamese letters, precomposed and decomposed, mixed with consonants,
    // punctuation and stray combining marks.
    QString alphabet = QStringLiteral("bcdghklmnpqrstvx BCDGHKLMNPQRSTVX.,;?!-\"'0123456789");
    for (const LetterRow& row : kLetterRows)
        alphabet += QString::fromUtf16(row.letters);
    const QString marks = QStringLiteral("\u0300\u0301\u0302\u0303\u0306\u0309\u0323\u031B");
    // A fixed seed makes every run produce the same 3000 texts, so a failure can be reproduced.
    QRandomGenerator gen(20261213);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // bounded(1, 25) excludes its upper bound, giving lengths 1 to 24.
        const int length = gen.bounded(1, 25);
        for (int i = 0; i < length; ++i) {
            // About one character in five is a lone combining mark, which may land after a
            // consonant, a space or another mark.
            if (gen.bounded(5) == 0)
                text += marks.at(gen.bounded(int(marks.size())));
            else
                text += alphabet.at(gen.bounded(int(alphabet.size())));
        }
        // Half the texts are decomposed, so the encoder sees both spellings.
        if (gen.bounded(2))
            text = nfd(text);
        const QString vni = unicodeToVni(text);
        // The failing input text is printed with the assertion to show which text broke the rule.
        for (const QChar c : vni) // VNI text is 8-bit text (or a horn it cannot hold)
            QVERIFY2(c.unicode() < 0x100 || c.unicode() == 0x031B, qPrintable(text));
        QCOMPARE(nfc(vniToUnicode(vni)), nfc(text));
        // The precomposed display form goes back to the same bytes.
        QCOMPARE(unicodeToVni(vniToUnicode(vni)), vni);
    }
}

// Supplies main without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestVniCodec)
#include "tst_vnicodec.moc"
