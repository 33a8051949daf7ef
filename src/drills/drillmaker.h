// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drills/weakness.h"
#include "drills/wordsource.h"
#include "exercisefiles/exercisefile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Drills made for one learner: sentences and lines of single words chosen
// so that the marks and keys that cost the learner most come up often and
// the others still appear; with no history, all marks about equally.
namespace kt::drills {

// The share of the drill's marks and keys each should take: the nine marks,
// then the weak keys of `keys` in order.
struct DrillTargets {
    std::array<double, store::MarkCount> marks{};
    std::vector<int> keys;
    std::vector<double> keyShares;
};
DrillTargets drillTargets(const Weakness& weakness);

struct Drill {
    QString method;
    QString title;     // what it trains; also the file's first line
    QStringList lines; // Unicode, the title first
};

// A drill of `count` lines after its title. `seed` picks among equally good
// choices (the same seed, the same drill).
Drill makeDrill(const Weakness& weakness, const WordSource& source, int count, quint32 seed);

// Whether the built-in input layer turns the text's own VNI keys, and its
// own TELEX keys, back into exactly the text.
bool typesBack(const QString& text);

// The file name (without ".txt") for a learner's drill made at `when`, with
// the family's prefix: "UniLuyen-minh-20261213-1930".
QString drillFileBase(const QString& learner, exercises::FontFamily family, const QDateTime& when);

// Writes the drill as an exercise file of `family` into the family's folder
// under `exerciseFolder` (the learner's own "Baitap VNI" or "Baitap UNI"),
// under a name no file has yet. The path, or an empty string and `error`.
QString writeDrill(const Drill& drill, exercises::FontFamily family, const QString& learner,
                   const QString& exerciseFolder, const QDateTime& when, QString* error);

// Everything at once, as the progress window and the tool ask for it.
struct DrillRequest {
    QString learner;
    QString method = QStringLiteral("VNI"); // "VNI" or "TELEX"
    exercises::FontFamily family = exercises::FontFamily::Unicode;
    QString exerciseFolder; // the learner's own exercise folder
    QString dictionaryPath; // empty: no dictionary
    int lines = 20;
    quint32 seed = 0;
    QDateTime when;
};
struct DrillResult {
    QString path;   // empty when nothing was written
    QString method; // the method it trains
    QString title;
    QString error;
    bool reused = false; // an earlier drill from the same history
};
DrillResult makeDrillFile(const std::vector<store::TypedSentence>& history, const DrillRequest& request);

// What a drill is made from, as a short text: the learner, method, family,
// length and dictionary asked for, and every sentence of the history with
// its keys. Requests with the same key would make drills of the same things
// (only the seed and the time differ), so a drill already made for the key
// can be offered again.
QString drillKey(const std::vector<store::TypedSentence>& history, const DrillRequest& request);

// What a drill is for when nobody says: the method of the learner's last
// typed sentence (else `fallbackMethod`), and the family of the last
// exercise file they practised (else VNI, whose files have the timed levels).
QString lastMethod(const std::vector<store::TypedSentence>& history, const QString& fallbackMethod);
exercises::FontFamily lastFamily(const std::vector<store::TypedSentence>& history);

} // namespace kt::drills
