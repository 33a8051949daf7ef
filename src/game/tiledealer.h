// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>

namespace kt::game {

struct GameContext;

// The proverb bank and the dealing of its entries as six word tiles: the
// pool of tokens not yet dealt, the dealing tick that draws them at random
// onto the tiles, the row of tiles laid out after the deal, and the clicks
// on the tiles that build the answer. The bank, the pool and the tiles are
// the session's.
class TileDealer : public QObject {
    Q_OBJECT
public:
    explicit TileDealer(GameContext& ctx, QObject* parent = nullptr);

    // Refills the bank (no entry selected) and resets the clock, the
    // wrong-answer list and the tiles.
    void reloadBank();
    // Deals the selected entry; with no entry selected nothing is dealt.
    void dealEntry();
    // Draws a random entry, selects it (which deals it) and counts it.
    void nextSentence();
    // Selects bank row `row` as the program does, dealing it; a row outside
    // the bank clears the selection and deals nothing.
    void selectEntry(int row);
    void emptyPool();

    // One tick of the dealing timer: a token drawn from the pool.
    void dealNextToken();
    // Lays the tiles out in a row from 1600 twips, 300 twips apart, each as
    // wide as its word. A row that would run past the window's right edge is
    // set in a smaller face until it fits; only a row too long even then
    // goes on in a further row below.
    void layOutTiles();
    void clickTile(int index);
    void tilesHovered();

    const QStringList& pool() const;
    // The VNI token tile `index` shows.
    QString tileToken(int index) const;

private:
    void showDrawnToken(int poolSizeBefore);
    void setTileFace(const QFont& face);

    GameContext& m_ctx;
    QFont m_designFace; // the tiles' own face, restored for every deal
};

} // namespace kt::game
