// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/speechtags.h"

#include <QRegularExpression>

namespace kt {

namespace {

// Builds one of the two output texts; a tag leaves a word break behind it,
// so a word that follows it does not stick to the text before.
class Output {
public:
    // Set by every tag, so that the next added piece decides whether a space is needed.
    void breakWord() { m_break = true; }
    void add(const QString& s)
    {
        if (s.isEmpty())
            return;
        // A space goes in only when a tag came between, the text so far does not end in a space,
        // and the new piece starts with a letter or digit: "a\Pau=5\b" gives "a b", but "a\Emp\,"
        // gives "a,".
        if (m_break && !m_text.isEmpty() && !m_text.back().isSpace() && s.front().isLetterOrNumber())
            m_text += QLatin1Char(' ');
        // Any non-empty piece clears the break, punctuation included.
        m_break = false;
        m_text += s;
    }
    QString result() const { return m_text.trimmed(); }

private:
    QString m_text;
    bool m_break = false;
};

bool isRemovedTag(const QString& name)
{
    // Names are matched without regard to case; "map" is left out because it keeps part of its
    // value.
    static const char* const names[] = {"emp", "pau", "spd", "pit", "vol", "rst", "chr", "ctx", "lst", "mrk"};
    for (const char* n : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

SpeechText mapTag(const QString& value)
{
    // A value that is neither one nor two quoted parts, such as map=text, is used as it is for
    // both texts.
    static const QRegularExpression pair(QString::fromLatin1(R"re(^\s*"([^"]*)"\s*=\s*"([^"]*)"\s*$)re"));
    static const QRegularExpression single(QString::fromLatin1(R"re(^\s*"([^"]*)"\s*$)re"));
    if (const auto found = pair.match(value); found.hasMatch())
        return {found.captured(1), found.captured(2)};
    if (const auto found = single.match(value); found.hasMatch())
        return {found.captured(1), found.captured(1)};
    return {value, value};
}

} // namespace

SpeechText parseSpeechTags(const QString& text)
{
    Output spoken;
    Output shown;
    const auto both = [&](const QString& s) {
        spoken.add(s);
        shown.add(s);
    };

    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('\\'), i);
        if (open < 0) {
            both(text.mid(i));
            break;
        }
        both(text.mid(i, open - i));
        // A doubled backslash stands for one backslash, and both of its characters are used up.
        if (open + 1 < text.size() && text.at(open + 1) == QLatin1Char('\\')) {
            both(QStringLiteral("\\"));
            i = open + 2;
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('\\'), open + 1);
        const QString body = close < 0 ? QString() : text.mid(open + 1, close - open - 1);
        const qsizetype eq = body.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? body : body.left(eq);
        // A map tag without '=', or any tag with no closing backslash, falls through to the last
        // branch.
        if (close >= 0 && name.compare(QLatin1String("map"), Qt::CaseInsensitive) == 0 && eq >= 0) {
            const SpeechText parts = mapTag(body.mid(eq + 1));
            spoken.breakWord();
            shown.breakWord();
            spoken.add(parts.spoken);
            shown.add(parts.shown);
            spoken.breakWord();
            shown.breakWord();
            i = close + 1;
        } else if (close >= 0 && isRemovedTag(name)) {
            spoken.breakWord();
            shown.breakWord();
            i = close + 1;
        } else {
            // The backslash is kept and scanning resumes right after it, so the tag's name stays
            // as text and its closing backslash may open a tag of its own: "\Foo\Pau=1\x" gives
            // "\Foo x".
            both(QStringLiteral("\\"));
            i = open + 1;
        }
    }
    return {spoken.result(), shown.result()};
}

} // namespace kt
