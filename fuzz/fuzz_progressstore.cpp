// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress store's reading of a file it did not write this session: any
// bytes found where the store keeps its SQLite file (a damaged file, a
// foreign database, one from a newer version, a cut-off copy).
//   - the store opens it without a crash and answers every question the
//     progress window asks;
//   - afterwards it is usable: a sentence recorded is read back;
//   - a file it will not keep progress in (found damaged, foreign or newer
//     when opened) is never written: it is left as it was, or renamed aside
//     with the same bytes;
//   - a file from a newer version, or a database holding tables of its own
//     without a schema version, is never kept in.
//
// KT_FUZZ_MAKE_SEEDS=<folder>: writes seed files made by the store itself
// (a small database with records, a cut-off copy, the same with a rollback
// journal and with a newer schema version) and ends.
#include "fuzzcheck.h"
#include "store/progressstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

using namespace kt::store;

namespace {

// The inputs' folder, removed when the run ends.
std::unique_ptr<QTemporaryDir> g_dir;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

SentenceRecord sentence(qint64 atMs, const QString& text)
{
    SentenceRecord r;
    r.file = QStringLiteral("VniFuzz.txt");
    r.family = QStringLiteral("VNI");
    r.line = QStringLiteral("01 ");
    r.level = 1;
    r.method = QStringLiteral("VNI");
    r.charset = QStringLiteral("VNI");
    r.sentence = text;
    r.required = 9;
    r.typed = 11;
    r.elapsedMs = 3000;
    int ms = 0;
    for (const char c : QByteArray("Ho5c ho4") + char(KeyBackspace) + QByteArray("3i")) {
        r.keys.push_back(KeyEvent{ms, ms > 400 ? 1 : 0, c});
        ms += 100;
    }
    r.atMs = atMs;
    return r;
}

// What the header says about the file, read from its bytes alone.
struct Header {
    bool database = false;    // the SQLite magic
    quint32 version = 0;      // user_version
    bool emptySchema = false; // the schema page is a leaf without cells
};

Header header(const QByteArray& b)
{
    Header h;
    h.database = b.size() >= 108 && b.startsWith(QByteArray("SQLite format 3", 16));
    if (!h.database)
        return h;
    const auto byte = [&b](int i) { return quint32(quint8(b.at(i))); };
    h.version = byte(60) << 24 | byte(61) << 16 | byte(62) << 8 | byte(63);
    h.emptySchema = byte(100) == 0x0D && byte(103) == 0 && byte(104) == 0;
    return h;
}

void makeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("progress.sqlite"));
    {
        ProgressStore store(path);
        store.recordSentence(sentence(1700000000000, QStringLiteral("Học hỏi")));
        store.setLearner(QStringLiteral("Lan"));
        store.recordSentence(sentence(1700000100000, QStringLiteral("Ba má")));
        GameRecord g;
        g.mode = QStringLiteral("click");
        g.score = 40;
        g.right = 4;
        g.atMs = 1700000200000;
        store.recordGame(g);
        store.flush();
    }
    const QByteArray bytes = readAll(path); // the log is folded in at close
    writeAll(QDir(folder).filePath(QStringLiteral("store.sqlite")), bytes);
    writeAll(QDir(folder).filePath(QStringLiteral("store-cut.sqlite")), bytes.left(bytes.size() / 2 + 100));
    QByteArray rollback = bytes;
    rollback[18] = rollback[19] = 1;
    writeAll(QDir(folder).filePath(QStringLiteral("store-rollback.sqlite")), rollback);
    QByteArray newer = rollback;
    newer[63] = 9;
    writeAll(QDir(folder).filePath(QStringLiteral("store-newer.sqlite")), newer);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    if (const char* seeds = std::getenv("KT_FUZZ_MAKE_SEEDS")) {
        makeSeeds(QString::fromLocal8Bit(seeds));
        std::exit(0);
    }
    g_dir = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QDir folder(g_dir->filePath(QStringLiteral("run")));
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    writeAll(path, input);
    const Header head = header(input);

    bool kept = false;
    QString aside;
    {
        ProgressStore store(path);
        kept = store.kept();
        // What the progress window asks.
        store.learners();
        store.historyCount();
        store.history(50);
        const std::vector<ExerciseResult> results = store.exerciseResults();
        for (std::size_t i = 0; i < results.size() && i < 3; ++i) {
            for (Period p : {Period::Session, Period::Day, Period::Week})
                store.speedSeries(results[i].file, results[i].level, p);
        }
        store.markTotals();
        store.keyTotals();
        store.games(20);

        // Usable afterwards.
        const QString text = QStringLiteral("Đường đi khó");
        store.recordSentence(sentence(4102444800000, text));
        store.flush();
        const std::vector<HistoryRow> last = store.history(1);
        KT_FUZZ_EXPECT(!last.empty(), store.problem(), QStringLiteral("the sentence just recorded"));
        KT_FUZZ_EQUAL(last.front().sentence, text);
        // Damage found by the look after opening counts as found at opening:
        // nothing was written before it.
        aside = store.keptAside();
        if (!aside.isEmpty())
            kept = false;
    }

    if (!kept) {
        if (!aside.isEmpty())
            KT_FUZZ_EXPECT(readAll(aside) == input, QStringLiteral("renamed aside with other bytes"),
                           QStringLiteral("renamed aside as it was"));
        else
            KT_FUZZ_EXPECT(readAll(path) == input, QStringLiteral("written"), QStringLiteral("left as it was"));
    }
    if (head.database && head.version > quint32(ProgressStore::schemaVersion()))
        KT_FUZZ_EXPECT(!kept, QStringLiteral("kept in a newer file"), QStringLiteral("left alone"));
    if (head.database && head.version == 0 && !head.emptySchema)
        KT_FUZZ_EXPECT(!kept, QStringLiteral("kept in a database of other tables"), QStringLiteral("left alone"));
    return 0;
}
