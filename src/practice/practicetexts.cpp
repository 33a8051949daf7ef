#include "practice/practicetexts.h"

#include <QStringList>

namespace kt::practice::texts {

namespace {
QString lines(const QStringList& parts)
{
    return parts.join(QStringLiteral("\r\n"));
}
} // namespace

QString chooserCaption()
{
    return QStringLiteral("Chon Tap-tin ... ");
}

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

QString levelCaption(int level)
{
    switch (level) {
    case 0: return QStringLiteral("-Mới Học ");
    case 1: return QStringLiteral("-Trung Bình ");
    case 2: return QStringLiteral("-Cao ");
    case 3: return QStringLiteral("-Ngẫu Nhiên ");
    case 4: return QStringLiteral("Bỏ dấu ?");
    default: return {};
    }
}

QString vniWindowCaption(const QString& path)
{
    return QStringLiteral("   *** Ðang là Phông VNI      ") + path;
}

QString unicodeWindowCaption(const QString& path)
{
    return QStringLiteral("   *** Ðang là Phông UNICODE       ") + path;
}

QString methodVni()
{
    return QStringLiteral(" Kiểu gõ VNI - ");
}

QString methodTelex()
{
    return QStringLiteral(" Kiểu gõ TELEX - ");
}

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

QString levelHelp()
{
    return lines({
        QStringLiteral("Màn hình đã hiện chuỗi kí tự. Ðồng hồ bắt đầu đếm khi bạn gõ 1 kí tự đầu tiên."),
        QStringLiteral("- Gõ đúng y như câu mẫu, trong thời gian cho phép hoặc sớm hơn."),
        QStringLiteral("- Quá thời gian: click nút Làm Lại hoặc nhấn SPACE để gõ lại."),
        QStringLiteral("- Gõ đúng hết câu sẽ có thông báo kết quả; SPACE hoặc OK để sang câu kế tiếp."),
        QStringLiteral("- Nhiều câu chỉ đạt khoảng 50%: hãy chọn mức độ cao hơn."),
        QStringLiteral("- Tốc độ riêng: click đúp ô màu vàng, gõ một con số (đọc hướng dẫn ở đó), rồi chọn lại mức độ."),
        QStringLiteral("CLICK NÚT DẤU HỎI MÀU ÐỎ ÐỂ MỞ KHUNG NHẮC PHÍM BỎ DẤU"),
    });
}

} // namespace kt::practice::texts
