// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/tiledealer.h"

#include "core/randomdraw.h"
#include "game/gamecontext.h"
#include "game/proverbbank.h"
#include "game/proverbforms.h"
#include "input/heldtextbox.h"
#include "input/imeawaretext.h"
#include "ui/shell.h"

#include <QLabel>
#include <QListWidget>

namespace kt::game {

namespace {

// Tiles are laid out from here, with this gap between them (pixels).
constexpr int kFirstTileLeft = 107; // 1600 twips
constexpr int kTileGap = 20;        // 300 twips
constexpr int kTileTop = 280;       // 4200 twips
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
    , m_designFace(ctx.w.tiles[0]->font())
{
}

void TileDealer::setTileFace(const QFont& face)
{
    for (QLabel* tile : m_ctx.w.tiles) {
        if (tile->font() != face) {
            tile->setFont(face);
            tile->adjustSize();
        }
    }
}

const QStringList& TileDealer::pool() const
{
    return m_ctx.session->pool();
}

QString TileDealer::tileToken(int index) const
{
    if (index < 0 || index >= GameSession::kTileCount)
        return {};
    return m_ctx.session->tile(index).token;
}

void TileDealer::emptyPool()
{
    m_ctx.session->setPool({});
}

void TileDealer::reloadBank()
{
    GameSession& session = *m_ctx.session;
    session.resetClock();
    m_ctx.dealTimer->stop();
    session.setTypedAnswer(session.selectedEntry());
    session.clearWrongAnswers();
    m_ctx.w.wrongList->hide();
    session.setValue(GameSession::Counter::WrongAnswers, 0);
    m_ctx.countdownTimer->stop();
    setTileFace(m_designFace);
    for (int i = 0; i < GameSession::kTileCount; ++i)
        session.setTileToken(i, QString());
    session.reloadBank(proverbBank());
}

void TileDealer::selectEntry(int row)
{
    m_ctx.session->selectEntry(row);
    dealEntry();
}

void TileDealer::dealEntry()
{
    const QString entry = m_ctx.session->selectedEntry();
    if (entry.isEmpty())
        return;
    m_ctx.dealTimer->start();
    m_ctx.setAnswer(QString());
    setTileFace(m_designFace);
    const auto tokens = tiles(entry);
    m_ctx.session->setPool(QStringList(tokens.begin(), tokens.end()));
    // A new sentence: the wrong answer shown for the last one goes.
    m_ctx.w.wrongAnswerShown->clear();
}

void TileDealer::nextSentence()
{
    m_ctx.w.window->update();
    m_ctx.setAnswer(QString());
    selectEntry(drawIndex(int(m_ctx.session->bank().size())));
    m_ctx.session->add(GameSession::Counter::Sentences, 1);
}

void TileDealer::dealNextToken()
{
    GameSession& session = *m_ctx.session;
    const int poolSize = int(session.pool().size());
    session.drawToken(drawIndex(poolSize));
    showDrawnToken(poolSize);
    for (int i = 0; i < GameSession::kTileCount; ++i)
        session.setTileUsed(i, false);
}

void TileDealer::showDrawnToken(int poolSizeBefore)
{
    GameSession& session = *m_ctx.session;
    const QString token = session.drawnToken();
    // The first draw covers all six tiles, each later one a tile fewer, so
    // the last tile keeps the first token drawn.
    for (int i = 0; i < qMin(poolSizeBefore, GameSession::kTileCount); ++i)
        session.setTileToken(i, token);
    const QString entry = session.selectedEntry();
    session.setTypedAnswer(typedAnswer(entry));
    session.setValue(GameSession::Counter::CharacterCount, characterCount(entry));
    if (token.isEmpty()) {
        m_ctx.dealTimer->stop();
        layOutTiles();
        m_ctx.focusAnswer();
    }
}

void TileDealer::layOutTiles()
{
    const auto& tiles = m_ctx.w.tiles;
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
        for (QLabel* tile : m_ctx.w.tiles)
            tile->setCursor(finger);
    }
}

void TileDealer::clickTile(int index)
{
    if (index < 0 || index >= GameSession::kTileCount)
        return;
    m_ctx.clockTimer->start();
    m_ctx.countdownTimer->start();
    input::HeldTextBox* box = m_ctx.w.answerBox;
    if (input::ImeAwareText* ime = input::ImeAwareText::of(box))
        ime->finishComposition();
    m_ctx.setAnswer(box->modelText() + tileToken(index) + QLatin1Char(' '));
    m_ctx.session->setTileUsed(index, true);
    m_ctx.session->add(GameSession::Counter::Clicks, 1);
}

} // namespace kt::game

#include "moc_tiledealer.cpp"
