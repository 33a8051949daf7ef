// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drills/dictionary.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

namespace kt::drills {

QString systemDictionaryPath()
{
    return QStringLiteral("/usr/share/hunspell/vi_VN.dic");
}

bool isVietnameseLetter(QChar c)
{
    // Static, so the list of marked letters is built once; a to z are tested by range.
    static const QString marked = QStringLiteral("àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ");
    return (c >= u'a' && c <= u'z') || marked.contains(c);
}

QStringList dictionaryWords(const QByteArray& bytes)
{
    QStringList out;
    QSet<QString> seen;
    qsizetype start = 0;
    bool first = true;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        // A last line with no newline runs to the end of the bytes.
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        const bool firstLine = first;
        first = false;
        // The word ends at its flags, or at the fields after it.
        for (const char stop : {'/', '\t', ' ', '\r'}) {
            // Each cut only shortens the line, so what remains ends at the earliest of the four
            // stops.
            const qsizetype at = line.indexOf(stop);
            if (at >= 0)
                line.truncate(at);
        }
        if (firstLine && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        // Cheap byte-length check before decoding: a word of 12 characters takes at most 48 bytes
        // in UTF-8.
        if (line.isEmpty() || line.size() > 4 * kMaxDictionaryWord)
            continue;
        // A fresh stateless decoder per line keeps one line's error from marking the next.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString word = QString(utf8.decode(line)).normalized(QString::NormalizationForm_C);
        if (utf8.hasError() || word.isEmpty() || word.size() > kMaxDictionaryWord)
            continue;
        bool letters = true;
        // The leading count line of digits, and any word with a capital, fail this test and are
        // dropped.
        for (const QChar c : word)
            letters = letters && isVietnameseLetter(c);
        if (!letters || seen.contains(word))
            continue;
        seen.insert(word);
        out.append(word);
    }
    return out;
}

QStringList readDictionary(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Reading one byte past the limit tells a file of exactly the limit from a larger one.
    const QByteArray bytes = file.read(kMaxDictionaryBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxDictionaryBytes)
        return {};
    return dictionaryWords(bytes);
}

} // namespace kt::drills
