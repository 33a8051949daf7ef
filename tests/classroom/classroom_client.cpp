// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One computer of a classroom, for the tests against a real server: the
// program's own store, settings, password file and sender, in the folders
// HOME and XDG_* name.
//   classroom_client setup HOST PORT DATABASE CLASS LOGIN   (password on stdin)
//   classroom_client record N TAG      records N sentences (not sent)
//   classroom_client send SECONDS      sends until the outbox is empty
//   classroom_client loop TAG          records and sends until killed
//   classroom_client history           the learner's sentences kept here
// Prints one line "waiting=W sent=S history=H problem=P" after send.
#include "classroom/connection.h"
#include "classroom/pgpass.h"
#include "classroom/sender.h"
#include "store/progressstore.h"

#include <QCoreApplication>
#include <QSettings>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

using namespace kt;

namespace {

store::SentenceRecord sentence(int i, const QString& tag)
{
    store::SentenceRecord r;
    r.file = QStringLiteral("VniLop%1.txt").arg(i % 3);
    r.family = QStringLiteral("VNI");
    r.line = QStringLiteral("%1").arg(i % 100, 3, 10, QLatin1Char('0'));
    r.level = i % 3;
    r.method = QStringLiteral("VNI");
    r.charset = QStringLiteral("VNI");
    r.sentence = QStringLiteral("Học hỏi ngã đường");
    for (int k = 0; k < 12; ++k)
        r.keys.push_back(store::KeyEvent{k * 150, k / 4, 'a' + k});
    r.required = 12;
    r.typed = 12;
    r.elapsedMs = 12 * 150;
    r.result = QStringLiteral("%1 %2").arg(tag).arg(i);
    return r;
}

void printStatus(const classroom::OutboxSender::Status& s)
{
    std::printf("waiting=%d sent=%lld history=%d problem=%s\n", s.waiting, s.sent, s.historyAdded,
                qPrintable(s.problem.simplified()));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName(QStringLiteral("keytrava"));
    QCoreApplication::setApplicationName(QStringLiteral("keytrava"));
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString mode = args[0];
    QSettings settings;
    if (mode == QLatin1String("setup") && args.size() == 6) {
        classroom::ConnectionSettings s;
        s.host = args[1];
        s.port = args[2].toInt();
        s.database = args[3];
        s.className = args[4];
        s.login = args[5];
        classroom::saveSettings(settings, s);
        std::string password;
        std::getline(std::cin, password);
        QString error;
        if (!classroom::storePgPassword(classroom::pgPassPath(),
                                        classroom::pgPassKey(s.host, s.port, s.database, s.login),
                                        QString::fromStdString(password), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    const classroom::ConnectionSettings s = classroom::loadSettings(settings);
    store::ProgressStore store(store::ProgressStore::defaultPath());
    if (!store.kept()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
        return 1;
    }
    store.setLearner(s.login);
    store.setOutboxOn(true);
    if (mode == QLatin1String("record") && args.size() == 3) {
        for (int i = 0; i < args[1].toInt(); ++i)
            store.recordSentence(sentence(i, args[2]));
        store.flush();
        return 0;
    }
    if (mode == QLatin1String("history")) {
        std::printf("%d\n", store.historyCount());
        return 0;
    }
    std::unique_ptr<classroom::OutboxSender> sender = classroom::makeServerSender(&store, s);
    if (mode == QLatin1String("send") && args.size() == 2) {
        sender->start();
        const bool idle = sender->waitUntilIdle(args[1].toInt() * 1000);
        printStatus(sender->status());
        return idle ? 0 : 3;
    }
    if (mode == QLatin1String("loop") && args.size() == 2) {
        sender->start();
        for (int i = 0;; ++i) {
            store.recordSentence(sentence(i, args[1]));
            store.flush();
            if (i % 10 == 0)
                printStatus(sender->status());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return 2;
}
