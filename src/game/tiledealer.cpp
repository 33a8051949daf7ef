#include "game/tiledealer.h"

#include "ui/shell.h"
#include "core/randomdraw.h"
#include "core/vnicodec.h"
#include "game/gamecontext.h"
#include "game/proverbbank.h"
#include "game/proverbforms.h"
#include "input/heldtextbox.h"
#include "input/imeawaretext.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace kt::game {

namespace {

// Tiles are laid out from here, with this gap between them (pixels).
constexpr int kFirstTileLeft = 107;   // 1600 twips
constexpr int kTileGap = 20;          // 300 twips

} // namespace

TileDealer::TileDealer(GameContext& ctx, QObject* parent)
    : QObject(parent)
    , m_ctx(ctx)
{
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
    QCoreApplication::processEvents();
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
    m_pool.clear();
    for (const QString& token : tiles(entry))
        m_pool << token;
    refreshPoolDisplay();
    // A new sentence: the wrong answer shown for the last one goes.
    m_ctx.w.lblBaosai->clear();
    QCoreApplication::processEvents();
}

void TileDealer::NextSentence()
{
    m_ctx.w.window->update();
    m_ctx.setAnswer(QString());
    selectEntry(drawIndex(m_ctx.w.lstTop->count()));
    m_ctx.s.sentenceCounter.add(1);
    QCoreApplication::processEvents();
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
    QCoreApplication::processEvents();
}

void TileDealer::LayOutTiles()
{
    int left = kFirstTileLeft;
    for (QLabel* tile : m_ctx.w.lblTop) {
        tile->adjustSize();
        tile->move(left, tile->y());
        left += tile->width() + kTileGap;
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
