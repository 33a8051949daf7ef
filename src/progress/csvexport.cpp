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
    QString t = text;
    if (!t.isEmpty()) {
        const QChar c = t.at(0);
        if (c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r')
            t.prepend(QLatin1Char('\''));
    }
    t.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString historyCsv(const std::vector<store::HistoryRow>& rows)
{
    QString out;
    const QStringList header = {QStringLiteral("Ngày giờ"), QStringLiteral("Bài"), QStringLiteral("Dòng"),
                                QStringLiteral("Mức"), QStringLiteral("Kiểu gõ"), QStringLiteral("Cú gõ/phút"),
                                QStringLiteral("Chính xác (%)"), QStringLiteral("Câu")};
    QStringList fields;
    for (const QString& h : header)
        fields << csvField(h);
    out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    for (const store::HistoryRow& r : rows) {
        fields.clear();
        fields << csvField(QDateTime::fromMSecsSinceEpoch(r.atMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
               << csvField(r.kind == store::Kind::TypeAlong ? texts::typeAlongFile() : r.file)
               << csvField(r.line) << csvField(texts::levelName(r.level)) << csvField(r.method)
               << csvField(QString::number(qRound(r.speed))) << csvField(QString::number(r.accuracy, 'f', 1))
               << csvField(r.sentence);
        out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return out;
}

bool exportHistory(store::ProgressStore& store, const QString& path, QString* error)
{
    std::vector<store::HistoryRow> rows;
    const int page = 5000;
    for (int offset = 0;; offset += page) {
        std::vector<store::HistoryRow> part = store.history(page, offset);
        rows.insert(rows.end(), part.begin(), part.end());
        if (int(part.size()) < page)
            break;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write("\xEF\xBB\xBF");
    file.write(historyCsv(rows).toUtf8());
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace kt::progress
