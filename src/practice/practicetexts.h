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
QString levelHelp();

} // namespace kt::practice::texts
