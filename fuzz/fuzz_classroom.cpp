// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the classroom reads from outside: records' payloads read back from
// the server (any bytes a server or a person with its password could keep),
// and the lines of libpq's password file.
//   - a payload read as a sentence or a game, written again, reads back to
//     the same record; one refused says why;
//   - a line of the password file split into fields, each written escaped
//     and joined again, splits back to the same fields.
#include "classroom/pgpass.h"
#include "fuzzcheck.h"
#include "store/outbox.h"

#include <QStringList>

using namespace kt;

namespace {

// Flattens every field of a sentence record, plus its session, into one '|'-joined string, so that
// a round trip can be checked with a single string comparison. The key list goes through
// store::encodeKeys so that it compares as text like the rest.
QString sentenceText(const store::SentenceRecord& r, qint64 session)
{
    return QStringList{QString::number(int(r.kind)),
                       r.file,
                       r.family,
                       r.line,
                       QString::number(r.level),
                       r.method,
                       r.charset,
                       r.sentence,
                       QString::number(r.required),
                       QString::number(r.typed),
                       QString::number(r.elapsedMs),
                       QString::number(r.misses),
                       r.result,
                       store::encodeKeys(r.keys),
                       QString::number(r.atMs),
                       QString::number(session)}
        .join(QLatin1Char('|'));
}

// The same flattening for a game record: its seven fields and the session, in a fixed order,
// joined with '|'.
QString gameText(const store::GameRecord& g, qint64 session)
{
    return QStringList{g.mode,
                       QString::number(g.stage),
                       QString::number(g.score),
                       QString::number(g.right),
                       QString::number(g.wrong),
                       QString::number(g.elapsedMs),
                       QString::number(g.atMs),
                       QString::number(session)}
        .join(QLatin1Char('|'));
}

} // namespace

// Each input is tried as all three payload kinds in turn, then as a password-file line. Any reader
// that accepts the bytes must also accept what the matching writer makes of the result and give
// back the same values. Any reader that refuses must leave a non-empty reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    qint64 session = 0;
    store::SentenceRecord r;
    if (store::readSentencePayload(bytes, &r, &session, &error)) {
        store::SentenceRecord again;
        qint64 sessionAgain = 0;
        KT_FUZZ_EXPECT(store::readSentencePayload(store::sentencePayload(r, session), &again, &sessionAgain, &error),
                       error, QString());
        KT_FUZZ_EQUAL(sentenceText(again, sessionAgain), sentenceText(r, session));
    } else {
        KT_FUZZ_EXPECT(!error.isEmpty(), error, QStringLiteral("a reason"));
    }
    store::GameRecord g;
    // Cleared before each reader, so that a reason left by an earlier refusal cannot satisfy the
    // next reader's check.
    error.clear();
    if (store::readGamePayload(bytes, &g, &session, &error)) {
        store::GameRecord again;
        qint64 sessionAgain = 0;
        KT_FUZZ_EXPECT(store::readGamePayload(store::gamePayload(g, session), &again, &sessionAgain, &error), error,
                       QString());
        KT_FUZZ_EQUAL(gameText(again, sessionAgain), gameText(g, session));
    } else {
        KT_FUZZ_EXPECT(!error.isEmpty(), error, QStringLiteral("a reason"));
    }

    store::CourseLessonRecord c;
    error.clear();
    if (store::readCourseLessonPayload(bytes, &c, &session, &error)) {
        store::CourseLessonRecord again;
        qint64 sessionAgain = 0;
        KT_FUZZ_EXPECT(
            store::readCourseLessonPayload(store::courseLessonPayload(c, session), &again, &sessionAgain, &error),
            error, QString());
        // Course lessons are compared field by field (text, keys, units and session) rather than
        // through a joined string; on a mismatch the two texts are reported.
        KT_FUZZ_EXPECT(again.text == c.text && again.keys == c.keys && again.units == c.units
                           && sessionAgain == session,
                       again.text, c.text);
    } else {
        KT_FUZZ_EXPECT(!error.isEmpty(), error, QStringLiteral("a reason"));
    }

    // Only the part before the first newline is tried as a password-file line, since each line of
    // that file stands alone.
    const QString line = fuzz::utf8Text(data, size).section(QLatin1Char('\n'), 0, 0);
    if (const std::optional<QStringList> fields = classroom::splitPgPassLine(line)) {
        // libpq's password file has five colon-separated fields (host, port, database, user,
        // password), so any line that splits at all must give exactly five.
        KT_FUZZ_EXPECT(fields->size() == 5, QString::number(fields->size()), QStringLiteral("5"));
        QStringList escaped;
        for (const QString& f : *fields)
            escaped << classroom::escapePgPassField(f);
        const std::optional<QStringList> back = classroom::splitPgPassLine(escaped.join(QLatin1Char(':')));
        KT_FUZZ_EXPECT(back.has_value(), escaped.join(QLatin1Char(':')), line);
        // Both lists are joined with U+001F rather than ':', so that a colon kept inside a field
        // cannot shift where one field seems to end and the next begin.
        KT_FUZZ_EQUAL(back->join(QChar(0x1F)), fields->join(QChar(0x1F)));
    }
    return 0;
}
