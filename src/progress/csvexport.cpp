// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/csvexport.h"

#include "progress/progresstexts.h"

#include <QDateTime>
#include <QSaveFile>
#include <QStringList>

namespace kt::progress {

QString csvField(const QString& text)
{
    // The apostrophe is added before quotes are doubled, so a field such as =1+"a" leaves as
    // "'=1+""a""" and a spreadsheet shows it as text, not as a formula.
    QString t = text;
    if (!t.isEmpty()) {
        const QChar c = t.at(0);
        if (c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r')
            t.prepend(QLatin1Char('\''));
    }
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString csvFileName(const QString& learner)
{
    // Letters and digits only: quotes, slashes, ampersands and the like
    // would be read by the file dialog or the file system as something else.
    constexpr int kMostLetters = 40;
    QString name;
    bool gap = false;
    // NFC joins a letter and its combining marks into one character; a separate combining mark is
    // not a letter or number and would otherwise split a name with dashes.
    for (const QChar c : learner.normalized(QString::NormalizationForm_C)) {
        if (c.isLetterOrNumber()) {
            // A dash goes only between two kept runs: "  An  Bình!" gives "An-Bình", since leading
            // blanks find the name still empty and trailing ones are never followed by a letter.
            if (gap && !name.isEmpty())
                name += QLatin1Char('-');
            gap = false;
            // Letters stop being added once the name holds 40 characters, dashes included.
            if (name.size() < kMostLetters)
                name += c;
        } else {
            gap = true;
        }
    }
    return name.isEmpty() ? QStringLiteral("tien-bo.csv") : QStringLiteral("tien-bo-%1.csv").arg(name);
}

QString withCsvSuffix(const QString& path)
{
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".csv");
}

QString historyCsv(const std::vector<store::HistoryRow>& rows, const QString& learner)
{
    QString out;
    const QStringList header = {
        QStringLiteral("Học viên"),   QStringLiteral("Ngày giờ"),      QStringLiteral("Bài"),
        QStringLiteral("Dòng"),       QStringLiteral("Mức"),           QStringLiteral("Kiểu gõ"),
        QStringLiteral("Cú gõ/phút"), QStringLiteral("Chính xác (%)"), QStringLiteral("Câu")};
    // A field as a spreadsheet takes it, without the blanks at its ends
    // (exercise lines keep theirs in the store: "01 ").
    auto field = [](const QString& text) { return csvField(text.trimmed()); };
    QStringList fields;
    for (const QString& h : header)
        fields << field(h);
    out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    for (const store::HistoryRow& r : rows) {
        fields.clear();
        // Fields follow the header's order. Speed is rounded to whole strokes and accuracy keeps
        // one decimal, so 96.66 is written as 96.7. The date is year first, so it also sorts
        // correctly as text.
        fields << field(learner)
               << field(QDateTime::fromMSecsSinceEpoch(r.atMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
               << field(r.kind == store::Kind::TypeAlong ? texts::typeAlongFile()
                        : r.kind == store::Kind::Course  ? texts::courseFile()
                                                         : r.file)
               << field(r.line) << field(texts::levelName(r.level)) << field(r.method)
               << field(QString::number(qRound(r.speed))) << field(QString::number(r.accuracy, 'f', 1))
               << field(r.sentence);
        out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return out;
}

bool exportHistory(store::ProgressStore& store, const QString& path, QString* error)
{
    std::vector<store::HistoryRow> rows;
    const int page = 5000;
    // Pages are read until one comes back short: 12000 rows take pages of 5000, 5000 and 2000, and
    // exactly 10000 rows take one more read that returns nothing.
    for (int offset = 0;; offset += page) {
        std::vector<store::HistoryRow> part = store.history(page, offset);
        rows.insert(rows.end(), part.begin(), part.end());
        if (int(part.size()) < page)
            break;
    }
    // QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves
    // any earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write("\xEF\xBB\xBF");
    file.write(historyCsv(rows, store.learner()).toUtf8());
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace kt::progress
