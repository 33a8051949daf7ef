// make_exercises: turns a list of Vietnamese sentences into an exercise file
// for the practice window.
//
// Usage:
//   make_exercises --vni     INPUT.txt [OUTPUT.txt]
//   make_exercises --unicode INPUT.txt [OUTPUT.txt]
//
// Without OUTPUT.txt the file goes to the learner's own exercise folder
// (<XDG data home>/keytrava/exercises/Baitap VNI or Baitap UNI, made when
// missing), named after INPUT.txt with the prefix "Vni" or "Uni" unless it
// already has it; a file of that name already there is left alone (exit 1).
//
// INPUT.txt is UTF-8 text (a byte order mark is allowed), one sentence per
// line; LF or CR LF line ends. Blanks at both ends of a line are dropped and
// runs of blanks inside it become one space (a learner cannot see them);
// empty lines and lines that start with "#" are skipped. A sentence may not
// hold "~" or "§" (they separate the parts of an exercise line).
//
// OUTPUT.txt is written in Windows-1252 bytes, lines joined by CR LF (no line
// end after the last line), one exercise per line:
//
//   label    3 characters: the line number in two digits and a blank
//            ("01 ", "02 " ... "99 "), then "100" ... "999"
//   sentence --vni:     VNI text (the 8-bit encoding of the VNI fonts)
//            --unicode: the reference form (letters outside Windows-1252
//                       written as &#N;)
//   "~"
//   the keys of the sentence in the VNI method   ("d9u7o72ng" for đường)
//   "§"
//   the keys of the sentence in the TELEX method ("dduwowfng" for đường)
//
// The file name should begin with "Vni" (--vni) or "Uni" (--unicode): the
// exercise chooser goes by it. Sentences that the chosen form cannot hold
// (a letter VNI text has no byte for) are refused.
//
// Exit status: 0 written; 1 the input cannot be read, holds no sentence or a
// sentence that cannot be written, or the output cannot be written; 2 wrong arguments.

#include "core/learnerfolder.h"
#include "exercisefiles/exercisewriter.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstdio>

namespace {

using kt::exercises::FontFamily;

void complain(const QString& text)
{
    std::fprintf(stderr, "make_exercises: %s\n", text.toLocal8Bit().constData());
}

// The file in the learner's own exercise folder that INPUT.txt becomes.
QString learnerOutputPath(const QString& inputPath, FontFamily family)
{
    const QString folder = kt::ensureLearnerExerciseFolder();
    if (folder.isEmpty())
        return {};
    const QString name = kt::exercises::exerciseFileName(QFileInfo(inputPath).completeBaseName(), family);
    const QString sub = QLatin1String(family == FontFamily::Vni ? kt::VniExerciseFolder : kt::UnicodeExerciseFolder);
    return QDir(folder).filePath(sub + QLatin1Char('/') + name);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make_exercises --vni|--unicode INPUT.txt [OUTPUT.txt]\n");
        return 2;
    }
    const QByteArray option = argv[1];
    FontFamily form;
    if (option == "--vni") {
        form = FontFamily::Vni;
    } else if (option == "--unicode") {
        form = FontFamily::Unicode;
    } else {
        std::fprintf(stderr, "usage: make_exercises --vni|--unicode INPUT.txt [OUTPUT.txt]\n");
        return 2;
    }
    const QString inputPath = QString::fromLocal8Bit(argv[2]);
    const bool toLearnerFolder = argc == 3;
    const QString outputPath = toLearnerFolder ? learnerOutputPath(inputPath, form) : QString::fromLocal8Bit(argv[3]);
    if (outputPath.isEmpty()) {
        complain(QStringLiteral("cannot make the exercise folder %1").arg(kt::learnerExerciseFolder()));
        return 1;
    }
    if (toLearnerFolder && QFileInfo::exists(outputPath)) {
        complain(QStringLiteral("%1 already exists; name another OUTPUT.txt").arg(outputPath));
        return 1;
    }

    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot read %1: %2").arg(inputPath, input.errorString()));
        return 1;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(input.readAll());
    if (utf8.hasError()) {
        complain(QStringLiteral("%1 is not UTF-8 text").arg(inputPath));
        return 1;
    }

    QList<QByteArray> lines;
    const QStringList sourceLines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < sourceLines.size(); ++i) {
        QString sentence = sourceLines.at(i);
        if (!sentence.isEmpty() && sentence.at(0) == QChar(0xFEFF))
            sentence.remove(0, 1);
        sentence = sentence.simplified();
        if (sentence.isEmpty() || sentence.startsWith(QLatin1Char('#')))
            continue;
        if (lines.size() == kt::exercises::kMaxExerciseLines) {
            complain(QStringLiteral("%1: more than %2 sentences").arg(inputPath).arg(kt::exercises::kMaxExerciseLines));
            return 1;
        }
        QString why;
        const QByteArray line = kt::exercises::exerciseLineBytes(int(lines.size()) + 1, sentence, form, &why);
        if (line.isEmpty()) {
            complain(QStringLiteral("%1:%2: the sentence %3").arg(inputPath).arg(i + 1).arg(why));
            return 1;
        }
        lines.append(line);
    }

    if (lines.isEmpty()) {
        complain(QStringLiteral("%1 holds no sentences").arg(inputPath));
        return 1;
    }

    const QByteArray bytes = kt::exercises::joinExerciseLines(lines);
    if (toLearnerFolder) {
        QString error;
        if (!kt::exercises::writeNewFile(outputPath, bytes, &error)) {
            complain(error);
            return 1;
        }
    } else {
        QSaveFile output(outputPath);
        if (!output.open(QIODevice::WriteOnly)) {
            complain(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
            return 1;
        }
        output.write(bytes);
        if (!output.commit()) {
            complain(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
            return 1;
        }
    }
    if (toLearnerFolder)
        std::printf("%s\n", QDir::toNativeSeparators(outputPath).toLocal8Bit().constData());
    return 0;
}
