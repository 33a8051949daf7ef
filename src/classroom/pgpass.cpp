// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/pgpass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace kt::classroom {

// A non-empty PGPASSFILE overrides the file in the home folder.
QString pgPassPath()
{
    const QString fromEnv = qEnvironmentVariable("PGPASSFILE");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir::home().filePath(QStringLiteral(".pgpass"));
}

// Fills in the values an empty field stands for, so that keys compare equal to the file's lines.
// Example: host "", port 0, database "", user "t01" gives localhost, "5432", "t01", "t01".
PgPassKey pgPassKey(const QString& host, int port, const QString& database, const QString& user)
{
    PgPassKey k;
    k.host = host.isEmpty() ? QStringLiteral("localhost") : host;
    k.port = port > 0 ? QString::number(port) : QStringLiteral("5432");
    k.database = database.isEmpty() ? user : database;
    k.user = user;
    return k;
}

// A field starting with # is escaped too: first on its line, it would make
// the line a comment (libpq drops the backslash before any character).
QString escapePgPassField(const QString& field)
{
    QString out;
    out.reserve(field.size());
    for (const QChar c : field) {
        // Colons and backslashes are escaped everywhere. A # is escaped only as the field's first
        // character, so "#x:y" becomes "\#x\:y".
        if (c == QLatin1Char(':') || c == QLatin1Char('\\') || (out.isEmpty() && c == QLatin1Char('#')))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

std::optional<QStringList> splitPgPassLine(const QString& line)
{
    // Comment lines and blank lines are not entries. A line with fewer than five fields is
    // rejected as well.
    if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
        return std::nullopt;
    QStringList fields;
    QString current;
    // As libpq reads a line: a backslash takes the next character as it is;
    // the fifth field is the rest of the line.
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // A backslash at the very end of the line has no character after it, so it is kept as a
        // literal backslash.
        if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            current += line.at(++i);
        } else if (c == QLatin1Char(':') && fields.size() < 4) {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    fields << current;
    if (fields.size() < 5)
        return std::nullopt;
    return fields;
}

namespace {

bool matches(const QString& pattern, const QString& value)
{
    // A * in the file matches any value; apart from that, the match must be exact and is
    // case-sensitive.
    return pattern == QLatin1String("*") || pattern == value;
}

bool ownerOnly(const QString& path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // True only when no group or other permission bit is set.
    return (QFile::permissions(path) & others) == 0;
}

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Both LF and CRLF line endings are accepted. The empty string after a final newline is
    // dropped so that it is not rewritten as an extra blank line.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

std::optional<QString> findPgPassword(const QString& path, const PgPassKey& key)
{
    // A missing file, or one that other users can access, yields no password. Lines are read top
    // to bottom, and the first match wins.
    if (!QFileInfo(path).isFile() || !ownerOnly(path))
        return std::nullopt;
    for (const QString& line : readLines(path)) {
        const std::optional<QStringList> f = splitPgPassLine(line);
        if (f && matches((*f)[0], key.host) && matches((*f)[1], key.port) && matches((*f)[2], key.database)
            && matches((*f)[3], key.user))
            return (*f)[4];
    }
    return std::nullopt;
}

bool storePgPassword(const QString& path, const PgPassKey& key, const QString& password, QString* error)
{
    const QString ours =
        QStringList{escapePgPassField(key.host), escapePgPassField(key.port), escapePgPassField(key.database),
                    escapePgPassField(key.user), escapePgPassField(password)}
            .join(QLatin1Char(':'));
    QStringList lines;
    bool replaced = false;
    for (const QString& line : readLines(path)) {
        const std::optional<QStringList> f = splitPgPassLine(line);
        // Only lines that name exactly this key are replaced; wildcard lines and other keys are
        // kept. The first exact match is replaced in place, and any later duplicates are dropped.
        if (f && (*f)[0] == key.host && (*f)[1] == key.port && (*f)[2] == key.database && (*f)[3] == key.user) {
            if (!replaced)
                lines << ours;
            replaced = true;
            continue;
        }
        lines << line;
    }
    // Ours goes first, so that no wider line before it wins.
    if (!replaced)
        lines.prepend(ours);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file whole. The owner-only permission is set before any content is
    // written.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = f.errorString();
        return false;
    }
    f.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
    if (!f.commit()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace kt::classroom
