// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The fixed texts of the exercise chooser and the practice window.
namespace kt::practice::texts {

// Chooser.
QString chooserCaption();
QString fontSummary();
QString nameCheckMessage();
QString methodQuestion();
QString methodQuestionTitle();

// Practice window: captions and messages.
QString practiceCaption();
QString levelCaption(int level);
QString vniWindowCaption(const QString& path);
QString unicodeWindowCaption(const QString& path);
QString methodVni();
QString methodTelex();
QString sentenceDoneMessage();

// Help frame texts: title and body.
QString practiceHelpVniTitle();
QString practiceHelpVni();
QString practiceHelpUnicodeTitle();
QString practiceHelpUnicode();
// The line that heads the font's help when the file is a drill made for the
// learner; `title` is the drill's first line, what it trains.
QString drillIntro(const QString& title);
QString levelHelp();
QString randomHelpTitle();
QString randomHelp();
QString unicodeLevelHelpTitle();
QString unicodeLevelHelp();
QString speedHelpTitle();
QString speedHelp();

// The untimed levels' messages.
QString randomDoneMessage();
QString unicodeDoneMessage();
QString stopMessage();
QString stopTitle();
// The prompt in the typed-text label after Reset, in VNI text.
QString levelPromptVni();

// The keypad hint: the explanation of digit box 0..8 (digits 1..9) and the
// prompt under the picture.
QString digitHint(int box);
QString keypadPrompt();

// The status line.
QString levelStatus(int level);
QString keypadStatus();
QString creditLine();

} // namespace kt::practice::texts
