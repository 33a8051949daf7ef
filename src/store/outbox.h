// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/courserecords.h"
#include "store/records.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Every record the store keeps also waits in an outbox until the classroom
// server has confirmed it. A record travels as its kind, its own id (made
// where it was recorded, so that sending it twice keeps it once) and its
// fields as a JSON object; a new kind of record only needs its kind name
// and a payload.
namespace kt::store {

inline const QString kSentenceKind = QStringLiteral("sentence");
inline const QString kGameKind = QStringLiteral("game");
inline const QString kCourseLessonKind = QStringLiteral("course_lesson");

struct OutboxItem {
    qint64 id = 0; // the outbox row
    QString uid;   // the record's own id (a UUID)
    QString kind;
    QString learner;
    qint64 atMs = 0;
    QByteArray payload; // a JSON object
};

// A record read back from the server.
struct ServerRecord {
    QString uid;
    QString kind;
    QByteArray payload;
};

// A new record id: a random UUID, 36 characters with hyphens.
QString newRecordId();
// True for the form newRecordId() makes (and the 32 hex digits of records
// kept before ids were made), any case.
bool isRecordId(const QString& uid);

// A sentence's payload also carries its session and the speed and accuracy
// the store worked out, so the server can sort and count without the keys.
QByteArray sentencePayload(const SentenceRecord& r, qint64 session);
// Reads a payload back; false (with the reason) on anything malformed.
bool readSentencePayload(const QByteArray& json, SentenceRecord* r, qint64* session, QString* error);
QByteArray gamePayload(const GameRecord& g, qint64 session);
bool readGamePayload(const QByteArray& json, GameRecord* g, qint64* session, QString* error);
// A course lesson with the states of its method's units after it.
QByteArray courseLessonPayload(const CourseLessonRecord& r, qint64 session);
bool readCourseLessonPayload(const QByteArray& json, CourseLessonRecord* r, qint64* session, QString* error);

} // namespace kt::store
