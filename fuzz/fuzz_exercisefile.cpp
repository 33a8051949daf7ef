// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise file reader and line parser: any bytes a file may hold, read
// as each font family.
//   - ASCII bytes read as themselves; 8-bit bytes that are not UTF-8 give
//     their Windows-1252 characters back byte for byte;
//   - a Unicode file's text is Windows-1252 text (its reference form);
//   - the lines hold no line breaks and put back together give the text;
//   - a cut line put back together gives the line.
#include "core/cp1252.h"
#include "exercisefiles/exercisefile.h"
#include "exercisefiles/exerciseline.h"
#include "fuzzcheck.h"

#include <QStringDecoder>

using namespace kt::exercises;

namespace {

void checkLine(const QString& line)
{
    const ExerciseLine cut = parseExerciseLine(line);
    KT_FUZZ_EQUAL(lineLabel(line) + cut.body, line);
    if (cut.hasSentence) {
        KT_FUZZ_EXPECT(!cut.sentence.contains(u'~'), cut.sentence, QString());
        KT_FUZZ_EQUAL(cut.sentence + u'~' + cut.hints, cut.body);
    } else {
        KT_FUZZ_EXPECT(cut.sentence.isEmpty() && !cut.body.contains(u'~'), cut.sentence, QString());
        KT_FUZZ_EQUAL(cut.hints, cut.body);
    }
    const QChar section(0x00A7);
    if (cut.hasVniHint) {
        KT_FUZZ_EXPECT(!cut.vniHint.contains(section), cut.vniHint, QString());
        KT_FUZZ_EQUAL(cut.vniHint + section + cut.telexHint, cut.hints);
    } else {
        KT_FUZZ_EXPECT(cut.vniHint.isEmpty() && !cut.hints.contains(section), cut.vniHint, QString());
        KT_FUZZ_EQUAL(cut.telexHint, cut.hints);
    }
}

void checkLines(const QString& text)
{
    const QStringList lines = splitExerciseLines(text);
    QString expected = text;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    expected.replace(u'\r', u'\n');
    if (expected.endsWith(u'\n'))
        expected.chop(1);
    KT_FUZZ_EXPECT(!text.isEmpty() || lines.isEmpty(), lines.join(u'|'), QString());
    if (!text.isEmpty())
        KT_FUZZ_EQUAL(lines.join(u'\n'), expected);
    for (const QString& line : lines) {
        KT_FUZZ_EXPECT(!line.contains(u'\r') && !line.contains(u'\n'), line, QString());
        checkLine(line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.contains('\0'))
        KT_FUZZ_EXPECT(looksBinary(bytes), QString::fromLatin1(bytes.toHex()), QStringLiteral("binary"));

    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    bool ascii = true;
    for (const char b : body)
        ascii = ascii && static_cast<unsigned char>(b) < 0x80;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(body);
    const bool isUtf8 = !utf8.hasError();

    for (const FontFamily family : {FontFamily::None, FontFamily::Vni, FontFamily::Unicode}) {
        const QString text = decodeExerciseBytes(bytes, family);
        if (ascii)
            KT_FUZZ_EQUAL(text, QString::fromLatin1(body));
        if (!isUtf8) {
            bool ok = false;
            const QByteArray back = kt::encodeCp1252(text, &ok);
            KT_FUZZ_EXPECT(ok && back == bytes, QString::fromLatin1(back.toHex()), QString::fromLatin1(bytes.toHex()));
        }
        if (family == FontFamily::Unicode) {
            bool ok = false;
            kt::encodeCp1252(text, &ok);
            KT_FUZZ_EXPECT(ok, text, QStringLiteral("Windows-1252 text"));
        }
        checkLines(text);
    }
    // Lines as they come, whatever their encoding.
    checkLines(kt::fuzz::utf8Text(data, size));
    return 0;
}
