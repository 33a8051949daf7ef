// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practicereport.h"

#include "store/records.h"

#include <QStringList>

namespace kt::practice {

// Rounds a quotient half-to-even: the sign is moved onto the numerator, a floor division is taken,
// and twice the remainder is compared with the divisor. For example, 7/2 gives quotient 3 and
// remainder 1; twice is 2, which equals the divisor, and 3 is odd, so the result is 4. For 5/2 the
// quotient 2 is even, so it stays 2.
qint64 roundHalfEven(qint64 numerator, qint64 denominator)
{
    // Flipping both signs keeps the value and leaves a positive divisor, which the remainder tests
    // below assume.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Floor division, then look at the remainder against half the divisor.
    qint64 quotient = numerator / denominator;
    qint64 remainder = numerator % denominator;
    // C++ division truncates toward zero, so a negative numerator leaves a negative remainder.
    // Shifting it up by the divisor and lowering the quotient gives floor division: -7/2 becomes
    // quotient -4 with remainder 1.
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    // Doubling the remainder avoids halving an odd divisor. For 5/3 the remainder is 2 and twice
    // is 4, which is more than 3, so the result rounds up to 2.
    const qint64 twice = remainder * 2;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// The product 60 * keystrokes is formed in 64 bits before dividing. For example, 501 keystrokes in
// 31 s gives 30060/31: quotient 969, remainder 21, and 42 > 31 rounds it up to 970.
int keystrokeRate(int keystrokes, int seconds)
{
    // Zero or negative seconds give 0 instead of a division by zero.
    if (seconds <= 0)
        return 0;
    return static_cast<int>(roundHalfEven(60LL * keystrokes, seconds));
}

namespace {
// The separator that both reports use to join their lines.
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

// Builds the seven report lines, the rate line, and the deviation figures. The red width stays at
// its default 0 unless both N and H are positive. For example, W = 300, N = 50 and K = 56 give D =
// 6, H = 3 and a red width of 900/50 = 18.
SentenceReport sentenceReport(const SentenceFigures& f)
{
    SentenceReport r;
    // The clock in whole seconds: 1 minute 5 seconds becomes 65.
    const int elapsed = 60 * f.minutes + f.seconds;
    // A known millisecond time goes through store::shownSpeed; with no known time, the
    // whole-second clock is used.
    const int rate = f.elapsedMs > 0 ? store::shownSpeed(f.required, f.elapsedMs) : keystrokeRate(f.required, elapsed);
    r.deviation = f.typed - f.required;
    // A half goes to the even neighbour: D = 3 gives 1.5, which rounds to 2, and D = 5 gives 2.5,
    // which also rounds to 2.
    r.halfDeviation = static_cast<int>(roundHalfEven(r.deviation, 2));
    // N = 0 is excluded so the division cannot be by zero. The bar width is widened to 64 bits
    // before it is multiplied by H.
    if (f.required > 0 && r.halfDeviation > 0)
        r.redWidth = static_cast<int>(roundHalfEven(static_cast<qint64>(f.barWidth) * r.halfDeviation, f.required));

    // The line order is fixed; the font caption and method caption come from the caller unchanged.
    const QStringList lines{
        QStringLiteral("    THỐNG KÊ câu này: "),
        QStringLiteral(" - Chọn: ") + f.fontCaption + QStringLiteral(" - Mức độ gõ phím: ") + f.methodCaption,
        QStringLiteral(" - Câu này có: ") + QString::number(f.required)
            + QStringLiteral(" cú gõ (gồm kí tự + bỏ dấu + khoảng trắng)"),
        QStringLiteral(" - Bạn đã gõ: ") + QString::number(f.typed) + QStringLiteral("  - Sai lệch : ")
            + QString::number(r.deviation),
        QStringLiteral(" - Thời gian hoàn tất: ") + QString::number(f.minutes) + QStringLiteral(" phút ")
            + QString::number(f.seconds) + QStringLiteral(" giây    * Tỉ lệ đạt: ") + QString::number(f.percent)
            + QStringLiteral(" %. "),
        QStringLiteral(" >>> LƯU Ý: 1) Nếu tỉ lệ khoảng 50% hay ít hơn, thử click chọn mức độ cao hơn xem có thể đạt "
                       "được tỉ lệ gần 100% hay không."),
        QStringLiteral(" 2) Cố gắng hạn chế lỗi gõ sai... (vạch màu đỏ cho biết mức độ lỗi...)"),
    };
    r.report = lines.join(kCrLf);
    r.rate = QStringLiteral(" Thao tác gõ bàn phím của bạn là: ") + QString::number(rate)
             + QStringLiteral(" cú gõ \\ phút.");
    return r;
}

// The rate here comes only from the whole-second clock. For example, R = 900 in 2 min 30 s gives
// 54000/150 = 360.
ProgressReport progressReport(const ProgressFigures& f)
{
    ProgressReport r;
    const int elapsed = 60 * f.minutes + f.seconds;
    const int rate = keystrokeRate(f.keystrokes, elapsed);
    const QStringList lines{
        QStringLiteral(" THỐNG KÊ: Mục chọn câu Ngẫu nhiên - ") + f.fontCaption,
        QStringLiteral(" - Ðã làm ") + QString::number(f.sentences) + QStringLiteral(" câu = ")
            + QString::number(f.keystrokes) + QStringLiteral(" cú gõ phím (Kí tự + dấu thanh + khoảng trắng)"),
        QStringLiteral(" -Thời gian làm là ") + QString::number(f.minutes) + QStringLiteral(" phút ")
            + QString::number(f.seconds) + QStringLiteral(" giây"),
        QStringLiteral(" >>> Tạm dừng hay kết thúc: Click nút {Stop]"),
        QStringLiteral(" >>> Tiếp tục tập, click nút [Tiếp]"),
        QStringLiteral("  * Phần thông báo tốc độ đánh máy dưới đây tính theo số cú gõ thực sự trong các câu so voi "
                       "thời gian làm bài suy ra tốc độ gõ phím trong một phút."),
    };
    r.report = lines.join(kCrLf);
    r.rate = QStringLiteral("Tốc độ gõ phím của bạn trong lần này là ") + QString::number(rate)
             + QStringLiteral(" kí tự/ phút");
    return r;
}

} // namespace kt::practice
