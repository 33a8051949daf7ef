// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/serverschema.h"

#include <QRegularExpression>

namespace kt::classroom {

// Each element is one migration step: a list of statements that together move the schema from
// version i to i+1. set_login accepts an existing role only when it already belongs to
// keytrava_member and is neither superuser nor able to create roles; after the REVOKE, PUBLIC can
// no longer call it.
const std::vector<QStringList>& serverMigrations()
{
    // Step 0 to 1. schema_step starts at 0. keytrava_member is created only when missing, because
    // roles belong to the whole cluster. The two SECURITY DEFINER functions read member with their
    // owner's rights, with a fixed search_path, and match session_user. A login may insert records
    // only as itself and only in a class it learns in. A record can be read by its learner or by a
    // teacher of its class, and the trigger refuses every update and delete.
    static const std::vector<QStringList> steps = {
        // 0 -> 1: classes, members, records; row-level security.
        {
            QStringLiteral("CREATE SCHEMA keytrava"),
            QStringLiteral("CREATE TABLE keytrava.schema_step(version integer NOT NULL)"),
            QStringLiteral("INSERT INTO keytrava.schema_step VALUES (0)"),
            QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'keytrava_member') THEN"
                           " CREATE ROLE keytrava_member NOLOGIN; END IF; END $$"),
            QStringLiteral("GRANT USAGE ON SCHEMA keytrava TO keytrava_member"),
            QStringLiteral(
                "CREATE TABLE keytrava.class(name text PRIMARY KEY"
                " CHECK (name ~ '^[a-z0-9_][a-z0-9_.-]{0,62}$'), created timestamptz NOT NULL DEFAULT now())"),
            QStringLiteral(
                "CREATE TABLE keytrava.member(role name NOT NULL, class_name text NOT NULL REFERENCES keytrava.class,"
                " teacher boolean NOT NULL, PRIMARY KEY(role, class_name, teacher))"),
            // The login asking, whatever role it has set: a learner cannot
            // become someone else by SET ROLE keytrava_member. A policy asks
            // for the classes taught once per question, not once per row.
            QStringLiteral("CREATE FUNCTION keytrava.taught_classes() RETURNS text[] LANGUAGE sql STABLE"
                           " SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS"
                           " $$ SELECT coalesce(array_agg(class_name), '{}') FROM keytrava.member"
                           " WHERE role = session_user AND teacher $$"),
            QStringLiteral("CREATE FUNCTION keytrava.learns_in(p_class text) RETURNS boolean LANGUAGE sql STABLE"
                           " SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS"
                           " $$ SELECT EXISTS (SELECT 1 FROM keytrava.member"
                           " WHERE role = session_user AND class_name = p_class AND NOT teacher) $$"),
            QStringLiteral(
                "CREATE TABLE keytrava.record(uid uuid PRIMARY KEY, learner name NOT NULL DEFAULT session_user,"
                " class_name text NOT NULL, kind text NOT NULL, at_ms bigint NOT NULL, speed real, accuracy real,"
                " payload jsonb NOT NULL, received timestamptz NOT NULL DEFAULT clock_timestamp())"),
            QStringLiteral("CREATE INDEX record_learner ON keytrava.record(learner, at_ms)"),
            QStringLiteral(
                "CREATE INDEX record_class ON keytrava.record(class_name, at_ms) INCLUDE (learner, speed, accuracy)"),
            // Kept as sent: no update, no delete, whoever asks.
            QStringLiteral("CREATE FUNCTION keytrava.refuse_change() RETURNS trigger LANGUAGE plpgsql AS"
                           " $$ BEGIN RAISE EXCEPTION 'a kept record is never changed or deleted'; END $$"),
            QStringLiteral("CREATE TRIGGER record_kept BEFORE UPDATE OR DELETE ON keytrava.record"
                           " FOR EACH ROW EXECUTE FUNCTION keytrava.refuse_change()"),
            QStringLiteral("ALTER TABLE keytrava.record ENABLE ROW LEVEL SECURITY"),
            QStringLiteral("ALTER TABLE keytrava.member ENABLE ROW LEVEL SECURITY"),
            QStringLiteral("CREATE POLICY record_insert ON keytrava.record FOR INSERT TO keytrava_member"
                           " WITH CHECK (learner = session_user AND keytrava.learns_in(class_name))"),
            QStringLiteral("CREATE POLICY record_own ON keytrava.record FOR SELECT TO keytrava_member"
                           " USING (learner = session_user)"),
            QStringLiteral("CREATE POLICY record_taught ON keytrava.record FOR SELECT TO keytrava_member"
                           " USING (class_name IN (SELECT unnest(keytrava.taught_classes())))"),
            QStringLiteral("CREATE POLICY member_seen ON keytrava.member FOR SELECT TO keytrava_member"
                           " USING (role = session_user OR class_name IN (SELECT unnest(keytrava.taught_classes())))"),
            QStringLiteral("GRANT SELECT ON keytrava.class, keytrava.member, keytrava.schema_step TO keytrava_member"),
            QStringLiteral("GRANT SELECT, INSERT ON keytrava.record TO keytrava_member"),
            // Logins are made here, with the name and password as values,
            // quoted by the server: never built from text on the client.
            QStringLiteral(
                "CREATE FUNCTION keytrava.set_login(p_role text, p_password text) RETURNS void LANGUAGE plpgsql AS $$"
                " BEGIN"
                " IF p_role !~ '^[a-z_][a-z0-9_]{0,62}$' OR p_role LIKE 'pg\\_%' THEN"
                "   RAISE EXCEPTION 'not a login name: %', p_role; END IF;"
                " IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = p_role) THEN"
                "   IF NOT EXISTS (SELECT 1 FROM pg_auth_members a JOIN pg_roles r ON r.oid = a.member"
                "       JOIN pg_roles g ON g.oid = a.roleid WHERE r.rolname = p_role AND g.rolname = 'keytrava_member')"
                "     OR EXISTS (SELECT 1 FROM pg_roles WHERE rolname = p_role AND (rolsuper OR rolcreaterole)) THEN"
                "     RAISE EXCEPTION 'role % exists and is not a keytrava login', p_role; END IF;"
                "   EXECUTE format('ALTER ROLE %I LOGIN PASSWORD %L', p_role, p_password);"
                " ELSE"
                "   EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L IN ROLE keytrava_member', p_role, p_password);"
                " END IF;"
                " END $$"),
            QStringLiteral("REVOKE ALL ON FUNCTION keytrava.set_login(text, text) FROM PUBLIC"),
        },
    };
    return steps;
}

// The version is the number of steps, so one step gives version 1, and each added step raises it
// by one.
int serverSchemaVersion()
{
    return int(serverMigrations().size());
}

// Uses the same form that set_login checks on the server, and also refuses the member group's own
// name. Example: "anna_2" passes, while "2anna" and "pg_admin" fail; 63 characters is PostgreSQL's
// identifier limit.
bool isRoleName(const QString& name)
{
    // Being static, the expression is compiled once and shared by all calls.
    static const QRegularExpression form(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    return form.match(name).hasMatch() && !name.startsWith(QLatin1String("pg_")) && name != kMemberRole;
}

// Uses the same form as the CHECK on keytrava.class.name. Unlike a role name, a class name may
// begin with a digit and contain '.' and '-', as in "7b.morning".
bool isClassName(const QString& name)
{
    static const QRegularExpression form(QStringLiteral("^[a-z0-9_][a-z0-9_.-]{0,62}$"));
    return form.match(name).hasMatch();
}

// The form admits no double quote, so wrapping the name in quotes gives a complete identifier. An
// empty result means the name was refused.
QString quotedRole(const QString& name)
{
    if (!isRoleName(name))
        return {};
    return QLatin1Char('"') + name + QLatin1Char('"');
}

} // namespace kt::classroom
