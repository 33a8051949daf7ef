// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// make_exercises: turns a list of Vietnamese sentences into an exercise file
// for the practice window.
//
// Usage:
//   make_exercises --vni     INPUT.txt [OUTPUT.txt]
//   make_exercises --unicode INPUT.txt [OUTPUT.txt]
//   make_exercises --drill [--learner NAME] [--method VNI|TELEX] [--vni|--unicode]
//   make_exercises --help
//
// --drill makes a drill for one learner from their recorded progress (read
// without writing to it, also while the program runs): the marks and keys
// that cost them most come up often, the others still appear; with no
// progress yet, all marks about equally. The learner is the one chosen last
// in the program (else the login name), the method the one of their last
// typed sentence (else VNI), the form the one of the last exercise file they
// practised (else VNI) unless --vni or --unicode says. The file goes to
// the learner's own exercise folder under a new name each time; its path and
// what it trains are printed.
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
// Exit status: 0 written; 1 the input (or the learner's progress) cannot be
// read, holds no sentence or a sentence that cannot be written, or the
// output cannot be written; 2 wrong arguments.

#include "core/learnerfolder.h"
#include "drills/dictionary.h"
#include "drills/drillmaker.h"
#include "exercisefiles/exercisewriter.h"
#include "store/progressstore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <cstdio>
#include <optional>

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

const char kUsage[] = "usage: make_exercises --vni|--unicode INPUT.txt [OUTPUT.txt]\n"
                      "       make_exercises --drill [--learner NAME] [--method VNI|TELEX] [--vni|--unicode]\n";

const char kHelp[] = "Makes exercise files for the practice window of keytrava.\n"
                     "\n"
                     "  --vni INPUT.txt [OUTPUT.txt]      VNI text from a UTF-8 list of sentences\n"
                     "  --unicode INPUT.txt [OUTPUT.txt]  the same in the Unicode form\n"
                     "      Without OUTPUT.txt the file goes to the learner's own exercise folder\n"
                     "      and a file already there is left alone.\n"
                     "\n"
                     "  --drill                           a drill of the marks and keys that cost\n"
                     "                                    the learner most, from their progress\n"
                     "      --learner NAME                whose progress (default: the learner\n"
                     "                                    chosen last in keytrava, or your login)\n"
                     "      --method VNI|TELEX            for which method (default: the one of\n"
                     "                                    the learner's last typed sentence)\n"
                     "      --vni | --unicode             the file's form (default: the one of\n"
                     "                                    the learner's last exercise, else VNI)\n"
                     "      The drill goes to the learner's own exercise folder under a new name\n"
                     "      each time; its path and what it trains are printed.\n"
                     "\n"
                     "Exit status: 0 written; 1 something could not be read or written; 2 wrong\n"
                     "arguments.\n";

int usage()
{
    std::fprintf(stderr, "%s", kUsage);
    return 2;
}

int makeDrill(const QStringList& args)
{
    QString learner, method;
    std::optional<FontFamily> family;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--vni")) {
            family = FontFamily::Vni;
        } else if (a == QLatin1String("--unicode")) {
            family = FontFamily::Unicode;
        } else if ((a == QLatin1String("--learner") || a == QLatin1String("--method")) && i + 1 < args.size()) {
            (a == QLatin1String("--learner") ? learner : method) = args.at(++i).trimmed();
        } else {
            return usage();
        }
    }
    method = method.toUpper();
    if (!method.isEmpty() && method != QLatin1String("VNI") && method != QLatin1String("TELEX"))
        return usage();
    if (learner.isEmpty())
        learner = QSettings().value(QStringLiteral("progress/learner")).toString().trimmed();
    if (learner.isEmpty())
        learner = kt::store::ProgressStore::defaultLearner();

    QString error;
    const std::vector<kt::store::TypedSentence> history =
        kt::store::ProgressStore::readTypedSentences(kt::store::ProgressStore::defaultPath(), learner, 2000, &error);
    if (!error.isEmpty()) {
        complain(QStringLiteral("cannot read the progress of %1 in %2: %3")
                     .arg(learner, kt::store::ProgressStore::defaultPath(), error));
        return 1;
    }
    if (method.isEmpty())
        method = kt::drills::lastMethod(history, QStringLiteral("VNI"));

    const QString folder = kt::ensureLearnerExerciseFolder();
    if (folder.isEmpty()) {
        complain(QStringLiteral("cannot make the exercise folder %1").arg(kt::learnerExerciseFolder()));
        return 1;
    }
    kt::drills::DrillRequest request;
    request.learner = learner;
    request.method = method;
    request.family = family ? *family : kt::drills::lastFamily(history);
    request.exerciseFolder = folder;
    request.dictionaryPath = kt::drills::systemDictionaryPath();
    request.seed = QRandomGenerator::global()->generate();
    request.when = QDateTime::currentDateTime();
    const kt::drills::DrillResult made = kt::drills::makeDrillFile(history, request);
    if (made.path.isEmpty()) {
        complain(made.error);
        return 1;
    }
    std::printf("%s\n%s\n", QDir::toNativeSeparators(made.path).toLocal8Bit().constData(),
                made.title.toLocal8Bit().constData());
    return 0;
}

// The text of the sentence file, or nothing (said) when it cannot be read
// or is not UTF-8.
std::optional<QString> readText(const QString& inputPath)
{
    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("cannot read %1: %2").arg(inputPath, input.errorString()));
        return std::nullopt;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(input.readAll());
    if (utf8.hasError()) {
        complain(QStringLiteral("%1 is not UTF-8 text").arg(inputPath));
        return std::nullopt;
    }
    return text;
}

// One exercise line per sentence (blank lines and # comments left out), or
// nothing (said) when a sentence cannot be written or there are too many or
// none.
std::optional<QList<QByteArray>> exerciseLines(const QString& text, const QString& inputPath, FontFamily form)
{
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
            return std::nullopt;
        }
        QString why;
        const QByteArray line = kt::exercises::exerciseLineBytes(int(lines.size()) + 1, sentence, form, &why);
        if (line.isEmpty()) {
            complain(QStringLiteral("%1:%2: the sentence %3").arg(inputPath).arg(i + 1).arg(why));
            return std::nullopt;
        }
        lines.append(line);
    }
    if (lines.isEmpty()) {
        complain(QStringLiteral("%1 holds no sentences").arg(inputPath));
        return std::nullopt;
    }
    return lines;
}

// A new file in the learner's folder is never written over an old one; a
// file named by the caller is replaced whole.
bool writeExercise(const QString& outputPath, const QByteArray& bytes, bool toLearnerFolder)
{
    if (toLearnerFolder) {
        QString error;
        if (!kt::exercises::writeNewFile(outputPath, bytes, &error)) {
            complain(error);
            return false;
        }
        return true;
    }
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) {
        complain(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
        return false;
    }
    output.write(bytes);
    if (!output.commit()) {
        complain(QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString()));
        return false;
    }
    return true;
}

// make_exercises --vni|--unicode INPUT [OUTPUT]: without OUTPUT, a new file
// in the learner's exercise folder.
int makeExercise(FontFamily form, const QString& inputPath, bool toLearnerFolder, const QString& namedOutput)
{
    const QString outputPath = toLearnerFolder ? learnerOutputPath(inputPath, form) : namedOutput;
    if (outputPath.isEmpty()) {
        complain(QStringLiteral("cannot make the exercise folder %1").arg(kt::learnerExerciseFolder()));
        return 1;
    }
    if (toLearnerFolder && QFileInfo::exists(outputPath)) {
        complain(QStringLiteral("%1 already exists; name another OUTPUT.txt").arg(outputPath));
        return 1;
    }
    const std::optional<QString> text = readText(inputPath);
    if (!text)
        return 1;
    const std::optional<QList<QByteArray>> lines = exerciseLines(*text, inputPath, form);
    if (!lines)
        return 1;
    if (!writeExercise(outputPath, kt::exercises::joinExerciseLines(*lines), toLearnerFolder))
        return 1;
    if (toLearnerFolder)
        std::printf("%s\n", QDir::toNativeSeparators(outputPath).toLocal8Bit().constData());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The program's own names, so that its settings and its learners'
    // progress are found.
    QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
    QCoreApplication::setApplicationName(QStringLiteral("keytrava"));
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--help") || args.value(0) == QLatin1String("-h")) {
        std::printf("%s\n%s", kUsage, kHelp);
        return 0;
    }
    if (args.value(0) == QLatin1String("--drill"))
        return makeDrill(args.mid(1));
    if (argc != 3 && argc != 4)
        return usage();
    const QByteArray option = argv[1];
    FontFamily form;
    if (option == "--vni") {
        form = FontFamily::Vni;
    } else if (option == "--unicode") {
        form = FontFamily::Unicode;
    } else {
        return usage();
    }
    const bool toLearnerFolder = argc == 3;
    return makeExercise(form, QString::fromLocal8Bit(argv[2]), toLearnerFolder,
                        toLearnerFolder ? QString() : QString::fromLocal8Bit(argv[3]));
}
