// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QSettings;

// Where this computer's learner keeps progress in a school: the classroom
// server (PostgreSQL), the class and the learner's login. The password is
// never kept here: it is in libpq's password file (pgpass.h) or asked for.
namespace kt::classroom {

struct ConnectionSettings {
    QString host;     // a name, an address or a socket folder; empty: libpq's default (PGHOST)
    int port = 0;     // 0: libpq's default (PGPORT, 5432)
    QString database; // empty: libpq's default (PGDATABASE, the login)
    QString className;
    QString login;                              // the learner's or teacher's role
    QString sslMode = QStringLiteral("prefer"); // libpq's sslmode: TLS when the server offers it

    bool configured() const { return !className.isEmpty() && !login.isEmpty(); }
    friend bool operator==(const ConnectionSettings&, const ConnectionSettings&) = default;
};

// libpq's sslmode values.
bool isSslMode(const QString& mode);

// Read from and written to the program's settings, group "classroom".
ConnectionSettings loadSettings(QSettings& settings);
void saveSettings(QSettings& settings, const ConnectionSettings& s);

} // namespace kt::classroom
