// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The narrator's welcome as the game's load script plays it, after the
// character is loaded and shown: one entry a request.
#include <QStringList>

namespace gametest {

inline QStringList welcomeNarration()
{
    return {
        QStringLiteral("Show"),
        QStringLiteral("Play:Explain"),
        QStringLiteral("Play:Congratulate"),
        QStringLiteral("Speak: aha. sin, cho toi choivoi \\Emp\\njair?"),
        QStringLiteral("Think:Aha, Xin cho toi choi voi nhe?"),
        QStringLiteral("MoveTo:135,455"),
        QStringLiteral("Play:Pleased"),
        QStringLiteral("Think:Ban muôn chon choi Danh sách câu,"),
        QStringLiteral("Speak:ban mom chon: choi Danh sach col,"),
        QStringLiteral("Speak:Click chuot hay danh may?"),
        QStringLiteral("Think:choi Click Chuôt, hay Ðánh Máy?"),
    };
}

} // namespace gametest
