// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Learners' names: how a typed name is tidied, when two names are the same
// learner, and the name a learner starts with.
namespace kt::store {

// The name as kept: composed (NFC) and with its spaces tidied (none at either
// end, one between words). A name typed with another input method or with
// a stray space is the same name.
QString tidyLearnerName(const QString& name);

// What two names of one learner share: the tidied name, case folded.
// "Lan", "lan" and " LAN " are one learner; so are "Đức" and "đức".
QString learnerKey(const QString& name);
bool sameLearner(const QString& a, const QString& b);

// The learner `typed` names among `known`: the known name with the same key
// (so that "lan" finds "Lan"), else the typed name tidied.
QString matchLearner(const QString& typed, const QStringList& known);

// The name an account starts with: the full name of its GECOS field (the
// part before the first comma), else the login name.
QString accountLearnerName(const QString& gecos, const QString& login);
// The same for the account running the program (from the password
// database, else the environment); never empty.
QString systemLearnerName();

} // namespace kt::store
