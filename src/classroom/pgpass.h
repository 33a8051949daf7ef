// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// libpq's password file: lines of host:port:database:user:password, where
// ':' and '\' inside a field are written "\:" and "\\", "*" matches any
// value, and the first matching line wins. libpq uses the file only when it
// can be read by its owner alone (mode 0600), and so does this reader.
namespace kt::classroom {

// $PGPASSFILE, else ~/.pgpass.
QString pgPassPath();

// The key of one line; fields as libpq matches them (an empty host is
// "localhost", an empty port "5432", an empty database the user).
struct PgPassKey {
    QString host;
    QString port;
    QString database;
    QString user;
};
PgPassKey pgPassKey(const QString& host, int port, const QString& database, const QString& user);

QString escapePgPassField(const QString& field);
// One line split into its five fields; nullopt for a comment, a blank line
// or a line with too few fields.
std::optional<QStringList> splitPgPassLine(const QString& line);

// The password of the first matching line; nullopt when there is none, or
// the file is missing or readable by others.
std::optional<QString> findPgPassword(const QString& path, const PgPassKey& key);

// Keeps the password for this key: a line with exactly this key is replaced,
// other lines are kept as they were; the file is written whole to a new file
// of mode 0600 and then renamed over the old one.
bool storePgPassword(const QString& path, const PgPassKey& key, const QString& password, QString* error);

} // namespace kt::classroom
