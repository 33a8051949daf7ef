// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The input composer and the edits the input layer makes of its answers,
// typed the way the input filter types: the first byte chooses the method
// and the tone style, every further byte is one key (printable ASCII; other
// bytes are folded onto it).
//   - a key adds at most one character to the word;
//   - a key that is no mark key of the method keeps the letters of the word
//     and adds itself (only marks may move, as a tone to its new vowel);
//   - until the first mark key the text is exactly the keys typed;
//   - the composer's words are composed (NFC) Unicode;
//   - the edits of a Unicode box are one per key and those of a VNI Windows
//     box one character each, and both boxes always hold the same text: the
//     VNI box is the VNI form of the Unicode box, and the word the filter
//     reads back from it is the composer's word.
#include "core/vnicodec.h"
#include "fuzzcheck.h"
#include "input/editplan.h"
#include "input/vietcomposer.h"

using namespace kt::input;

namespace {

bool isMarkKey(Method method, QChar key)
{
    if (method == Method::Vni)
        return key >= u'0' && key <= u'9';
    return QStringView(u"sfrxjzaeowd[]{}").contains(key.toLower());
}

// The letters of a text without their tones and shapes (đ stays đ).
QString bareLetters(const QString& text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Method method = (data[0] & 1) ? Method::Telex : Method::Vni;
    const ToneStyle style = (data[0] & 2) ? ToneStyle::Modern : ToneStyle::Traditional;
    VietComposer composer(method, style);

    QString keys;
    QString uni; // what a Unicode box holds
    QString vni; // what a VNI Windows box holds
    bool markTyped = false;
    for (std::size_t i = 1; i < size; ++i) {
        const std::uint8_t b = data[i];
        const QChar key = QChar(char16_t(b >= 0x20 && b < 0x7F ? b : 0x20 + b % 0x5F));
        keys += key;
        markTyped = markTyped || isMarkKey(method, key);

        const qsizetype start = wordStart(uni, uni.size());
        const QString word = uni.mid(start);
        const qsizetype vniStart = wordStart(vni, vni.size());
        KT_FUZZ_EQUAL(kt::vniToUnicode(vni.mid(vniStart)), word);

        const std::optional<QString> composed = composer.compose(word, key);
        if (!composed) {
            uni += key;
            vni += key;
        } else {
            KT_FUZZ_EXPECT(composed->size() <= word.size() + 1, *composed, word + key);
            KT_FUZZ_EQUAL(*composed, composed->normalized(QString::NormalizationForm_C));
            if (!isMarkKey(method, key))
                KT_FUZZ_EQUAL(bareLetters(*composed), bareLetters(word + key));

            const std::vector<Edit> uniEdits = planEdits(word, *composed, Charset::Unicode);
            KT_FUZZ_EXPECT(uniEdits.size() <= 1, QString::number(uniEdits.size()), QStringLiteral("1"));
            const std::vector<Edit> vniEdits = planEdits(word, *composed, Charset::VniWindows);
            for (const Edit& e : vniEdits)
                KT_FUZZ_EXPECT(e.erase + e.insert.size() == 1, e.insert, QString::number(e.erase));
            uni = applyEdits(uni, uniEdits);
            vni = applyEdits(vni, vniEdits);
            KT_FUZZ_EQUAL(uni, uni.left(start) + *composed);
        }
        KT_FUZZ_EQUAL(vni, kt::unicodeToVni(uni));
        if (!markTyped)
            KT_FUZZ_EQUAL(uni, keys);
    }
    // The same keys through typeKeys give the same text.
    VietComposer again(method, style);
    KT_FUZZ_EQUAL(typeKeys(again, keys), uni);
    return 0;
}
