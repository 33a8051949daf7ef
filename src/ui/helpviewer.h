// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>
#include <QWidget>

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace kt {

// The program's own help window: the help pages (help/index.html in the
// program's folder and the pages it links to) in a browser with a contents
// list and Back, Forward and Home buttons. It is not modal; the program keeps
// one instance and shows it again at the default topic on every request.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    // Shows the help window at its default topic and returns at once.
    static HelpViewer* showHelp();
    // The window, or null before the first request.
    static HelpViewer* instance();

    // help/index.html in the program's folder.
    static QString defaultTopicFile();

    // Goes to the default topic; a missing file shows a page that says so.
    void showDefaultTopic();

    QTextBrowser* browser() const { return m_browser; }
    QListWidget* contents() const { return m_contents; }
    // The page on screen, or an empty URL when the help is missing.
    QUrl currentPage() const;

private:
    HelpViewer();
    void fillContents(const QUrl& index);
    void showMissing(const QString& file);

    QListWidget* m_contents = nullptr;
    QTextBrowser* m_browser = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_home = nullptr;
    bool m_missing = false;
};

} // namespace kt
