// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lessontexts.h"

#include <initializer_list>

namespace kt::lessons::texts {

namespace {

// Joins the parts with a newline between each pair and none after the last, so a list of one gives
// that line alone. Adjacent u"" literals inside one brace element are joined by the compiler
// first, so they count as a single line here.
QString lines(std::initializer_list<const char16_t*> parts)
{
    QStringList out;
    for (const char16_t* p : parts)
        out << QString::fromUtf16(p);
    return out.join(QLatin1Char('\n'));
}

} // namespace

// Row i of this list goes with lessonListText(i) and lessonIllustration(i), so inserting or moving
// an item means renumbering the cases of both switches. The leading blanks of the two indented
// entries are part of their text.
QStringList lessonListItems()
{
    return {
        QStringLiteral("Tổng quan"),
        QStringLiteral("Hướng dẫn sử dụng"),
        QStringLiteral("Ngồi trước máy"),
        QStringLiteral("Ðặt tròn ngón"),
        QStringLiteral("Thế tay cơ bản"),
        QStringLiteral("Ngón út 2 tay"),
        QStringLiteral("Vài nguyên tắc cơ bản"),
        QStringLiteral("   - Bỏ dấu theo VNI"),
        QStringLiteral("   - Bỏ dấu theo TELEX"),
        QStringLiteral("Chữ hoa, chữ thường"),
        QStringLiteral("Gõ kí tự khác"),
        QStringLiteral("Phím xóa lui (BackSpace)"),
    };
}

// Rows 0 and 1 return the same texts as overviewText() and usageText(), so those read alike
// wherever they are shown. Row 2 returns only its title.
QString lessonListText(int index)
{
    // Any index outside 0..11, negative ones included, falls to default and gives an empty string.
    switch (index) {
    case 0:
        return overviewText();
    case 1:
        return usageText();
    case 2:
        return QStringLiteral("Ngồi trước máy");
    case 3:
        // Rows 2 to 5 are the ones that also carry a picture in lessonIllustration; keep the two
        // switches in step.
        return lines({
            u"Ðặt tròn ngón",
            u"1) Click nút 'Gõ tự do', đặt các",
            u"ngón tay cong tròn như hình",
            u"minh họa bên cạnh.",
            u"2) Gõ xong mỗi phím, hãy so với",
            u"hai bàn tay nhỏ trên màn hình",
            u"để biết mình gõ đúng ngón chưa.",
            u"** LƯU Ý:",
            u"Thường xuyên trở về Thế Tay Cơ",
            u"Bản, vì từ vị trí đó các ngón",
            u"mới với tới những hàng phím",
            u"khác. Cách đặt tay này hợp cho",
            u"tiếng Anh, tiếng Pháp và cả",
            u"tiếng Việt, miễn là ta dời bàn",
            u"tay sao cho khỏi bắt chéo ngón.",
            u"Hai ngón trỏ là hai ngón linh",
            u"hoạt nhất, lo nhiều phím nhất.",
            u"3) Ngón cái (2 tay)",
            u"Hai ngón cái gõ phím cách (Space",
            u"bar): tay này đang bận thì ngón",
            u"cái tay kia gõ, thay phiên nhau.",
        });
    case 4:
        return lines({
            u"Thế tay cơ bản",
            u" - Nếu muốn gõ đúng theo ",
            u"phương pháp 10 ngón, nên đặt ",
            u"thế tay như minh họa.",
        });
    case 5:
        return lines({
            u"Ngón út 2 tay",
            u"- Quán xuyến các phím ",
            u"nằm ngoài cùng bàn phím.",
        });
    case 6:
        return lines({
            u"   VÀI NGUYÊN TẮC CƠ BẢN KHI BỎ DẤU TIẾNG VIỆT:",
            u"1) Khởi động phần mềm bàn phím tiếng Việt và chọn kiểu gõ (VNI hay TELEX).",
            u"2) Cả hai kiểu gõ đều cho phép:",
            u"   - Bỏ dấu trước: gõ phím dấu ngay sau nguyên âm cần bỏ dấu.",
            u"   - Bỏ dấusau: gõ phím dấu sau khi đã gõ xong cả chữ.",
            u"* Người mới tập nên bỏ dấu ngay sau nguyên âm: vừa quen tay vừa dễ kiểm tra.",
        });
    case 7:
        return lines({
            u"   - Bỏ dấu theo VNI",
            u"    CÁC PHÍM GÕ DẤU (Tóm tắt):",
            u" - Ở Vni các phím số là phím bỏ dấu:",
            u"1 = sắc, 2 = huyền, 3 = Hỏi, 4 = Ngã, 5 = nặng, 6 = mũ (â), 7 = móc (ư, ơ), 8 = ă, 9 = d + 9 = đ",
            u"Hãy click nút Gõ Tự Do rồi gõ một phím số bất kỳ để xem giải thích ngắn về phím đó.",
        });
    case 8:
        return lines({
            u"   - Bỏ dấu theo TELEX",
            u" - Ở TELEX dùng các kí tự tiếng Việt để bỏ dấu, không dùng phím số:",
            u"- s = sắc, f = huyền, hỏi = r, ngã = x, nặng = j",
            u"- mũ (như â, ê, dâ) = gõ aa , ee hay dd",
            u"- móc (như ư ơ) có 2 cách ư = w, ơ = ow hoặc ươ = ][",
            u"- dấu ngữa như ă = aw",
            u"* Muốn lấy lại chữ gốc (w thay vì ư) thì gõ phím đó hai lần; các phím bỏ dấu khác cũng vậy.",
        });
    case 9:
        return lines({
            u"Chữ hoa, chữ thường",
            u"    PHÍM GỎ CHỮ HOA: Có 2 cách dùng:",
            u"1- Gõ liền nhiều chữ hoa: nhấn phím Caps Lock một lần rồi gõ, ví dụ:",
            u"   TỔNG CÔNG TY XUẤT NHẬP KHẨU...",
            u"   Nhấn Caps Lock lần nữa để trở về chữ thường.",
            u"2- Gõ một chữ hoa (chẳng hạn sau dấu chấm): giữ phím Shift trong khi gõ chữ đó.",
        });
    // The two literals on the second and third lines below form one line, since the compiler joins
    // adjacent literals before lines() sees them.
    case 10:
        return lines({
            u"GÕ KÍ TỰ KHÁC:",
            u"Những kí tự không có trên bàn phím được gõ bằng cách giữ phím Alt, "
            u"gõ một chuỗi số trên bàn phím số rồi nhả phím Alt ([Alt]+ chuỗi số).",
            u"Ví dụ:",
            u"   Ç = Alt 0199",
            u"   ç = Alt 0231",
            u"Các kí tự œ ; Œ ; ¼ , ½ , ¾... cũng gõ theo cách đó.",
            u"Xem bảng mã đầy đủ trong tập tin Trợ Giúp.",
        });
    case 11:
        return lines({
            u"Phím xóa lui (BackSpace)",
            u"Phím BackSpace xóa kí tự nằm bên trái con trỏ đang nhấp nháy.",
            u"Muốn đặt con trỏ ở đâu, hãy click vào chỗ đó trong đoạn chữ hay dùng các phím mũi tên.",
            u"Trong các bài tập, đây là cách sửa những chỗ gõ sai.",
        });
    default:
        return {};
    }
}

// Only rows 2 to 5 have a picture. Every other index, in range or not, gives None, which
// illustrationResource turns into an empty path.
Illustration lessonIllustration(int index)
{
    switch (index) {
    case 2:
        return Illustration::Ngoi;
    case 3:
        return Illustration::Tron;
    case 4:
        return Illustration::Ngon;
    case 5:
        return Illustration::Ut;
    default:
        return Illustration::None;
    }
}

// The leading ":/" makes these Qt resource paths, found only among the resources compiled into the
// program.
QString illustrationResource(Illustration picture)
{
    switch (picture) {
    case Illustration::Ngoi:
        return QStringLiteral(":/art/imgNgoi.svg");
    case Illustration::Tron:
        return QStringLiteral(":/art/imgTron.svg");
    case Illustration::Ngon:
        return QStringLiteral(":/art/imgNgon.svg");
    case Illustration::Ut:
        return QStringLiteral(":/art/imgUt.svg");
    // None is listed instead of being caught by a default, so the switch names every enumerator; a
    // value outside them leaves the switch and also gets the empty string.
    case Illustration::None:
        break;
    }
    return {};
}

QString overviewText()
{
    return lines({
        u"   Tổng quan",
        u"Phần này giới thiệu tổng quát về bàn phím và cách gõ tiếng Việt; "
        u"muốn biết chi tiết hơn, xin xem tập tin Trợ Giúp.",
        u" VÀI ÐIỀU CẦN LƯU Ý TRƯỚC KHI VÀO CHƯƠNG TRÌNH:",
        u" - Click vào bất kỳ đối tượng nào trên màn hình, lời giải thích sẽ hiện ra trong khung này.",
        u" - Nhân vật dẫn chương trình sẽ trò chuyện với bạn; muốn ẩn nó, click phải vào nó rồi chọn [Hide].",
        u" - Danh sách bên trái gồm các mục lý thuyết.",
        u" - Các nút bên phải cho xem những giải thích nên đọc trước khi tập tiếp.",
        u" VÀ BÂY GIỜ bạn lần lượt click các nút bên phải trong mục Bài Học...",
    });
}

QString usageText()
{
    return lines({
        u" * HƯỚNG DẪN SỬ DỤNG :",
        u"1) Click nút <Demo> để xem tổng quát về bàn phím, click <Stop> để ngưng; "
        u"nút VNI và nút TELEX cho xem tổng quát về từng kiểu gõ.",
        u"2) Click vào các phím trên màn hình để xem thông tin ngắn về phím đó.",
        u"* Click vào các mục bên trái để xem hướng dẫn.",
    });
}

QString demoText()
{
    return lines({
        u"Hãy quan sát những gì dien ra trên bàn phím: Tập trung vào bàn phím đánh chữ thôi. Ðể ý 4 nhóm:",
        u" - Nhóm chữ cái (chữ hoa chữ thường)",
        u" - Nhóm chữ số dùng để bỏ dấu ",
        u" - Nhóm gõ các ký hiệu khác ",
        u" - và nhóm phím điều khiển chữ hoa chữ thường ...",
        u"- KHI MUỐN NGƯNG, CLICK NÚT [Stop], TIẾP TỤC XEM, CLICK LẠI [Demo].",
    });
}

// The empty literal becomes a blank line between heading and note, because lines() puts a newline
// after every part but the last.
QString vniText()
{
    return lines({
        u"    Ở đây thể hiện cách bỏ dấu cơ bản của VNI.",
        u"",
        u" *  Lưu ý sau mỗi nguyên âm có dấu là một con số theo qui ước của VNI ",
        u" Xem hướng dẫn trong bài học hay tập tin Trợ Giúp.",
    });
}

QString telexText()
{
    return lines({
        u"   Ở đây thể hiện cách bỏ dấu cơ bản của TELEX.",
        u"",
        u"  * Lưu ý: Những nguyên âm gõ lặp lại như: ee = ê ; aa = â ; oo = ô , dd = d ...",
        u" Xem hướng dẫn trong bài học hay tập tin Trợ Giúp.",
    });
}

QString freeTypingText()
{
    return lines({
        u"  GÕ TỰ DO ? ",
        u"Có hai cách để làm quen với các phím:",
        u" - Click vào các phím trên màn hình rồi đọc thông tin ngắn về phím đó.",
        u" - Hoặc gõ trên bàn phím thật và nhìn hai bàn tay nhỏ trên màn hình: "
        u"chúng chỉ ra phím vừa gõ và ngón tay gõ nó.",
        u"** Nếu chương trình có vẻ bị kẹt, hãy click [Gõ lại].",
    });
}

QString typingAlongText()
{
    return lines({
        u"    GÕ THEO CHƯƠNH TRINH.",
        u"     § Bài này dùng phông UNICODE và kiểu gõ là VNI để áp dụng.",
        u"  - Gõ vào bất kỳ phụ âm nào rồi gõ tiếp theo phím đổi màu xám trên màn hình.",
        u"",
        u"   §§ Nếu muốn tập theo kiểu gõ Telex hãy xác lập lại kiểu gõ là TELEX rồi gõ theo gợi ý trong khung này.",
    });
}

// Only items 0 and 2..5 have a tip. Item 1, and any number outside 0..5, gives an empty string,
// which as a tool tip shows none.
QString menuToolTip(int item)
{
    switch (item) {
    case 0:
        return QStringLiteral("Xem Tong quat");
    case 2:
        return QStringLiteral("Theo Chuong trinh goi y");
    case 3:
        return QStringLiteral("Dong cua so nay");
    case 4:
        return QStringLiteral("Xem Kieu go VNI");
    case 5:
        return QStringLiteral("Xem Kieu go Telex");
    default:
        return {};
    }
}

// Returns the caption constants themselves, so comparing an item's caption with a caption::
// constant matches exactly. Items 1, 2 and 3 start with their AtStart captions, whose text differs
// from the later ones, such as CloseAtStart and Close.
QString menuStartCaption(int item)
{
    switch (item) {
    case 0:
        return caption::Demo;
    case 1:
        return caption::AnykeyAtStart;
    case 2:
        return caption::FollowAtStart;
    case 3:
        return caption::CloseAtStart;
    case 4:
        return caption::Vni;
    case 5:
        return caption::TelexItem;
    default:
        return {};
    }
}

// Built once, on the first call, as a function-local static, and returned by reference, so every
// caller shares the one list. A step with play true names an animation; with play false its text
// is spoken. The doubled backslashes put single backslashes into the spoken text.
const QList<GreetingStep>& greeting()
{
    static const QList<GreetingStep> steps = {
        {true, QStringLiteral("Greet")},
        {false, QStringLiteral("\\Map=sin ciao,\\Toi ten la Vi-vov!")},
        {false, QStringLiteral("\\Map=Toi moi hoc tieng Viet.\\")},
        {true, QStringLiteral("Pleased")},
        {false, QStringLiteral("Mr. Corvel moi toi lam MC! cho chuong trinh nay.")},
        {true, QStringLiteral("GestureLeft")},
        {false, QStringLiteral("sin moii")},
    };
    return steps;
}

QString windowTitle()
{
    return QStringLiteral("Gorvani – Keytrava  Version 4.0  –  Bài học bàn phím  (nhóm tác giả Gorvani)");
}

QString creditText()
{
    return QStringLiteral("Gorvani – Keytrava 4.0 · Soạn bởi nhóm tác giả Gorvani · Tập gõ tiếng Việt 10 ngón");
}

} // namespace kt::lessons::texts
