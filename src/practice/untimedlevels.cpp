// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/untimedlevels.h"

#include "core/vietext.h"

namespace kt::practice {

// Adds `required` to the total through `before`, which then equals the new total; e.g. before 40
// and required 12 give keystrokes 52 and before 52.
void RunningTotals::addFinished(int required)
{
    ++sentences;
    keystrokes = required + before;
    before = keystrokes;
}

namespace {
struct CaptionOf {
    ActionButton action;
    const char16_t* caption;
};
// Each action appears once with one caption, so the two lookups below undo each other; a caption
// not listed maps to None, and None maps to an empty string.
constexpr CaptionOf kCaptions[] = {
    {ActionButton::RestartTimed, u".Làm Lai"},
    {ActionButton::RestartUnicode, u"Làm Lai"},
    {ActionButton::Stop, u"Stop"},
    {ActionButton::ResumeRandom, u"Tiêp"},
    {ActionButton::Report, u"Thông Báo"},
    {ActionButton::ResumeUnicode, u"Tiêp."},
};
} // namespace

ActionButton actionFor(const QString& caption)
{
    for (const CaptionOf& c : kCaptions)
        if (caption == QString::fromUtf16(c.caption))
            return c.action;
    return ActionButton::None;
}

QString actionCaption(ActionButton action)
{
    for (const CaptionOf& c : kCaptions)
        if (c.action == action)
            return QString::fromUtf16(c.caption);
    return {};
}

// A step number above the last wraps to 1. Once step 5 is returned the number drops to 0, so the
// next tick runs step 1 again.
int UnicodeLoadSequence::tick()
{
    ++m_step;
    if (m_step > kLastStep)
        m_step = 1;
    const int done = m_step;
    if (m_step == kLastStep)
        m_step = 0;
    return done;
}

void UnicodeScan::begin(const QString& referenceForm)
{
    m_working = referenceForm;
}

int UnicodeScan::tick()
{
    ++m_step;
    if (m_step > kLastStep)
        m_step = 1;
    int added = 0;
    if (m_step == 1 || m_step == kLastStep) {
        m_pattern.clear();
    } else {
        const auto& patterns = unicodePatterns();
        // Step 2 visits pattern 0 and step 70 visits pattern 68. An index past the end of the
        // pattern list adds nothing and leaves the previous pattern in place.
        const auto index = static_cast<std::size_t>(m_step - 2);
        if (index < patterns.size()) {
            m_pattern = patterns[index].text;
            added = countPatternOnce(m_working, m_pattern, patterns[index].cost);
        }
    }
    if (m_step == kLastStep)
        m_step = 0;
    return added;
}

QString unicodeViewDocument(const QString& referenceForm)
{
    return QStringLiteral("<font face=\"Times New Roman\"><b><font size=\"5\"color=\"#3366FF\">") + referenceForm;
}

QString unicodeViewText(const QString& document)
{
    return decodeReferenceText(document);
}

} // namespace kt::practice
