// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// What the program keeps of a learner's work: finished sentences (timed and
// untimed practice, typing along) with the keys that were pressed, and games.
namespace kt::store {

// One key that went down in a typing box.
//   ms    time since the first key of the sentence
//   word  the word the caret was in when the key went down (0 = first word;
//         words are the sentence's space-separated parts)
//   code  the character the key types (its Unicode code point), or one of
//         the codes below for keys that type nothing
struct KeyEvent {
    int ms = 0;
    int word = 0;
    int code = 0;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyDelete = 127;

using KeyStreamData = std::vector<KeyEvent>;

// The stored form of a key stream: "ms,word,code" per key, keys separated by
// ";". Decoding stops at the first malformed key and reports it.
QString encodeKeys(const KeyStreamData& keys);
bool decodeKeys(const QString& text, KeyStreamData* keys);

// Course lessons are kept apart (courserecords.h); the history shows them as
// Kind::Course at kCourseLevel, their method in place of a file.
enum class Kind { Practice = 0, TypeAlong = 1, Course = 2 };
inline constexpr int kCourseLevel = -2;

// A finished sentence.
struct SentenceRecord {
    Kind kind = Kind::Practice;
    QString file;     // exercise file name (no folder); empty for typing along
    QString family;   // "VNI" or "UNI"; empty for typing along
    QString line;     // the line's three-character label
    int level = -1;   // practice level 0..4; -1 for typing along
    QString method;   // "VNI" or "TELEX"
    QString charset;  // "VNI" (VNI Windows bytes) or "Unicode"
    QString sentence; // the sentence in Unicode
    int required = 0; // N
    int typed = 0;    // K
    int elapsedMs = 0;
    int misses = 0; // typing along: the misses; practice: keys erased
    QString result; // the rate line the report showed, if any
    KeyStreamData keys;
    qint64 atMs = 0; // when it was finished (ms since the epoch); 0: now
    QString uid;     // its own id (store/outbox.h); empty: made when recorded
};

// A game, at its statistics report.
struct GameRecord {
    QString mode;  // "click" or "typing"
    int stage = 0; // the stage reached, as its countdown interval (ms; click mode)
    int score = 0;
    int right = 0;
    int wrong = 0;
    int elapsedMs = 0;
    qint64 atMs = 0;
    QString uid; // its own id (store/outbox.h); empty: made when recorded
};

// Keystrokes per minute counted with the required keystrokes, as the
// practice report counts them; 0 when no time passed.
double speedOf(int required, int elapsedMs);
// The same as a whole number, as the report and the progress window show it.
int shownSpeed(int required, int elapsedMs);
// The time a finished sentence took: from its first key to its last as the
// keys were noted, or the clock's whole seconds when no key time is known.
int sentenceElapsedMs(const KeyStreamData& keys, int clockSeconds);
// Share (0..100) of the keys pressed that were not erased again. Without a
// key stream: required / typed, capped at 100.
double accuracyOf(const SentenceRecord& record);
// The keys erased by Backspace in the stream.
int erasedKeys(const KeyStreamData& keys);

} // namespace kt::store
