// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/helpviewer.h"

#include "ui/escapekey.h"
#include "ui/paths.h"
#include "ui/shell.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace kt {

namespace {

// A single viewer is shared by every caller. The QPointer turns null when the window is destroyed,
// so showHelp() then builds a new one.
QPointer<HelpViewer>& theViewer()
{
    static QPointer<HelpViewer> viewer;
    return viewer;
}

const QString MissingTitle = QStringLiteral("Không tìm thấy trang Trợ Giúp (help pages not found)");

} // namespace

// Builds the viewer and centres it only when none exists. Every call, including one on a viewer
// already open, goes back to the index page and raises and activates the window.
HelpViewer* HelpViewer::showHelp()
{
    QPointer<HelpViewer>& v = theViewer();
    if (!v) {
        v = new HelpViewer;
        adoptWindow(v);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Centres the resized window on the primary screen's free area: a 900×620 window on a
            // 1920×1040 area at the origin gets its top left at (510, 210).
            QRect r = v->frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            v->move(r.topLeft());
        }
    }
    v->showDefaultTopic();
    v->show();
    v->raise();
    v->activateWindow();
    return v;
}

HelpViewer* HelpViewer::instance()
{
    return theViewer();
}

QString HelpViewer::defaultTopicFile()
{
    return paths::programFile(QStringLiteral("help/index.html"));
}

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Trợ Giúp – Help"));
    resize(900, 620);
    ui::closeOnEscape(this);

    m_back = new QPushButton(QStringLiteral("◀ Lùi (Back)"), this);
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_forward = new QPushButton(QStringLiteral("Tới (Forward) ▶"), this);
    m_forward->setObjectName(QStringLiteral("cmdForward"));
    m_home = new QPushButton(QStringLiteral("Mục lục (Contents)"), this);
    m_home->setObjectName(QStringLiteral("cmdHome"));
    // Both buttons start off. They follow the browser's backwardAvailable and forwardAvailable as
    // it builds its history.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto* split = new QSplitter(this);
    m_contents = new QListWidget(split);
    m_contents->setObjectName(QStringLiteral("lstContents"));
    m_browser = new QTextBrowser(split);
    m_browser->setObjectName(QStringLiteral("txtPage"));
    // Links to the web open outside. fillContents() also skips links with "://", so the list holds
    // only the help's own pages.
    m_browser->setOpenExternalLinks(true);
    // The contents list and the page share extra width 1 to 3.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addWidget(m_home);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);

    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_home, &QPushButton::clicked, this, &HelpViewer::showDefaultTopic);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    // Activation covers keyboard choice and, depending on the platform, double-clicks. The click
    // handler makes a single click open the page too.
    connect(m_contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { m_browser->setSource(item->data(Qt::UserRole).toUrl()); });
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_browser->setSource(item->data(Qt::UserRole).toUrl()); });
}

// An unreadable index shows the missing page instead. The contents list is filled only while
// empty: once at first, or again after showMissing() has cleared it.
void HelpViewer::showDefaultTopic()
{
    const QString file = defaultTopicFile();
    if (!QFileInfo(file).isReadable()) {
        showMissing(file);
        return;
    }
    const QUrl index = QUrl::fromLocalFile(file);
    m_missing = false;
    if (m_contents->count() == 0)
        fillContents(index);
    m_browser->setSource(index);
}

QUrl HelpViewer::currentPage() const
{
    // The missing page is set as HTML, not loaded from a file, so its source is not a help page
    // and an empty URL is returned.
    return m_missing ? QUrl() : m_browser->source();
}

// The contents list is the index page's own links, in their order.
void HelpViewer::fillContents(const QUrl& index)
{
    // If the index cannot be opened, not even the Contents item is added. The list stays empty,
    // and the next showDefaultTopic() tries again.
    QFile f(index.toLocalFile());
    if (!f.open(QIODevice::ReadOnly))
        return;
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    auto* home = new QListWidgetItem(QStringLiteral("Mục lục (Contents)"), m_contents);
    home->setData(Qt::UserRole, index);
    // Starting with the index itself keeps links back to it from adding a second Contents entry.
    QList<QUrl> listed{index};
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QString href = frag.charFormat().anchorHref();
            // Anchors within a page and links with a scheme are not pages of the help.
            if (href.isEmpty() || href.startsWith(QLatin1Char('#')) || href.contains(QLatin1String("://")))
                continue;
            const QString title = frag.text().trimmed();
            if (title.isEmpty())
                continue;
            const QUrl page = index.resolved(QUrl(href)).adjusted(QUrl::RemoveFragment);
            if (listed.contains(page))
                continue; // a page linked twice is listed once
            listed << page;
            auto* item = new QListWidgetItem(title, m_contents);
            item->setData(Qt::UserRole, page);
        }
    }
}

void HelpViewer::showMissing(const QString& file)
{
    m_missing = true;
    // Clearing the list lets a later successful showDefaultTopic() refill it. Clearing the history
    // keeps Back from reaching pages of the earlier folder.
    m_contents->clear();
    m_browser->clearHistory();
    QString folders;
    // The folders searched are listed only when paths::dataFound() reports false.
    if (!paths::dataFound()) {
        folders = QStringLiteral("<p>Thư mục đã tìm (folders tried):</p><ul>");
        for (const QString& folder : paths::searchedFolders())
            folders += QStringLiteral("<li><code>%1</code></li>").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
        folders += QStringLiteral("</ul>");
    }
    // Every text put into the page is HTML-escaped, so a path with < or & shows as written.
    m_browser->setHtml(QStringLiteral("<h2>%1</h2><p>Tệp <code>%2</code> không có hoặc không đọc được. "
                                      "The help pages belong in <code>help/</code> next to the program, "
                                      "in <code>../share/keytrava/</code> beside it, or in "
                                      "<code>keytrava/</code> of a data folder.</p>%3")
                           .arg(MissingTitle.toHtmlEscaped(), file.toHtmlEscaped(), folders));
}

} // namespace kt

#include "moc_helpviewer.cpp"
