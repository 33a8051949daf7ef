// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/keyheatmap.h"

#include "core/keyboardmodel.h"

#include <QPainter>

#include <algorithm>

namespace kt::progress {

int keyIndexOf(int key)
{
    // Space has no single-character caption to match, so it is mapped directly.
    if (key == ' ')
        return keyboard::KeySpace;
    for (const keyboard::CharacterKey& k : keyboard::characterKeys()) {
        for (const char* caption : {k.lowerCaption, k.upperCaption, k.startCaption}) {
            // Only one-character captions count, and they are compared after lowering, so key 'a'
            // finds a key captioned "A". The first key in the model's order wins.
            if (caption && caption[0] && !caption[1] && QChar(caption[0]).toLower().unicode() == key)
                return k.index;
        }
    }
    return -1;
}

KeyHeatMap::KeyHeatMap(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picKeyHeat"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KeyHeatMap::setCounts(std::map<int, int> missed, std::map<int, int> struck)
{
    m_missed = std::move(missed);
    m_struck = std::move(struck);
    update();
}

int KeyHeatMap::missed(int index) const
{
    const auto it = m_missed.find(index);
    return it == m_missed.end() ? 0 : it->second;
}

void KeyHeatMap::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());

    // The keys' own places (twips), fitted into the widget.
    QRectF bounds;
    // The union of all key rectangles gives the keyboard's extent in its own units.
    for (const keyboard::CharacterKey& k : keyboard::characterKeys())
        bounds |= QRectF(k.place.left, k.place.top, k.place.width, k.place.height);
    const qreal margin = 6;
    // One scale for both axes keeps the keys' shape. A widget 572 wide with keys spanning 5600
    // units gives (572 − 12) / 5600 = 0.1, provided the height allows it.
    const qreal scale = std::min((width() - 2 * margin) / bounds.width(), (height() - 2 * margin) / bounds.height());
    // This centres the scaled keyboard along the axis that has room to spare.
    const QPointF origin((width() - bounds.width() * scale) / 2, (height() - bounds.height() * scale) / 2);
    const QRectF body(origin - QPointF(4, 4), bounds.size() * scale + QSizeF(8, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(keyboard::colour::KeyboardBody));
    p.drawRoundedRect(body, 6, 6);

    int most = 0;
    // The most-missed key sets full heat, and the others are shaded relative to it.
    for (const auto& [index, n] : m_missed)
        most = std::max(most, n);
    QFont captionFont = font();
    // Text follows the scale, with a floor: at scale 0.1 captions are 20 pixels and counts are 12.
    captionFont.setPixelSize(std::max(8, int(200 * scale)));
    captionFont.setBold(true);
    QFont countFont = font();
    countFont.setPixelSize(std::max(7, int(125 * scale)));

    for (const keyboard::CharacterKey& k : keyboard::characterKeys()) {
        const QRectF r(origin.x() + (k.place.left - bounds.left()) * scale + 1.5,
                       origin.y() + (k.place.top - bounds.top()) * scale + 1.5, k.place.width * scale - 3,
                       k.place.height * scale - 3);
        const int n = missed(k.index);
        // With most = 10, a key missed 5 times has heat 0.5, giving hue 0.08 and saturation 0.625,
        // between yellow and red; a key missed 10 times is full red.
        const qreal heat = most > 0 ? qreal(n) / most : 0.0;
        // White through yellow to red.
        const QColor fill =
            n == 0 ? QColor(keyboard::colour::White) : QColor::fromHsvF(0.16 * (1.0 - heat), 0.25 + 0.75 * heat, 1.0);
        p.setPen(QColor(60, 60, 60));
        p.setBrush(fill);
        p.drawRoundedRect(r, 3, 3);
        QString caption = QString::fromUtf8(k.startCaption ? k.startCaption : "");
        // A single letter is shown upper case; other captions are shown as given.
        if (caption.size() == 1 && caption.at(0).isLetter())
            caption = caption.toUpper();
        p.setPen(Qt::black);
        p.setFont(captionFont);
        // A key with misses draws its caption in the upper part, leaving the lower right corner
        // for the count.
        p.drawText(n > 0 ? r.adjusted(0, 0, 0, -r.height() * 0.3) : r, Qt::AlignCenter, caption);
        if (n > 0) {
            p.setFont(countFont);
            p.setPen(QColor(70, 0, 0));
            p.drawText(r.adjusted(2, 1, -3, -1), Qt::AlignRight | Qt::AlignBottom, QString::number(n));
        }
    }
}

} // namespace kt::progress

#include "moc_keyheatmap.cpp"
