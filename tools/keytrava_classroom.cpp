// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// keytrava-classroom: sets up the school's PostgreSQL server for the
// classroom and keeps its classes, learners and teachers.
//   keytrava-classroom [--host H] [--port P] [--dbname D] [--user U] COMMAND ...
// It connects as libpq does (PGHOST, PGPORT, PGDATABASE, PGUSER, the
// password file), as a role that may make roles (the database's owner).
#include "classroom/connection.h"
#include "classroom/pgserver.h"
#include "classroom/serverschema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

using namespace kt::classroom;

namespace {

const char* const kHelp = "Usage: keytrava-classroom [OPTION]... COMMAND [ARGUMENT]...\n"
                          "Sets up a PostgreSQL database for keytrava's classroom and keeps its classes,\n"
                          "learners and teachers. Run it as the database's owner (a role that may\n"
                          "create roles).\n"
                          "\n"
                          "Commands:\n"
                          "  init                     create the classroom schema, or bring it up to date\n"
                          "  add-class CLASS          add a class\n"
                          "  add-learner LOGIN CLASS  make LOGIN a learner of CLASS (a new login is made)\n"
                          "  add-teacher LOGIN CLASS  make LOGIN a teacher of CLASS\n"
                          "  list                     the classes, their members and their records\n"
                          "\n"
                          "The password of a new login is read from the terminal (twice), or as one\n"
                          "line from standard input when that is not a terminal; it is never an\n"
                          "argument. Giving an existing login sets its password again.\n"
                          "Logins and classes: lower-case letters, digits and _ (a class may also\n"
                          "hold - and .), at most 63 characters.\n"
                          "\n"
                          "Options (otherwise PGHOST, PGPORT, PGDATABASE, PGUSER as for psql):\n"
                          "  --host HOST      server name, address or socket folder\n"
                          "  --port PORT      server port\n"
                          "  --dbname NAME    database\n"
                          "  --user NAME      the role to connect as\n"
                          "  --help           show this help and exit\n";

// Returns 1 so that a caller can end with `return fail(...)` and pass that value on as the exit
// status.
int fail(const QString& what)
{
    std::fprintf(stderr, "keytrava-classroom: %s\n", qPrintable(what));
    return 1;
}

// Uses the server's own message when it has one, trimmed. When that text is blank it falls back to
// the driver's combined text, for example on a connection that never reached the server.
QString reason(const QSqlError& e)
{
    return e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText().trimmed();
}

// Binds `values` to the ? placeholders in order. On success the query sits before its first row,
// so callers must call next() to read a result. `error` must point to a string; it is written only
// on failure.
bool run(QSqlQuery& q, const QString& sql, const QVariantList& values, QString* error)
{
    if (!q.prepare(sql)) {
        *error = reason(q.lastError());
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        *error = reason(q.lastError());
        return false;
    }
    return true;
}

// Reads one line from standard input, turning off echo for that read when input is a terminal and
// `echo` is false.
std::string readLine(bool echo)
{
    termios old{};
    // The saved settings are trusted only when tcgetattr succeeded; otherwise nothing is changed,
    // so there is nothing to restore.
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty && !echo) {
        termios quiet = old;
        quiet.c_lflag &= tcflag_t(~ECHO);
        // TCSAFLUSH also throws away anything typed before the prompt, so it cannot leak into the
        // password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty && !echo) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        // The user's Enter was not echoed, so a newline keeps the next prompt or message on its
        // own line.
        std::fputc('\n', stderr);
    }
    // A line ending in CRLF from a pipe gives the same password as one ending in LF. At end of
    // input the line stays empty.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// From the terminal twice, or once from a pipe; never empty.
bool readPassword(const QString& login, QString* password)
{
    // From a pipe there is no prompt and a single line, so scripts can feed the password.
    if (!isatty(STDIN_FILENO)) {
        *password = QString::fromStdString(readLine(true));
        return !password->isEmpty();
    }
    std::fprintf(stderr, "Password for %s: ", qPrintable(login));
    const std::string first = readLine(false);
    std::fprintf(stderr, "Again: ");
    const std::string second = readLine(false);
    // The message is printed here; the caller then fails with its own "no password given".
    if (first != second) {
        std::fprintf(stderr, "keytrava-classroom: the passwords differ\n");
        return false;
    }
    *password = QString::fromStdString(first);
    return !password->isEmpty();
}

// Returns -1 on a query error and 0 when the keytrava.schema_step table does not exist, since
// to_regclass gives NULL for a missing name. Otherwise it returns the stored version. An existing
// table with no row also gives -1.
int schemaVersionOf(QSqlQuery& q, QString* error)
{
    if (!run(q, QStringLiteral("SELECT to_regclass('keytrava.schema_step') IS NOT NULL"), {}, error) || !q.next())
        return -1;
    if (!q.value(0).toBool())
        return 0;
    if (!run(q, QStringLiteral("SELECT version FROM keytrava.schema_step"), {}, error) || !q.next())
        return -1;
    return q.value(0).toInt();
}

int init(QSqlDatabase& db)
{
    QString error;
    QSqlQuery q(db);
    // Every migration and the version stamp share one transaction, so a failing step leaves the
    // schema at the version it had.
    if (!db.transaction())
        return fail(reason(db.lastError()));
    const int version = schemaVersionOf(q, &error);
    if (version < 0) {
        db.rollback();
        return fail(error);
    }
    // Refuses to touch a schema made by a newer tool rather than run steps from the wrong starting
    // point.
    if (version > serverSchemaVersion()) {
        db.rollback();
        return fail(QStringLiteral("the schema (version %1) is newer than this tool's (%2)")
                        .arg(version)
                        .arg(serverSchemaVersion()));
    }
    // serverMigrations()[v] takes version v to v+1. From version 1 with serverSchemaVersion() 3,
    // lists 1 and 2 run, and an error in list 1 is reported as "step 2". At the current version
    // the loop runs nothing.
    for (int v = version; v < serverSchemaVersion(); ++v) {
        for (const QString& sql : serverMigrations()[std::size_t(v)]) {
            if (!q.exec(sql)) {
                error = reason(q.lastError());
                db.rollback();
                return fail(QStringLiteral("step %1: %2").arg(v + 1).arg(error));
            }
        }
    }
    // The version is written after all steps inside the transaction, so it changes only when every
    // step succeeded.
    if (!run(q, QStringLiteral("UPDATE keytrava.schema_step SET version = ?"), {serverSchemaVersion()}, &error)) {
        db.rollback();
        return fail(error);
    }
    if (!db.commit())
        return fail(reason(db.lastError()));
    // An equal starting version means no step ran, which is the "up to date" case.
    std::printf(version == serverSchemaVersion() ? "The classroom schema is up to date (version %d).\n"
                                                 : "The classroom schema is at version %d.\n",
                serverSchemaVersion());
    return 0;
}

int addClass(QSqlDatabase& db, const QString& name)
{
    if (!isClassName(name))
        return fail(QStringLiteral("not a class name: %1").arg(name));
    QSqlQuery q(db);
    QString error;
    // ON CONFLICT DO NOTHING makes adding an existing class succeed and print the same line.
    if (!run(q, QStringLiteral("INSERT INTO keytrava.class(name) VALUES(?) ON CONFLICT DO NOTHING"), {name}, &error))
        return fail(error);
    std::printf("Class %s.\n", qPrintable(name));
    return 0;
}

int addMember(QSqlDatabase& db, const QString& login, const QString& className, bool teacher)
{
    if (!isRoleName(login))
        return fail(QStringLiteral("not a login name: %1").arg(login));
    if (!isClassName(className))
        return fail(QStringLiteral("not a class name: %1").arg(className));
    QSqlQuery q(db);
    QString error;
    // The class is checked before the password is asked for, so a mistyped class costs no prompt.
    if (!run(q, QStringLiteral("SELECT 1 FROM keytrava.class WHERE name = ?"), {className}, &error))
        return fail(error);
    if (!q.next())
        return fail(QStringLiteral("no class %1 (add it with add-class)").arg(className));
    QString password;
    if (!readPassword(login, &password))
        return fail(QStringLiteral("no password given"));
    // Setting the login's password and adding the membership commit together or not at all. A
    // conflicting membership row is left as it is.
    if (!db.transaction())
        return fail(reason(db.lastError()));
    const bool ok = run(q, QStringLiteral("SELECT keytrava.set_login(?, ?)"), {login, password}, &error)
                    && run(q,
                           QStringLiteral("INSERT INTO keytrava.member(role, class_name, teacher) VALUES(?, ?, ?)"
                                          " ON CONFLICT DO NOTHING"),
                           {login, className, teacher}, &error);
    if (!ok) {
        db.rollback();
        return fail(error);
    }
    if (!db.commit())
        return fail(reason(db.lastError()));
    std::printf("%s is a %s of %s.\n", qPrintable(login), teacher ? "teacher" : "learner", qPrintable(className));
    return 0;
}

int list(QSqlDatabase& db)
{
    QSqlQuery q(db);
    QString error;
    // The LEFT JOIN gives a class with no members one row whose role is NULL. The ordering groups
    // rows by class, with teachers (true sorts first under DESC) before learners. The subquery
    // counts the records each member has in that class.
    if (!run(q,
             QStringLiteral(
                 "SELECT c.name, m.role, m.teacher,"
                 " (SELECT count(*) FROM keytrava.record r WHERE r.class_name = c.name AND r.learner = m.role)"
                 " FROM keytrava.class c LEFT JOIN keytrava.member m ON m.class_name = c.name"
                 " ORDER BY c.name, m.teacher DESC, m.role"),
             {}, &error))
        return fail(error);
    QString current;
    bool any = false;
    while (q.next()) {
        const QString cls = q.value(0).toString();
        // `!any` makes the first row print its heading even when the class name equals the empty
        // `current`.
        if (cls != current || !any) {
            std::printf("%s\n", qPrintable(cls));
            current = cls;
            any = true;
        }
        // A NULL role is an empty class; it gets only its heading.
        if (q.value(1).isNull())
            continue;
        if (q.value(2).toBool())
            std::printf("  teacher  %s\n", qPrintable(q.value(1).toString()));
        else
            std::printf("  learner  %s  (%lld records)\n", qPrintable(q.value(1).toString()), q.value(3).toLongLong());
    }
    // No row at all means no class exists.
    if (!any)
        std::printf("No classes yet.\n");
    return 0;
}

// Takes the --options off the front of `args` into the server and the user;
// an exit code when the program ends there (--help, a wrong option).
std::optional<int> takeOptions(QStringList& args, ConnectionSettings& target, QString& user)
{
    // Only options before the command are read. The first word without -- is the command, and any
    // later -- words count as its arguments. Each option but --help takes the next word as its
    // value, even one starting with --.
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--help")) {
            std::fputs(kHelp, stdout);
            // --help ends the program at once with status 0, whatever follows.
            return 0;
        }
        if (args.isEmpty())
            return fail(QStringLiteral("%1 needs a value (see --help)").arg(option));
        const QString value = args.takeFirst();
        if (option == QLatin1String("--host")) {
            target.host = value;
        } else if (option == QLatin1String("--port")) {
            bool ok = false;
            target.port = value.toInt(&ok);
            // A failed conversion sets ok to false. Accepted ports run from 1 to 65535.
            if (!ok || target.port <= 0 || target.port > 65535)
                return fail(QStringLiteral("not a port: %1").arg(value));
        } else if (option == QLatin1String("--dbname")) {
            target.database = value;
        } else if (option == QLatin1String("--user")) {
            user = value;
        } else {
            return fail(QStringLiteral("unknown option %1 (see --help)").arg(option));
        }
    }
    return std::nullopt;
}

// Connects as `user` and runs a command whose arguments were checked.
int runCommand(const QString& command, const QStringList& args, const ConnectionSettings& target, const QString& user)
{
    // The inner block destroys `db` before removeDatabase, because Qt expects no handle to a
    // connection to exist when the connection is removed.
    int result = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        // Fields left unset are not passed on, so libpq takes them from its environment variables
        // and its defaults.
        if (!target.host.isEmpty())
            db.setHostName(target.host);
        if (target.port > 0)
            db.setPort(target.port);
        if (!target.database.isEmpty())
            db.setDatabaseName(target.database);
        if (!user.isEmpty())
            db.setUserName(user);
        // The name lets the server's activity view show which sessions come from this tool.
        db.setConnectOptions(QStringLiteral("application_name=keytrava-classroom"));
        if (!db.open())
            return fail(reason(db.lastError()));
        // main lets only the five known commands through, so the final else is list. Each
        // command's argument count was checked there, which keeps args[0] and args[1] in range.
        if (command == QLatin1String("init"))
            result = init(db);
        else if (command == QLatin1String("add-class"))
            result = addClass(db, args[0]);
        else if (command == QLatin1String("add-learner"))
            result = addMember(db, args[0], args[1], false);
        else if (command == QLatin1String("add-teacher"))
            result = addMember(db, args[0], args[1], true);
        else
            result = list(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    ConnectionSettings target;
    QString user;
    // The optional holds a value only when the program ends there. --help's 0 still counts,
    // because what is tested is whether a value is present, not whether it is nonzero.
    if (const std::optional<int> exitCode = takeOptions(args, target, user))
        return *exitCode;
    // Without a command, the help goes to standard error with the usage status 2.
    if (args.isEmpty()) {
        std::fputs(kHelp, stderr);
        return 2;
    }
    const QString command = args.takeFirst();
    // The number of arguments each command takes after its name.
    const QHash<QString, int> arity = {{QStringLiteral("init"), 0},
                                       {QStringLiteral("add-class"), 1},
                                       {QStringLiteral("add-learner"), 2},
                                       {QStringLiteral("add-teacher"), 2},
                                       {QStringLiteral("list"), 0}};
    if (!arity.contains(command))
        return fail(QStringLiteral("unknown command %1 (see --help)").arg(command));
    if (args.size() != arity.value(command))
        return fail(QStringLiteral("%1 takes %2 argument(s) (see --help)").arg(command).arg(arity.value(command)));
    // The driver is checked after the arguments, so usage errors are reported even on a system
    // without it.
    if (!postgresDriverAvailable())
        return fail(QStringLiteral("Qt's PostgreSQL driver is not installed (Debian: libqt6sql6-psql)"));
    return runCommand(command, args, target, user);
}
