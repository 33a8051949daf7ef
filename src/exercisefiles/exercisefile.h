// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kt::exercises {

// The font family of an exercise file, as the chooser's Open button carries it.
enum class FontFamily { None, Vni, Unicode };

// The family a file name announces: "Vni..." or "Uni..." (case-sensitive).
FontFamily familyOfFileName(const QString& fileName);

// Drills made for a learner are named with their family's prefix, then this
// mark, then the learner and the time ("VniLuyen-lan-20261213-1930.txt");
// their first line says what they train.
inline QString drillNameMark()
{
    return QStringLiteral("Luyen-");
}
// Whether a file name (without folder) is a drill's.
bool isDrillFileName(const QString& fileName);

// Exercise files are a few kilobytes; anything above this is not one, and is
// refused before it is read into memory.
constexpr qint64 kMaxExerciseFileBytes = 1024 * 1024;

// NothingToType: no line holds a sentence before its "~" (an empty file
// among them), so the practice window would have nothing to offer.
enum class ReadError { None, NoPath, Missing, Folder, Unreadable, TooLarge, Binary, NothingToType };

struct ExerciseFile {
    ReadError error = ReadError::None;
    QStringList lines;
    QString message; // a message box text for the learner when error != None
    bool ok() const { return error == ReadError::None; }
};

// Splits text into lines: CR LF, a lone CR and a lone LF each end a line.
// Every line becomes one entry, empty ones included; a terminator at the very
// end does not start another line, and empty text gives no lines.
QStringList splitExerciseLines(const QString& text);

// True when the bytes look like a binary file rather than text.
bool looksBinary(const QByteArray& bytes);

// Turns the bytes of an exercise file into the text the practice window
// works with. 8-bit files: every byte is its Windows-1252 character. A file
// that is valid UTF-8 and holds non-ASCII text is read as UTF-8 and brought
// into the file's own form: VNI text for a VNI file, the reference form for a
// Unicode file. A UTF-8 byte order mark is dropped.
QString decodeExerciseBytes(const QByteArray& bytes, FontFamily family);

// Reads a whole exercise file. On any failure the result holds no lines and a
// message for the learner; the caller leaves everything as it was.
ExerciseFile readExerciseFile(const QString& path, FontFamily family);

} // namespace kt::exercises
