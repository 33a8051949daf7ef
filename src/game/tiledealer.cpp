// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/tiledealer.h"

#include "ui/shell.h"
#include "core/randomdraw.h"
#include "core/vnicodec.h"
#include "game/gamecontext.h"
#include "game/proverbbank.h"
#include "game/proverbforms.h"
#include "input/heldtextbox.h"
#include "input/imeawaretext.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace kt::game {

namespace {

// Tiles are laid out from here, with this gap between them (pixels).
constexpr int kFirstTileLeft = 107;   // 1600 twips
constexpr int kTileGap = 20;          // 300 twips
constexpr int kTileTop = 280;         // 4200 twips
// A row ends at least this far from the window's right edge.
constexpr int kRightMargin = 20;
// The smallest face a long row is set in, and the gap between two rows when
// even that is too wide.
constexpr qreal kSmallestFace = 20.0;
constexpr int kRowGap = 4;

} // namespace

TileDealer::TileDealer(GameContext& ctx, QObject* parent)
    : QObject(parent)
    , m_ctx(ctx)
    , m_designFace(ctx.w.lblTop[0]->font())
{
}

void TileDealer::setTileFace(const QFont& face)
{
    for (QLabel* tile : m_ctx.w.lblTop) {
        if (tile->font() != face) {
            tile->setFont(face);
            tile->adjustSize();
        }
    }
}

QString TileDealer::tileToken(int index) const
{
    if (index < 0 || index >= int(m_tileTokens.size()))
        return {};
    return m_tileTokens[std::size_t(index)];
}

void TileDealer::setTile(int index, const QString& token)
{
    m_tileTokens[std::size_t(index)] = token;
    QLabel* tile = m_ctx.w.lblTop[std::size_t(index)];
    tile->setText(vniToUnicode(token));
    tile->adjustSize();   // tiles size themselves to their text
}

void TileDealer::refreshPoolDisplay()
{
    m_ctx.w.lstTopadd->clear();
    m_ctx.w.lstTopadd->addItems(m_pool);
}

void TileDealer::emptyPool()
{
    m_pool.clear();
    refreshPoolDisplay();
}

void TileDealer::ReloadBank()
{
    GameWidgets& w = m_ctx.w;
    m_ctx.s.minutes.setText(QStringLiteral("0"));
    m_ctx.s.seconds.setText(QStringLiteral("0"));
    m_ctx.tmr1->stop();
    m_ctx.s.typedAnswer.setText(m_ctx.selectedEntry());
    w.lstWrong->clear();
    w.lstWrong->hide();
    m_ctx.s.wrongCount.setText(QStringLiteral("0"));
    m_ctx.tmrNguoc->stop();
    setTileFace(m_designFace);
    for (int i = 0; i < 6; ++i)
        setTile(i, QString());

    {
        const QSignalBlocker block(w.lstTop);
        w.lstTop->clear();
        for (const QString& entry : proverbBank()) {
            auto* item = new QListWidgetItem(vniToUnicode(entry), w.lstTop);
            item->setData(Qt::UserRole, entry);
        }
        w.lstTop->setCurrentRow(-1);
        w.lstTop->clearSelection();
    }
}

void TileDealer::selectEntry(int row)
{
    QListWidget* list = m_ctx.w.lstTop;
    {
        const QSignalBlocker block(list);
        if (row >= 0 && row < list->count()) {
            list->setCurrentRow(row);
            list->item(row)->setSelected(true);
        } else {
            list->clearSelection();
        }
    }
    DealEntry();
}

void TileDealer::removeSelectedEntry()
{
    QListWidget* list = m_ctx.w.lstTop;
    const QSignalBlocker block(list);
    const int row = list->currentRow();
    if (row < 0 || !list->item(row)->isSelected())
        return;
    delete list->takeItem(row);
    list->setCurrentRow(-1);
    list->clearSelection();
}

void TileDealer::DealEntry()
{
    const QString entry = m_ctx.selectedEntry();
    if (entry.isEmpty())
        return;
    m_ctx.tmr1->start();
    m_ctx.setAnswer(QString());
    setTileFace(m_designFace);
    m_pool.clear();
    for (const QString& token : tiles(entry))
        m_pool << token;
    refreshPoolDisplay();
    // A new sentence: the wrong answer shown for the last one goes.
    m_ctx.w.lblBaosai->clear();
}

void TileDealer::NextSentence()
{
    m_ctx.w.window->update();
    m_ctx.setAnswer(QString());
    selectEntry(drawIndex(m_ctx.w.lstTop->count()));
    m_ctx.s.sentenceCounter.add(1);
}

void TileDealer::tick()
{
    const int n = int(m_pool.size());
    const int k = drawIndex(n);
    const QString token = k >= 0 && k < n ? m_pool.at(k) : QString();
    m_ctx.s.drawnToken.setText(token);
    // Each draw takes its token out of the pool, even one equal to the last.
    if (k >= 0 && k < n)
        m_pool.removeAt(k);
    refreshPoolDisplay();
    drawnTokenChanged(n);
    for (QLabel* tile : m_ctx.w.lblTop)
        tile->setEnabled(true);
}

void TileDealer::drawnTokenChanged(int poolSizeBefore)
{
    const QString token = m_ctx.s.drawnToken.text();
    // The first draw covers all six tiles, each later one a tile fewer, so
    // the last tile keeps the first token drawn.
    for (int i = 0; i < qMin(poolSizeBefore, 6); ++i)
        setTile(i, token);
    const QString entry = m_ctx.selectedEntry();
    m_ctx.s.typedAnswer.setText(typedAnswer(entry));
    m_ctx.s.characterCount.setValue(characterCount(entry));
    if (token.isEmpty()) {
        m_ctx.tmr1->stop();
        LayOutTiles();
        m_ctx.focusAnswer();
    }
}

void TileDealer::LayOutTiles()
{
    const auto& tiles = m_ctx.w.lblTop;
    const int right = m_ctx.w.window->width() - kRightMargin;
    const auto rowEnd = [&tiles] {
        int left = kFirstTileLeft;
        for (QLabel* tile : tiles) {
            tile->adjustSize();
            left += tile->width() + kTileGap;
        }
        return left - kTileGap;
    };

    // Rows that fit keep the design face; a longer row is set smaller, in
    // proportion to its excess, until it fits or reaches the smallest face.
    QFont face = m_designFace;
    setTileFace(face);
    int end = rowEnd();
    const int gaps = kTileGap * int(tiles.size() - 1);
    while (end > right && face.pointSizeF() > kSmallestFace) {
        const qreal wanted = face.pointSizeF() * qreal(right - kFirstTileLeft - gaps) / (end - kFirstTileLeft - gaps);
        face.setPointSizeF(qMax(kSmallestFace, qMin(wanted, face.pointSizeF() - 0.5)));
        setTileFace(face);
        end = rowEnd();
    }

    // Only a row too long even in the smallest face goes on below.
    int left = kFirstTileLeft;
    int rowTop = kTileTop;
    int rowHeight = 0;
    for (QLabel* tile : tiles) {
        if (left > kFirstTileLeft && left + tile->width() > right) {
            left = kFirstTileLeft;
            rowTop += rowHeight + kRowGap;
            rowHeight = 0;
        }
        tile->move(left, rowTop);
        left += tile->width() + kTileGap;
        rowHeight = qMax(rowHeight, tile->height());
    }
}

void TileDealer::tilesHovered()
{
    if (Shell* shell = Shell::instance()) {
        const QCursor finger = shell->fingerCursor();
        for (QLabel* tile : m_ctx.w.lblTop)
            tile->setCursor(finger);
    }
}

void TileDealer::tileClicked(int index)
{
    if (index < 0 || index >= 6)
        return;
    m_ctx.tmrCurrent->start();
    m_ctx.tmrNguoc->start();
    input::HeldTextBox* box = m_ctx.w.txtResponse;
    if (input::ImeAwareText* ime = input::ImeAwareText::of(box))
        ime->finishComposition();
    m_ctx.setAnswer(box->modelText() + tileToken(index) + QLatin1Char(' '));
    m_ctx.w.lblTop[std::size_t(index)]->setEnabled(false);
    m_ctx.s.clickCount.add(1);
}

} // namespace kt::game
