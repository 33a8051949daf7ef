// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/learnername.h"

#include <pwd.h>
#include <unistd.h>

namespace kt::store {

// Composition comes first, so that a letter with its mark typed as two code points compares equal
// to the same letter typed as one.
QString tidyLearnerName(const QString& name)
{
    return name.normalized(QString::NormalizationForm_C).simplified();
}

QString learnerKey(const QString& name)
{
    // Folding is done on the tidied name, so spacing and case differences both vanish from the
    // key.
    return tidyLearnerName(name).toCaseFolded();
}

bool sameLearner(const QString& a, const QString& b)
{
    return learnerKey(a) == learnerKey(b);
}

QString matchLearner(const QString& typed, const QStringList& known)
{
    // The key of `typed` is worked out once; each known name is folded in turn.
    const QString key = learnerKey(typed);
    for (const QString& name : known) {
        // The first known name with a matching key wins, and it is returned as spelled in `known`,
        // not as typed.
        if (learnerKey(name) == key)
            return name;
    }
    return tidyLearnerName(typed);
}

QString accountLearnerName(const QString& gecos, const QString& login)
{
    // section(',', 0, 0) keeps the text before the first comma. A GECOS that is empty, or whose
    // text before the first comma is empty or only spaces, falls back to the tidied login.
    const QString full = tidyLearnerName(gecos.section(QLatin1Char(','), 0, 0));
    return full.isEmpty() ? tidyLearnerName(login) : full;
}

QString systemLearnerName()
{
    QString gecos, login;
    // getpwuid() can return null, and either string field can be null, so each is checked before
    // it is read.
    if (const passwd* pw = ::getpwuid(::getuid())) {
        if (pw->pw_gecos)
            gecos = QString::fromLocal8Bit(pw->pw_gecos);
        if (pw->pw_name)
            login = QString::fromLocal8Bit(pw->pw_name);
    }
    // The environment is consulted only when the password database gave no login.
    if (login.isEmpty())
        login = qEnvironmentVariable("USER");
    if (login.isEmpty())
        login = qEnvironmentVariable("LOGNAME");
    const QString name = accountLearnerName(gecos, login);
    // When both GECOS and every login source are empty, a fixed default name is returned, so the
    // result is never empty.
    return name.isEmpty() ? QStringLiteral("Học viên") : name;
}

} // namespace kt::store
