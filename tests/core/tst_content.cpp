// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The content shipped with the program: the exercise files, the tool that
// writes them, and the help pages.

#include "core/cp1252.h"
#include "core/keyhints.h"
#include "core/vietext.h"
#include "core/vnicodec.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// KT_DATA_DIR comes from the build as a macro; every data path in these tests, exercise files,
// source lists and help pages, starts from this folder.
const QString kData = QStringLiteral(KT_DATA_DIR);

// The sentences of a source list, as the tool reads them.
QStringList sourceSentences(const QString& path)
{
    // A file that cannot be opened gives an empty list, so the size comparison in exerciseFile
    // fails instead of the test reading nothing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList sentences;
    // The whole file is read as UTF-8 and split on LF only; a CR left by CRLF line ends is removed
    // by simplified() on the next line.
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // simplified() trims both ends and folds inner runs of whitespace into one space, so "  Ba
        // con\r" becomes "Ba con" before the comment check.
        const QString line = raw.simplified();
        // Blank lines and lines whose first non-blank character is '#' are skipped; each kept line
        // is put in NFC so a sentence typed with combining marks compares equal to its precomposed
        // spelling.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            sentences << line.normalized(QString::NormalizationForm_C);
    }
    return sentences;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // An empty array stands for both a missing file and an empty one; callers test isEmpty() to
    // catch either.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each private slot is one test; a slot ending in _data fills the rows that its namesake fetches
// with QFETCH, once per row.
class TestContent : public QObject {
    Q_OBJECT
private slots:
    void exerciseFile_data();
    void exerciseFile();
    void toolRefusesBadInput_data();
    void toolRefusesBadInput();
    void toolWritesToTheLearnersFolder();
    void helpPage_data();
    void helpPage();
    void helpSaysWhatTheProgramDoes_data();
    void helpSaysWhatTheProgramDoes();
};

void TestContent::exerciseFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("vni");
    // Each family pairs a folder with the file-name prefix its files must carry and whether their
    // sentences are stored in VNI form.
    const struct {
        const char* folder;
        const char* prefix;
        bool vni;
    } kinds[] = {{"Baitap VNI", "Vni", true}, {"Baitap UNI", "Uni", false}};
    for (const auto& kind : kinds) {
        const QDir dir(kData + QLatin1Char('/') + QLatin1String(kind.folder));
        // Only regular files matching prefix*.txt become rows, sorted by name so row order stays
        // fixed from run to run.
        const QStringList files = dir.entryList({QLatin1String(kind.prefix) + "*.txt"}, QDir::Files, QDir::Name);
        // Requiring four or more files per family makes an emptied or renamed folder fail here
        // instead of silently producing no rows.
        QVERIFY2(files.size() >= 4, kind.folder);
        for (const QString& name : files)
            QTest::newRow(qPrintable(name)) << dir.filePath(name) << kind.vni;
    }
}

// Every line: label, sentence in the file's form, "~", VNI keys, "§", TELEX
// keys; CR LF between lines; the sentences are those of the source list.
void TestContent::exerciseFile()
{
    QFETCH(QString, path);
    QFETCH(bool, vni);
    const QByteArray bytes = readBytes(path);
    QVERIFY(!bytes.isEmpty());
    // A trailing line end would leave an empty last piece after the CRLF split, which would then
    // fail the label check with a less clear message.
    QVERIFY2(!bytes.endsWith('\n') && !bytes.endsWith('\r'), "no line end after the last line");
    // The bytes are read as Windows-1252; after splitting on CR LF, a CR or LF left in any line
    // means a lone line end.
    const QStringList lines = kt::decodeCp1252(bytes).split(QStringLiteral("\r\n"));
    for (const QString& line : lines)
        QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), qPrintable(line));
    // Files hold between 10 and 30 lines, which also keeps the two-digit label below wide enough.
    QVERIFY(lines.size() >= 10 && lines.size() <= 30);

    // The source list has the same file name as the exercise file, in the exercise-sources folder.
    const QStringList sources = sourceSentences(kData + "/exercise-sources/" + QFileInfo(path).fileName());
    QCOMPARE(lines.size(), sources.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        QCOMPARE(line.left(3), QStringLiteral("%1 ").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Exactly one '~' may follow the label, which is why the tool refuses a sentence
        // containing '~'.
        const QStringList parts = line.mid(3).split(QLatin1Char('~'));
        QCOMPARE(parts.size(), 2);
        // QChar(0x00A7) is '§', the separator between the VNI and the TELEX hint, so it too may
        // not appear inside a hint.
        const QStringList hints = parts.at(1).split(QChar(0x00A7));
        QCOMPARE(hints.size(), 2);
        const QString stored = parts.at(0);
        // VNI files store the sentence in VNI form and are turned back into Unicode; the other
        // family goes through decodeReferenceText before comparing with the NFC source line.
        const QString sentence = vni ? kt::vniToUnicode(stored) : kt::decodeReferenceText(stored);
        QCOMPARE(sentence, sources.at(i));
        QCOMPARE(hints.at(0), kt::vniKeystrokes(sentence));
        QCOMPARE(hints.at(1), kt::telexKeystrokes(sentence));
        for (const QString& hint : hints) {
            // Both hints must be pure ASCII, every code point below 0x80, since they name keys to
            // press.
            const bool ascii = std::all_of(hint.begin(), hint.end(), [](QChar c) { return c.unicode() < 0x80; });
            QVERIFY2(ascii, qPrintable(hint));
        }
        // In lower case every VNI key the hint names is a keystroke the
        // practice window counts for the sentence.
        if (vni && sentence == sentence.toLower())
            QCOMPARE(hints.at(0).size(), kt::requiredKeystrokesVni(stored));
    }
}

void TestContent::toolRefusesBadInput_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    // Status 1 marks input whose content is refused; only the unknown option row expects 2.
    QTest::newRow("separator ~ in a sentence") << "--unicode" << QByteArray("Ba ~ con\n") << 1;
    QTest::newRow("separator in a sentence") << "--vni" << QString::fromUtf8("Một § hai\n").toUtf8() << 1;
    QTest::newRow("letter VNI text cannot hold") << "--vni" << QString::fromUtf8("Привет\n").toUtf8() << 1;
    // The bytes here are not valid UTF-8, so the tool must refuse them instead of guessing an
    // encoding.
    QTest::newRow("not UTF-8") << "--vni" << QByteArray("Vi\xea\xe7t\n") << 1;
    // After dropping comment and blank lines nothing is left, and an exercise file with no lines
    // is refused.
    QTest::newRow("only comments and blanks") << "--unicode" << QByteArray("# x\n\n   \n") << 1;
    QTest::newRow("unknown option") << "--telex" << QByteArray("ba\n") << 2;
}

// A refused input leaves no output file behind, and the status says why.
void TestContent::toolRefusesBadInput()
{
    QFETCH(QString, option);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    // QTemporaryDir deletes its folder and everything in it when it goes out of scope, so each row
    // starts clean.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath("in.txt");
    const QString out = dir.filePath("Uni99.txt");
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(input);
    file.close();
    QProcess tool;
    // KT_MAKE_EXERCISES is the tool's path given by the build; its arguments are the option, the
    // input file and the output file.
    tool.start(QStringLiteral(KT_MAKE_EXERCISES), {option, in, out});
    // The 60-second limit turns a hanging tool into a failure instead of a blocked test run.
    QVERIFY(tool.waitForFinished(60000));
    // Checking NormalExit first separates a crash from a deliberate refusal before the exit code
    // is compared.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), status);
    // A refused input must not leave even a partial output file.
    QVERIFY(!QFile::exists(out));
}

// Without OUTPUT the file goes to the learner's own exercise folder under
// the XDG data home (made on first use), named with its family's prefix; a
// second run never writes over it.
void TestContent::toolWritesToTheLearnersFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath("proverbs.txt");
    QFile file(in);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One sentence is enough to produce one labelled line.
    file.write(QString::fromUtf8("Có công mài sắt, có ngày nên kim.\n").toUtf8());
    file.close();
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Pointing XDG_DATA_HOME into the temporary folder keeps the tool away from the real learner's
    // data.
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath("data"));
    tool.setProcessEnvironment(env);
    // The expected name is the family prefix "Uni" followed by the input's file name, inside the
    // Unicode family folder.
    const QString expected = dir.filePath("data/keytrava/exercises/Baitap UNI/Uniproverbs.txt");
    for (int run = 0; run < 2; ++run) {
        tool.start(QStringLiteral(KT_MAKE_EXERCISES), {QStringLiteral("--unicode"), in});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        // The second run finds the file already there and must end with status 1 instead of
        // writing over it.
        QCOMPARE(tool.exitCode(), run == 0 ? 0 : 1);
        if (run == 0) {
            // On success the tool prints the path it wrote, compared here after trimming the line
            // end.
            QCOMPARE(QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed(), expected);
            // The VNI family folder is made as well, though only a Unicode file was written.
            QVERIFY(QDir(dir.filePath("data/keytrava/exercises/Baitap VNI")).exists());
        }
        QVERIFY(readBytes(expected).startsWith("01 C"));
        // The marked letter of "sắt" is stored as a decimal character reference, and the second
        // run must leave the content as the first run wrote it.
        QVERIFY(readBytes(expected).contains("s&#7855;t"));
    }
}

void TestContent::helpPage_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(kData + "/help");
    // Every .html page in the help folder becomes a row, and index.html must be among them.
    const QStringList pages = dir.entryList({"*.html"}, QDir::Files, QDir::Name);
    QVERIFY(pages.contains("index.html"));
    for (const QString& name : pages)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

// Pages are UTF-8, say so, load nothing from outside, and every link leads
// to a page that exists; the contents page reaches every page.
void TestContent::helpPage()
{
    QFETCH(QString, path);
    // A stateless UTF-8 decoder records invalid bytes, which hasError() reports after decoding.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString html = utf8.decode(readBytes(path));
    QVERIFY(!utf8.hasError());
    QVERIFY(html.contains(QLatin1String("<meta charset=\"utf-8\">")));
    // Each banned piece is matched case-insensitively; "src=" alone rules out images and frames as
    // well as scripts.
    for (const char* banned : {"<script", "src=", "http:", "https:", "@import", "url("})
        QVERIFY2(!html.contains(QLatin1String(banned), Qt::CaseInsensitive), banned);

    const QDir dir = QFileInfo(path).dir();
    QStringList targets;
    // The capture stops at a quote or '#', so a link such as "practice.html#speed" is checked as
    // "practice.html".
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)"));
    for (auto it = href.globalMatch(html); it.hasNext();) {
        const QString target = it.next().captured(1);
        // Targets are resolved against the page's own folder.
        QVERIFY2(dir.exists(target), qPrintable(target));
        targets << target;
    }
    // The contents page must link every other page, and every other page must link back to it.
    if (QFileInfo(path).fileName() == "index.html") {
        for (const QString& page : dir.entryList({"*.html"}, QDir::Files))
            QVERIFY2(page == "index.html" || targets.contains(page), qPrintable(page));
    } else {
        QVERIFY(targets.contains("index.html"));
    }
}

void TestContent::helpSaysWhatTheProgramDoes_data()
{
    // When said is true the page must contain the text exactly; when false it must not contain it
    // at all.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("said");
    // The getting-started table has every launcher entry.
    for (const char* entry : {"Trợ Giúp", "Bài Hướng dẫn", "Thuc Hành", "Trò Chơi", "Thoát", "Tiến bộ", "Học viên"})
        QTest::addRow("index: %s", entry)
            << "index.html" << QStringLiteral("<tr><td><b>%1</b></td>").arg(QString::fromUtf8(entry)) << true;
    // Settings are kept, and where.
    QTest::newRow("input: nothing remembered") << "linux-input.html"
                                               << "không ghi nhớ gì" << false;
    // The Linux input page must name the settings file path.
    QTest::newRow("input: the settings file") << "linux-input.html"
                                              << "~/.config/keytrava/keytrava.conf" << true;
    // The settings page must name the same path.
    QTest::newRow("settings: the settings file") << "settings.html"
                                                 << "~/.config/keytrava/keytrava.conf" << true;
    // The report's speed counts the measured time, not whole seconds.
    QTest::newRow("practice: whole seconds") << "practice.html"
                                             << "60 × N ÷ số giây" << false;
    // The progress page must show this level name in bold.
    QTest::newRow("progress: level names") << "progress.html"
                                           << "<b>Mới Học</b>" << true;
    // The learners page must say that learner names differ only in case are one learner.
    QTest::newRow("learners: case") << "learners.html"
                                    << "<i>Lan</i>, <i>lan</i> và <i>LAN</i> là cùng một học viên" << true;
}

// Pages that were behind the program once: what they say must stay true.
void TestContent::helpSaysWhatTheProgramDoes()
{
    QFETCH(QString, page);
    QFETCH(QString, text);
    QFETCH(bool, said);
    // An empty result means the page is missing or empty, so the check below cannot pass by
    // accident when said is false.
    const QString html = QString::fromUtf8(readBytes(kData + "/help/" + page));
    QVERIFY(!html.isEmpty());
    // Comparing contains() with said lets one row demand a phrase or forbid one.
    QVERIFY2(html.contains(text) == said, qPrintable(text));
}

// Runs the tests with a console application object and no GUI.
QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
