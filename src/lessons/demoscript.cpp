// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/demoscript.h"

#include "core/keyboardmodel.h"
#include "core/tsvtable.h"

#include <QFile>
#include <QtGlobal>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace kt::lessons::demo {

namespace {

// Each op is paired with the name a script file writes for it. opName and opNamed search it
// linearly in both directions, and the match is exact, so "say" in the action column is rejected
// while "Say" is read.
constexpr std::array<std::pair<Op, const char*>, 27> OpNames{{
    {Op::Play, "Play"},
    {Op::Say, "Say"},
    {Op::Think, "Think"},
    {Op::Hide, "Hide"},
    {Op::Caption, "Caption"},
    {Op::HighlightDigitKeys, "HighlightDigitKeys"},
    {Op::HighlightLetterKeys, "HighlightLetterKeys"},
    {Op::HighlightTelexKeys, "HighlightTelexKeys"},
    {Op::HighlightSymbolKeys, "HighlightSymbolKeys"},
    {Op::BlackenKeyboard, "BlackenKeyboard"},
    {Op::ResetKeyboard, "ResetKeyboard"},
    {Op::ShowLowerCaseCaptions, "ShowLowerCaseCaptions"},
    {Op::ShowUpperCaseCaptions, "ShowUpperCaseCaptions"},
    {Op::Light, "Light"},
    {Op::HighlightKey, "HighlightKey"},
    {Op::ShowFingers, "ShowFingers"},
    {Op::LeftHand, "LeftHand"},
    {Op::RightHand, "RightHand"},
    {Op::PaintKey, "PaintKey"},
    {Op::PaintSpecial, "PaintSpecial"},
    {Op::SpaceCaption, "SpaceCaption"},
    {Op::StopTimer, "StopTimer"},
    {Op::MenuCaption, "MenuCaption"},
    {Op::Message, "Message"},
    {Op::EnableLessonMenu, "EnableLessonMenu"},
    {Op::RestartCount, "RestartCount"},
}};

// parseScript rejects a row whose op is listed here and whose text cell is empty; every other op
// takes its text as optional.
bool needsText(Op op)
{
    switch (op) {
    case Op::Play:
    case Op::Say:
    case Op::Think:
    case Op::Light:
    case Op::PaintSpecial:
    case Op::MenuCaption:
    case Op::Message:
        return true;
    default:
        return false;
    }
}

// A blank cell is 0; anything else must be a whole number.
bool number(const QString& cell, int* out)
{
    // Blank a and b cells read as 0, so a row fills only the numbers its op uses; "x" or "1.5"
    // fails, and parseScript reports the row.
    if (cell.isEmpty()) {
        *out = 0;
        return true;
    }
    bool ok = false;
    *out = cell.toInt(&ok);
    return ok;
}

} // namespace

// parseScript keeps steps from going down, so the last action carries the highest step; for steps
// 1, 1, 4 the result is 4.
int lastStep(const Script& script)
{
    return script.actions.empty() ? 0 : script.actions.back().step;
}

// Searches keyboard::characterKeys() in order and returns the first key whose lower-case caption
// equals the text exactly. Keys without such a caption are skipped, and the empty text is turned
// away before the loop.
int keyWithCaption(const QString& caption)
{
    if (caption.isEmpty())
        return -1;
    for (const keyboard::CharacterKey& k : keyboard::characterKeys())
        if (k.lowerCaption && caption == QLatin1String(k.lowerCaption))
            return k.index;
    return -1;
}

QString opName(Op op)
{
    for (const auto& [o, name] : OpNames)
        if (o == op)
            return QLatin1String(name);
    return QString();
}

bool opNamed(QStringView name, Op* op)
{
    for (const auto& [o, n] : OpNames) {
        if (name == QLatin1String(n)) {
            *op = o;
            return true;
        }
    }
    return false;
}

// Reads rows in file order and stops at the first fault. The actions read so far are then cleared,
// so a faulty file yields no actions and one message naming its row.
ScriptFile parseScript(const QString& fileName, const QByteArray& utf8)
{
    const QStringList columns{QStringLiteral("step"), QStringLiteral("action"), QStringLiteral("text"),
                              QStringLiteral("a"), QStringLiteral("b")};
    const TsvTable table = TsvTable::parse(fileName, utf8, columns);
    ScriptFile out;
    if (!table.ok()) {
        out.error = table.error();
        return out;
    }
    for (const TsvTable::Row& row : table.rows()) {
        auto fail = [&](const QString& what) {
            out.actions.clear();
            out.error = table.errorAt(row.line, what);
            return out;
        };
        Action a{0, Op::Hide};
        bool ok = false;
        // Unlike a and b, a blank step is an error, since toInt fails on it.
        a.step = table.value(row, u"step").toInt(&ok);
        if (!ok || a.step < 1)
            return fail(QStringLiteral("the step is not a number from 1 up"));
        // Equal steps are allowed and run in row order; step 2 after step 3 fails with "step 2
        // comes after step 3".
        if (!out.actions.empty() && a.step < out.actions.back().step)
            return fail(QStringLiteral("step %1 comes after step %2").arg(a.step).arg(out.actions.back().step));
        const QString action = table.value(row, u"action");
        if (!opNamed(action, &a.op))
            return fail(QStringLiteral("no action is named \"%1\"").arg(action));
        a.text = table.value(row, u"text");
        if (a.text.isEmpty() && needsText(a.op))
            return fail(QStringLiteral("%1 needs a text").arg(action));
        if (!number(table.value(row, u"a"), &a.a) || !number(table.value(row, u"b"), &a.b))
            return fail(QStringLiteral("a and b are whole numbers or blank"));
        out.actions.push_back(std::move(a));
    }
    return out;
}

// Looks the resource up under a mutex, so concurrent first calls read the file once. The parsed
// vector stays in the cache for the rest of the program and is never erased, which keeps the
// returned span valid.
std::span<const Action> builtInScript(const QString& resource)
{
    // Read once per program; the scripts never change while it runs.
    static std::mutex lock;
    static std::map<QString, std::unique_ptr<const std::vector<Action>>> loaded;
    const std::lock_guard<std::mutex> hold(lock);
    auto it = loaded.find(resource);
    if (it == loaded.end()) {
        QFile file(resource);
        ScriptFile script;
        if (file.open(QIODevice::ReadOnly))
            script = parseScript(resource, file.readAll());
        else
            script.error = resource + QStringLiteral(": cannot be read");
        // A faulty or unreadable file is logged here once. Its empty action list is then cached
        // like any other, so later calls return an empty span without logging again.
        if (!script.error.isEmpty())
            qCritical("%s", qPrintable(script.error));
        it = loaded.emplace(resource, std::make_unique<const std::vector<Action>>(std::move(script.actions))).first;
    }
    return *it->second;
}

} // namespace kt::lessons::demo
