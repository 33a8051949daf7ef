// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/outbox.h"

#include <QString>

#include <map>
#include <vector>

// What the program asks of the classroom server, as one login. An object is
// used on one thread only (a database connection belongs to the thread that
// made it). The real one is PgServer (pgserver.h); MemoryServer
// (memoryserver.h) stands in for it in tests.
namespace kt::classroom {

// One learner of a class, as the teacher's window lists them.
struct LearnerActivity {
    QString login;
    int weekCount = 0;       // records since the week began
    double weekSpeed = 0;    // mean keystrokes per minute of the week's sentences
    double weekAccuracy = 0; // mean percent
    qint64 lastMs = 0;       // the last record ever; 0: none
};

// What the teacher's window reads of a learner's recent sentence: enough
// for the marks and keys that cost them (store/keyanalysis.h).
struct RecentSentence {
    QString sentence;
    QString method;
    QString keys; // encodeKeys()
};

class ClassroomServer {
public:
    virtual ~ClassroomServer() = default;

    // Connects (again); false with the server's reason.
    virtual bool connect(QString* error) = 0;
    virtual void disconnect() = 0;

    // Keeps the records in one transaction; true only when the server has
    // committed them. A record the server already keeps (by its id) is
    // kept once.
    virtual bool send(const QString& className, const std::vector<store::OutboxItem>& items, QString* error) = 0;
    // The login's own records, oldest first.
    virtual bool ownRecords(std::vector<store::ServerRecord>* out, QString* error) = 0;

    // ---- the teacher's questions ----
    virtual bool teaches(const QString& className, bool* teacher, QString* error) = 0;
    // Every learner of the class, with or without records.
    virtual bool classActivity(const QString& className, qint64 weekStartMs, std::vector<LearnerActivity>* out,
                               QString* error) = 0;
    // The newest sentences of every learner of the class (at most `perLearner` each).
    virtual bool recentSentences(const QString& className, int perLearner,
                                 std::map<QString, std::vector<RecentSentence>>* out, QString* error) = 0;
    // One learner's records of the class, oldest first.
    virtual bool learnerRecords(const QString& className, const QString& login, std::vector<store::ServerRecord>* out,
                                QString* error) = 0;
};

} // namespace kt::classroom
