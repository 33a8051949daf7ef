// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroom/connection.h"
#include "classroom/server.h"

namespace kt::classroom {

// Whether Qt's PostgreSQL driver is installed.
bool postgresDriverAvailable();

// The classroom server through Qt Sql's PostgreSQL driver. The connection is
// made on the thread that calls connect() and used there only. Without a
// password, libpq finds it in its password file (pgpass.h) or the
// environment, as every PostgreSQL client does.
class PgServer : public ClassroomServer {
public:
    PgServer(ConnectionSettings settings, QString password = {});
    ~PgServer() override;

    bool connect(QString* error) override;
    void disconnect() override;
    bool send(const QString& className, const std::vector<store::OutboxItem>& items, QString* error) override;
    bool ownRecords(std::vector<store::ServerRecord>* out, QString* error) override;
    bool teaches(const QString& className, bool* teacher, QString* error) override;
    bool classActivity(const QString& className, qint64 weekStartMs, std::vector<LearnerActivity>* out,
                       QString* error) override;
    bool recentSentences(const QString& className, int perLearner, std::map<QString, std::vector<RecentSentence>>* out,
                         QString* error) override;
    bool learnerRecords(const QString& className, const QString& login, std::vector<store::ServerRecord>* out,
                        QString* error) override;

    // The connection's name (QSqlDatabase::database), once connected.
    QString connectionName() const { return m_name; }

private:
    ConnectionSettings m_settings;
    QString m_password;
    QString m_name;
};

} // namespace kt::classroom
