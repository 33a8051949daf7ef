// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The VNI Windows codec, from both sides.
//   VNI bytes (each byte its Windows-1252 character):
//     - the display form is composed (NFC) Unicode;
//     - the display form converts to VNI and back to itself;
//     - VNI made from it gives back the same bytes through the display form.
//   Unicode text (UTF-8 input):
//     - text that differs only in the composition of its marks gives the
//       same bytes;
//     - text that VNI can hold (no 8-bit character VNI uses for itself)
//       comes back composed;
//     - VNI made here gives back the same bytes through the display form.
#include "core/cp1252.h"
#include "core/vnicodec.h"
#include "fuzzcheck.h"

using kt::unicodeToVni;
using kt::vniToUnicode;

namespace {

QString nfc(const QString& s)
{
    return s.normalized(QString::NormalizationForm_C);
}
QString nfd(const QString& s)
{
    return s.normalized(QString::NormalizationForm_D);
}

// VNI holds a text when none of its characters is an 8-bit character other
// than a Vietnamese letter: those bytes are VNI's own letters and marks.
bool holdable(const QString& composed)
{
    for (const QChar c : composed) {
        if (c.unicode() >= 0x80 && c.unicode() < 0x100 && !kt::fuzz::vietnameseLetters().contains(c))
            return false;
    }
    return true;
}

void checkVniBytes(const QString& vni)
{
    const QString shown = vniToUnicode(vni);
    KT_FUZZ_EQUAL(shown, nfc(shown));
    const QString again = unicodeToVni(shown);
    KT_FUZZ_EQUAL(vniToUnicode(again), shown);
    KT_FUZZ_EQUAL(unicodeToVni(vniToUnicode(again)), again);
}

void checkUnicode(const QString& text)
{
    const QString vni = unicodeToVni(text);
    KT_FUZZ_EQUAL(unicodeToVni(nfd(text)), vni);
    KT_FUZZ_EQUAL(unicodeToVni(nfc(text)), vni);
    const QString composed = nfc(text);
    if (holdable(composed)) {
        KT_FUZZ_EQUAL(vniToUnicode(vni), composed);
        KT_FUZZ_EQUAL(unicodeToVni(vniToUnicode(vni)), vni);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    checkVniBytes(kt::decodeCp1252(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    checkUnicode(kt::fuzz::utf8Text(data, size));
    return 0;
}
