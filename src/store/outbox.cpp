// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/outbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>
#include <limits>

namespace kt::store {

QString newRecordId()
{
    // WithoutBraces gives the 36-character hyphenated form that the first branch of isRecordId()
    // accepts.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool isRecordId(const QString& uid)
{
    // The pattern is static, so it is compiled once. It is anchored at both ends and accepts
    // either the hyphenated 8-4-4-4-12 form or 32 bare hex digits. The bare form is what the 3 ->
    // 4 schema step writes with lower(hex(randomblob(16))).
    static const QRegularExpression form(QStringLiteral(
        "^(?:[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}|[0-9a-fA-F]{32})$"));
    return form.match(uid).hasMatch();
}

namespace {

bool readObject(const QByteArray& json, QJsonObject* o, QString* error)
{
    QJsonParseError e;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &e);
    // Two cases fail here: unparsable text reports Qt's parse message, and valid JSON that is an
    // array or a scalar reports "not an object". `o` is left untouched in either case.
    if (e.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = e.error != QJsonParseError::NoError ? e.errorString() : QStringLiteral("not an object");
        return false;
    }
    *o = doc.object();
    return true;
}

// Whole numbers within their C++ type; a field that is missing or of
// another type is malformed.
template <class Int> bool readInt(const QJsonObject& o, const char* name, Int* out, QString* error)
{
    const QJsonValue v = o.value(QLatin1String(name));
    // With a NaN default, a missing or non-number field yields NaN. isDouble() is still tested,
    // because a number may be stored as NaN-free but of the wrong type. d != d catches NaN. For
    // int the accepted range is [-2147483648, 2147483648), so 2147483648.0 fails. The qint64 round
    // trip rejects fractions: 3.5 becomes 3 and no longer equals d. For qint64 the upper bound is
    // 2^63, so that cast stays in range.
    const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
    // The type's range is [min, -min): -min is a power of two, exact as a double.
    if (!v.isDouble() || d != d || d < double(std::numeric_limits<Int>::min())
        || d >= -double(std::numeric_limits<Int>::min()) || d != double(qint64(d))) {
        *error = QStringLiteral("field %1").arg(QLatin1String(name));
        // The error names only the field. Because the callers chain readers with &&, only the
        // first failing field is reported.
        return false;
    }
    *out = Int(d);
    return true;
}

bool readText(const QJsonObject& o, const char* name, QString* out, QString* error)
{
    const QJsonValue v = o.value(QLatin1String(name));
    // A number is not turned into text, and a missing field is undefined rather than a string, so
    // both fail.
    if (!v.isString()) {
        *error = QStringLiteral("field %1").arg(QLatin1String(name));
        return false;
    }
    *out = v.toString();
    return true;
}

// A finite number.
bool readNumber(const QJsonObject& o, const char* name, double* out, QString* error)
{
    const QJsonValue v = o.value(QLatin1String(name));
    const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
    // Whole numbers are not required here, but infinities and NaN are refused.
    if (!v.isDouble() || !std::isfinite(d)) {
        *error = QStringLiteral("field %1").arg(QLatin1String(name));
        return false;
    }
    *out = d;
    return true;
}

QByteArray compact(const QJsonObject& o)
{
    // Compact output carries no whitespace between tokens.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray sentencePayload(const SentenceRecord& r, qint64 session)
{
    QJsonObject o;
    // The kind is written as its integer. The reader accepts only Practice and TypeAlong.
    o[QLatin1String("kind")] = int(r.kind);
    o[QLatin1String("file")] = r.file;
    o[QLatin1String("family")] = r.family;
    o[QLatin1String("line")] = r.line;
    o[QLatin1String("level")] = r.level;
    o[QLatin1String("method")] = r.method;
    o[QLatin1String("charset")] = r.charset;
    o[QLatin1String("sentence")] = r.sentence;
    o[QLatin1String("required")] = r.required;
    o[QLatin1String("typed")] = r.typed;
    o[QLatin1String("elapsed_ms")] = r.elapsedMs;
    o[QLatin1String("misses")] = r.misses;
    o[QLatin1String("result")] = r.result;
    // The key stream travels as the text encodeKeys() makes and is parsed back with decodeKeys().
    o[QLatin1String("keys")] = encodeKeys(r.keys);
    // 64-bit times go out as doubles, which are exact up to 2^53. The reader's whole-number check
    // then accepts them back.
    o[QLatin1String("at_ms")] = double(r.atMs);
    o[QLatin1String("session")] = double(session);
    // Speed and accuracy are derived values for the server. readSentencePayload() does not read
    // them back.
    o[QLatin1String("speed")] = speedOf(r.required, r.elapsedMs);
    o[QLatin1String("accuracy")] = accuracyOf(r);
    return compact(o);
}

bool readSentencePayload(const QByteArray& json, SentenceRecord* r, qint64* session, QString* error)
{
    QJsonObject o;
    if (!readObject(json, &o, error))
        return false;
    // The kind is read as a plain int and is checked before it is cast to Kind, so an unknown
    // value never becomes an enum.
    int kind = 0;
    QString keys;
    // Fields are gathered in a local record, so `*r` is unchanged whenever the read fails.
    SentenceRecord s;
    // Fields are checked in this order, and the first bad one stops the chain. `*session` is
    // written only when all fields read, but the kind and keys checks after it can still return
    // false with `*session` already set.
    const bool ok = readInt(o, "kind", &kind, error) && readText(o, "file", &s.file, error)
                    && readText(o, "family", &s.family, error) && readText(o, "line", &s.line, error)
                    && readInt(o, "level", &s.level, error) && readText(o, "method", &s.method, error)
                    && readText(o, "charset", &s.charset, error) && readText(o, "sentence", &s.sentence, error)
                    && readInt(o, "required", &s.required, error) && readInt(o, "typed", &s.typed, error)
                    && readInt(o, "elapsed_ms", &s.elapsedMs, error) && readInt(o, "misses", &s.misses, error)
                    && readText(o, "result", &s.result, error) && readText(o, "keys", &keys, error)
                    && readInt(o, "at_ms", &s.atMs, error) && readInt(o, "session", session, error);
    if (!ok)
        return false;
    if (kind != int(Kind::Practice) && kind != int(Kind::TypeAlong)) {
        *error = QStringLiteral("field kind");
        return false;
    }
    s.kind = Kind(kind);
    // A key stream that fails to decode rejects the whole payload. Here no partial stream is kept.
    if (!decodeKeys(keys, &s.keys)) {
        *error = QStringLiteral("field keys");
        return false;
    }
    // The uid is not part of the payload. It travels beside it, so the caller's uid is carried
    // over into the new record.
    s.uid = r->uid;
    *r = std::move(s);
    return true;
}

QByteArray gamePayload(const GameRecord& g, qint64 session)
{
    QJsonObject o;
    o[QLatin1String("mode")] = g.mode;
    o[QLatin1String("stage")] = g.stage;
    o[QLatin1String("score")] = g.score;
    o[QLatin1String("right")] = g.right;
    o[QLatin1String("wrong")] = g.wrong;
    o[QLatin1String("elapsed_ms")] = g.elapsedMs;
    o[QLatin1String("at_ms")] = double(g.atMs);
    o[QLatin1String("session")] = double(session);
    return compact(o);
}

bool readGamePayload(const QByteArray& json, GameRecord* g, qint64* session, QString* error)
{
    QJsonObject o;
    if (!readObject(json, &o, error))
        return false;
    GameRecord out;
    // Same pattern as the sentence reader: the uid is copied from `*g` and the rest is built
    // aside, so `*g` is only replaced on success.
    out.uid = g->uid;
    if (!(readText(o, "mode", &out.mode, error) && readInt(o, "stage", &out.stage, error)
          && readInt(o, "score", &out.score, error) && readInt(o, "right", &out.right, error)
          && readInt(o, "wrong", &out.wrong, error) && readInt(o, "elapsed_ms", &out.elapsedMs, error)
          && readInt(o, "at_ms", &out.atMs, error) && readInt(o, "session", session, error)))
        return false;
    *g = std::move(out);
    return true;
}

QByteArray courseLessonPayload(const CourseLessonRecord& r, qint64 session)
{
    QJsonObject o;
    o[QLatin1String("method")] = r.method;
    o[QLatin1String("text")] = r.text;
    o[QLatin1String("focus")] = r.focus;
    o[QLatin1String("required")] = r.required;
    o[QLatin1String("typed")] = r.typed;
    o[QLatin1String("erased")] = r.erased;
    o[QLatin1String("elapsed_ms")] = r.elapsedMs;
    o[QLatin1String("accuracy")] = r.accuracy;
    o[QLatin1String("unit_stats")] = r.unitStats;
    o[QLatin1String("keys")] = encodeKeys(r.keys);
    o[QLatin1String("at_ms")] = double(r.atMs);
    o[QLatin1String("session")] = double(session);
    // Speed is written for the server only and is not read back. The lesson's own accuracy field
    // is read back.
    o[QLatin1String("speed")] = speedOf(r.required, r.elapsedMs);
    QJsonArray units;
    for (const CourseUnitState& u : r.units) {
        QJsonObject unit;
        unit[QLatin1String("unit")] = u.unit;
        // Flags go out as 0 or 1; the reader treats any nonzero value as true.
        unit[QLatin1String("in_play")] = int(u.inPlay);
        unit[QLatin1String("learned")] = int(u.learned);
        unit[QLatin1String("ms_per_key")] = u.msPerKey;
        unit[QLatin1String("accuracy")] = u.accuracy;
        unit[QLatin1String("samples")] = u.samples;
        unit[QLatin1String("weight")] = u.weight;
        units.append(unit);
    }
    o[QLatin1String("units")] = units;
    return compact(o);
}

bool readCourseLessonPayload(const QByteArray& json, CourseLessonRecord* r, qint64* session, QString* error)
{
    QJsonObject o;
    if (!readObject(json, &o, error))
        return false;
    CourseLessonRecord out;
    QString keys;
    if (!(readText(o, "method", &out.method, error) && readText(o, "text", &out.text, error)
          && readText(o, "focus", &out.focus, error) && readInt(o, "required", &out.required, error)
          && readInt(o, "typed", &out.typed, error) && readInt(o, "erased", &out.erased, error)
          && readInt(o, "elapsed_ms", &out.elapsedMs, error) && readNumber(o, "accuracy", &out.accuracy, error)
          && readText(o, "unit_stats", &out.unitStats, error) && readText(o, "keys", &keys, error)
          && readInt(o, "at_ms", &out.atMs, error) && readInt(o, "session", session, error)))
        return false;
    if (!decodeKeys(keys, &out.keys)) {
        *error = QStringLiteral("field keys");
        return false;
    }
    // "units" must be an array. An empty array is accepted and gives a lesson with no unit states.
    const QJsonValue units = o.value(QLatin1String("units"));
    if (!units.isArray()) {
        *error = QStringLiteral("field units");
        return false;
    }
    for (const QJsonValue& v : units.toArray()) {
        // An element that is not an object becomes an empty object, so its "unit" text is missing
        // and the whole read fails.
        const QJsonObject unit = v.toObject();
        CourseUnitState u;
        int inPlay = 0, learned = 0;
        if (!(readText(unit, "unit", &u.unit, error) && readInt(unit, "in_play", &inPlay, error)
              && readInt(unit, "learned", &learned, error) && readNumber(unit, "ms_per_key", &u.msPerKey, error)
              && readNumber(unit, "accuracy", &u.accuracy, error) && readInt(unit, "samples", &u.samples, error)
              && readNumber(unit, "weight", &u.weight, error)))
            return false;
        u.inPlay = inPlay != 0;
        u.learned = learned != 0;
        // Units are kept in the order the payload lists them.
        out.units.push_back(u);
    }
    out.uid = r->uid;
    *r = std::move(out);
    return true;
}

} // namespace kt::store
