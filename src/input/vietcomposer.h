// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace kt::input {

// The two ways of typing Vietnamese marks with a plain keyboard.
enum class Method { Vni, Telex };

// Where the tone goes in the open syllables oa, oe and uy: on the first vowel
// (traditional: hòa, khỏe, thủy, the default) or on the second (modern: hoà,
// khoẻ, thuỷ). Everything else is placed the same way in both styles.
enum class ToneStyle { Traditional, Modern };

// Composes Vietnamese letters from key presses, one key at a time, working on
// the word just before the caret. It is plain code: the caller reads the word
// from its text box, calls compose() and writes the new word back.
//
// Keys
//   VNI:   1 sắc, 2 huyền, 3 hỏi, 4 ngã, 5 nặng, 0 removes the tone,
//          6 circumflex (â ê ô), 7 horn (ư ơ; uo gives ươ), 8 breve (ă), 9 đ.
//   TELEX: s sắc, f huyền, r hỏi, x ngã, j nặng, z removes the tone,
//          aa ee oo circumflex, w horn or breve (uw ư, ow ơ, aw ă, uow ươ;
//          a w with no vowel to mark is ư), dd đ, [ ơ, ] ư ({ Ơ, } Ư).
//   A mark key works right after its vowel or after the rest of the word
//   ("tieng61" and "tie6ng1" both give tiếng; "Danh9" gives Đanh). Pressing
//   the same mark key again takes the mark off and types the key itself
//   ("ass" gives "as", "a11" gives "a1", "ww" gives "w", "ddd" gives "dd").
//   A letter keeps its own case; the case of a mark key does not matter.
//
// Syllables
//   A word is read as onset + vowel group + final consonant. Onsets: b c ch d
//   đ g gh gi h k kh l m n ng ngh nh p ph q qu r s t th tr v x (or none);
//   finals: c ch m n ng nh p t (or none). Which vowel group takes which
//   final follows what the Unikey engine accepts (nucleusPatterns() in the
//   source: no ing, êng, ơng, ưp; uâ only with n ng t, uyê with n t, and
//   so on), with two groups more: oao (ngoáo, khoào), and the two plain o's
//   of loanwords with c and ng (boóng, xoòng, soóc). "qu" always takes
//   its u into the onset (quý, quá; "qu" alone takes no tone, "quư" is no
//   syllable); "gi" takes its i when another vowel follows (giá, giữ,
//   giêng; but gì, gìn). Marks are only made in words that read as a
//   Vietnamese syllable, or the start of one; other words (English,
//   abbreviations, words with digits) get the key as typed.
//   Syllables ending in c ch p t take only sắc and nặng. In a word of
//   consonants alone, 9 / d marks the d just before it ("d9d9" gives đđ).
//
// Tone placement (done again after every key, so a tone moves as the word
// grows: hó + a gives hóa, hóa + n gives hoán, ngóa + o gives ngoáo)
//   1. a vowel with a circumflex, breve or horn takes the tone; of ươ the ơ
//      (tiếng, người, mưa, cứu, thuở);
//   2. otherwise, with a final consonant, the last vowel (hoàn, toán, huýt);
//   3. otherwise one vowel takes it, of three the middle one (ngoài, khuỷu),
//      of two the first (mùa, của, kìa, hòa, thủy; also tíe, túo until
//      their circumflex or horn comes and takes it: tiế), except oo, which
//      takes it on the second as its final will (boó, boóng), and, in the
//      modern style, oa, oe, uy (hoà, thuỷ).
//
// Horn on uo: "uo7" / "uow" give ươ (hươ, người), but thuơ at the end of a
// word after th (thuở); a final consonant typed after uơ or ưo turns them
// into ươ (thuơ + ng gives thương, tưo + n gives tươn).
class VietComposer {
public:
    explicit VietComposer(Method method = Method::Vni, ToneStyle style = ToneStyle::Traditional);

    Method method() const { return m_method; }
    void setMethod(Method method);
    ToneStyle toneStyle() const { return m_style; }
    void setToneStyle(ToneStyle style) { m_style = style; }

    // The new word after `key` is pressed at the end of `word` (precomposed
    // Unicode, letters only), or nothing when the key is simply typed: the
    // caller lets it through as an ordinary character.
    std::optional<QString> compose(const QString& word, QChar key);

    // Forget what the last key did (the caret moved, the box was cleared).
    void reset();

private:
    Method m_method;
    ToneStyle m_style;
    // The word the last compose() returned, and whether its last letter was
    // an ư typed as a lone w (TELEX): then another w gives back the w.
    QString m_lastResult;
    bool m_lastWasLoneW = false;
};

// Types `keys` one by one into an empty box the way the input layer does
// (the composer's word is the run of letters and digits before the end, see
// wordStart) and returns the text. For tests and checks.
QString typeKeys(VietComposer& composer, const QString& keys);

} // namespace kt::input
