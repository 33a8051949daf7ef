// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The classroom server's schema (PostgreSQL, schema "keytrava"): classes,
// their members (learners and teachers, each their own login role) and the
// records the learners' computers send. Row-level security lets a learner
// insert and read only their own records and a teacher read those of their
// classes; nobody may change or delete a kept record.
namespace kt::classroom {

// The steps, one list of statements per version; the version reached is
// kept in keytrava.schema_step.
const std::vector<QStringList>& serverMigrations();
int serverSchemaVersion();

// The group every login made by the tool belongs to; it holds the grants.
inline const QString kMemberRole = QStringLiteral("keytrava_member");

// A login or class name the tool accepts: lower-case letters, digits and
// '_', starting with a letter or '_', at most 63 characters, not "pg_...".
bool isRoleName(const QString& name);
// The same rule for a class name, which may also hold '-' and '.'.
bool isClassName(const QString& name);
// A checked role name as a quoted identifier ("name"); empty when the name
// is not one isRoleName() accepts.
QString quotedRole(const QString& name);

} // namespace kt::classroom
