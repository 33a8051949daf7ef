// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/records.h"

#include <QStringList>

#include <algorithm>

namespace kt::store {

// Example: keys (0,0,97) and (150,0,8) give "0,0,97;150,0,8". An empty stream gives an empty
// string, which decodeKeys reads back as no keys.
QString encodeKeys(const KeyStreamData& keys)
{
    QString out;
    out.reserve(int(keys.size()) * 10);
    for (const KeyEvent& k : keys) {
        if (!out.isEmpty())
            out += QLatin1Char(';');
        out += QString::number(k.ms);
        out += QLatin1Char(',');
        out += QString::number(k.word);
        out += QLatin1Char(',');
        out += QString::number(k.code);
    }
    return out;
}

// The vector is cleared first, so after a false return it still holds the keys read before the
// malformed one. Each key needs exactly three whole numbers, none negative.
bool decodeKeys(const QString& text, KeyStreamData* keys)
{
    keys->clear();
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char(';'));
    keys->reserve(std::size_t(parts.size()));
    for (const QString& part : parts) {
        const QStringList f = part.split(QLatin1Char(','));
        if (f.size() != 3)
            return false;
        bool ok1 = false, ok2 = false, ok3 = false;
        KeyEvent k{f[0].toInt(&ok1), f[1].toInt(&ok2), f[2].toInt(&ok3)};
        if (!ok1 || !ok2 || !ok3 || k.ms < 0 || k.word < 0 || k.code < 0)
            return false;
        keys->push_back(k);
    }
    return true;
}

// Example: 120 required keys in 30000 ms give 60000 × 120 / 30000 = 240 keys per minute.
double speedOf(int required, int elapsedMs)
{
    if (elapsedMs <= 0 || required <= 0)
        return 0.0;
    return 60000.0 * required / elapsedMs;
}

int shownSpeed(int required, int elapsedMs)
{
    return qRound(speedOf(required, elapsedMs));
}

int sentenceElapsedMs(const KeyStreamData& keys, int clockSeconds)
{
    // A last key at 0 ms (a single key, say) tells no duration, so the clock is used, with
    // negative seconds counted as 0.
    if (!keys.empty() && keys.back().ms > 0)
        return keys.back().ms;
    return std::max(0, clockSeconds) * 1000;
}

// A Backspace counts only while an uncounted printable key (code 32 or more, not Delete) is before
// it. Example: a, b and three Backspaces give 2.
int erasedKeys(const KeyStreamData& keys)
{
    int erased = 0;
    int pending = 0; // keys typed that a Backspace could still erase
    for (const KeyEvent& k : keys) {
        if (k.code == KeyBackspace) {
            if (pending > 0) {
                --pending;
                ++erased;
            }
        } else if (k.code >= 32 && k.code != KeyDelete) {
            ++pending;
        }
    }
    return erased;
}

double accuracyOf(const SentenceRecord& r)
{
    int pressed = 0;
    for (const KeyEvent& k : r.keys)
        pressed += (k.code >= 32 && k.code != KeyDelete) ? 1 : 0;
    // Example: 10 printable keys with 2 erased give 80. Without keys, 40 required of 50 typed also
    // give 80.
    if (pressed > 0)
        return 100.0 * (pressed - erasedKeys(r.keys)) / pressed;
    if (r.typed <= 0 || r.required <= 0)
        return 100.0;
    return std::min(100.0, 100.0 * r.required / r.typed);
}

} // namespace kt::store
