// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Texts of the lessons window: the lesson list, the lesson texts shown in the
// lesson text box, the menu captions, the start-up notice and the greeting.
namespace kt::lessons::texts {

// Lesson list items, in list order.
QStringList lessonListItems();

// Lesson text of the list item `index` (0..11); empty for any other index.
QString lessonListText(int index);

// Illustration that goes with a list item.
enum class Illustration { None, Ngoi, Tron, Ngon, Ut };
Illustration lessonIllustration(int index);
// Resource path of an illustration (empty for None).
QString illustrationResource(Illustration picture);

// The lesson texts of the menu and of the start-up.
QString overviewText();
QString usageText();
QString demoText();
QString vniText();
QString telexText();
QString freeTypingText();
QString typingAlongText();

// Menu captions (each item's caption is also its state).
namespace caption {
inline const QString Demo = QStringLiteral("Demo");
inline const QString Stop = QStringLiteral("Stop");
inline const QString Vni = QStringLiteral("VNI");
inline const QString TelexItem = QStringLiteral("TELEX");
inline const QString AnykeyAtStart = QStringLiteral("Anykey");
inline const QString FreeTyping = QStringLiteral("Gõ tự do");
inline const QString TypeAgain = QStringLiteral("Gõ lại");
inline const QString FollowAtStart = QStringLiteral("Theo bai");
inline const QString Follow = QStringLiteral("Gõ theo CT...");
inline const QString ClearFollow = QStringLiteral("Xóa Làm Lai");
inline const QString CloseAtStart = QStringLiteral("Thoat");
inline const QString Close = QStringLiteral("Thóat");
inline const QString FrameAtStart = QStringLiteral("Bai Hoc");
inline const QString Frame = QStringLiteral("Bài Hoc");
} // namespace caption

// Tool tips of the menu items 0..5 (empty: none).
QString menuToolTip(int item);
// Captions of the menu items 0..5 when the window is built.
QString menuStartCaption(int item);

// Prompts shown in lblAny1.
namespace prompt {
inline const QString FreeTyping = QStringLiteral("nhân hay gõ lên bât kì phím nào");
inline const QString TypeAgain = QStringLiteral("Gõ lâp lai");
inline const QString Follow = QStringLiteral("Gõ theo tôi nhé");
inline const QString ClearFollow = QStringLiteral("Xóa, làm lai.");
inline const QString DemoVni = QStringLiteral("DEMO VNI");
inline const QString DemoTelex = QStringLiteral("DEMO TELEX");
} // namespace prompt

// What the narrator says on the menu's reactions.
namespace say {
inline const QString DemoStart1 = QStringLiteral("khy quat vai");
inline const QString DemoStart2 = QStringLiteral("ban phim tieng Viet");
inline const QString FreeTyping = QStringLiteral("sin njaan len, hi gor? len baat kee, phim now.");
inline const QString TypeAgain = QStringLiteral("gor laap ly.");
inline const QString Follow = QStringLiteral("Now, Gor thel toi \\Emp\\njair.");
inline const QString ClearFollow = QStringLiteral("saw? lam ly.");
inline const QString Vni = QStringLiteral("ta bawt daw, njair?");
inline const QString Telex = QStringLiteral("now, ta bawt daw, njair?");
} // namespace say

// The start-up notice and the greeting.
inline const QString NoticeText = QStringLiteral(" Bài Huong-Dan này dùng phông UNICODE và kiêu-gõ là VNI");
inline const QString NoticeTitle = QStringLiteral("CHÚ Ý!");
inline const QString HelpCaption = QStringLiteral("Trợ Giúp");

// One step of the greeting: an animation to play or a text to speak.
struct GreetingStep {
    bool play;
    QString text;
};
const QList<GreetingStep>& greeting();

// Window caption and credit line.
QString windowTitle();
QString creditText();

} // namespace kt::lessons::texts
