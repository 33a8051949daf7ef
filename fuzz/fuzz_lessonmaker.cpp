// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The course's word bank and lesson maker: the first byte chooses the method
// and the focus, the next eight the units in play, the rest is a list of
// words, one a line, as anything may be written there.
//   - the bank keeps only lower-case words made of the course's units that
//     type back through the built-in layer, each with its units;
//   - a lesson is empty only when no word of the bank is made of units in
//     play; otherwise it has 10 to 15 tokens, joined by single blanks, each
//     made only of units in play, and it types back in its method;
//   - the lesson's planned keys, typed without a slip, leave no unit
//     corrected, and every key of the plan is an occurrence.
#include "course/coursemodel.h"
#include "course/lessonmaker.h"
#include "fuzzcheck.h"

#include <cstring>

using namespace kt;
using namespace kt::course;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    const input::Method method = (data[0] & 1) ? input::Method::Telex : input::Method::Vni;
    const int focus = (data[0] >> 1) % unitCount();
    UnitSet inPlay = 0;
    std::memcpy(&inPlay, data + 1, sizeof inPlay);
    inPlay &= unitBit(unitCount()) - 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 9), qsizetype(size - 9));
    const QStringList words = text.split(QLatin1Char('\n'));
    const WordBank bank(words, int(words.size() / 2), method);

    bool anyInPlay = false;
    for (const WordBank::Entry& e : bank.entries()) {
        UnitSet units = 0;
        KT_FUZZ_EXPECT(unitsOf(e.word, &units) && units == e.units, e.word, QStringLiteral("its units"));
        KT_FUZZ_EQUAL(e.word.toLower().normalized(QString::NormalizationForm_C), e.word);
        KT_FUZZ_EXPECT(typesBack(e.word, method), e.word, QStringLiteral("types back"));
        anyInPlay = anyInPlay || !(e.units & ~inPlay);
    }

    const Lesson lesson = makeLesson(bank, inPlay, focus, std::uint32_t(size));
    KT_FUZZ_EXPECT(lesson.text.isEmpty() == !anyInPlay, lesson.text, QStringLiteral("empty only without words"));
    if (lesson.text.isEmpty())
        return 0;
    KT_FUZZ_EQUAL(lesson.tokens.join(QLatin1Char(' ')), lesson.text);
    KT_FUZZ_EXPECT(lesson.tokens.size() >= kFewestWords && lesson.tokens.size() <= kMostWords, lesson.text,
                   QStringLiteral("10 to 15 tokens"));
    store::KeyStreamData keys;
    int planned = 0;
    for (int w = 0; w < int(lesson.tokens.size()); ++w) {
        UnitSet units = 0;
        KT_FUZZ_EXPECT(unitsOf(lesson.tokens.at(w), &units) && !(units & ~inPlay), lesson.tokens.at(w),
                       QStringLiteral("units in play"));
        if (w > 0)
            keys.push_back({int(keys.size()) * 100, w - 1, ' '});
        for (const PlannedKey& k : planKeys(lesson.tokens.at(w), method)) {
            keys.push_back({int(keys.size()) * 100, w, int(k.key.unicode())});
            ++planned;
        }
    }
    KT_FUZZ_EXPECT(typesBack(lesson.text, method), lesson.text, QStringLiteral("types back"));
    const LessonAnalysis a = analyseLesson(lesson, method, keys);
    KT_FUZZ_EXPECT(a.corrected == 0 && a.erased == 0, lesson.text, QStringLiteral("nothing corrected"));
    KT_FUZZ_EXPECT(a.occurrences == planned, lesson.text, QStringLiteral("every planned key an occurrence"));
    return 0;
}
