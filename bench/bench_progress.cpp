// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's progress record: what recording a finished sentence costs
// the typing thread, what writing it costs the store's own thread, and how
// long the progress window takes to open over 100,000 recorded sentences.
//   bench_progress --fill-demo-history FILE [LEARNER]
//                           writes four weeks of practice into FILE to look
//                           at instead (for LEARNER, else the account's name)
#include "core/keyhints.h"
#include "progress/progresswindow.h"
#include "store/keyanalysis.h"
#include "store/progressstore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace kt;
using namespace kt::store;

namespace {

const QString kSentence = QStringLiteral("Trăm sông đổ ra bể, nuôi cá chiếc lá trên sông");

// A sentence as a learner types it: VNI keys 150 ms apart, one mistake.
SentenceRecord sentence(int i, qint64 atMs)
{
    SentenceRecord r;
    r.file = QStringLiteral("VniBai%1.txt").arg(i % 10 + 1);
    r.family = QStringLiteral("VNI");
    r.line = QStringLiteral("%1").arg(i % 40 + 1, 2, 10, QLatin1Char('0')) + QLatin1Char(' ');
    r.level = i % 3;
    r.method = i % 4 == 0 ? QStringLiteral("TELEX") : QStringLiteral("VNI");
    r.charset = QStringLiteral("VNI");
    r.sentence = kSentence;
    const QString keys = kt::vniKeystrokes(kSentence);
    int word = 0, ms = 0;
    for (int k = 0; k < keys.size(); ++k) {
        if (k == 7 + i % 20) {
            r.keys.push_back(KeyEvent{ms += 150, word, 'q'});
            r.keys.push_back(KeyEvent{ms += 300, word, KeyBackspace});
        }
        r.keys.push_back(KeyEvent{ms += 120 + (k * 37 + i) % 90, word, keys[k].unicode()});
        if (keys[k] == QLatin1Char(' '))
            ++word;
    }
    r.required = int(keys.size());
    r.typed = int(r.keys.size());
    r.elapsedMs = ms;
    r.result = QStringLiteral(" Thao tác gõ bàn phím của bạn là: 120 cú gõ \\ phút.");
    r.atMs = atMs;
    return r;
}

QString g_folder;

void BM_RecordSentence_TypingThread(benchmark::State& state)
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("p.sqlite")));
    const SentenceRecord r = sentence(1, 1'780'000'000'000);
    for (auto _ : state)
        store.recordSentence(r);
    store.flush(); // after the timed loop
}
BENCHMARK(BM_RecordSentence_TypingThread)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_WriteSentence_StoreThread(benchmark::State& state)
{
    QTemporaryDir dir;
    ProgressStore store(dir.filePath(QStringLiteral("p.sqlite")));
    const SentenceRecord r = sentence(1, 1'780'000'000'000);
    for (auto _ : state) {
        store.recordSentence(r);
        store.flush();
    }
}
BENCHMARK(BM_WriteSentence_StoreThread)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// 100,000 sentences over two years, made once and kept for later runs.
QString filledStore()
{
    const QString path = QDir(g_folder).filePath(QStringLiteral("progress-100k.sqlite"));
    if (QFile::exists(path))
        return path;
    {
        // Closed (its log written back into the file) before it is renamed.
        ProgressStore store(path + QStringLiteral(".part"));
        const qint64 start = 1'720'000'000'000;
        for (int i = 0; i < 100000; ++i) {
            store.recordSentence(sentence(i, start + qint64(i) * 630'000));
            if (i % 1000 == 999)
                store.flush();
        }
    }
    QFile::rename(path + QStringLiteral(".part"), path);
    for (const char* s : {"-wal", "-shm"})
        QFile::remove(path + QStringLiteral(".part") + QLatin1String(s));
    QFile::remove(path + QStringLiteral(".part.lock"));
    return path;
}

void BM_OpenProgressWindow_100k(benchmark::State& state)
{
    ProgressStore store(filledStore());
    store.flush(); // the look for damage after opening
    if (store.historyCount() != 100000) {
        state.SkipWithError("the store does not hold 100,000 sentences");
        return;
    }
    for (auto _ : state) {
        progress::ProgressWindow window(&store);
        window.show();
        benchmark::DoNotOptimize(window.grab()); // laid out and painted
    }
}
BENCHMARK(BM_OpenProgressWindow_100k)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Four weeks of a learner's practice, getting faster, with hỏi and ngã
// costing most: the history to look at the progress window with.
void fillDemoHistory(const QString& path, const QString& learner)
{
    const QStringList sentences = {
        QStringLiteral("Có công mài sắt có ngày nên kim"),
        QStringLiteral("Uống nước nhớ nguồn"),
        QStringLiteral("Ăn quả nhớ kẻ trồng cây"),
        QStringLiteral("Gần mực thì đen, gần đèn thì sáng"),
        QStringLiteral("Một cây làm chẳng nên non, ba cây chụm lại nên hòn núi cao"),
        QStringLiteral("Đi một ngày đàng học một sàng khôn"),
        QStringLiteral("Tốt gỗ hơn tốt nước sơn"),
        QStringLiteral("Lời nói chẳng mất tiền mua, lựa lời mà nói cho vừa lòng nhau"),
    };
    const QStringList files = {QStringLiteral("VniTucNgu.txt"), QStringLiteral("VniCaDao.txt"),
                               QStringLiteral("UniTapGo.txt")};
    ProgressStore store(path);
    if (!learner.isEmpty())
        store.setLearner(learner);
    const qint64 day = 86'400'000;
    // A named learner has a history of their own: fewer days, another pace.
    const int days = learner.isEmpty() ? 28 : 10 + int(qHash(learner) % 15);
    const double slower = learner.isEmpty() ? 0.0 : double(qHash(learner) % 120);
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - days * day;
    int n = 0;
    for (int d = 0; d < days; ++d) {
        if (d % 7 == 5)
            continue; // a day off each week
        for (int s = 0; s < 12 + d % 5; ++s, ++n) {
            const QString text = sentences[(n * 3 + d) % sentences.size()];
            const QString keys = kt::vniKeystrokes(text);
            SentenceRecord r;
            r.file = files[(s / 6 + d) % files.size()];
            r.family = r.file.startsWith(QLatin1String("Uni")) ? QStringLiteral("UNI") : QStringLiteral("VNI");
            r.line = QStringLiteral("%1 ").arg((n % sentences.size()) + 1, 2, 10, QLatin1Char('0'));
            r.level = r.family == QLatin1String("UNI") ? 4 : (d < 14 ? 0 : 1);
            r.method = QStringLiteral("VNI");
            r.charset = QStringLiteral("VNI");
            r.sentence = text;
            const double pace = 420.0 + slower - 9.0 * d + ((n * 37) % 60); // ms per key, falling
            int ms = 0, word = 0;
            for (int k = 0; k < keys.size(); ++k) {
                const QChar c = keys[k];
                // A wrong tone key now and then: 3 (hỏi) and 4 (ngã) confused.
                if ((c == QLatin1Char('3') || c == QLatin1Char('4')) && (n + k + d / 7) % 3 != 2) {
                    r.keys.push_back(KeyEvent{ms += int(pace * 2.5), word, c == QLatin1Char('3') ? '4' : '3'});
                    r.keys.push_back(KeyEvent{ms += int(pace), word, KeyBackspace});
                } else if (c == QLatin1Char('7') && (n + k) % 5 == 0) {
                    r.keys.push_back(KeyEvent{ms += int(pace * 1.5), word, '8'});
                    r.keys.push_back(KeyEvent{ms += int(pace), word, KeyBackspace});
                } else if (c.isLetter() && (n * 7 + k) % 41 == 0) {
                    r.keys.push_back(KeyEvent{ms += int(pace), word, QLatin1Char(char('a' + (k % 26))).unicode()});
                    r.keys.push_back(KeyEvent{ms += int(pace), word, KeyBackspace});
                }
                r.keys.push_back(KeyEvent{ms += int(pace), word, c.unicode()});
                if (c == QLatin1Char(' '))
                    ++word;
            }
            r.required = int(keys.size());
            r.typed = int(r.keys.size());
            r.elapsedMs = ms;
            r.atMs = start + d * day + 17 * 3'600'000 + s * 95'000;
            store.recordSentence(r);
        }
    }
    GameRecord g;
    g.mode = QStringLiteral("click");
    g.score = 120;
    g.right = 9;
    g.wrong = 2;
    g.elapsedMs = 240000;
    store.recordGame(g);
    store.flush();
    std::printf("%d sentences of %s written to %s\n", n, qPrintable(store.learner()), qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    if ((argc == 3 || argc == 4) && QByteArray(argv[1]) == "--fill-demo-history") {
        QCoreApplication app(argc, argv);
        fillDemoHistory(QString::fromLocal8Bit(argv[2]), argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    g_folder = qEnvironmentVariable("KT_BENCH_DATA", folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
