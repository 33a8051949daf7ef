// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/textpages.h"

#include "ui/picturekeeper.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <deque>
#include <list>
#include <optional>

namespace kt::ui {

namespace {

constexpr int KeptTexts = 8;
constexpr int KeptPictures = 4;

// The documents of one box, the most recently shown first.
class TextPages : public PictureKeeper {
public:
    explicit TextPages(QPlainTextEdit* box) : PictureKeeper(box), m_box(box)
    {
        setObjectName(QStringLiteral("kt_textPages"));
        box->viewport()->installEventFilter(this);
    }

    static TextPages* of(QPlainTextEdit* box)
    {
        if (auto* pages = box->findChild<TextPages*>(QStringLiteral("kt_textPages"), Qt::FindDirectChildrenOnly))
            return pages;
        return new TextPages(box);
    }

    void show(const QString& text)
    {
        const QPointer<QTextDocument> shown = m_box->document();
        if (shown->toPlainText() == text)
            return;
        QTextDocument* doc = take(text);
        if (!doc) {
            doc = new QTextDocument(this);
            doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
            doc->setPlainText(text);
            doc->setUndoRedoEnabled(false);
        }
        // The box's own font and margin, also after the window was scaled.
        if (doc->defaultFont() != m_box->font())
            doc->setDefaultFont(m_box->font());
        if (doc->documentMargin() != shown->documentMargin())
            doc->setDocumentMargin(shown->documentMargin());
        m_pages.push_front({text, doc});
        while (int(m_pages.size()) > KeptTexts) {
            QTextDocument* old = m_pages.back().doc;
            m_pages.pop_back();
            if (old != shown)
                delete old;
        }
        m_box->setDocument(doc);
        // A document the box made itself went with the switch; one of ours
        // dropped from the list while shown goes now.
        if (shown && shown->parent() == this && !holds(shown))
            delete shown.data();
        m_box->moveCursor(QTextCursor::Start);
        m_box->verticalScrollBar()->setValue(0);
        m_box->horizontalScrollBar()->setValue(0);
    }

protected:
    // Paints the view of a text shown before from its picture, taken once
    // the text was first painted: the glyphs of a whole text box cost more
    // than the rest of the keystroke.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || watched != m_box->viewport() || m_rendering)
            return QObject::eventFilter(watched, e);
        const std::optional<View> view = currentView();
        if (!view)
            return false;
        auto it = std::find_if(m_pictures.begin(), m_pictures.end(), [&](const Picture& p) { return p.view == *view; });
        if (it == m_pictures.end()) {
            // Painted as usual this time; the picture is taken after the
            // repaint, never inside one.
            captureLater();
            return false;
        }
        m_pictures.splice(m_pictures.begin(), m_pictures, it);
        const QPixmap& picture = m_pictures.front().picture;
        const qreal ratio = view->ratio;
        paintFrom(m_box->viewport(), static_cast<QPaintEvent*>(e), picture, ratio);
        return true;
    }

private:
    // Everything the view of a read-only box depends on.
    struct View {
        const QTextDocument* doc = nullptr;
        int revision = 0;
        QString text;
        QSize size;
        qreal ratio = 1;
        int top = 0;
        int left = 0;
        qint64 palette = 0;
        QFont font;
        bool enabled = true;
        int wrap = 0;
        QString placeholder;
        bool operator==(const View&) const = default;
    };
    struct Picture {
        View view;
        QPixmap picture;
    };

    // The view now, or nothing when it is not a plain picture of the text:
    // a box that can be edited, shows a selection or a cursor, or has extra
    // selections is painted as usual.
    std::optional<View> currentView() const
    {
        if (!m_box->isReadOnly() || m_box->textCursor().hasSelection()
            || (m_box->textInteractionFlags() & Qt::TextSelectableByKeyboard) || !m_box->extraSelections().isEmpty())
            return std::nullopt;
        const QTextDocument* doc = m_box->document();
        QWidget* viewport = m_box->viewport();
        return View{doc,
                    doc->revision(),
                    doc->toPlainText(),
                    viewport->size(),
                    viewport->devicePixelRatioF(),
                    m_box->verticalScrollBar()->value(),
                    m_box->horizontalScrollBar()->value(),
                    viewport->palette().cacheKey(),
                    m_box->font(),
                    m_box->isEnabled(),
                    int(m_box->lineWrapMode()),
                    m_box->placeholderText()};
    }

    // Takes the picture of the view as it stands, unless it is kept already.
    void capture() override
    {
        const std::optional<View> view = currentView();
        QWidget* viewport = m_box->viewport();
        if (!view || !viewport->isVisible() || view->size.isEmpty())
            return;
        if (std::any_of(m_pictures.begin(), m_pictures.end(), [&](const Picture& p) { return p.view == *view; }))
            return;
        QPixmap picture(view->size * view->ratio);
        picture.setDevicePixelRatio(view->ratio);
        m_rendering = true;
        viewport->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        m_rendering = false;
        m_pictures.push_front({*view, picture});
        while (int(m_pictures.size()) > KeptPictures)
            m_pictures.pop_back();
    }

    struct Page {
        QString text;
        QTextDocument* doc;
    };

    // The kept document of `text`, out of the list; a document changed since
    // it was kept (the box was written to while it showed it) is dropped.
    QTextDocument* take(const QString& text)
    {
        for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
            if (it->text != text)
                continue;
            QTextDocument* doc = it->doc;
            m_pages.erase(it);
            if (doc->toPlainText() == text)
                return doc;
            if (doc != m_box->document())
                delete doc;
            return nullptr;
        }
        return nullptr;
    }

    bool holds(const QTextDocument* doc) const
    {
        for (const Page& p : m_pages)
            if (p.doc == doc)
                return true;
        return false;
    }

    QPlainTextEdit* m_box;
    std::deque<Page> m_pages;
    std::list<Picture> m_pictures;
    bool m_rendering = false;
};

} // namespace

void showPlainText(QPlainTextEdit* box, const QString& text)
{
    if (box)
        TextPages::of(box)->show(text);
}

} // namespace kt::ui
