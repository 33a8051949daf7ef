// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamerules.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <limits>

namespace kt::game {

namespace {

// Holds the widget-free game rules. Stage rows are keyed by the sentence counter's text and the
// mode. Clicks-per-minute and characters-per-minute rates are computed within 16-bit limits and
// rounded half to even. Report texts are built from label strings, the narrator's praise and
// failure remarks are indexed 0 to 9, and the clock advances one second at a time. GameSession
// calls stageFor and clockTick. None of these functions keeps state between calls: each one builds
// or reads constant tables.
QString panelText(const QStringList& lines)
{
    return panelLines(lines);
}

// True for -32768 to 32767 inclusive; the rate functions use this to reject values a signed 16-bit
// integer could not hold.
bool fitsInt16(long long value)
{
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

// numerator / denominator to the nearest integer, a half going to the even
// neighbour. The denominator must be positive.
long long roundedQuotient(long long numerator, long long denominator)
{
    // C++ division truncates toward zero, so for a negative numerator the remainder is negative;
    // moving it into 0 .. denominator-1 and taking one off the quotient gives the floor. For
    // example, -7/2 gives -3 and -1, which become -4 and 1.
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    const long long twice = 2 * remainder;
    // Rounds up past the half and, at exactly half, only from an odd quotient. For example, 7/2
    // gives 3 with twice=2, which is odd, so 4; 5/2 gives 2 with twice=2, which stays 2; -7/2
    // gives -4, which stays -4.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// The elapsed time in seconds as the 16-bit value the rates divide by, or
// nothing when minutes * 60 or the sum does not fit.
std::optional<long long> shortSeconds(int minutes, int seconds)
{
    // The product is formed in long long so it is checked rather than overflowed. For example, 547
    // minutes gives 32820, which does not fit, so the result is nothing.
    const long long byMinutes = static_cast<long long>(minutes) * 60;
    if (!fitsInt16(minutes) || !fitsInt16(seconds) || !fitsInt16(byMinutes))
        return std::nullopt;
    // Both parts already fit, so the sum cannot overflow a long long; only its 16-bit range is
    // checked.
    const long long total = byMinutes + seconds;
    if (!fitsInt16(total))
        return std::nullopt;
    return total;
}

// The counter text is matched literally, and click chooses which mode flag the row needs.
struct StageRow {
    const char16_t* counter;
    bool click;
    StageStep step;
};

// Rebuilt on every call. Order matters, because stageFor returns the first match: the click rows
// come first, then the typing rows, at counters 1, 31, 61, 91 and 121. Only click rows set a
// countdown interval, and it shrinks from 1500 to 300 as the stages advance.
std::vector<StageRow> stageRows()
{
    return {
        {u"1",
         true,
         {1500, spacedCaption(QStringLiteral("VÒNG I - CLICK CHUÔT")), std::nullopt, StageStep::Statistics::Disable,
          false}},
        {u"31",
         true,
         {1000, spacedCaption(QStringLiteral("VÒNG II - CLICK CHUÔT")),
          MessageText{messageLines({QStringLiteral(" * Xem THÔNG-KÊ"), QStringLiteral("Chuan-Bi qua VÒNG II!!!")}),
                      QStringLiteral("QUA VÒNG II")},
          StageStep::Statistics::Enable, true}},
        {u"61",
         true,
         {750, spacedCaption(QStringLiteral("VÒNG III - CLICK CHUÔT")),
          MessageText{messageLines({QStringLiteral(" * Xem THÔNG-KÊ"), QStringLiteral("Chuan-Bi qua VÒNG III!!!")}),
                      QStringLiteral("QUA VÒNG III")},
          StageStep::Statistics::Enable, true}},
        {u"91",
         true,
         {500, spacedCaption(QStringLiteral("VÒNG IV - CLICK CHUÔT")),
          MessageText{messageLines({QStringLiteral("QUÁ HAY!!!"), QStringLiteral("Chuan-Bi qua VÒNG IV!!!")}),
                      QStringLiteral("QUA VÒNG IV")},
          StageStep::Statistics::Enable, true}},
        {u"121",
         true,
         {300, spacedCaption(QStringLiteral("VÒNG CHÓT - CLICK CHUÔT")),
          MessageText{QStringLiteral("XUAT SAC!!!"), QStringLiteral("QUA VÒNG KÊT THÚC")},
          StageStep::Statistics::Enable, true}},
        {u"1",
         false,
         {std::nullopt, spacedCaption(QStringLiteral("VÒNG I - ÐÁNH MÁY")), std::nullopt, StageStep::Statistics::Leave,
          false}},
        {u"31",
         false,
         {std::nullopt, spacedCaption(QStringLiteral("VÒNG II - ÐÁNH MÁY")),
          MessageText{messageLines({QStringLiteral(" * Xem THÔNG-KÊ"), QStringLiteral("Chuan-Bi qua VÒNG II!!!")}),
                      QStringLiteral("QUA VÒNG II")},
          StageStep::Statistics::Enable, true}},
        {u"61",
         false,
         {std::nullopt, spacedCaption(QStringLiteral("QUA VÒNG III - ÐÁNH MÁY")),
          MessageText{messageLines({QStringLiteral(" * Xem THÔNG-KÊ"), QStringLiteral("Chuan-Bi qua VÒNG III!!!")}),
                      QStringLiteral("QUA VÒNG III")},
          StageStep::Statistics::Enable, true}},
        {u"91",
         false,
         {std::nullopt, QStringLiteral("VÒNG IV - ÐÁNH MÁY"),
          MessageText{messageLines({QStringLiteral(" * Xem THÔNG-KÊ"), QStringLiteral("Chuan-Bi qua VÒNG IV!!!")}),
                      QStringLiteral("QUA VÒNG IV")},
          StageStep::Statistics::Enable, true}},
        {u"121",
         false,
         {std::nullopt, QStringLiteral("VÒNG CHÓT - ÐÁNH MÁY"),
          MessageText{messageLines({QStringLiteral(" * Xem THÔNG-KÊ"), QStringLiteral("Chuan Bi...")}),
                      QStringLiteral("QUA VÒNG KÊT THÚC")},
          StageStep::Statistics::Enable, true}},
    };
}

// Indexed by the praise counter's value. Entry 0 says and thinks nothing but plays pleased, and
// only entry 9 resets the counter.
const std::array<Remark, 10> kPraise = {{
    {QString(), QString(), true, false},                                                          // 0
    {QStringLiteral("hi! sin chuc mung?"), QStringLiteral("Hi! xin chuc mung"), false, false},    // 1
    {QStringLiteral("hi wa"), QStringLiteral("Hay quá!"), false, false},                          // 2
    {QStringLiteral("hi wa la hi?"), QStringLiteral("hay quá là hay!"), false, false},            // 3
    {QStringLiteral("hi wa sa?"), QStringLiteral("hay quá sá!"), false, false},                   // 4
    {QStringLiteral("wa xa hay?"), QStringLiteral("quá sá hay!"), false, false},                  // 5
    {QStringLiteral("very? very hi lawm?"), QStringLiteral("very, very hay lám!"), false, false}, // 6
    {QStringLiteral("choi oi? hi wa?"), QStringLiteral("Troi oi, hay quá!"), false, false},       // 7
    {QStringLiteral("dungs roii?"), QStringLiteral("Ðúng rôi!"), false, false},                   // 8
    {QStringLiteral("hi wa? co len"), QStringLiteral("hay quá, cô lên"), false, true},            // 9
}};

// Indexed by the failure counter's value. No entry plays pleased, and only entry 9 resets the
// counter.
const std::array<Remark, 10> kFailure = {{
    {QStringLiteral("tooi. hong hill?"), QStringLiteral("Tui...khong hieu?"), false, false},            // 0
    {QStringLiteral("toi.. thua?"), QStringLiteral("Tui thua!"), false, false},                         // 1
    {QStringLiteral("tooi wen cal nay."), QStringLiteral("Tui quên câu này."), false, false},           // 2
    {QStringLiteral("choi daat oi? lai wen?"), QStringLiteral("Troi dat oi? Lai quen!"), false, false}, // 3
    {QStringLiteral("see wen, lam lai?"), QStringLiteral("Xí quên, làm lai"), false, false},            // 4
    {QStringLiteral("toi. hong biet?"), QStringLiteral("Tui không biêt!"), false, false},               // 5
    {QStringLiteral("oi, lai wen"), QStringLiteral("Ôi, lai quên."), false, false},                     // 6
    {QStringLiteral("hong\\emp\\hill luon?"), QStringLiteral("khong hieu luon."), false, false},        // 7
    {QStringLiteral("lau wa wen roii?"), QStringLiteral("Lâu quá quên rôi."), false, false},            // 8
    {QStringLiteral("Oh lah lah! lai wen?"), QStringLiteral("Oh là la, lai quên."), false, true},       // 9
}};

} // namespace

// Reads blanks, one sign and then digits, stopping at the first other character. For example, "
// -42abc" gives -42, while "+", "" and "abc" give 0.
int numericValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        // Once the digits exceed the int maximum, the whole text reads as 0 rather than a clipped
        // value.
        if (value > std::numeric_limits<int>::max())
            return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

std::optional<StageStep> stageFor(const QString& counterText, bool clickMode, bool typingMode)
{
    for (const StageRow& row : stageRows()) {
        // A row applies only when its own mode flag is on; when both flags are off, nothing
        // matches.
        const bool modeOn = row.click ? clickMode : typingMode;
        // The comparison is exact text, so "01" or " 1" matches no row.
        if (modeOn && counterText == QStringView(row.counter))
            return row.step;
    }
    // Compared as text: "2" and "16" come after "151", "10" and "100" do not.
    if (typingMode && counterText > QStringLiteral("151")) {
        // A step that only enables statistics, with no caption, message, interval or
        // congratulation.
        StageStep step;
        step.statistics = StageStep::Statistics::Enable;
        return step;
    }
    return std::nullopt;
}

int clickRate(int clicks, int minutes, int seconds)
{
    const std::optional<long long> time = shortSeconds(minutes, seconds);
    // Formed in long long so the 16-bit check below sees the true product. For example, 547 clicks
    // give 32820 and the rate becomes 0.
    const long long perMinute = static_cast<long long>(clicks) * 60;
    if (!time || *time == 0 || !fitsInt16(clicks) || !fitsInt16(perMinute))
        return 0;
    // A negative time flips both signs so that roundedQuotient gets the positive denominator it
    // requires. For example, 45 clicks in 1:30 give 2700/90 = 30, and 3 clicks in 2:00 give
    // 180/120 = 1.5, which rounds to 2.
    const bool negative = *time < 0;
    const long long rate = roundedQuotient(negative ? -perMinute : perMinute, negative ? -*time : *time);
    return static_cast<int>(rate);
}

int typingRate(int characterTotal, int minutes, int seconds)
{
    const std::optional<long long> time = shortSeconds(minutes, seconds);
    if (!time || *time == 0)
        return 0;
    // Unlike clickRate, only the time is held to 16 bits; the product is not checked. For example,
    // 300 characters in 2:30 give 18000/150 = 120.
    const long long perMinute = static_cast<long long>(characterTotal) * 60;
    const bool negative = *time < 0;
    const long long rate = roundedQuotient(negative ? -perMinute : perMinute, negative ? -*time : *time);
    // The rounded rate must still fit an int, or the result is 0.
    if (rate > std::numeric_limits<int>::max() || rate < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(rate);
}

QString clickReport(const QString& score, const QString& minutes, const QString& seconds, const QString& sentences,
                    const QString& wrongCount, int rate)
{
    // The arguments are appended as given; only the rate is turned into a number here.
    return panelText({
        QStringLiteral("  THỐNG KÊ CLICK CHUỘT RÁP CÂU:"),
        QStringLiteral("   - ÐIỂM = ") + score,
        QStringLiteral("   - THOI GIAN: ") + minutes + QStringLiteral(" phút ") + seconds + QStringLiteral(" giây"),
        QStringLiteral("   - SỐ CÂU ÐÃ CHỌN: ") + sentences,
        QStringLiteral("   - SỐ CÂU SAI: ") + wrongCount,
        QStringLiteral("   § Tốc độ click chuột của bạn là:  ") + QString::number(rate)
            + QStringLiteral(" click \\ phút."),
        QStringLiteral("======"),
        QStringLiteral("   - Tiếp tục chơi click nút YES."),
        QStringLiteral("  -  Chơi lại từ đầu hay chuyển sang Ðánh máy, click nút NO."),
    });
}

QString typingReport(const QString& minutes, const QString& seconds, const QString& sentences,
                     const QString& characterTotal, int rate)
{
    // Each string becomes one panel line through panelText.
    return panelText({
        QStringLiteral("   THỐNG KÊ PHẦN ÐÁNH MÁY: "),
        QStringLiteral("   - THỜI GIAN: ") + minutes + QStringLiteral(" phút ") + seconds + QStringLiteral(" giây"),
        QStringLiteral("   - SỐ CÂU ÐÃ GÕ: ") + sentences + QStringLiteral(" (Chính xác là: ") + characterTotal
            + QStringLiteral(" cú gõ phím"),
        QStringLiteral("  - Tốc độ gõ phím lúc này là: ") + QString::number(rate) + QStringLiteral(" kí tự / phút. "),
        QStringLiteral("  § LƯU Ý: Tôc độ đánh máy này tính cả thời gian đoán câu cũng như các thao tác chỉnh sửa khi "
                       "làm việc (Hay gọi đúng hơn là Thời gian xử lí văn bản..."),
        QStringLiteral(" == * Click nút TIẾP TỤC hay chuyển sang mục khác..."),
    });
}

MessageText statisticsMessage()
{
    // Three message lines and a title, shown with Yes/No buttons after the click report.
    return {messageLines({QStringLiteral(" Xem thông tin trên !"), QStringLiteral(" § Click YES = Tiê'p-Tuc"),
                          QStringLiteral(" § Click NO = Khoi-Dong Lai")}),
            QStringLiteral(" THÔNG BÁO ")};
}

std::optional<Remark> praiseRemark(int value)
{
    // Values below 0 or above 9 give none, so counters outside the table make the narrator silent.
    if (value < 0 || value >= static_cast<int>(kPraise.size()))
        return std::nullopt;
    return kPraise[static_cast<std::size_t>(value)];
}

std::optional<Remark> failureRemark(int value)
{
    // Same bounds as praiseRemark, checked against the failure table.
    if (value < 0 || value >= static_cast<int>(kFailure.size()))
        return std::nullopt;
    return kFailure[static_cast<std::size_t>(value)];
}

std::pair<int, int> clockTick(int minutes, int seconds)
{
    // Only one minute is carried, and seconds of 60 or more become 0 rather than carrying the
    // surplus. For example, (3, 59) becomes (4, 0).
    ++seconds;
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    return {minutes, seconds};
}

} // namespace kt::game
