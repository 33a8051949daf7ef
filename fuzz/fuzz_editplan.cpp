// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The edit plans between two words of Vietnamese letters, and where a word
// starts. The input is two words, the bytes of each choosing letters (a
// byte 0xFF ends the first word).
//   - a Unicode box takes one edit (none when nothing changes), a VNI
//     Windows box one character per edit, and both end in the new word;
//   - applying edits to the end of a longer text leaves what comes before;
//   - a word starts after the last character that is not a letter or digit.
#include "core/vnicodec.h"
#include "fuzzcheck.h"
#include "input/editplan.h"

using namespace kt::input;

namespace {

QChar letterOf(std::uint8_t byte)
{
    static const QString alphabet = kt::fuzz::vietnameseLetters() + QStringLiteral("bcdghklmnpqrstvxBCDGHKLMNPQRSTVX");
    return alphabet.at(byte % alphabet.size());
}

void checkPlan(const QString& before, const QString& from, const QString& to)
{
    const std::vector<Edit> uni = planEdits(from, to, Charset::Unicode);
    KT_FUZZ_EXPECT(uni.size() == (from == to ? 0u : 1u), QString::number(uni.size()), from + u'|' + to);
    KT_FUZZ_EQUAL(applyEdits(before + from, uni), before + to);

    const std::vector<Edit> vni = planEdits(from, to, Charset::VniWindows);
    for (const Edit& e : vni)
        KT_FUZZ_EXPECT(e.erase + e.insert.size() == 1, e.insert, QString::number(e.erase));
    const QString vniBefore = kt::unicodeToVni(before);
    KT_FUZZ_EQUAL(applyEdits(vniBefore + kt::unicodeToVni(from), vni), vniBefore + kt::unicodeToVni(to));
    KT_FUZZ_EQUAL(kt::vniToUnicode(kt::unicodeToVni(to)), to);
}

void checkWordStart(const QString& text)
{
    for (qsizetype caret = -1; caret <= text.size() + 1; ++caret) {
        const qsizetype start = wordStart(text, caret);
        const qsizetype end = qBound<qsizetype>(0, caret, text.size());
        KT_FUZZ_EXPECT(start >= 0 && start <= end, QString::number(start), QString::number(end));
        for (qsizetype i = start; i < end; ++i)
            KT_FUZZ_EXPECT(text.at(i).isLetterOrNumber(), text.mid(start, end - start), QString());
        KT_FUZZ_EXPECT(start == 0 || !text.at(start - 1).isLetterOrNumber(), text.left(end), QString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString words[2];
    int w = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && w == 0)
            w = 1;
        else
            words[w] += letterOf(data[i]);
    }
    checkPlan(QString(), words[0], words[1]);
    checkPlan(QStringLiteral("Tôi đi "), words[0], words[1]);
    checkPlan(words[1] + u' ', words[0], words[1]);
    if (size <= 64)
        checkWordStart(kt::fuzz::utf8Text(data, size));
    return 0;
}
