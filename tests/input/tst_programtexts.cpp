// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every sentence the program asks a learner to type - the proverbs of the
// game, the lines of the shipped exercise files and the typing-along
// sentences - typed key by key through the built-in input layer into the
// kind of box that receives it, with VNI and with TELEX, each mark right
// after its letter and all marks after the word. The box must end up holding
// exactly the text the window compares with.
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "game/proverbbank.h"
#include "game/proverbforms.h"
#include "input/input.h"
#include "lessons/typealongscript.h"
#include "practice/exercisefile.h"
#include "practice/exerciseline.h"
#include "typingboxes.h"

#include <QDir>
#include <QTest>

namespace input = kt::input;

namespace {

enum class Method { Vni, Telex };
enum class Place { AfterLetter, AfterWord };

// One letter of a word, taken apart into what is typed for it.
struct Letter {
    QChar base;   // the key, in the letter's case
    QChar shape;  // 'c' circumflex, 'b' breve, 'h' horn, 'd' for đ, or 0
    int tone = 0; // 1 sắc, 2 huyền, 3 hỏi, 4 ngã, 5 nặng
};

Letter takeApart(QChar ch)
{
    if (ch == QChar(0x0111) || ch == QChar(0x0110))
        return {ch == QChar(0x0110) ? QChar('D') : QChar('d'), QChar('d'), 0};
    const QString d = QString(ch).normalized(QString::NormalizationForm_D);
    Letter l{d.at(0), QChar(), 0};
    for (qsizetype i = 1; i < d.size(); ++i) {
        switch (d.at(i).unicode()) {
        case 0x0302:
            l.shape = QChar('c');
            break;
        case 0x0306:
            l.shape = QChar('b');
            break;
        case 0x031B:
            l.shape = QChar('h');
            break;
        case 0x0301:
            l.tone = 1;
            break;
        case 0x0300:
            l.tone = 2;
            break;
        case 0x0309:
            l.tone = 3;
            break;
        case 0x0303:
            l.tone = 4;
            break;
        case 0x0323:
            l.tone = 5;
            break;
        default:
            break;
        }
    }
    return l;
}

QString shapeKey(const Letter& l, Method m)
{
    if (m == Method::Vni) {
        switch (l.shape.unicode()) {
        case 'c':
            return QStringLiteral("6");
        case 'b':
            return QStringLiteral("8");
        case 'h':
            return QStringLiteral("7");
        case 'd':
            return QStringLiteral("9");
        default:
            return {};
        }
    }
    switch (l.shape.unicode()) {
    case 'c':
    case 'd':
        return QString(l.base); // aa ee oo dd
    case 'b':
    case 'h':
        return QStringLiteral("w");
    default:
        return {};
    }
}

QString toneKey(int tone, Method m)
{
    static const char* vni = " 12345";
    static const char* telex = " sfrxj";
    return tone ? QString(QChar((m == Method::Vni ? vni : telex)[tone])) : QString();
}

// The keys that type one word (letters only).
QString wordKeys(const QString& word, Method m, Place place)
{
    // A horn key after a word that ends in "uo" marks the o alone (thuở,
    // huơ), so a word that really ends in "ươ" has its horns typed right
    // after their letters.
    if (place == Place::AfterWord && word.size() >= 2) {
        const Letter u = takeApart(word.at(word.size() - 2));
        const Letter o = takeApart(word.at(word.size() - 1));
        if (u.base.toLower() == QLatin1Char('u') && u.shape == QChar('h') && o.base.toLower() == QLatin1Char('o')
            && o.shape == QChar('h'))
            return wordKeys(word, m, Place::AfterLetter);
    }
    QString keys, shapes, dbar;
    int tone = 0;
    bool hornTyped = false;
    for (QChar ch : word) {
        const Letter l = takeApart(ch);
        keys += l.base;
        const QString shape = shapeKey(l, m);
        if (place == Place::AfterLetter) {
            keys += shape + toneKey(l.tone, m);
            continue;
        }
        if (l.shape == QChar('d'))
            dbar = shape;
        else if (!(l.shape == QChar('h') && hornTyped)) // one horn key marks both letters of ươ
            shapes += shape;
        hornTyped = hornTyped || l.shape == QChar('h');
        if (l.tone)
            tone = l.tone;
    }
    return place == Place::AfterLetter ? keys : keys + dbar + shapes + toneKey(tone, m);
}

// The keys that type a whole sentence in Unicode: runs of letters as words,
// everything else as it is.
QString sentenceKeys(const QString& text, Method m, Place place)
{
    QString keys, word;
    for (QChar ch : text) {
        if (ch.isLetter()) {
            word += ch;
            continue;
        }
        keys += wordKeys(word, m, place) + ch;
        word.clear();
    }
    return keys + wordKeys(word, m, place);
}

struct Sample {
    QString where;
    QString expected; // what the box must hold
    input::Charset charset;
};

QList<Sample> programSentences()
{
    QList<Sample> all;
    const QStringList bank = kt::game::proverbBank();
    for (int i = 0; i < bank.size(); ++i)
        all.append(
            {QStringLiteral("proverb %1").arg(i), kt::game::typedAnswer(bank.at(i)), input::Charset::VniWindows});
    for (const auto& s : kt::lessons::typealong::sentences())
        all.append({QStringLiteral("typing along '%1'").arg(s.firstLetter), s.text, input::Charset::Unicode});

    const QString data = QStringLiteral(KT_DATA_DIR);
    const struct {
        const char* folder;
        kt::practice::FontFamily family;
    } folders[] = {{"Baitap VNI", kt::practice::FontFamily::Vni}, {"Baitap UNI", kt::practice::FontFamily::Unicode}};
    for (const auto& f : folders) {
        const QDir dir(data + QLatin1Char('/') + QLatin1String(f.folder));
        for (const QString& name : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            const auto file = kt::practice::readExerciseFile(dir.filePath(name), f.family);
            for (int n = 0; n < file.lines.size(); ++n) {
                const auto line = kt::practice::parseExerciseLine(file.lines.at(n));
                if (!line.hasSentence || line.sentence.isEmpty())
                    continue;
                const bool vni = f.family == kt::practice::FontFamily::Vni;
                all.append({QStringLiteral("%1 line %2").arg(name).arg(n + 1),
                            vni ? line.sentence : kt::decodeReferenceText(line.sentence),
                            vni ? input::Charset::VniWindows : input::Charset::Unicode});
            }
        }
    }
    return all;
}

} // namespace

class TestProgramTexts : public QObject {
    Q_OBJECT
private slots:
    void everySentenceCanBeTyped_data()
    {
        QTest::addColumn<Method>("method");
        QTest::addColumn<Place>("place");
        QTest::newRow("VNI, marks after their letters") << Method::Vni << Place::AfterLetter;
        QTest::newRow("VNI, marks after the word") << Method::Vni << Place::AfterWord;
        QTest::newRow("TELEX, marks after their letters") << Method::Telex << Place::AfterLetter;
        QTest::newRow("TELEX, marks after the word") << Method::Telex << Place::AfterWord;
    }

    void everySentenceCanBeTyped()
    {
        QFETCH(Method, method);
        QFETCH(Place, place);
        input::InputState::shared()->restoreDefaults();
        input::InputState::shared()->setMethod(method == Method::Vni ? input::Method::Vni : input::Method::Telex);

        TypingBoxes boxes;

        const QList<Sample> samples = programSentences();
        // The game's bank, the fifteen typing-along sentences and the lines
        // of both exercise folders.
        QVERIFY(samples.size() > 261 + 15 + 40);
        QStringList failures;
        for (const Sample& s : samples) {
            const bool held = s.charset == input::Charset::VniWindows;
            const QString unicode = held ? kt::vniToUnicode(s.expected) : s.expected;
            const QString keys = sentenceKeys(unicode, method, place);
            const QString got = boxes.type(held, keys);
            if (got != s.expected)
                failures << QStringLiteral("%1: keys \"%2\" gave \"%3\", expected \"%4\"")
                                .arg(s.where, keys, held ? kt::vniToUnicode(got) : got, unicode);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestProgramTexts)
#include "tst_programtexts.moc"
