// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisefiles/exercisewriter.h"

#include "core/cp1252.h"
#include "core/keyhints.h"
#include "core/vietext.h"
#include "core/vnicodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kt::exercises {

QString exerciseLabel(int number)
{
    // Numbers 1..99 become two zero-padded digits and a blank ("07 "); 100..999 become three
    // digits. Each gives three characters.
    return number < 100 ? QStringLiteral("%1 ").arg(number, 2, 10, QLatin1Char('0')) : QString::number(number);
}

QByteArray exerciseLineBytes(int number, const QString& sentence, FontFamily family, QString* why)
{
    // The text is composed first, and the separators are checked before encoding, since a "~" or
    // "§" inside the sentence would cut the line in the wrong place.
    const QString text = sentence.normalized(QString::NormalizationForm_C);
    if (text.contains(QLatin1Char('~')) || text.contains(QChar(0x00A7))) {
        *why = QStringLiteral("holds \"~\" or \"\u00A7\"");
        return {};
    }
    // Both VNI and None are written as VNI.
    const bool vni = family != FontFamily::Unicode;
    const QString stored = vni ? unicodeToVni(text) : encodeReferenceText(text);
    // The keystrokes are derived from the Unicode text, not from the stored form.
    const QString line =
        exerciseLabel(number) + stored + QLatin1Char('~') + vniKeystrokes(text) + QChar(0x00A7) + telexKeystrokes(text);
    bool ok = false;
    // `ok` turns false when a character has no Windows-1252 byte.
    QByteArray bytes = encodeCp1252(line, &ok);
    if (!ok) {
        *why = vni ? QStringLiteral("has a character that VNI text cannot hold")
                   : QStringLiteral("has a character that cannot be written");
        return {};
    }
    return bytes;
}

QByteArray joinExerciseLines(const QList<QByteArray>& lines)
{
    // Joining puts no terminator after the last line.
    return lines.join("\r\n");
}

QString familyPrefix(FontFamily family)
{
    return family == FontFamily::Unicode ? QStringLiteral("Uni") : QStringLiteral("Vni");
}

QString exerciseFileName(const QString& name, FontFamily family)
{
    const QString prefix = familyPrefix(family);
    QString out = name;
    // "vniBai" becomes "VniBai.txt"; "Bai" becomes "VniBai.txt".
    if (out.startsWith(prefix, Qt::CaseInsensitive))
        out.replace(0, prefix.size(), prefix);
    else
        out.prepend(prefix);
    return out + QStringLiteral(".txt");
}

bool writeNewFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // The symlink test catches a link whose target is missing, which exists() does not report.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        *error = QStringLiteral("%1 already exists").arg(path);
        return false;
    }
    // The temporary file sits in the target's folder, so the rename stays within one folder.
    QTemporaryFile temp(QFileInfo(path).absolutePath() + QStringLiteral("/.keytrava-XXXXXX"));
    if (!temp.open()) {
        *error = temp.errorString();
        return false;
    }
    // On a short write or a failed flush, returning lets `temp` remove its file.
    if (temp.write(bytes) != bytes.size() || !temp.flush()) {
        *error = temp.errorString();
        return false;
    }
    temp.close();
    // The new name is taken only when free: a file that appeared meanwhile
    // is left alone, and the temporary file goes with `temp`.
    if (!QFile::rename(temp.fileName(), path)) {
        *error = QFileInfo::exists(path) ? QStringLiteral("%1 already exists").arg(path)
                                         : QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    // After the rename the file belongs at `path`, so `temp` must not remove it when it goes.
    temp.setAutoRemove(false);
    // The owner may read and write, group and others may read; failure to set this is ignored.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

QString writeUnderFreeName(const QString& folder, const QString& base, const QByteArray& bytes, QString* error)
{
    const QDir dir(folder);
    // Names are tried from "<base>.txt" through "<base>-9999.txt".
    for (int n = 1; n <= 9999; ++n) {
        const QString name = n == 1 ? base + QStringLiteral(".txt") : QStringLiteral("%1-%2.txt").arg(base).arg(n);
        const QString path = dir.filePath(name);
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        QString why;
        if (writeNewFile(path, bytes, &why))
            return path;
        // If the write failed while the name was still free, the error is real and the search
        // stops. If the name was taken meanwhile, the next one is tried.
        if (!QFileInfo::exists(path)) {
            *error = why;
            return {};
        }
    }
    *error = QStringLiteral("no free name for %1 in %2").arg(base, folder);
    return {};
}

} // namespace kt::exercises
