// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keyhints.h"

#include <QtTest>

// The keys of both Vietnamese input methods for a sentence: every marked
// letter is its base letter, then the vowel-mark key, then the tone key.
class TestKeyHints : public QObject {
    Q_OBJECT
private slots:
    void keystrokes_data();
    void keystrokes();
    void everyVowelAndTone();
};

void TestKeyHints::keystrokes_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("vni");
    QTest::addColumn<QString>("telex");

    // Text without Vietnamese marks, digits and punctuation included, is typed unchanged in both
    // methods.
    QTest::newRow("plain text is typed as it is")
        << QString("ba con meo, 2 con cho.") << QString("ba con meo, 2 con cho.") << QString("ba con meo, 2 con cho.");
    // "ẫ" is base a, then the circumflex key (VNI 6, TELEX a), then the tilde tone (VNI 4, TELEX
    // x).
    QTest::newRow("circumflex before tone")
        << QString::fromUtf8("Ngẫu nhiên") << QString("Nga64u nhie6n") << QString("Ngaaxu nhieen");
    // "đ" is d plus 9 or d; in "ươ" each vowel gets its horn key, and the tone follows the o.
    QTest::newRow("bar, horn on both vowels")
        << QString::fromUtf8("đường") << QString("d9u7o72ng") << QString("dduwowfng");
    QTest::newRow("breve") << QString::fromUtf8("trăng sao") << QString("tra8ng sao") << QString("trawng sao");
    // A capital keeps its case on the base letter only; "Ấ" gives "A61" and "AAs", the second A
    // being the circumflex shown in the letter's case.
    QTest::newRow("capitals keep their case, mark keys stay small")
        << QString::fromUtf8("Ấn Độ, Đà Nẵng") << QString("A61n D9o65, D9a2 Na84ng")
        << QString("AAsn DDooj, DDaf Nawxng");
    QTest::newRow("single-key letters of VNI text")
        << QString::fromUtf8("ư ơ í ì ỉ ĩ ị ỵ") << QString("u7 o7 i1 i2 i3 i4 i5 y5")
        << QString("uw ow is if ir ix ij yj");
    // Combining marks in either order still give shape key before tone key.
    QTest::newRow("decomposed input, dot below stored first")
        << QString::fromUtf8("a\u0323\u0302 o\u031B\u0301") << QString("a65 o71") << QString("aaj ows");
    // A key that would act as a mark after a vowel is typed twice to stay plain: "bus" becomes
    // "buss" in TELEX, "A4" becomes "A44" in VNI.
    QTest::newRow("mark keys that are meant plain are doubled")
        << QString("bus A4 xoong") << QString("bus A44 xoong") << QString("buss A4 xooong");
    // With no vowel before them, these keys cannot add a mark and stay single.
    QTest::newRow("mark keys at the start of a word stay single")
        << QString("sa xa ra 9 d") << QString("sa xa ra 9 d") << QString("sa xa ra 9 d");
    QTest::newRow("letters of other languages pass through")
        << QString::fromUtf8("ç ñ ü ǘ €") << QString::fromUtf8("ç ñ ü ǘ €") << QString::fromUtf8("ç ñ ü ǘ €");
    // An empty sentence gives empty hints.
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestKeyHints::keystrokes()
{
    QFETCH(QString, sentence);
    QFETCH(QString, vni);
    QFETCH(QString, telex);
    QCOMPARE(kt::vniKeystrokes(sentence), vni);
    QCOMPARE(kt::telexKeystrokes(sentence), telex);
}

// Every vowel shape with every tone, lower and upper case: the hint is the
// base letter, the shape key and the tone key, in that order.
void TestKeyHints::everyVowelAndTone()
{
    // A shape is six letters, one per tone starting with none, with its base letter and its shape
    // key in each method.
    struct Shape {
        QString letters;
        QString base;
        QString vni;
        QString telex;
    };
    const Shape shapes[] = {
        {QString::fromUtf8("aáàảãạ"), "a", "", ""},   {QString::fromUtf8("ăắằẳẵặ"), "a", "8", "w"},
        {QString::fromUtf8("âấầẩẫậ"), "a", "6", "a"}, {QString::fromUtf8("eéèẻẽẹ"), "e", "", ""},
        {QString::fromUtf8("êếềểễệ"), "e", "6", "e"}, {QString::fromUtf8("iíìỉĩị"), "i", "", ""},
        {QString::fromUtf8("oóòỏõọ"), "o", "", ""},   {QString::fromUtf8("ôốồổỗộ"), "o", "6", "o"},
        {QString::fromUtf8("ơớờởỡợ"), "o", "7", "w"}, {QString::fromUtf8("uúùủũụ"), "u", "", ""},
        {QString::fromUtf8("ưứừửữự"), "u", "7", "w"}, {QString::fromUtf8("yýỳỷỹỵ"), "y", "", ""},
    };
    // Tone keys in the same order as each shape's letters: none, acute, grave, hook, tilde, dot
    // below.
    const QString vniTones[] = {"", "1", "2", "3", "4", "5"};
    const QString telexTones[] = {"", "s", "f", "r", "x", "j"};
    for (const Shape& s : shapes) {
        QCOMPARE(s.letters.size(), 6);
        for (int tone = 0; tone < 6; ++tone) {
            for (bool upper : {false, true}) {
                // mid(tone, 1) picks the letter carrying that tone; upper case is made with
                // toUpper().
                const QString letter = upper ? s.letters.mid(tone, 1).toUpper() : s.letters.mid(tone, 1);
                const QString base = upper ? s.base.toUpper() : s.base;
                // The circumflex is the base letter again, in its case.
                const QString telexShape = s.telex == s.base ? base : s.telex;
                // The VNI hint is base, shape key and tone key, each possibly empty.
                QCOMPARE(kt::vniKeystrokes(letter), base + s.vni + vniTones[tone]);
                QCOMPARE(kt::telexKeystrokes(letter), base + telexShape + telexTones[tone]);
            }
        }
    }
}

// The hints are pure functions, so no application object is needed.
QTEST_APPLESS_MAIN(TestKeyHints)
#include "tst_keyhints.moc"
