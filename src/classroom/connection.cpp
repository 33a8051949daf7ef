// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/connection.h"

#include <QSettings>

namespace kt::classroom {

// Only these six values count as an sslmode; anything else, including an empty string, is
// rejected, so the caller keeps its own default.
bool isSslMode(const QString& mode)
{
    static const QStringList modes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                                      QStringLiteral("prefer"),    QStringLiteral("require"),
                                      QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    return modes.contains(mode);
}

// Reads the "classroom" group, trimming each text value so that stray spaces typed into a settings
// file do not change which server, class or login is used.
ConnectionSettings loadSettings(QSettings& settings)
{
    ConnectionSettings s;
    settings.beginGroup(QStringLiteral("classroom"));
    s.host = settings.value(QStringLiteral("host")).toString().trimmed();
    bool ok = false;
    // The port must parse as an integer from 1 to 65535; "70000", "0" or "abc" all become 0, which
    // the connection settings treat as libpq's default port.
    const int port = settings.value(QStringLiteral("port")).toInt(&ok);
    s.port = ok && port > 0 && port < 65536 ? port : 0;
    s.database = settings.value(QStringLiteral("database")).toString().trimmed();
    s.className = settings.value(QStringLiteral("class")).toString().trimmed();
    s.login = settings.value(QStringLiteral("login")).toString().trimmed();
    const QString mode = settings.value(QStringLiteral("sslmode")).toString().trimmed();
    // An unknown or missing sslmode leaves the struct's default ("prefer") in place instead of
    // passing an invalid value on.
    if (isSslMode(mode))
        s.sslMode = mode;
    settings.endGroup();
    return s;
}

void saveSettings(QSettings& settings, const ConnectionSettings& s)
{
    settings.beginGroup(QStringLiteral("classroom"));
    settings.setValue(QStringLiteral("host"), s.host);
    settings.setValue(QStringLiteral("port"), s.port);
    settings.setValue(QStringLiteral("database"), s.database);
    settings.setValue(QStringLiteral("class"), s.className);
    settings.setValue(QStringLiteral("login"), s.login);
    settings.setValue(QStringLiteral("sslmode"), s.sslMode);
    settings.endGroup();
    // Flushes at once, so the new settings are on disk before anything else reads the file.
    settings.sync();
}

} // namespace kt::classroom
