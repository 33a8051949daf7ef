// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/typealongscript.h"

#include "core/tsvtable.h"

#include <QFile>
#include <QHash>
#include <QtGlobal>

#include <utility>

namespace kt::lessons::typealong {

namespace {

const QString ScriptResource = QStringLiteral(":/scripts/typealong.tsv");

// "yes" or "no".
bool flag(const QString& cell, bool* out)
{
    *out = cell == QLatin1String("yes");
    // True only for "yes" or "no", and `*out` is true only for "yes"; a blank or "Yes" cell fails,
    // so the row is rejected.
    return *out || cell == QLatin1String("no");
}

// The narrator requests of a cell: "say:<words>" or "play:<animation>",
// separated by '|'; false on anything else.
bool narratorRequests(const QString& cell, std::vector<NarratorRequest>* out)
{
    // A blank cell is a step without narrator requests.
    if (cell.isEmpty())
        return true;
    for (const QString& item : cell.split(QLatin1Char('|'))) {
        // The length tests reject a bare "say:" or "play:". An empty item, as in "say:a||play:b",
        // fails the whole cell.
        if (item.startsWith(QLatin1String("say:")) && item.size() > 4)
            out->push_back({NarratorRequest::Speak, item.mid(4)});
        else if (item.startsWith(QLatin1String("play:")) && item.size() > 5)
            out->push_back({NarratorRequest::Play, item.mid(5)});
        else
            return false;
    }
    return true;
}

struct Index {
    std::vector<Sentence> sentences;
    // Maps each step's typed text to its step. parseScript refuses a repeated typed text, so no
    // insert here replaces an earlier step.
    QHash<QString, const Step*> byTyped;
};

const Index& index()
{
    // Built once, on first use. When the resource cannot be read or parsed, the error is logged
    // and the index stays without sentences, so sentenceFor and stepFor then return null for every
    // input.
    static const Index idx = [] {
        Index r;
        QFile file(ScriptResource);
        ScriptFile script;
        if (file.open(QIODevice::ReadOnly))
            script = parseScript(ScriptResource, file.readAll());
        else
            script.error = ScriptResource + QStringLiteral(": cannot be read");
        if (!script.error.isEmpty())
            qCritical("%s", qPrintable(script.error));
        r.sentences = std::move(script.sentences);
        for (const Sentence& sentence : r.sentences) {
            for (const Step& step : sentence.steps)
                r.byTyped.insert(step.typed, &step);
        }
        return r;
    }();
    return idx;
}

// Reads the rest of a row, after its typed text, into `step`; the fault, or
// an empty text.
QString readStepCells(const TsvTable& table, const TsvTable::Row& row, Step* step)
{
    step->light = table.value(row, u"light");
    if (!flag(table.value(row, u"blink_space"), &step->blinkSpace))
        return QStringLiteral("blink_space is yes or no");
    if (!flag(table.value(row, u"last"), &step->last))
        return QStringLiteral("last is yes or no");
    const QString whiten = table.value(row, u"whiten");
    // The key must fit the one-byte `whiten` field, so only a single character up to 0x7E is
    // accepted; "ă" is refused.
    if (whiten.size() > 1 || (whiten.size() == 1 && whiten.at(0).unicode() > 0x7E))
        return QStringLiteral("whiten is one key or blank");
    step->whiten = whiten.isEmpty() ? '\0' : char(whiten.at(0).unicode());
    if (!narratorRequests(table.value(row, u"narrator"), &step->narrator))
        return QStringLiteral("narrator requests are say:<words> or play:<animation>, separated by |");
    const QString hint = table.value(row, u"hint");
    // A blank hint leaves `hint` unset, and hintText then returns a null QString so the box keeps
    // its text.
    if (!hint.isEmpty())
        step->hint = hint;
    return {};
}

} // namespace

ScriptFile parseScript(const QString& fileName, const QByteArray& utf8)
{
    const QStringList columns{QStringLiteral("typed"),  QStringLiteral("light"), QStringLiteral("blink_space"),
                              QStringLiteral("whiten"), QStringLiteral("hint"),  QStringLiteral("narrator"),
                              QStringLiteral("last")};
    const TsvTable table = TsvTable::parse(fileName, utf8, columns);
    ScriptFile out;
    if (!table.ok()) {
        out.error = table.error();
        return out;
    }
    // value() gives 0 for a typed text not yet seen, which is why a nonzero line means a
    // duplicate.
    QHash<QString, int> lineOfTyped;
    Sentence current;
    int firstLine = 0;
    for (const TsvTable::Row& row : table.rows()) {
        // Every fault empties the sentences read so far, so a faulty file yields only its error.
        auto fail = [&](const QString& what) {
            out.sentences.clear();
            out.error = table.errorAt(row.line, what);
            return out;
        };
        Step step;
        step.typed = table.value(row, u"typed");
        if (step.typed.isEmpty())
            return fail(QStringLiteral("the typed text is blank"));
        if (const int seen = lineOfTyped.value(step.typed))
            return fail(QStringLiteral("the typed text is already a step on line %1").arg(seen));
        lineOfTyped.insert(step.typed, row.line);
        const QString fault = readStepCells(table, row, &step);
        if (!fault.isEmpty())
            return fail(fault);
        // The line of a sentence's first step, for the error when the file ends before that
        // sentence's last step.
        if (current.steps.empty())
            firstLine = row.line;
        const bool last = step.last;
        current.steps.push_back(std::move(step));
        if (last) {
            // The typed text was checked as non-blank above, so at(0) exists; for a last step
            // typed "ba", the sentence is "ba" and is chosen by 'b'.
            current.text = current.steps.back().typed;
            current.firstLetter = current.text.at(0);
            out.sentences.push_back(std::move(current));
            current = Sentence();
        }
    }
    // Steps left after the final row belong to an unfinished sentence, and the whole file is
    // refused.
    if (!current.steps.empty()) {
        out.sentences.clear();
        out.error = table.errorAt(firstLine, QStringLiteral("the sentence begun here has no last step"));
    }
    return out;
}

QString hintHeader()
{
    return QString::fromUtf8(" TELEX sẽ gõ: \r\n - ");
}

QString spaceMessage()
{
    return QString::fromUtf8(" Gõ thanh [Space] đang nhấp nháy...");
}

std::span<const Sentence> sentences()
{
    return index().sentences;
}

const Sentence* sentenceFor(QChar firstLetter)
{
    // The first sentence in file order wins, so a later sentence with the same first letter is
    // never chosen.
    for (const Sentence& sentence : index().sentences) {
        if (sentence.firstLetter == firstLetter)
            return &sentence;
    }
    return nullptr;
}

const Step* stepFor(const QString& typed)
{
    return index().byTyped.value(typed, nullptr);
}

QString hintText(const Step& step)
{
    if (!step.hint)
        return QString();
    // Fill the placeholders in one pass so that nothing filled in is read
    // again as a placeholder.
    const QString& pattern = *step.hint;
    QString result;
    qsizetype pos = 0;
    // Each placeholder's replacement goes straight into `result` and `pos` jumps past the '}', so
    // inserted text is never scanned. With a step typed "ba", "{H}{typed}" becomes the header
    // followed by "ba".
    while (pos < pattern.size()) {
        if (pattern.at(pos) == QLatin1Char('{')) {
            const qsizetype close = pattern.indexOf(QLatin1Char('}'), pos);
            // indexOf returns -1 when no '}' follows, and the test fails, so a lone '{' is copied
            // as a literal character.
            if (close > pos) {
                const QStringView name = QStringView(pattern).mid(pos + 1, close - pos - 1);
                if (name == u"H") {
                    result += hintHeader();
                    pos = close + 1;
                    continue;
                }
                if (name == u"typed") {
                    result += step.typed;
                    pos = close + 1;
                    continue;
                }
                if (name == u"space") {
                    result += spaceMessage();
                    pos = close + 1;
                    continue;
                }
            }
        }
        // Unknown names such as "{x}" and an empty "{}" fall through here and are copied one
        // character at a time.
        result += pattern.at(pos);
        ++pos;
    }
    return result;
}

} // namespace kt::lessons::typealong
