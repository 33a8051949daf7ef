// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gametexts.h"

#include "narrator/narrator.h"

namespace kt::game {

namespace {

// Author credit that follows the window captions.
QString authorCredit()
{
    // One credit string is appended by designCaption, noModeCaption and creditLine, so a change
    // here shows in all three.
    return QStringLiteral("Gorvani Keytrava");
}

} // namespace

QString messageLines(const QStringList& lines)
{
    // Message-box texts use a bare LF; an empty line in the list yields two LFs in a row.
    return lines.join(u'\n');
}

QString panelLines(const QStringList& lines)
{
    // Every panel text below passes through here, so the separator for all of them is set in one
    // place; an empty QString in the list gives a blank line, which is two CR LF pairs in a row.
    return lines.join(QStringLiteral("\r\n"));
}

// Shown at start-up and whenever a game is set back to its start.
QString welcomeText()
{
    // The lines keep their leading spaces as indentation, and the line marked § carries the
    // instruction on how to begin.
    return panelLines({
        QStringLiteral("   Xin chào,"),
        QStringLiteral("   Thao tác chuột và bàn phím là hai chức năng cơ bản nhất khi dùng máy vi tính."),
        QStringLiteral(
            "   Ðây là trò chơi áp dụng lại những gì bạn đã học qua chương trình chính là ÐÁNH MÁY TIẾNG VIỆT."),
        QStringLiteral(
            "   Yêu cầu là bạn phải có trình độ tương đối về gõ phím đã tiếp thụ được qua các bài học trước."),
        QStringLiteral(
            "  § Ðể bắt đầu, click chọn mục Danh Sách, Click Chuột hay Ðánh Máy (Xem hướng dẫn click nút GIÚP)."),
    });
}

// Click mode chosen: the rules and the scoring.
QString clickRulesText()
{
    // The 15 seconds, the 30 starting points and the 15 points per sentence are written into the
    // text, not taken from kCountdownStart, kStartScore and kSentencePoints, so changing those
    // constants leaves this text out of step unless it is edited too.
    return panelLines({
        QStringLiteral("   Bạn đang ở trò chơi CLICK CHUỘT NHANH."),
        QStringLiteral(" CÁCH CHƠI:"),
        QStringLiteral("  Mỗi câu có 15 giây để nhận đoán và click chọn từng từ ráp thành câu hợp lí. Thao tác càng "
                       "nhanh càng tốt."),
        QStringLiteral("   Chương trình cho trước 30 điểm"),
        QStringLiteral("   - Câu ÐÚNG sẽ được 15 điểm"),
        QStringLiteral("   - Câu SAI sẽ bị trừ 15 điểm."),
        QStringLiteral("   - Câu Cho qua chỉ bị trừ thòi gian đã trôi qua."),
        QStringLiteral("  § Ðể bắt đầu chơi, click nút KHỞI ÐỘNG."),
    });
}

// Click game started: how to pick the tiles.
QString clickHowToText()
{
    // The QString() entry gives an empty fourth line between the hints and the closing note.
    return panelLines({
        QStringLiteral("   - Rà con trỏ chuột lên mỗi kí tự vừa xuất hiện \"lộn xộn\" (khi nào con trỏ là hình bàn tay "
                       "chỉ mới có giá trị click chọn)."),
        QStringLiteral("   - Tìm đoán ra câu hợp lí rồi click chọn."),
        QStringLiteral("  *  Nếu không hiện rõ các từ, hãyclick nút CHO QUA hay TIẾP TỤC để chuyển sang câu khác."),
        QString(),
        QStringLiteral("  § Lưu ý: Phải thực hiện đúng cú pháp câu tiếng Việt hoàn chỉnh (phẩy, chấm...)"),
    });
}

// Typing mode chosen.
QString typingIntroText()
{
    // Five lines with no blank one, and the last two carry less indentation than the first three.
    return panelLines({
        QStringLiteral("   Ðây là trò chơi tính Mức độ xử lí bàn phím khi gõ tiếng Việt."),
        QStringLiteral("   CÁCH CHƠI: Thật đơn giản. Sau khi click nút Khởi Ðộng, bạn tranh thủ nhận đoán câu vừa xuất "
                       "hiện và nhanh chóng gõ lại chính xác câu đó."),
        QStringLiteral("   - Chương trình sẽ có thống kê khi click nút Thống Kê."),
        QStringLiteral("- Các thao tác xử lí cơ bản xem trong tập tin Trợ giúp (click nút Giúp)."),
        QStringLiteral("§ Bắt đầu chơi, click nút KHỞI ÐỘNG."),
    });
}

// Typing game started.
QString typingHowToText()
{
    // The empty third entry sets the statistics note apart from the two hints.
    return panelLines({
        QStringLiteral("   Sau khi nhận ra câu hợp lí nhanh chóng gõ đúng cú pháp câu đó (thao tác văn bản bình "
                       "thường). Chương trình không chi phối thời gian, cứ bình tỉnh hoàn thiện từng câu theo khả năng "
                       "tối đa của bạn là nhanh và chính xác. Nếu đúng, sẽ tự động chuyển sang câu khác."),
        QStringLiteral(" - Nếu không kịp nhận ra câu nào, hãy nhanh chóng click nút Cho Qua, và click nút Tiếp-Tục để "
                       "chuyển sang câu khác. "),
        QString(),
        QStringLiteral("   § Click nút THỐNG KÊ để xem báo cáo công việc."),
    });
}

// List mode chosen.
QString listText()
{
    // Four lines; the first starts with no leading spaces, unlike the openings of the other panel
    // texts.
    return panelLines({
        QStringLiteral("DANH SÁCH CÂU: Nếu bạn không muốn bị chi phối bởi chương trình về tính điểm và thời gian. "
                       "Click mục này để hiện ra khung liệt kê các câu trong bài tập."),
        QStringLiteral("   - Click từng câu trong danh sách rồi thực hiện một trong hai trò chơi trên."),
        QStringLiteral("   - Click đi click lại một câu để hiện câu dễ đoán nhất."),
        QStringLiteral(
            "   § Ðể trở lại chương trình chính, click lại mục Danh Sách Câu, rồi click chọn hai mục còn lại)."),
    });
}

// Game over: the score went below 0.
QString gameOverText(int score)
{
    // The score is appended as a plain number, so a score of -15 ends the second line with -15;
    // the fifth line is left blank.
    return panelLines({
        QStringLiteral("   VÒNG CHƠI NÀY ÐÃ KẾT THÚC vì có điểm âm."),
        QStringLiteral("   - ÐIỂM: ") + QString::number(score),
        QStringLiteral("  § Muốn xem thống kê chi tiết, hãy click nút YES."),
        QStringLiteral("   § Ðể xác định từng câu đã làm, click từng câu trong danh sách các Câu Sai. Xem xong click "
                       "nút CHƠI LẠI nếu muốn chơi lại từ đầu."),
        QString(),
        QStringLiteral(" - Nếu không muốn xem Thống kê, click nút NO để chơi lại từ đầu. Hay chọn sang mục ÐÁNH MÁY."),
    });
}

QString designCaption()
{
    // The credit is appended after the fixed text, with no separator beyond the text's own
    // trailing spaces.
    return QStringLiteral("  QUIBLO version B.01 - 'Ca dao - Tuc ngu VN' -  ") + authorCredit();
}

QString creditLine()
{
    return QStringLiteral("Ca dao - Tục ngữ Việt Nam  \u2013  ") + authorCredit();
}

QString clickModeCaption()
{
    return QStringLiteral("   ** CLICK CHUOT");
}

QString typingModeCaption()
{
    return QStringLiteral("   *** ÐÁNH MÁY");
}

QString listModeCaption()
{
    return QStringLiteral("   * DANH SACH CAU");
}

QString noModeCaption()
{
    return QStringLiteral("   QUIBLO version B - 'Proverb' -  ") + authorCredit();
}

QString spacedCaption(const QString& text)
{
    // The padding is always 100 spaces, so a 10-character text gives a 110-character caption.
    return QString(100, u' ') + text;
}

QString startClickReady()
{
    return QStringLiteral("Khởi Ðộng");
}

QString startClickPlaying()
{
    return QStringLiteral("Cho Qua");
}

QString startClickPaused()
{
    return QStringLiteral("Tiêp-Tuc");
}

QString startTypingReady()
{
    // The typing-mode start captions equal the click-mode ones with a period added, so a caption
    // from one mode never compares equal to one from the other.
    return QStringLiteral("Khởi Ðộng.");
}

QString startTypingPlaying()
{
    return QStringLiteral("Cho Qua.");
}

QString startTypingPaused()
{
    return QStringLiteral("Tiêp-Tuc.");
}

QString startReplay()
{
    return QStringLiteral("Chơi Lai");
}

QString statsDesignCaption()
{
    return QStringLiteral("Thô'ng Kê I");
}

QString statsClickCaption()
{
    return QStringLiteral("Thống Kê I");
}

QString statsTypingCaption()
{
    return QStringLiteral("Thống Kê II");
}

QString listCheckCaption()
{
    return QStringLiteral("Danh sách câu");
}

QString clickOptionCaption()
{
    return QStringLiteral("Click Chuôt");
}

QString typingOptionCaption()
{
    return QStringLiteral("Ðánh Máy");
}

QString helpButtonCaption()
{
    return QStringLiteral("Giúp");
}

QString closeButtonCaption()
{
    return QStringLiteral("Ðóng");
}

QString giveUpCaption()
{
    return QStringLiteral("Không biết");
}

QString nextSentenceCaption()
{
    return QStringLiteral("Sang cau khac");
}

QString wrongCountToolTip()
{
    return QStringLiteral("Points");
}

// Typing mode chosen.
MessageText typingModeMessage()
{
    // MessageText is filled as {text, title}: the first string is the box's text and the second is
    // its title.
    return {QStringLiteral(" GÕ VNI HAY TELEX "), QStringLiteral("ÐÁNH MÁY")};
}

// Click game about to start.
MessageText clickStartMessage()
{
    // The five lines are joined with LF through messageLines to give the box's text, and the title
    // follows.
    return {messageLines({QStringLiteral("VÒNG I:"), QStringLiteral("- ÐOÁN"), QStringLiteral("- RÁP THÀNH CÂU"),
                          QStringLiteral(" - CLICK"), QStringLiteral("!! Chuan Bi !!...")}),
            QStringLiteral("CLICK CHUÔT")};
}

// Typing game about to start.
MessageText typingStartMessage()
{
    return {QStringLiteral("Chuan Bi !!"), QStringLiteral("GÕ PHÍM")};
}

// A sentence was typed right.
MessageText typedRightMessage()
{
    return {QStringLiteral("Tiêp... gõ phím ENTER hay SPACE"), QStringLiteral("ÐÁNH MÁY")};
}

// The countdown ran out.
MessageText overtimeMessage()
{
    return {QStringLiteral("Overtime!"), QStringLiteral("OVER!")};
}

// Game over: Yes shows the statistics, No starts again.
MessageText gameOverMessage()
{
    // By field order, the short string is the box's text and the question is its title.
    return {QStringLiteral(" CHOI LAI"), QStringLiteral("CHOI LAI Hay XEM THONG KE ???")};
}

// Greeting when the window opens.
NarratorScript loadScript()
{
    using Kind = NarratorCue::Kind;
    // Cues run in list order: the narrator is shown, plays two animations, speaks and thinks,
    // moves to 135, 455, then plays, thinks and speaks again. Show and MoveTo cues leave their
    // text empty, and only MoveTo uses x and y.
    return {
        {Kind::Show, {}},
        {Kind::Play, QStringLiteral("Explain")},
        {Kind::Play, QStringLiteral("Congratulate")},
        {Kind::Speak, QStringLiteral(" aha. sin, cho toi choivoi \\Emp\\njair?")},
        {Kind::Think, QStringLiteral("Aha, Xin cho toi choi voi nhe?")},
        {Kind::MoveTo, {}, 135, 455},
        {Kind::Play, QStringLiteral("Pleased")},
        {Kind::Think, QStringLiteral("Ban muôn chon choi Danh sách câu,")},
        {Kind::Speak, QStringLiteral("ban mom chon: choi Danh sach col,")},
        {Kind::Speak, QStringLiteral("Click chuot hay danh may?")},
        {Kind::Think, QStringLiteral("choi Click Chuôt, hay Ðánh Máy?")},
    };
}

// Click mode chosen.
NarratorScript clickModeScript()
{
    using Kind = NarratorCue::Kind;
    // The narrator first moves to 360, 480, then speaks, gestures left, and gives a prompt as
    // speech and as a thought.
    return {
        {Kind::MoveTo, {}, 360, 480},
        {Kind::Speak, QStringLiteral("choi voi con chuot")},
        {Kind::Play, QStringLiteral("GestureLeft")},
        {Kind::Speak, QStringLiteral("Now! Click len noot Khoi Dong nay.")},
        {Kind::Think, QStringLiteral("Nao, Click len nut Khoi Dong nay")},
    };
}

// Typing mode chosen.
NarratorScript typingModeScript()
{
    using Kind = NarratorCue::Kind;
    // Same shape as clickModeScript, but at 540, 480 and with a right gesture.
    return {
        {Kind::MoveTo, {}, 540, 480},
        {Kind::Speak, QStringLiteral("choi danh may")},
        {Kind::Play, QStringLiteral("GestureRight")},
        {Kind::Speak, QStringLiteral("Now, Click len noot Khoi Dong nay.")},
        {Kind::Think, QStringLiteral("Nao, Click len nut Khoi Dong nay")},
    };
}

// List mode switched on.
NarratorScript listModeOnScript()
{
    using Kind = NarratorCue::Kind;
    // Starts at the point of loadScript's move, 135, 455, and ends at 130, 180, the point the
    // statistics reports also move the narrator to.
    return {
        {Kind::MoveTo, {}, 135, 455},
        {Kind::Play, QStringLiteral("GestureDown")},
        {Kind::Speak, QStringLiteral("njanh sach caal.")},
        {Kind::Play, QStringLiteral("GestureLeft")},
        {Kind::Speak, QStringLiteral("sin click tip vo njanhsach benkia")},
        {Kind::Think, QStringLiteral("Xin click tiêp vô danh sách bên kia.")},
        {Kind::Play, QStringLiteral("Pleased")},
        {Kind::MoveTo, {}, 130, 180},
    };
}

// List mode switched off.
NarratorScript listModeOffScript()
{
    using Kind = NarratorCue::Kind;
    // There is no MoveTo cue, so the narrator stays wherever the previous script left it.
    return {
        {Kind::Play, QStringLiteral("Pleased")},
        {Kind::Think, QStringLiteral("Bay gio, ban se chon gi?")},
        {Kind::Speak, QStringLiteral("Bay jer, ban sair chon Jee?")},
        {Kind::Think, QStringLiteral("Choi Click Chuôt, hay Ðánh Máy?")},
        {Kind::Speak, QStringLiteral("choi Click chuot, hi choi danh may?")},
        {Kind::Play, QStringLiteral("Pleased")},
    };
}

void runScript(Narrator* narrator, const NarratorScript& script)
{
    // A null narrator returns before any cue, so callers may pass one that is absent.
    if (!narrator)
        return;
    for (const NarratorCue& cue : script) {
        // The switch names all five kinds and has no default, so a cue whose kind has no case here
        // does nothing.
        switch (cue.kind) {
        case NarratorCue::Kind::Show:
            narrator->show();
            break;
        case NarratorCue::Kind::Play:
            narrator->play(cue.text);
            break;
        case NarratorCue::Kind::Speak:
            narrator->speak(cue.text);
            break;
        case NarratorCue::Kind::Think:
            narrator->think(cue.text);
            break;
        case NarratorCue::Kind::MoveTo:
            // x and y are read only for MoveTo; every other kind leaves them at 0.
            narrator->moveTo(cue.x, cue.y);
            break;
        }
    }
}

} // namespace kt::game
