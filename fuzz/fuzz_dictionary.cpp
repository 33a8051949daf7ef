// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dictionary reader (the words for drills): any bytes a dictionary file
// may hold.
//   - every word is 1 to kMaxDictionaryWord lower-case Vietnamese letters,
//     in NFC, and comes once;
//   - every word is found in the text of the bytes;
//   - the words written one a line read back as the same words.
#include "drills/dictionary.h"
#include "fuzzcheck.h"

#include <QSet>

using namespace kt::drills;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList words = dictionaryWords(bytes);
    QSet<QString> seen;
    const QString text = QString::fromUtf8(bytes).normalized(QString::NormalizationForm_C);
    for (const QString& word : words) {
        KT_FUZZ_EXPECT(!word.isEmpty() && word.size() <= kMaxDictionaryWord, word, QString());
        KT_FUZZ_EQUAL(word.normalized(QString::NormalizationForm_C), word);
        for (const QChar c : word)
            KT_FUZZ_EXPECT(isVietnameseLetter(c), word, QString());
        KT_FUZZ_EXPECT(!seen.contains(word), word, QStringLiteral("once"));
        seen.insert(word);
        KT_FUZZ_EXPECT(text.contains(word), word, QStringLiteral("in the file"));
    }
    KT_FUZZ_EQUAL(dictionaryWords(words.join(u'\n').toUtf8()).join(u'|'), words.join(u'|'));
    return 0;
}
