// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisefiles/exercisefile.h"

#include "core/cp1252.h"
#include "core/vietext.h"
#include "core/vnicodec.h"
#include "exercisefiles/exerciseline.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace kt::exercises {

FontFamily familyOfFileName(const QString& fileName)
{
    // The match is case-sensitive: "vniBai.txt" gives None.
    if (fileName.startsWith(QLatin1String("Vni")))
        return FontFamily::Vni;
    if (fileName.startsWith(QLatin1String("Uni")))
        return FontFamily::Unicode;
    return FontFamily::None;
}

bool isDrillFileName(const QString& fileName)
{
    // Both prefixes are three letters, so mid(3) starts right after them. "VniLuyen-a.txt" passes;
    // "Vni-Luyen.txt" does not.
    return familyOfFileName(fileName) != FontFamily::None && QStringView(fileName).mid(3).startsWith(drillNameMark());
}

QStringList splitExerciseLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // CR LF counts as one terminator. "a\r\nb\n" gives "a", "b", and "a\n\nb" gives "a", "", "b".
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    // Text after the last terminator becomes a final line.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool looksBinary(const QByteArray& bytes)
{
    // Text files hold no NUL bytes; a handful of stray control codes is
    // tolerated, a file full of them is not text.
    qsizetype controls = 0;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b == 0)
            return true;
        // Tab, CR, LF, form feed and 0x1A do not count as stray controls.
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != '\f' && b != 0x1A)
            ++controls;
    }
    // The limit is 1%: 1000 bytes with 10 controls are binary, with 9 they are text. Empty input
    // is never binary.
    return controls > 0 && controls * 100 >= bytes.size();
}

QString decodeExerciseBytes(const QByteArray& bytes, FontFamily family)
{
    QByteArray body = bytes;
    const bool bom = body.startsWith("\xEF\xBB\xBF");
    if (bom)
        body.remove(0, 3);

    bool nonAscii = false;
    for (const char ch : body) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            nonAscii = true;
            break;
        }
    }
    // A file with only ASCII bytes is read as Windows-1252; any byte order mark is already gone.
    if (!nonAscii)
        return decodeCp1252(body);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString unicode = utf8.decode(body);
    // When the bytes are not valid UTF-8, the original bytes are read as Windows-1252, byte order
    // mark included.
    if (utf8.hasError())
        return decodeCp1252(bom ? bytes : body);

    // Only a Unicode file keeps the reference form; VNI and None files are brought to VNI text.
    switch (family) {
    case FontFamily::Unicode:
        return encodeReferenceText(unicode);
    case FontFamily::Vni:
    case FontFamily::None:
        break;
    }
    return unicodeToVni(unicode);
}

namespace {

QString messageFor(ReadError error, const QString& path)
{
    // Each error gets its own message, with the path in %1. The TooLarge message also states the
    // limit in kilobytes.
    switch (error) {
    case ReadError::None:
        return {};
    case ReadError::NoPath:
        return QStringLiteral("Chưa chọn tập tin bài tập.");
    case ReadError::Missing:
        return QStringLiteral("Không tìm thấy tập tin bài tập:\n%1").arg(path);
    case ReadError::Folder:
        return QStringLiteral("Đây là một thư mục, không phải tập tin bài tập:\n%1").arg(path);
    case ReadError::Unreadable:
        return QStringLiteral("Không đọc được tập tin bài tập:\n%1").arg(path);
    case ReadError::TooLarge:
        return QStringLiteral("Tập tin quá lớn, không phải bài tập (tối đa %2 KB):\n%1")
            .arg(path)
            .arg(kMaxExerciseFileBytes / 1024);
    case ReadError::Binary:
        return QStringLiteral("Tập tin này không phải là văn bản, không dùng làm bài tập được:\n%1").arg(path);
    case ReadError::NothingToType:
        return QStringLiteral("Tập tin này không có câu nào để gõ (mỗi câu bài tập đứng trước dấu ~):\n%1").arg(path);
    }
    // This is reached only for a value outside the enum.
    return {};
}

ExerciseFile failure(ReadError error, const QString& path)
{
    ExerciseFile file;
    file.error = error;
    file.message = messageFor(error, path);
    return file;
}

} // namespace

ExerciseFile readExerciseFile(const QString& path, FontFamily family)
{
    // A path of only blanks counts as no path.
    if (path.trimmed().isEmpty())
        return failure(ReadError::NoPath, path);

    const QFileInfo info(path);
    if (!info.exists())
        return failure(ReadError::Missing, path);
    if (info.isDir())
        return failure(ReadError::Folder, path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(ReadError::Unreadable, path);
    // Read one byte more than allowed: devices and growing files may report a
    // size that is not the truth.
    const QByteArray bytes = file.read(kMaxExerciseFileBytes + 1);
    // A failed read is treated like a file that cannot be opened.
    if (file.error() != QFileDevice::NoError)
        return failure(ReadError::Unreadable, path);
    // Only limit + 1 bytes are read, so a file of exactly the limit passes and anything larger
    // shows up as one byte over.
    if (bytes.size() > kMaxExerciseFileBytes)
        return failure(ReadError::TooLarge, path);
    if (looksBinary(bytes))
        return failure(ReadError::Binary, path);

    ExerciseFile result;
    result.lines = splitExerciseLines(decodeExerciseBytes(bytes, family));
    // One line with a non-empty sentence before its "~" is enough.
    const bool somethingToType = std::any_of(result.lines.cbegin(), result.lines.cend(), [](const QString& line) {
        const ExerciseLine parsed = parseExerciseLine(line);
        return parsed.hasSentence && !parsed.sentence.isEmpty();
    });
    if (!somethingToType)
        return failure(ReadError::NothingToType, path);
    return result;
}

} // namespace kt::exercises
