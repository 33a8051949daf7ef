// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

#include <vector>

namespace kt {

// Rules on Vietnamese text: the keystroke counts of the practice window, the
// reference form of Unicode exercise files and the mark keys of the two
// input methods. Plain functions of strings; nothing here touches a widget.

// A piece of text whose presence in a sentence costs extra keystrokes.
struct KeystrokePattern {
    QString text;
    int cost;
};

// The VNI patterns (29, each of cost 1) in the order they are visited.
const std::vector<KeystrokePattern>& vniPatterns();
// The Unicode patterns in reference form, in the order they are visited: 38
// visits of cost 1, then 31 of cost 2; "&#7867;" and "&#7847;" are visited
// twice in a row.
const std::vector<KeystrokePattern>& unicodePatterns();

// Finds the first occurrence of `pattern` in `working` (exact, case-sensitive);
// if there is one, removes it and returns `cost`, else returns 0. An empty
// pattern is never found.
int countPatternOnce(QString& working, const QString& pattern, int cost);

// The keystrokes a VNI sentence needs: its length plus 1 for every pattern
// removed by visiting the VNI patterns in order, round after round, until a
// whole round removes nothing. Computed in one pass; the result is the same.
int requiredKeystrokesVni(const QString& vniSentence);

// The keystrokes a Unicode sentence needs: the length of the decoded text plus
// the costs of the Unicode patterns removed from its reference form, visited
// in order round after round until a whole round removes nothing.
int requiredKeystrokesUnicode(const QString& decoded, const QString& referenceForm);

// What the typed keystroke count of the VNI typing box loses when `last`
// becomes the last character of the box: 2 for a one-mark byte, 3 for a
// two-mark byte, 1 for a letter byte of its own (but not ô or ñ), else 0.
int typedKeystrokeCorrection(QChar last);

// The plain text an HTML view shows for a fragment: decimal (&#N;) and
// hexadecimal (&#xN;) character references, the common named entities
// (&amp; &lt; &gt; &quot; &apos; &nbsp;, the Latin-1 entities and a few
// punctuation ones), tags and comments dropped (the content of script and
// style elements too; br and block tags separate words), runs of space, tab,
// CR, LF and FF folded to one space, leading and trailing ones trimmed. A
// non-breaking space becomes a plain space and is not folded. Anything that
// is not a well-formed reference stays as written.
QString decodeReferenceText(const QString& referenceForm);

// The reference form of Unicode text, for writing exercise files: characters
// outside Windows-1252 as &#N; (decimal code point), '&' as &amp; and '<' as
// &lt;; the text is composed (NFC) first. The C1 controls U+0080-U+009F
// are dropped: they are invisible, five of them have no Windows-1252 byte and
// a reference to any of them reads back as the Windows-1252 character of its
// number (&#151; is an em dash). A lone surrogate becomes U+FFFD.
// decodeReferenceText gives back every other text, composed, except for its
// white space: it folds and trims runs of space, tab, CR, LF and FF and shows
// a no-break space as a plain space. So a text with single plain spaces
// between its words and no C1 control comes back exactly, composed.
QString encodeReferenceText(const QString& unicode);

// The mark keys of the two input methods.
struct MarkKey {
    QString mark;      // the mark's Vietnamese name ("sắc" ... "trăng", "đ")
    QString vniKey;    // "1" .. "9"
    QString telexKeys; // as the lessons teach them ("s", "ee, aa, oo", "dd")
};
const std::vector<MarkKey>& markKeys();

} // namespace kt
