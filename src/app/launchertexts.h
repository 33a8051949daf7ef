// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The launcher's own texts: captions and status-line hints of the five
// menu labels, by index (0 Exit, 1 Help, 2 Lessons, 3 Practice, 4 Game).

#include <QString>

#include <array>

namespace kt::launchertexts {

inline const std::array<QString, 5> Captions = {
    QStringLiteral("Thoát"),     QStringLiteral("Trợ Giúp"), QStringLiteral("Bài Hướng dẫn"),
    QStringLiteral("Thuc Hành"), QStringLiteral("Trò Chơi"),
};

inline const std::array<QString, 5> Hints = {
    QStringLiteral("Click kết thúc chương trình"),
    QStringLiteral("Phần hướng dẫn"),
    QStringLiteral("Chọn xem các bài hướng dẫn cách học"),
    QStringLiteral("Bài tập tốc độ gõ phím"),
    QStringLiteral("Trò chơi click chuột hay Ðánh máy ráp câu tục ngữ VN"),
};

// The progress entry, above the menu row.
inline const QString ProgressCaption = QStringLiteral("Tiến bộ");
inline const QString ProgressHint = QStringLiteral("Xem tốc độ, độ chính xác và các dấu bạn hay gõ sai");
// The course entry, above the progress entry.
inline const QString CourseCaption = QStringLiteral("Khoá học");
inline const QString CourseHint = QStringLiteral("Học gõ từng phím, từng dấu, đến khi gõ tiếng Việt thành thạo");

// The learner entry, above the Help and Lessons entries.
inline QString learnerCaption(const QString& name)
{
    return QStringLiteral("Học viên: %1").arg(name);
}
inline const QString LearnerHint = QStringLiteral("Ai đang tập? Bấm để đổi sang học viên khác");

// The status line on the bare window surface.
inline const QString DefaultStatus = QStringLiteral("Mời bạn chọn một mục bên dưới");

// The credit strip.
inline const QString Credit = QStringLiteral("Gorvani – Keytrava 4.0 · Soạn giả: nhóm Gorvani");

} // namespace kt::launchertexts
