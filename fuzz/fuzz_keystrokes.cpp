// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keystroke counts of the practice window and the reference form of
// Unicode exercise files.
//   - each required count is the length plus what visiting the pattern
//     tables round after round removes (the literal definition), so never
//     less than the length;
//   - the typed-count correction is 0 to 3;
//   - the reference form is Windows-1252 text and reads back as the text,
//     composed, without C1 controls, lone surrogates as U+FFFD and its
//     white space folded as an HTML view folds it;
//   - whatever is decoded holds no tab or line break.
#include "core/cp1252.h"
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "fuzzcheck.h"

using namespace kt;

namespace {

// The visiting order literally: every pattern once per round, rounds until
// one removes nothing. Slow, so only for short texts.
constexpr qsizetype kLiteralLimit = 300;

int visited(QString working, const std::vector<KeystrokePattern>& patterns)
{
    int total = 0;
    for (bool found = true; found;) {
        found = false;
        for (const KeystrokePattern& p : patterns) {
            if (const int cost = countPatternOnce(working, p.text, p.cost)) {
                total += cost;
                found = true;
            }
        }
    }
    return total;
}

bool folded(char32_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// What the reference form of `text` promises to read back as.
QString readsBackAs(const QString& text)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString out;
    bool pending = false;
    for (qsizetype i = 0; i < composed.size(); ++i) {
        QChar c = composed.at(i);
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            continue;
        if (folded(c.unicode())) {
            pending = !out.isEmpty();
            continue;
        }
        if (pending) {
            out += u' ';
            pending = false;
        }
        if (c.isHighSurrogate() && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate()) {
            out += c;
            out += composed.at(++i);
            continue;
        }
        if (c.isSurrogate())
            c = QChar::ReplacementCharacter;
        out += c.unicode() == 0xA0 ? QChar(u' ') : c;
    }
    return out;
}

void checkCounts(const QString& vni, const QString& decoded, const QString& reference)
{
    const int vniCount = requiredKeystrokesVni(vni);
    const int uniCount = requiredKeystrokesUnicode(decoded, reference);
    KT_FUZZ_EXPECT(vniCount >= vni.size(), QString::number(vniCount), QString::number(vni.size()));
    KT_FUZZ_EXPECT(uniCount >= decoded.size(), QString::number(uniCount), QString::number(decoded.size()));
    if (vni.size() <= kLiteralLimit)
        KT_FUZZ_EQUAL(QString::number(vniCount), QString::number(vni.size() + visited(vni, vniPatterns())));
    if (reference.size() <= kLiteralLimit)
        KT_FUZZ_EQUAL(QString::number(uniCount),
                      QString::number(decoded.size() + visited(reference, unicodePatterns())));
    for (const QChar c : vni) {
        const int correction = typedKeystrokeCorrection(c);
        KT_FUZZ_EXPECT(correction >= 0 && correction <= 3, QString::number(correction), QString(c));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::utf8Text(data, size);
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));

    // The input as a reference form someone wrote by hand.
    const QString decoded = decodeReferenceText(decodeCp1252(raw));
    for (const QChar c : decoded)
        KT_FUZZ_EXPECT(!folded(c.unicode()) || c == u' ', decoded, QString());
    checkCounts(decodeCp1252(raw), decoded, decodeCp1252(raw));

    // The input as Unicode text written into a file.
    const QString reference = encodeReferenceText(text);
    bool ok = false;
    encodeCp1252(reference, &ok);
    KT_FUZZ_EXPECT(ok, reference, QStringLiteral("Windows-1252 text"));
    const QString back = decodeReferenceText(reference);
    KT_FUZZ_EQUAL(back, readsBackAs(text));
    checkCounts(unicodeToVni(back), back, reference);
    return 0;
}
