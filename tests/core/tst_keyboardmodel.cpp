// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/keyboardmodel.h"

#include <QTest>

#include <algorithm>
#include <set>
#include <string_view>

using namespace kt::keyboard;

// Checks the keyboard model's tables: which fingers press each key, which keys form each group,
// key captions, key positions in twips and which special keys can be coloured.
class TestKeyboardModel : public QObject {
    Q_OBJECT
private slots:
    // A finger pair gives a finger number per hand, 0 meaning that hand rests; by these rows 1 is
    // the thumb, 2 index, 3 middle, 4 ring and 5 little.
    void fingersForKey_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasPair");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // Both index fingers, both thumbs.
        QTest::newRow("6") << 6 << true << 2 << 2;
        QTest::newRow("y") << 20 << true << 2 << 2;
        QTest::newRow("h") << 32 << true << 2 << 2;
        QTest::newRow("space") << KeySpace << true << 1 << 1;
        // One finger of one hand, each finger once.
        QTest::newRow("1 left little") << 1 << true << 5 << 0;
        QTest::newRow("x left ring") << 39 << true << 4 << 0;
        QTest::newRow("e left middle") << 17 << true << 3 << 0;
        QTest::newRow("b left index") << 42 << true << 2 << 0;
        QTest::newRow("n right index") << 43 << true << 0 << 2;
        QTest::newRow("k right middle") << 34 << true << 0 << 3;
        QTest::newRow("o right ring") << 23 << true << 0 << 4;
        QTest::newRow("l right little") << 35 << true << 0 << 5;
        QTest::newRow("0 right little") << 10 << true << 0 << 5;
        // Keys without a finger picture.
        for (int i : {0, 11, 12, 13, 14, 25, 26, 36, 37, 45, 46, 48})
            QTest::addRow("none %d", i) << i << false << 0 << 0;
        // KeyCount is one past the last index; it and -1 must give no pair instead of reading
        // outside the table.
        QTest::newRow("out of range") << KeyCount << false << 0 << 0;
        QTest::newRow("negative") << -1 << false << 0 << 0;
    }
    void fingersForKey()
    {
        QFETCH(int, index);
        QFETCH(bool, hasPair);
        const auto pair = kt::keyboard::fingersForKey(index);
        QCOMPARE(pair.has_value(), hasPair);
        // left and right are fetched only for rows that have a pair.
        if (hasPair) {
            QFETCH(int, left);
            QFETCH(int, right);
            QCOMPARE(pair->left, left);
            QCOMPARE(pair->right, right);
        }
    }

    // A finger belongs to one hand: one side of every single-hand pair is at rest.
    void everyLetterHasOneHandOrBoth()
    {
        for (int i : keysInGroup(Letters)) {
            const auto pair = kt::keyboard::fingersForKey(i);
            QVERIFY2(pair, qPrintable(QString::number(i)));
            // A pair with equal sides is a two-hand key; otherwise one side must be 0.
            const bool both = pair->left == pair->right;
            QVERIFY2(both || pair->left == 0 || pair->right == 0, qPrintable(QString::number(i)));
            // Finger numbers stay between 0 and 5 on both sides.
            QVERIFY(pair->left >= 0 && pair->left <= 5 && pair->right >= 0 && pair->right <= 5);
        }
    }

    void groups_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("indices");
        // Letters are three index runs, 15 to 24, 27 to 35 and 38 to 44: 10 + 9 + 7 = 26 keys.
        QList<int> letters;
        for (int i = 15; i <= 24; ++i)
            letters << i;
        for (int i = 27; i <= 35; ++i)
            letters << i;
        for (int i = 38; i <= 44; ++i)
            letters << i;
        // Symbols are indices 1 to 13 plus seven others, 20 in all.
        QList<int> symbols;
        for (int i = 1; i <= 13; ++i)
            symbols << i;
        symbols << 25 << 26 << 36 << 37 << 45 << 46 << 48;
        QTest::newRow("digits") << int(Digits) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("letters") << int(Letters) << letters;
        QTest::newRow("telex") << int(Telex) << QList<int>{16, 18, 25, 26, 28, 30, 33, 38, 39};
        QTest::newRow("symbols") << int(Symbols) << symbols;
    }
    void groups()
    {
        QFETCH(int, group);
        QFETCH(QList<int>, indices);
        const auto keys = keysInGroup(Group(group));
        // The comparison is order-sensitive, so each group must list its keys in ascending index
        // order.
        QCOMPARE(QList<int>(keys.begin(), keys.end()), indices);
    }

    // The letter group holds exactly the 26 letters, upper case the capital.
    void letterCaptions()
    {
        QString lower;
        for (int i : keysInGroup(Letters)) {
            const CharacterKey& k = characterKey(i);
            // Each letter's capital caption must equal its small caption upper-cased.
            QCOMPARE(QString::fromUtf8(k.upperCaption), QString::fromUtf8(k.lowerCaption).toUpper());
            lower += QString::fromUtf8(k.lowerCaption);
        }
        // Sorting the small captions and comparing with the alphabet catches both a repeated and a
        // missing letter.
        std::sort(lower.begin(), lower.end());
        QCOMPARE(lower, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    }

    void captions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // QChar(0x60) is the backtick, 0x7C the vertical bar and 0x22 the double quote, written as
        // codes to avoid escaping in the literals.
        QTest::newRow("tilde") << 0 << "~" << QString(QChar(0x60)) << "~";
        QTest::newRow("ampersand") << 7 << "7"
                                   << "7"
                                   << "&";
        QTest::newRow("backslash") << 13 << "\\"
                                   << "\\" << QString(QChar(0x7C));
        QTest::newRow("quote") << 37 << "'"
                               << "'" << QString(QChar(0x22));
        QTest::newRow("slash") << 48 << "/"
                               << "/"
                               << "?";
    }
    void captions()
    {
        QFETCH(int, index);
        QFETCH(QString, start);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        const CharacterKey& k = characterKey(index);
        QCOMPARE(QString::fromUtf8(k.startCaption), start);
        QCOMPARE(QString::fromUtf8(k.lowerCaption), lower);
        QCOMPARE(QString::fromUtf8(k.upperCaption), upper);
    }

    // Every key but Backspace and the Space bar changes its caption with the case.
    void captionsThatNeverChange()
    {
        // Only Backspace and the Space bar have null small and capital captions; every other key
        // has both.
        for (const CharacterKey& k : characterKeys()) {
            const bool fixed = k.index == KeyBackspace || k.index == KeySpace;
            QCOMPARE(k.lowerCaption == nullptr, fixed);
            QCOMPARE(k.upperCaption == nullptr, fixed);
        }
    }

    // A typo in a place shows as a gap or a pile-up in a row: neighbours touch
    // or share at most one 15-twip edge. The "]" key lies over the Enter key's
    // left part, which is why Enter's caption starts with blanks.
    void rowsHaveNoGapsOrPileUps()
    {
        // Indexed by row number 1 to 5; entry 0 only pads the array.
        const int rowTop[] = {0, 1200, 1635, 2070, 2520, 2970};
        for (int row = 1; row <= 5; ++row) {
            std::vector<std::pair<Rect, QString>> keys;
            for (const CharacterKey& k : characterKeys()) {
                QCOMPARE(characterKey(k.index).index, k.index);
                if (k.row == row) {
                    QCOMPARE(k.place.top, rowTop[row]);
                    keys.emplace_back(k.place, QString::fromUtf8(k.startCaption));
                }
            }
            // A special key with row 23 spans rows 2 and 3, so it is added to both.
            for (const SpecialKey& s : specialKeys())
                if (s.row == row || (s.row == 23 && (row == 2 || row == 3)))
                    keys.emplace_back(s.place, QString::fromUtf8(s.name));
            std::sort(keys.begin(), keys.end(),
                      [](const auto& a, const auto& b) { return a.first.left < b.first.left; });
            // Each row starts at 2400 twips from the left.
            QCOMPARE(keys.front().first.left, 2400);
            for (size_t i = 1; i < keys.size(); ++i) {
                // Overlap is the previous key's right edge minus the next key's left edge: left
                // 2400, width 600 and next left 2985 give 15.
                const int overlap = keys[i - 1].first.left + keys[i - 1].first.width - keys[i].first.left;
                const int allowed = keys[i - 1].second == QLatin1String("]") ? 255 : 15;
                QVERIFY2(overlap >= 0 && overlap <= allowed,
                         qPrintable(keys[i - 1].second + QLatin1Char('/') + keys[i].second));
            }
        }
    }

    void resetTouchesNoWindowsKey()
    {
        std::set<std::string> names;
        // Names plus indices go into a set, so nine distinct entries means nine different
        // resettable keys, each of them colourable.
        for (const SpecialKey* s : resettableSpecialKeys()) {
            QVERIFY(s);
            QVERIFY(s->colourable);
            names.insert(std::string(s->name) + std::to_string(s->index));
        }
        QCOMPARE(names.size(), size_t(9));
        // Every special key except the one named "Btnwin" is colourable.
        for (const SpecialKey& s : specialKeys())
            QCOMPARE(s.colourable, std::string_view(s.name) != "Btnwin");
    }

    void twips()
    {
        // The expected values match dividing by 15 and dropping the fraction: 12105 / 15 = 807,
        // 7190 / 15 = 479.3 gives 479, -120 gives -8.
        QCOMPARE(twipsToPixels(12105), 807);
        QCOMPARE(twipsToPixels(8520), 568);
        QCOMPARE(twipsToPixels(7190), 479);
        QCOMPARE(twipsToPixels(-120), -8);
    }
};

// The model is plain data, so no application object is created.
QTEST_APPLESS_MAIN(TestKeyboardModel)
#include "tst_keyboardmodel.moc"
