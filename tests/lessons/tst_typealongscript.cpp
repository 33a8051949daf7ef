// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/typealongscript.h"

#include <QHash>
#include <QSet>
#include <QtTest>

#include <string_view>

using namespace kt::lessons::typealong;
namespace ta = kt::lessons::typealong;

namespace {

// Builds a QString from a UTF-16 literal, so the table rows keep their precomposed Vietnamese
// letters exactly as written.
QString T(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The box's text at a step. It is also the text that stepFor looks steps up by.
QString typedOf(const Step& step)
{
    return step.typed;
}

// One keystroke of the VNI method and the text the box shows after it.
struct Keystroke {
    // The key pressed, as a character.
    QChar key;
    // The whole text of the box after this key, not only the part this key added.
    QString state;
};

// The VNI keystrokes of `sentence` with the text after each of them: every
// letter is its base letter, then its shape key (6 circumflex, 7 horn,
// 8 breve, 9 after d for the crossed d), then its tone key (1 acute, 2 grave,
// 3 hook above, 4 tilde, 5 dot below); everything else is one keystroke.
// Returns an empty list for a letter this method cannot type.
QList<Keystroke> vniKeystrokes(const QString& sentence)
{
    QList<Keystroke> out;
    QString done;
    for (const QChar ch : sentence) {
        // The crossed d has no canonical decomposition, so NFD cannot split it. It is typed as d
        // followed by 9, giving two states.
        if (ch == QChar(0x0111)) { // the crossed d
            out.append({QLatin1Char('d'), done + QLatin1Char('d')});
            out.append({QLatin1Char('9'), done + ch});
            done += ch;
            continue;
        }
        // NFD splits a precomposed letter into its base letter and combining marks. For "ệ" that
        // is e plus a circumflex and a dot below. The switch sorts each mark into shape or tone,
        // so the order in which NFD lists the marks does not matter.
        const QString parts = QString(ch).normalized(QString::NormalizationForm_D);
        const QChar base = parts.at(0);
        QChar shapeKey, toneKey;
        QString shapeMark, toneMark;
        for (const QChar mark : QStringView(parts).mid(1)) {
            switch (mark.unicode()) {
            case 0x0302:
                shapeKey = QLatin1Char('6');
                shapeMark = mark;
                break;
            case 0x031B:
                shapeKey = QLatin1Char('7');
                shapeMark = mark;
                break;
            case 0x0306:
                shapeKey = QLatin1Char('8');
                shapeMark = mark;
                break;
            case 0x0301:
                toneKey = QLatin1Char('1');
                toneMark = mark;
                break;
            case 0x0300:
                toneKey = QLatin1Char('2');
                toneMark = mark;
                break;
            case 0x0309:
                toneKey = QLatin1Char('3');
                toneMark = mark;
                break;
            case 0x0303:
                toneKey = QLatin1Char('4');
                toneMark = mark;
                break;
            case 0x0323:
                toneKey = QLatin1Char('5');
                toneMark = mark;
                break;
            // Any other combining mark has no VNI key, so the whole sentence is given up and an
            // empty list is returned, which the caller treats as a failure.
            default:
                return {};
            }
        }
        // Capitals also give an empty list, because no Shift keystroke is modelled. Punctuation
        // and spaces have no marks and are not upper case, so each takes one keystroke with its
        // own character as the key.
        if (base.isUpper())
            return {};
        out.append({base, done + base});
        if (!shapeKey.isNull()) {
            // The state after the shape key is recomposed with NFC, so it matches a box that holds
            // precomposed text. For "ệ" after "Vi": e gives "Vie", 6 gives "Viê", and 5 gives
            // "Việ".
            const QString shaped = QString(base) + shapeMark;
            out.append({shapeKey, done + shaped.normalized(QString::NormalizationForm_C)});
        }
        if (!toneKey.isNull()) {
            // The tone state puts the tone on top of any shape mark, since shapeMark stays empty
            // for a letter without one.
            const QString marked = QString(base) + shapeMark + toneMark;
            out.append({toneKey, done + marked.normalized(QString::NormalizationForm_C)});
        }
        done += ch;
    }
    return out;
}

// What the narrator calls each key it lights.
const QHash<QString, QStringList>& keyNames()
{
    // Built once on first use. A key maps to every spelling the narrator may use for it, and the
    // test accepts any one of them.
    static const QHash<QString, QStringList> names{
        {QStringLiteral(" "), {QStringLiteral("space")}},
        {QStringLiteral("."), {QStringLiteral("chaam?"), QStringLiteral("Chaam?")}},
        {QStringLiteral("1"),
         {QStringLiteral("show moet"), QStringLiteral("show moet."), QStringLiteral("show mowet"),
          QStringLiteral("show mow.")}},
        {QStringLiteral("2"), {QStringLiteral("show hi"), QStringLiteral("hi")}},
        {QStringLiteral("3"), {QStringLiteral("show ba"), QStringLiteral("so ba")}},
        {QStringLiteral("4"), {QStringLiteral("show bown?")}},
        {QStringLiteral("5"), {QStringLiteral("show nalm?"), QStringLiteral("show nalm"), QStringLiteral("so nalm")}},
        {QStringLiteral("6"), {QStringLiteral("show souw-?"), QStringLiteral("so souw-?")}},
        {QStringLiteral("7"), {QStringLiteral("show baii?")}},
        {QStringLiteral("8"), {QStringLiteral("show talm?")}},
        {QStringLiteral("9"), {QStringLiteral("show chin?"), QStringLiteral("so chin?")}},
        {QStringLiteral("a"), {QStringLiteral("aw"), QStringLiteral("aa")}},
        {QStringLiteral("b"), {QStringLiteral("bai")}},
        {QStringLiteral("c"), {QStringLiteral("sai")}},
        {QStringLiteral("d"), {QStringLiteral("yay")}},
        {QStringLiteral("e"), {QStringLiteral("air")}},
        {QStringLiteral("g"), {QStringLiteral("jai")}},
        {QStringLiteral("h"), {QStringLiteral("hahf?")}},
        {QStringLiteral("i"), {QStringLiteral("e"), QStringLiteral("ee")}},
        {QStringLiteral("k"), {QStringLiteral("kaw?")}},
        {QStringLiteral("l"), {QStringLiteral("en-le"), QStringLiteral("en-le.")}},
        {QStringLiteral("m"),
         {QStringLiteral("em-mer"), QStringLiteral("em-mer."), QStringLiteral("emmer"), QStringLiteral("emmer.")}},
        {QStringLiteral("n"), {QStringLiteral("anner"), QStringLiteral("an-ner"), QStringLiteral("an-ner.")}},
        {QStringLiteral("o"), {QStringLiteral("or"), QStringLiteral("or-")}},
        {QStringLiteral("p"), {QStringLiteral("pai")}},
        {QStringLiteral("q"), {QStringLiteral("qoo")}},
        {QStringLiteral("r"), {QStringLiteral("airrer"), QStringLiteral("airrer.")}},
        {QStringLiteral("s"), {QStringLiteral("ehse")}},
        {QStringLiteral("t"), {QStringLiteral("tay"), QStringLiteral("tae")}},
        {QStringLiteral("u"), {QStringLiteral("oo")}},
        {QStringLiteral("v"), {QStringLiteral("vae")}},
        {QStringLiteral("x"), {QStringLiteral("it-see"), QStringLiteral("it-see-")}},
        {QStringLiteral("y"), {QStringLiteral("ee-cre")}},
    };
    return names;
}

// Collects the text of the step's Speak requests in order and skips requests of every other kind.
QStringList spoken(const Step& step)
{
    QStringList words;
    for (const NarratorRequest& request : step.narrator) {
        if (request.kind == NarratorRequest::Speak)
            words << request.text;
    }
    return words;
}

} // namespace

// Checks the static type-along script: the sentence table, how the steps follow from each
// sentence's VNI keystrokes, lookups by letter and by typed text, and the hint texts.
class TestTypeAlongScript : public QObject {
    Q_OBJECT

private slots:
    void sentenceTable_data();
    void sentenceTable();
    void wholeTable();
    void stepsFollowFromSentence_data();
    void stepsFollowFromSentence();
    void sentenceForOtherLetters_data();
    void sentenceForOtherLetters();
    void stepFor_data();
    void stepFor();
    void hintText_data();
    void hintText();
};

// ------------------------------------------------------------ sentences

void TestTypeAlongScript::sentenceTable_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");

    // Steps count VNI keystrokes. For "bạn bè bên nhau.": bạn is b, a, 5, n (4), then a space (5),
    // bè is 3 (8), a space (9), bên is 4 (13), a space (14), nhau is 4 (18), and the full stop
    // makes 19.
    QTest::newRow("b") << QStringLiteral("b") << T(u"bạn bè bên nhau.") << 19;
    QTest::newRow("c") << QStringLiteral("c") << T(u"cây cảnh tốt tươi.") << 24;
    QTest::newRow("d") << QStringLiteral("d") << T(u"dù đi đến phương trời.") << 31;
    QTest::newRow("g") << QStringLiteral("g") << T(u"giữ gìn ngôn ngữ.") << 23;
    QTest::newRow("h") << QStringLiteral("h") << T(u"học thì phải hành.") << 22;
    QTest::newRow("k") << QStringLiteral("k") << T(u"kiêu kỳ kinh khủng.") << 22;
    QTest::newRow("l") << QStringLiteral("l") << T(u"làm láo thường lấp liếm.") << 33;
    QTest::newRow("m") << QStringLiteral("m") << T(u"móm xọm mà nói mãi.") << 24;
    QTest::newRow("n") << QStringLiteral("n") << T(u"nói năng nhã nhặn.") << 23;
    QTest::newRow("p") << QStringLiteral("p") << T(u"phương pháp.") << 15;
    QTest::newRow("q") << QStringLiteral("q") << T(u"quanh quẩn đâu đây.") << 25;
    QTest::newRow("r") << QStringLiteral("r") << T(u"rộn ràng, rủ rê.") << 21;
    QTest::newRow("s") << QStringLiteral("s") << T(u"sung sướng.") << 14;
    // This sentence ends in a blank: v, u, i, a space, v, e, 3 and a space give 8 steps.
    QTest::newRow("v") << QStringLiteral("v") << T(u"vui vẻ ") << 8;
    QTest::newRow("x") << QStringLiteral("x") << T(u"xa xứ ") << 8;
}

void TestTypeAlongScript::sentenceTable()
{
    QFETCH(QString, letter);
    QFETCH(QString, text);
    QFETCH(int, steps);

    // The rows above are in table order.
    const auto all = sentences();
    QCOMPARE(all.size(), std::size_t(15));
    // A row's index in the table is the position of its letter in this string, matching the order
    // of the data rows.
    const int row = QString::fromLatin1("bcdghklmnpqrsvx").indexOf(letter);
    QVERIFY(row >= 0);
    const Sentence& sentence = all[std::size_t(row)];
    QCOMPARE(QString(sentence.firstLetter), letter);
    QCOMPARE(sentence.text, text);
    // sentenceFor must return a pointer into the same table, so the pointers themselves are
    // compared.
    QCOMPARE(sentenceFor(letter.at(0)), &sentence);

    QCOMPARE(int(sentence.steps.size()), steps);
    const Step& end = sentence.steps.back();
    QCOMPARE(typedOf(end), text);
    // The last step lights nothing and does not blink the space. It is the only step marked last.
    QVERIFY(end.last);
    QCOMPARE(end.light, QString());
    QVERIFY(!end.blinkSpace);
    for (const Step& step : std::span<const Step>(sentence.steps).first(sentence.steps.size() - 1))
        QVERIFY2(!step.last, qPrintable(step.typed));
}

void TestTypeAlongScript::wholeTable()
{
    // Every typed text must be unique across all sentences, so that stepFor maps a text to exactly
    // one step.
    std::size_t total = 0;
    QSet<QString> seen;
    for (const Sentence& sentence : sentences()) {
        total += sentence.steps.size();
        for (const Step& step : sentence.steps) {
            const QString typed = typedOf(step);
            QVERIFY2(!seen.contains(typed), qPrintable(step.typed));
            seen.insert(typed);
            QCOMPARE(ta::stepFor(typed), &step);
        }
    }
    // 312 is the sum of the step counts in sentenceTable_data: 19 + 24 + 31 + … + 8 + 8.
    QCOMPARE(total, std::size_t(312));
}

// ------------------------------------------------------------ derivation

void TestTypeAlongScript::stepsFollowFromSentence_data()
{
    QTest::addColumn<QChar>("letter");
    // One row per sentence, named by its text.
    for (const Sentence& sentence : sentences())
        QTest::newRow(qPrintable(sentence.text)) << sentence.firstLetter;
}

void TestTypeAlongScript::stepsFollowFromSentence()
{
    QFETCH(QChar, letter);
    const Sentence* sentence = sentenceFor(letter);
    QVERIFY(sentence);
    const QList<Keystroke> keys = vniKeystrokes(sentence->text);
    QVERIFY(!keys.isEmpty());
    // Each keystroke has exactly one step. The empty-list case above fails first, at the isEmpty
    // check.
    QCOMPARE(int(sentence->steps.size()), int(keys.size()));

    // Steps whose words are not the name of the key they light:
    // "dù đ" names the crossed d while it lights i.
    const QSet<QString> otherWords{T(u"dù đ")};

    // Holds the keys lit since the last space blink, for the whitening check.
    QString litInWord; // keys lit since the word began
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const Step& step = sentence->steps[std::size_t(i)];
        // Names the step in every failure message, counting from 1.
        const QByteArray where = QByteArray("step ") + QByteArray::number(i + 1) + " \"" + step.typed.toUtf8() + '"';
        QVERIFY2(typedOf(step) == keys[i].state, where + " should be \"" + keys[i].state.toUtf8() + '"');

        const QString light = step.light;
        const bool lastStep = i + 1 == keys.size();
        // The last step must be silent on the keyboard and its spoken praise must mention Enter.
        // Nothing after it is checked.
        if (lastStep) {
            QVERIFY2(light.isEmpty() && !step.blinkSpace && step.last, where);
            const QString praise = spoken(step).join(QLatin1Char(' '));
            QVERIFY2(praise.contains(QLatin1String("enter"), Qt::CaseInsensitive), where);
            break;
        }
        const QChar next = keys[i + 1].key;
        // The first step lights the first two keys together. For "b", the step with typed "b"
        // lights "ba".
        if (i == 0) {
            QVERIFY2(light == QString(keys[0].key) + next && !step.blinkSpace, where);
        } else if (next == QLatin1Char(' ')) {
            QVERIFY2(light.isEmpty() && step.blinkSpace, where);
        } else {
            QVERIFY2(light == QString(next) && !step.blinkSpace, where);
        }

        // Only a key already lit in this word is painted white again.
        if (step.whiten != '\0')
            QVERIFY2(litInWord.contains(QLatin1Char(step.whiten)), where);
        if (step.blinkSpace)
            litInWord.clear();
        else
            litInWord += light;

        // Every later step names the key it lights; "," is lit in silence.
        if (i > 0 && !otherWords.contains(typedOf(step))) {
            const QStringList words = spoken(step);
            const QString key = step.blinkSpace ? QStringLiteral(" ") : light;
            // Before a space the spoken key is the space. A step that lights the comma says
            // nothing.
            if (key == QLatin1String(","))
                QVERIFY2(words.isEmpty(), where);
            else
                QVERIFY2(words.size() == 1 && keyNames().value(key).contains(words.first()),
                         where + " says " + words.join(QLatin1Char('|')).toUtf8());
        }
    }
}

// ------------------------------------------------------------ look-ups

void TestTypeAlongScript::sentenceForOtherLetters_data()
{
    QTest::addColumn<QChar>("letter");
    // Letters that have no sentence: the vowels, consonants outside the table, capitals even of
    // table letters (B, C, V, Q), a digit, the space, and both forms of the crossed d.
    for (const char16_t c : std::u16string_view(u"wfjzaeiouytBCVQ1 \u0111\u0110"))
        QTest::newRow(qPrintable(QString(QChar(c)))) << QChar(c);
}

void TestTypeAlongScript::sentenceForOtherLetters()
{
    QFETCH(QChar, letter);
    QCOMPARE(sentenceFor(letter), nullptr);
}

void TestTypeAlongScript::stepFor_data()
{
    QTest::addColumn<QString>("typed");
    // A null light marks a row where stepFor must find no step.
    QTest::addColumn<QString>("light"); // null: no step

    QTest::newRow("first state") << T(u"b") << T(u"ba");
    // After "ba" the next VNI key is the tone 5, so that step lights "5".
    QTest::newRow("miss state with a step") << T(u"ba") << T(u"5");
    QTest::newRow("marked") << T(u"bạ") << T(u"n");
    QTest::newRow("comma") << T(u"rộn ràng") << T(u",");
    // Lookup matches the precomposed text exactly, so the decomposed form of "bạ" finds no step.
    QTest::newRow("decomposed letters") << T(u"bạ").normalized(QString::NormalizationForm_D) << QString();
    QTest::newRow("capital") << T(u"B") << QString();
    QTest::newRow("trailing blank") << T(u"bạ ") << QString();
    QTest::newRow("empty") << QString() << QString();
    // Text past the last step of a sentence has no step.
    QTest::newRow("past the end") << T(u"bạn bè bên nhau. ") << QString();
}

void TestTypeAlongScript::stepFor()
{
    QFETCH(QString, typed);
    QFETCH(QString, light);
    const Step* step = ta::stepFor(typed);
    // isNull, not isEmpty, tells a "no step" row apart, because the other rows set their light
    // strings through T.
    if (light.isNull()) {
        QCOMPARE(step, nullptr);
        return;
    }
    QVERIFY(step);
    QCOMPARE(typedOf(*step), typed);
    QCOMPARE(step->light, light);
}

// ------------------------------------------------------------ hints

void TestTypeAlongScript::hintText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("hint"); // null: the box keeps its text

    // The header that many hints begin with. The test checks it against hintHeader before building
    // the rows from it.
    const QString H = T(u" TELEX sẽ gõ: \r\n - ");
    const QString space = T(u" Gõ thanh [Space] đang nhấp nháy...");
    QCOMPARE(hintHeader(), H);
    QCOMPARE(spaceMessage(), space);

    // A null hint means that hintText leaves the box's text as it is.
    QTest::newRow("keeps") << T(u"b") << QString();
    QTest::newRow("header and typed") << T(u"ba") << H + T(u"ba");
    // The hint can show the TELEX keys of a marked word with its result, here "baj = bạ".
    QTest::newRow("header and literal") << T(u"bạ") << H + T(u" baj = bạ");
    QTest::newRow("space message") << T(u"bạn") << space;
    QTest::newRow("typed") << T(u"bạn b") << T(u"bạn b");
    // A hint can show typed text followed by the TELEX keys of a marked word and the result.
    QTest::newRow("typed then literal") << T(u"bạn bè be") << T(u"bạn bè bee = bê");
    QTest::newRow("summary") << T(u"bạn bè bên nhau") << H + T(u" - bajn bef been nhau = bạn bè bên nhau");
    QTest::newRow("header alone") << T(u"quanh qu") << H;
    // The summary row for the q sentence shows the keys and the sentence with no "=" between them.
    QTest::newRow("summary without equals")
        << T(u"quanh quẩn đâu đây") << H + T(u"quanh quaarn ddaau ddaay quanh quẩn đâu đây");
    QTest::newRow("last step ending in a blank") << T(u"xa xứ ") << H + T(u" xa xws = xa xứ ");
    QTest::newRow("last step keeps") << T(u"sung sướng.") << QString();
}

void TestTypeAlongScript::hintText()
{
    QFETCH(QString, typed);
    QFETCH(QString, hint);
    const Step* step = ta::stepFor(typed);
    QVERIFY(step);
    const QString shown = ta::hintText(*step);
    // QString's == counts null and empty as equal, so nullness is compared on its own first.
    QCOMPARE(shown.isNull(), hint.isNull());
    QCOMPARE(shown, hint);
}

QTEST_GUILESS_MAIN(TestTypeAlongScript)
#include "tst_typealongscript.moc"
