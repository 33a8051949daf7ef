// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practicetexts.h"

#include <QStringList>

namespace kt::practice::texts {

namespace {
// Joins the parts with CR LF, the same separator the reports use. An empty part becomes a blank
// line.
QString lines(const QStringList& parts)
{
    return parts.join(QStringLiteral("\r\n"));
}
} // namespace

QString chooserCaption()
{
    return QStringLiteral("Chon Tap-tin ... ");
}

// Seven lines; the empty QString in the middle becomes a blank line between the summary and the
// steps.
QString fontSummary()
{
    return lines({
        QStringLiteral(" Tóm tắt phông tiếng Việt:"),
        QStringLiteral(" - Phông VNI do người Việt làm ra, thông dụng trong ngành in: sách, báo và các loại văn bản."),
        QStringLiteral(" - Phông Unicode là phông tiếng Việt nằm trong bộ phông chung của nhiều nước, "
                       "thông dụng trên mạng internet. Phần so sánh chi tiết có trong tập tin trợ giúp "
                       "(Click nút Trợ Giúp)."),
        QString(),
        QStringLiteral("  * Cách tập: Ví dụ nếu chọn VNI:"),
        QStringLiteral("   1) Click nút tròn trước chữ phông VNI ở cuối cửa sổ này và đọc phần hướng dẫn "
                       "các bước đầu trước khi gõ tiếng Việt."),
        QStringLiteral("   2) Làm theo các hướng dẫn kế tiếp để bắt đầu tập."),
    });
}

QString nameCheckMessage()
{
    return QStringLiteral("Xin chon bai tap dung nhu huong dan");
}

// Four lines explaining which of the three answer buttons chooses which input method.
QString methodQuestion()
{
    return lines({
        QStringLiteral("Hãy chon kiêu-gõ ban muôn tâp."),
        QStringLiteral(" - Chon VNI : click nút YES"),
        QStringLiteral(" - Chon TELEX : click nút NO"),
        QStringLiteral(" - KHOAN! XEM LAI, Click nút CANCEL"),
    });
}

QString methodQuestionTitle()
{
    return QStringLiteral("Chon KIÊU GÕ NÀO?");
}

QString practiceCaption()
{
    return QStringLiteral("Thuc Hanh");
}

// The index follows PracticeLevel: 0 to 2 are the timed levels, 3 is random and 4 is the Unicode
// drill. Any other value, including None (-1), gives an empty caption.
QString levelCaption(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral("-Mới Học ");
    case 1:
        return QStringLiteral("-Trung Bình ");
    case 2:
        return QStringLiteral("-Cao ");
    case 3:
        return QStringLiteral("-Ngẫu Nhiên ");
    case 4:
        return QStringLiteral("Bỏ dấu ?");
    default:
        return {};
    }
}

// The path goes straight after the fixed prefix, so an empty path leaves only the prefix.
QString vniWindowCaption(const QString& path)
{
    return QStringLiteral("   *** Ðang là Phông VNI      ") + path;
}

// Same layout as vniWindowCaption, with the Unicode prefix.
QString unicodeWindowCaption(const QString& path)
{
    return QStringLiteral("   *** Ðang là Phông UNICODE       ") + path;
}

// PracticeSession::methodTitle returns this text, and it reaches the sentence report as its method
// caption.
QString methodVni()
{
    return QStringLiteral(" Kiểu gõ VNI - ");
}

QString methodTelex()
{
    return QStringLiteral(" Kiểu gõ TELEX - ");
}

// Two lines, shown in the question dialog after a timed sentence is finished.
QString sentenceDoneMessage()
{
    return lines({
        QStringLiteral("Good! Xem Thông kê bài này."),
        QStringLiteral("- Bài tiêp theo, gõ [SPACE]!"),
    });
}

QString practiceHelpVniTitle()
{
    return QStringLiteral("Áp dụng kiểu gõ căn bản  hay theo gợi ý của chương trình.");
}

// QString::arg puts the title in place of %1, inside the first sentence of the help.
QString drillIntro(const QString& title)
{
    return QStringLiteral("§ ÐÂY LÀ BÀI LUYỆN chương trình soạn riêng cho bạn theo những câu bạn đã gõ (%1). "
                          "Tập như mọi bài khác.")
        .arg(title);
}

// Four lines, all joined into one body for the help frame.
QString practiceHelpVni()
{
    return lines({
        QStringLiteral("§ KHI CẦN XEM GỢI Ý CÁCH BỎ DẤU CHO MỖI CÂU, CLICK NÚT DẤU HỎI MÀU ÐỎ ÐỂ ÐỐI CHIẾU."),
        QStringLiteral("- CÁCH TẬP: Chọn mức độ, click một câu rồi gõ lại thật đúng; gõ đúng hết câu thì câu "
                       "kế tiếp mới hiện ra."),
        QStringLiteral("- LƯU Ý: Mỗi câu có thời gian tối thiểu định sẵn cho từng mức độ: hãy gõ xong càng "
                       "nhanh càng tốt."),
        QStringLiteral("- CÁCH TÍNH ÐIỂM: tiếng Anh đo bằng số từ/phút (WPM), tiếng Việt có dấu đo bằng số "
                       "cú gõ phím/phút; xem thêm ở Trợ Giúp."),
    });
}

QString practiceHelpUnicodeTitle()
{
    return QStringLiteral("Phông tiếng Việt Unicode và kiểu gõ của bạn");
}

// The first part is a single space, not an empty string, so the body begins with a line holding
// one blank.
QString practiceHelpUnicode()
{
    return lines({
        QStringLiteral(" "),
        QStringLiteral("   § !!! LƯU Ý: PHẦN BÀI TẬP NÀY DÙNG PHÔNG UNICODE VÀ THỰC THI THEO KIỂU GÕ BẠN ÐÃ CHỌN!!!"),
        QStringLiteral("- Các bài tập luyện lần lượt từng nguyên âm có dấu qua các dấu SẮC, HUYỀN, HỎI, NGÃ, "
                       "NẶNG, DẤU MŨ, DẤU TRĂNG và DẤU MÓC, từ một dấu đến hai dấu."),
        QStringLiteral("- Hãy làm các bài tập theo thứ tự."),
        QStringLiteral("- Click \"[Bỏ dấu?]\" để bắt đầu."),
    });
}

// Seven lines of the timed levels' help; the last line tells how to open the keypad hint.
QString levelHelp()
{
    return lines({
        QStringLiteral("Màn hình đã hiện chuỗi kí tự. Ðồng hồ bắt đầu đếm khi bạn gõ 1 kí tự đầu tiên."),
        QStringLiteral("- Gõ đúng y như câu mẫu, trong thời gian cho phép hoặc sớm hơn."),
        QStringLiteral("- Quá thời gian: click nút Làm Lại hoặc nhấn SPACE để gõ lại."),
        QStringLiteral("- Gõ đúng hết câu sẽ có thông báo kết quả; SPACE hoặc OK để sang câu kế tiếp."),
        QStringLiteral("- Nhiều câu chỉ đạt khoảng 50%: hãy chọn mức độ cao hơn."),
        QStringLiteral(
            "- Tốc độ riêng: click đúp ô màu vàng, gõ một con số (đọc hướng dẫn ở đó), rồi chọn lại mức độ."),
        QStringLiteral("CLICK NÚT DẤU HỎI MÀU ÐỎ ÐỂ MỞ KHUNG NHẮC PHÍM BỎ DẤU"),
    });
}

} // namespace kt::practice::texts

namespace kt::practice::texts {

QString randomHelpTitle()
{
    return QStringLiteral("Yêu cầu gõ ngay bất kỳ câu nào theo trình độ của bạn.\"");
}

// Six lines describing the random level: how sentences are drawn, the running totals, and the
// Stop, Tiếp and Reset buttons.
QString randomHelp()
{
    return lines({
        QStringLiteral("Khác với ba bài tập trên."),
        QStringLiteral("- Gõ đúng một câu (càng nhanh càng tốt) thì chương trình đưa ra một câu khác lấy bất kỳ "
                       "trong bài tập, và câu vừa gõ được bỏ khỏi danh sách."),
        QStringLiteral("- Chương trình cộng dồn số kí tự của các câu đã ra và tổng thời gian làm bài."),
        QStringLiteral("- Click nút [Stop] để xem kết quả đến lúc đó, click nút [Tiếp] để làm tiếp."),
        QStringLiteral("- Đồng hồ chỉ đếm từ phím đầu tiên bạn gõ vào ô gõ chữ."),
        QStringLiteral("- Click nút [Reset] để bắt đầu lại từ đầu."),
    });
}

QString unicodeLevelHelpTitle()
{
    return QStringLiteral("Bạn có cần được nhắc bỏ dấu không???");
}

// The first part is empty, so the body begins with a blank line.
QString unicodeLevelHelp()
{
    return lines({
        QString(),
        QStringLiteral("   § trong KHUNG NHẮC, mỗi câu trong bài tập đều có phần nhắc phím bỏ dấu liên quan "
                       "đến VNI hay TELEX."),
        QStringLiteral("- Click hình dấu hỏi màu đỏ để mở khung nhắc, click nút x để đóng lại."),
        QStringLiteral("- Bài tập này không giới hạn thời gian: cứ thong thả gõ, càng được nhiều câu càng tốt."),
        QStringLiteral("- Thỉnh thoảng click nút [Thông Báo] để xem thống kê."),
    });
}

QString speedHelpTitle()
{
    return QStringLiteral("Khung màu vàng : Tùy chọn tốc độ theo yêu cầu.");
}

// The defaults 1000, 500 and 250 named here are texts only; this function does not read the values
// in use.
QString speedHelp()
{
    return lines({
        QStringLiteral(" Cách tính điểm của chương trình là: Mỗi thao tác nhấn phím đều được tính là +1."),
        QStringLiteral("- Mặc định: 1000, 500 và 250; muốn khác thì gõ số vào ô này rồi nhấn ENTER."),
        QStringLiteral("- Thí dụ: mới tập, chưa gõ nổi 1 kí tự mỗi giây thì nhập 2000 (2 giây một kí tự)."),
        QStringLiteral("- Mức Cao (250) còn chậm: nhập 100 hay 150, hoặc thử mức Ngẫu nhiên."),
        QStringLiteral("- Giá trị này chỉ dùng cho ba mức Mới Học, Trung Bình và Cao."),
    });
}

// Separate from unicodeDoneMessage although the two texts differ only in spacing; each level calls
// its own.
QString randomDoneMessage()
{
    return QStringLiteral("Good!  Bài kê tiêp !");
}

QString unicodeDoneMessage()
{
    return QStringLiteral("Good! Bài kê tiêp !");
}

// Two lines, used together with stopTitle for the pause question of the untimed levels.
QString stopMessage()
{
    return lines({
        QStringLiteral(" - STOP! Xem Thông kê và làm tiê'p?"),
        QStringLiteral(" * Xem xong, click nút [Tiêp]"),
    });
}

QString stopTitle()
{
    return QStringLiteral("STOP? - PAUSE ?");
}

// Returned as VNI-encoded text, not Unicode, so it only reads correctly after a VNI-to-Unicode
// conversion.
QString levelPromptVni()
{
    return QStringLiteral("Click choïn trình ñoä hoïc: Möùi, Trung, Cao hay Ngaãu nhieân?");
}

// Box 0 to 8 stands for digit 1 to 9. Each row holds the VNI meaning of the digit and its TELEX
// equivalent.
QString digitHint(int box)
{
    // Nine rows of two UTF-16 literals; the row index is the digit minus one.
    static const char16_t* const hints[9][2] = {
        {u"  1 = dấu sắc (như: á , ó...)", u"  * TELEX: = s"},
        {u"  2 = dấu huyền (như: à, è...)", u"  * TELEX = f"},
        {u"  3 = dấu hỏi (như: ả, ẻ...)", u"  * TELEX = r"},
        {u"  4 = dấu ngã (như: ẽ, ĩ...)", u"  * TELEX = x"},
        {u"  5 = dấu nặng (như: ạ, ị...)", u"  * TELEX = j"},
        {u"  6 = dấu mũ úp (như: ê, â...)", u"  * TELEX = ee, aa, oo"},
        {u"  7 = dấu móc (như: ư, ơ)", u"  * TELEX = w, ow hay [ ]"},
        {u"  8 = dấu mũ ngữa (như: ă)", u"  * TELEX = aw"},
        {u"  9 = Dùng để gõ chữ Ð hay đ. ", u"  * TELEX = dd"},
    };
    // Boxes outside 0 to 8 give a null QString instead of reading past the table.
    if (box < 0 || box > 8)
        return {};
    // The two halves of a row become two lines. Box 5, for example, yields the row for digit 6.
    return lines({QString::fromUtf16(hints[box][0]), QString::fromUtf16(hints[box][1])});
}

QString keypadPrompt()
{
    return QStringLiteral("Rà mouse lên các phím số...");
}

// Uses the same level index as levelCaption, and out-of-range values likewise give an empty
// string.
QString levelStatus(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral(" Click MỚI HỌC, xong click vào bản kê số bên cạnh");
    case 1:
        return QStringLiteral(" Click Trung Bình, xong click vào bản kê số bên cạnh");
    case 2:
        return QStringLiteral(" Click CAO, xong click vào bản kê số bên cạnh");
    case 3:
        return QStringLiteral(" Click Ngẫu Nhiên. Chương trình tự động hiện bất kì câu nào.");
    case 4:
        return QStringLiteral(" Click Bỏ dấu ngay, giúp chương trình thống kê chính xác hơn. ");
    default:
        return {};
    }
}

QString keypadStatus()
{
    return QStringLiteral("Click mổ khung nhắc các phím bỏ dấu theo kiểu gõ VNI hay TELEX.");
}

QString creditLine()
{
    return QStringLiteral(" Gorvani – Keytrava: chương trình tập gõ tiếng Việt. Soạn thảo và lập trình: nhóm Gorvani.");
}

} // namespace kt::practice::texts
