// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: default topic, contents from the index page's links, one
// instance reused, and a readable page when the help is missing.
#include "ui/helpviewer.h"
#include "ui/paths.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using kt::HelpViewer;

namespace {

// QVERIFY only returns from this helper, so a file that cannot be opened fails the test but the
// caller still goes on.
void write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // "with" gets an index page and two topics; the index also links a fragment alone, an outside
    // https page and lessons.html a second time with a fragment, none of which opensDefaultTopic
    // expects among the contents. "without" stays empty.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("with/help")));
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("without")));
        write(m_dir.filePath(QStringLiteral("with/help/index.html")),
              "<html><body><h1>Help</h1><p><a href=\"lessons.html\">Bài học</a> "
              "<a href=\"#top\">top</a> <a href=\"https://example.org/\">web</a> "
              "<a href=\"vni.html\">Gõ VNI</a> <a href=\"lessons.html#start\">again</a></p></body></html>");
        write(m_dir.filePath(QStringLiteral("with/help/lessons.html")),
              "<html><body><p>Lessons page</p></body></html>");
        write(m_dir.filePath(QStringLiteral("with/help/vni.html")), "<html><body><p>VNI page</p></body></html>");
    }

    // The program folder is reset after every test, so each test works only from the folder it
    // sets itself.
    void cleanup() { kt::paths::setProgramFolder({}); }

    // Opens at index.html; a second request reuses the window and goes back
    // to the default topic.
    void opensDefaultTopic()
    {
        kt::paths::setProgramFolder(m_dir.filePath(QStringLiteral("with")));
        const QUrl index = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("with/help/index.html")));
        HelpViewer* v = HelpViewer::showHelp();
        QVERIFY(v->isVisible());
        QVERIFY(!v->isModal());
        QCOMPARE(v->currentPage(), index);

        QStringList titles;
        for (int i = 0; i < v->contents()->count(); ++i)
            titles << v->contents()->item(i)->text();
        // The entries after the first must be exactly the two local pages, titled by their link
        // text, in link order.
        QCOMPARE(titles.mid(1), QStringList({QStringLiteral("Bài học"), QStringLiteral("Gõ VNI")}));

        // Item 2 is "Gõ VNI"; its target URL is kept under Qt::UserRole.
        v->browser()->setSource(v->contents()->item(2)->data(Qt::UserRole).toUrl());
        QVERIFY(v->browser()->toPlainText().contains(QStringLiteral("VNI page")));
        v->hide();

        // The same instance comes back, shown again and back on index.html, with contents the same
        // length.
        QCOMPARE(HelpViewer::showHelp(), v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->currentPage(), index);
        QCOMPARE(v->contents()->count(), titles.size());
    }

    void missingHelpSaysSo()
    {
        kt::paths::setProgramFolder(m_dir.filePath(QStringLiteral("without")));
        HelpViewer* v = HelpViewer::showHelp();
        QVERIFY(v->isVisible());
        QCOMPARE(v->currentPage(), QUrl());
        const QString text = v->browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("help pages not found")));
        // The missing path may appear with native or with Qt separators, so either form passes.
        QVERIFY(text.contains(QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("without/help/index.html"))))
                || text.contains(m_dir.filePath(QStringLiteral("without/help/index.html"))));

        // Once the pages are there, the same window finds them.
        kt::paths::setProgramFolder(m_dir.filePath(QStringLiteral("with")));
        QCOMPARE(HelpViewer::showHelp(), v);
        QCOMPARE(v->currentPage(), QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("with/help/index.html"))));
        // Three entries, as in opensDefaultTopic: the first one plus the two pages.
        QCOMPARE(v->contents()->count(), 3);
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
