// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>

#include <array>

class QLabel;

namespace kt::game {

struct GameContext;

// The proverb bank in lstTop and the dealing of its entries as six word
// tiles: the pool of tokens not yet dealt (lstTopadd), the dealing tick that
// draws them at random onto the tiles, the row of tiles laid out after the
// deal, and the clicks on the tiles that build the answer.
class TileDealer : public QObject {
    Q_OBJECT
public:
    explicit TileDealer(GameContext& ctx, QObject* parent = nullptr);

    // Refills the bank (no entry selected) and resets the clock display, the
    // wrong-answer list and the tiles.
    void ReloadBank();
    // Deals the selected entry; with no entry selected nothing is dealt.
    void DealEntry();
    // Draws a random entry, selects it (which deals it) and counts it.
    void NextSentence();
    // Selects bank row `row` as the program does, dealing it; a row outside
    // the bank clears the selection and deals nothing.
    void selectEntry(int row);
    // Removes the selected entry from the bank (it was rebuilt).
    void removeSelectedEntry();
    void emptyPool();

    // One tick of tmr1.
    void tick();
    // Lays the tiles out in a row from 1600 twips, 300 twips apart, each as
    // wide as its word. A row that would run past the window's right edge is
    // set in a smaller face until it fits; only a row too long even then
    // goes on in a further row below.
    void LayOutTiles();
    void tileClicked(int index);
    void tilesHovered();

    const QStringList& pool() const { return m_pool; }
    // The VNI token tile `index` shows.
    QString tileToken(int index) const;

private:
    void drawnTokenChanged(int poolSizeBefore);
    void setTile(int index, const QString& token);
    void refreshPoolDisplay();
    void setTileFace(const QFont& face);

    GameContext& m_ctx;
    QStringList m_pool;
    std::array<QString, 6> m_tileTokens;
    QFont m_designFace;   // the tiles' own face, restored for every deal
};

} // namespace kt::game
