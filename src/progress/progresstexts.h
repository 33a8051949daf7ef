// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "store/records.h"

#include <QLocale>
#include <QString>

// The progress window's own texts.
namespace kt::progress::texts {

// Every visible string of the progress window comes from these inline functions, so the window
// code holds no Vietnamese text; those taking arguments fill the %1, %2 placeholders in the order
// given, and the numbers pass through one shared Vietnamese locale.
inline QString windowTitle()
{
    return QStringLiteral("Tiến bộ");
}
inline QString learnerLabel()
{
    return QStringLiteral("Học viên:");
}
inline QString learnerTip()
{
    return QStringLiteral("Chọn tên của bạn, hoặc gõ một tên mới rồi nhấn Enter");
}
// A name typed into the learner box but not chosen with Enter.
inline QString learnerNotChosen(const QString& typed, const QString& learner)
{
    // The text typed fills the first placeholder, the learner kept the second, as the status line
    // reads.
    return QStringLiteral("Tên \"%1\" chưa được chọn (gõ tên rồi nhấn Enter). Vẫn là học viên %2.").arg(typed, learner);
}
inline QString learnerQuestionTitle()
{
    return QStringLiteral("Học viên");
}
inline QString learnerQuestion()
{
    // The two literals join into one text with a line break between the question and what it means
    // for recording.
    return QStringLiteral("Ai đang tập? Chọn tên của bạn, hoặc gõ một tên mới.\n"
                          "Những câu bạn gõ từ bây giờ được ghi vào tiến bộ của người này.");
}
inline QString learnerQuestionAtStart(const QString& learner)
{
    // Names the learner chosen last time on the first line, before asking who practises today.
    return QStringLiteral("Máy này có nhiều học viên. Lần trước là %1.\n"
                          "Hôm nay ai tập? Chọn tên của bạn, hoặc gõ một tên mới.")
        .arg(learner);
}
inline QString exportCaption()
{
    return QStringLiteral("Xuất ra CSV...");
}
inline QString exportDone(const QString& path)
{
    // The path goes on a line of its own, since a full path can be long.
    return QStringLiteral("Đã ghi lịch sử tập vào tệp:\n%1").arg(path);
}
inline QString exportFailed(const QString& why)
{
    // The reason comes from the export as it is, after the colon.
    return QStringLiteral("Không ghi được tệp CSV: %1").arg(why);
}
inline QString typeAlongFile()
{
    return QStringLiteral("(gõ theo)");
}
inline QString courseFile()
{
    return QStringLiteral("(khoá học)");
}
inline QString speedTab()
{
    return QStringLiteral("Tốc độ");
}
inline QString historyTab()
{
    return QStringLiteral("Lịch sử");
}
inline QString marksTab()
{
    return QStringLiteral("Dấu và phím");
}
inline QString noHistory()
{
    return QStringLiteral("Chưa có câu nào được ghi. Hãy mở \"Thuc Hành\" và gõ vài câu!");
}
inline QString speedSeries()
{
    return QStringLiteral("Cú gõ/phút");
}
inline QString accuracySeries()
{
    return QStringLiteral("Chính xác (%)");
}
inline QString chartMissing(const QString& why)
{
    // The reason for the missing chart part fills the parentheses.
    return QStringLiteral("Không vẽ được biểu đồ: thiếu phần vẽ biểu đồ của chương trình (%1).").arg(why);
}
inline QString bestTitle()
{
    return QStringLiteral("Tốt nhất và gần nhất của mỗi bài");
}
inline QString heatTitle()
{
    return QStringLiteral("Phím hay gõ sai (màu càng đậm, càng hay phải gõ lại)");
}
inline QString drillCaption()
{
    return QStringLiteral("Luyện điểm yếu");
}
inline QString drillTip()
{
    return QStringLiteral(
        "Tạo một bài tập mới cho học viên này, nhiều những dấu và phím bạn hay gõ sai hoặc gõ chậm, rồi mở ra để tập");
}
inline QString drillMade(const QString& title, const QString& path)
{
    // The drill's title comes first, then the exercise file it was written to.
    return QStringLiteral("Đã tạo bài luyện mới và mở trong cửa sổ Thuc Hành: %1. Tệp bài tập: %2").arg(title, path);
}
inline QString drillReused(const QString& title, const QString& path)
{
    // Same arguments as the text for a new drill, for a drill opened again without a new file.
    return QStringLiteral("Từ lần tạo trước bạn chưa gõ thêm câu nào, nên bài luyện cũ được mở lại trong cửa sổ"
                          " Thuc Hành (không tạo tệp mới): %1. Tệp bài tập: %2")
        .arg(title, path);
}
inline QString drillWhileTyping()
{
    // Two lines: what is going on, then the question, warning that the sentence half typed is
    // dropped.
    return QStringLiteral("Bạn đang gõ dở một câu trong cửa sổ Thuc Hành.\n"
                          "Tạo bài luyện điểm yếu và mở nó thay cho bài đang tập? Câu đang gõ dở sẽ bị bỏ.");
}
inline QString drillFailed(const QString& why)
{
    // The reason fills the text after the colon; noExerciseFolder gives one such reason, naming
    // the folder.
    return QStringLiteral("Không tạo được bài luyện điểm yếu: %1").arg(why);
}
inline QString noExerciseFolder(const QString& folder)
{
    return QStringLiteral("không tạo được thư mục bài tập %1").arg(folder);
}
inline QString marksTitle()
{
    return QStringLiteral("Dấu tốn thêm bao nhiêu phím và thời gian");
}

// Practice levels by number, named as the practice window's level buttons
// name them; -1 is typing along in the lessons window, -2 the course.
inline QString levelName(int level)
{
    // Levels 0 to 4 and the course level have their own names; every other number, -1 included,
    // reads as typing along.
    switch (level) {
    case 0:
        return QStringLiteral("Mới Học");
    case 1:
        return QStringLiteral("Trung Bình");
    case 2:
        return QStringLiteral("Cao");
    case 3:
        return QStringLiteral("Ngẫu Nhiên");
    case 4:
        return QStringLiteral("Bỏ dấu");
    case store::kCourseLevel:
        return QStringLiteral("Khoá học");
    default:
        return QStringLiteral("Gõ theo");
    }
}

// A number as Vietnamese writes it, with a decimal comma ("1250,5"). No
// dots between thousands: a speed reads as the practice report writes it.
inline QString number(double value, int decimals = 0)
{
    // Built once on the first call (a function-local static) and shared by every later call;
    // without the group separator 1250.5 at one decimal reads "1250,5", not "1.250,5".
    static const QLocale vietnamese = [] {
        QLocale l(QLocale::Vietnamese, QLocale::Vietnam);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    // Fixed notation with exactly `decimals` digits after the comma, so 3.5 at two decimals reads
    // "3,50".
    return vietnamese.toString(value, 'f', decimals);
}

inline QString markTimeTip()
{
    // Tooltip of the marks table's extra-time column; it explains why the figure is never below 0
    // ms.
    return QStringLiteral("Một chữ có dấu này chậm hơn nhịp gõ thường của bạn (nhịp trên các chữ không dấu) bao lâu, "
                          "trung bình mỗi lần. Chữ gõ nhanh bằng hay hơn nhịp thường tính là 0 ms.");
}
inline QString markKeysTip()
{
    // Tooltip of the marks table's extra-keys-per-occurrence column.
    return QStringLiteral("Số phím gõ thừa (gõ sai rồi xóa, gõ lại) trong các chữ có dấu này, trung bình mỗi lần");
}

// What a point of the speed chart shows under the pointer.
inline QString chartPointTip(const QString& when, double speed, double accuracy, int sentences)
{
    // Three lines: the period, then the speed as a whole number with the accuracy to one decimal,
    // then the sentence count.
    return QStringLiteral("%1\n%2 cú gõ/phút · chính xác %3 %\n%4 câu")
        .arg(when, number(speed), number(accuracy, 1), number(sentences));
}

inline QString periodName(int period)
{
    // Periods 0 and 1 are session and day; any other number is week, as speedPointTip also treats
    // it.
    switch (period) {
    case 0:
        return QStringLiteral("Theo buổi");
    case 1:
        return QStringLiteral("Theo ngày");
    default:
        return QStringLiteral("Theo tuần");
    }
}

// The classroom.
inline QString classroomCaption()
{
    return QStringLiteral("Lớp học");
}
inline QString classroomTip()
{
    return QStringLiteral("Gửi tiến bộ lên máy chủ của lớp: máy chủ, lớp và tên đăng nhập");
}
inline QString waitingToSend(int count)
{
    // The count of records waiting fills the parentheses.
    return QStringLiteral("Tiến bộ đang chờ gửi lên máy chủ của lớp (%1 bản ghi).").arg(count);
}
inline QString classCaption()
{
    return QStringLiteral("Cả lớp");
}
inline QString classTip()
{
    return QStringLiteral("Tiến bộ của các học viên trong lớp bạn dạy");
}

} // namespace kt::progress::texts
