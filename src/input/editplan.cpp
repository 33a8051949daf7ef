// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/editplan.h"

#include "core/vnicodec.h"

namespace kt::input {

std::vector<Edit> planEdits(const QString& oldWord, const QString& newWord, Charset charset)
{
    qsizetype same = 0;
    // Counts the shared prefix in Unicode characters; only the tails after it are erased and
    // retyped.
    while (same < oldWord.size() && same < newWord.size() && oldWord.at(same) == newWord.at(same))
        ++same;
    const QString gone = oldWord.mid(same);
    const QString added = newWord.mid(same);
    std::vector<Edit> edits;
    if (charset == Charset::Unicode) {
        // Equal words give no edits at all.
        if (!gone.isEmpty() || !added.isEmpty())
            edits.push_back({int(gone.size()), added});
        return edits;
    }
    const QString goneVni = kt::unicodeToVni(gone);
    // The lengths are taken after converting to VNI, so erase counts VNI characters. For "ba" to
    // "bá", the tails are "a" and "aù", giving erase 1, then insert "a", then insert "ù".
    const QString addedVni = kt::unicodeToVni(added);
    for (qsizetype i = 0; i < goneVni.size(); ++i)
        edits.push_back({1, QString()});
    for (QChar c : addedVni)
        edits.push_back({0, QString(c)});
    return edits;
}

QString applyEdits(QString text, const std::vector<Edit>& edits)
{
    for (const Edit& e : edits) {
        // Every edit works at the end of the text. A chop larger than the text empties it.
        text.chop(e.erase);
        text += e.insert;
    }
    return text;
}

qsizetype wordStart(const QString& text, qsizetype caret)
{
    // The caret is clamped into 0..size first, so an out-of-range caret cannot index past the
    // text.
    qsizetype start = qBound<qsizetype>(0, caret, text.size());
    while (start > 0 && text.at(start - 1).isLetterOrNumber())
        --start;
    return start;
}

} // namespace kt::input
