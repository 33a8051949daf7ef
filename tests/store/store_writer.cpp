// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes finished sentences into a progress file as fast as it can, each one
// waited for, until it is killed; or, with "hold", keeps the file open.
//   store_writer FILE [hold]
#include "store/progressstore.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace kt::store;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    ProgressStore store(QString::fromLocal8Bit(argv[1]));
    if (argc > 2 && QByteArray(argv[2]) == "hold") {
        std::printf("%s\n", store.kept() ? "ready" : "not kept");
        std::fflush(stdout);
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    for (int i = 0;; ++i) {
        SentenceRecord r;
        r.file = QStringLiteral("VniKill%1.txt").arg(i % 3);
        r.family = QStringLiteral("VNI");
        r.line = QStringLiteral("%1").arg(i % 100, 3, 10, QLatin1Char('0'));
        r.level = i % 3;
        r.method = (i % 2) ? QStringLiteral("TELEX") : QStringLiteral("VNI");
        r.charset = QStringLiteral("VNI");
        r.sentence = QStringLiteral("Học hỏi ngã đường");
        // Every row can be checked on its own: as many keys as required.
        const int keys = 5 + i % 40;
        for (int k = 0; k < keys; ++k)
            r.keys.push_back(KeyEvent{k * 150, std::min(3, k / 6), k % 7 == 6 ? KeyBackspace : 'a' + k % 26});
        r.required = keys;
        r.typed = keys;
        r.elapsedMs = keys * 150;
        r.result = QStringLiteral("row %1").arg(i);
        store.recordSentence(r);
        store.flush();
    }
}
