// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "narrator/narratorlines.h"

#include <QFile>
#include <QRegularExpression>
#include <QtDebug>

namespace kt {

namespace {

// The two placeholders a key pattern may hold: {n} is read as a number, {L} as one capital letter.
const QString Number = QStringLiteral("{n}");
const QString Letter = QStringLiteral("{L}");

const QStringList& kinds()
{
    // A row of any other kind is rejected by rowProblem.
    static const QStringList k{QStringLiteral("line"), QStringLiteral("key"), QStringLiteral("number")};
    return k;
}

const QStringList& numberWords()
{
    // The only english texts a number row may have; number() builds every decimal it can read from
    // these words.
    static const QStringList w{QStringLiteral("0"),     QStringLiteral("1"),    QStringLiteral("2"),
                               QStringLiteral("3"),     QStringLiteral("4"),    QStringLiteral("5"),
                               QStringLiteral("6"),     QStringLiteral("7"),    QStringLiteral("8"),
                               QStringLiteral("9"),     QStringLiteral("10"),   QStringLiteral("tens"),
                               QStringLiteral("unit1"), QStringLiteral("unit5")};
    return w;
}

QString field(QString s)
{
    // One pair of surrounding double quotes is stripped, then each pilcrow becomes CR LF, so one
    // tab-separated field can hold several lines: "a¶b" in quotes gives a, CR LF, b.
    if (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2);
    s.replace(QChar(0x00B6), QLatin1String("\r\n"));
    return s;
}

QString key(const QString& kind, const QString& english)
{
    // Indexing by kind and text together lets the same english text be both a line and a key
    // without counting as a duplicate.
    return kind + QLatin1Char('\n') + english;
}

int placeholders(const QString& s)
{
    // Both placeholder kinds are counted together; rowProblem and pattern accept a key pattern
    // only when the total is one.
    return int(s.count(Number) + s.count(Letter));
}

// The columns the first row names.
struct Columns {
    QStringList names;
    int english = -1;
    int vietnamese = -1;
    int kind = -1;
};

Columns readColumns(const QStringList& fields)
{
    Columns c;
    c.names = fields;
    // indexOf gives -1 for an absent column, and the first of two equal names wins; parse demands
    // english and vietnamese, while a missing kind column makes every row a line.
    c.english = int(fields.indexOf(QStringLiteral("english")));
    c.vietnamese = int(fields.indexOf(QStringLiteral("vietnamese")));
    c.kind = int(fields.indexOf(QStringLiteral("kind")));
    return c;
}

QStringList unknownColumns(const QStringList& names)
{
    QStringList unknown;
    for (const QString& c : names) {
        // A note column is accepted and ignored; any other name is reported but does not stop
        // parsing.
        if (c != QLatin1String("english") && c != QLatin1String("vietnamese") && c != QLatin1String("kind")
            && c != QLatin1String("note"))
            unknown << c;
    }
    return unknown;
}

} // namespace

QString NarratorLines::Problem::toString() const
{
    // For example "vi.tsv:12: no english text".
    return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message);
}

// What is wrong with a row, or nothing.
QString NarratorLines::rowProblem(const Row& r)
{
    // The checks run in this order, and only the first failure is reported.
    if (!kinds().contains(r.kind))
        return QStringLiteral("unknown kind \"%1\" (line, key or number)").arg(r.kind);
    if (r.english.trimmed().isEmpty())
        return QStringLiteral("no english text");
    if (r.vietnamese.trimmed().isEmpty())
        return QStringLiteral("no vietnamese text for \"%1\"").arg(r.english);
    if (r.kind == QLatin1String("number") && !numberWords().contains(r.english))
        return QStringLiteral("\"%1\" is no number word (0 to 10, tens, unit1, unit5)").arg(r.english);
    // English "F{n}" needs a vietnamese text holding exactly one {n} and no {L}; "F{n}{n}", or a
    // vietnamese text with {L} in its place, is rejected.
    if (r.kind == QLatin1String("key") && placeholders(r.english) > 0) {
        const QString& p = r.english.contains(Number) ? Number : Letter;
        if (placeholders(r.english) != 1 || r.vietnamese.count(p) != 1 || placeholders(r.vietnamese) != 1)
            return QStringLiteral("a key pattern holds one placeholder, {n} or {L}, in both texts");
    }
    return {};
}

NarratorLines NarratorLines::parse(const QString& text, const QString& name)
{
    NarratorLines t;
    // Problems are collected rather than stopping the parse, so a bad row costs only itself.
    const auto problem = [&](int line, const QString& message) { t.m_problems.append({name, line, message}); };

    Columns columns;
    QHash<QString, int> firstLine; // row key -> its line
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        QString row = lines.at(n);
        // Lines of a CRLF file lose their trailing CR here.
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        const int at = n + 1;
        // Blank and # lines are skipped but still counted, so reported line numbers match the
        // file; a # after leading spaces does not make a comment.
        if (row.trimmed().isEmpty() || row.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = row.split(QLatin1Char('\t'));
        // The first row that is neither blank nor a comment is the header.
        if (columns.names.isEmpty()) {
            columns = readColumns(fields);
            if (columns.english < 0 || columns.vietnamese < 0) {
                problem(at, QStringLiteral("the first row must name the columns english and vietnamese"));
                // A header without english or vietnamese ends the parse at once, leaving a table
                // with no rows and this one problem.
                return t;
            }
            for (const QString& c : unknownColumns(columns.names))
                problem(at, QStringLiteral("unknown column \"%1\"").arg(c));
            continue;
        }
        // A row must have exactly as many tab-separated fields as the header: with three named
        // columns, a row of two fields is reported and skipped.
        if (fields.size() != columns.names.size()) {
            problem(
                at,
                QStringLiteral("%1 fields where the first row names %2").arg(fields.size()).arg(columns.names.size()));
            continue;
        }
        // Only the kind is trimmed; spaces around the english and vietnamese texts stay part of
        // the text and of the lookup key.
        Row r{columns.kind < 0 ? QStringLiteral("line") : fields.at(columns.kind).trimmed(),
              field(fields.at(columns.english)), field(fields.at(columns.vietnamese))};
        if (const QString wrong = rowProblem(r); !wrong.isEmpty()) {
            problem(at, wrong);
            continue;
        }
        const QString k = key(r.kind, r.english);
        // The first row with a given kind and english text wins; a later one is reported with the
        // first one's line.
        if (firstLine.contains(k)) {
            problem(at, QStringLiteral("\"%1\" is already in line %2").arg(r.english).arg(firstLine.value(k)));
            continue;
        }
        firstLine.insert(k, at);
        // The position is taken before the append, so it is the new row's index in m_rows.
        t.m_index.insert(k, t.m_rows.size());
        t.m_rows.append(std::move(r));
    }
    if (columns.names.isEmpty())
        problem(0, QStringLiteral("no rows"));
    return t;
}

NarratorLines NarratorLines::load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        NarratorLines t;
        t.m_problems.append({path, 0, QStringLiteral("cannot be read: ") + f.errorString()});
        return t;
    }
    return parse(QString::fromUtf8(f.readAll()), path);
}

const NarratorLines& NarratorLines::vietnamese()
{
    // Loaded from the resource once, on the first call; problems are only logged, and the table is
    // used with whatever rows passed.
    static const NarratorLines table = [] {
        NarratorLines t = load(QStringLiteral(":/narrator/vi.tsv"));
        for (const Problem& p : t.problems())
            qWarning().noquote() << p.toString();
        return t;
    }();
    return table;
}

std::optional<QString> NarratorLines::exact(const QString& kind, const QString& english) const
{
    // The match is exact: no trimming and no case folding.
    const auto it = m_index.constFind(key(kind, english));
    if (it == m_index.constEnd())
        return std::nullopt;
    return m_rows.at(*it).vietnamese;
}

std::optional<QString> NarratorLines::number(const QString& digits) const
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+$"));
    // Only plain digit strings are read; an empty string, a sign or a space gives nullopt.
    if (!decimal.match(digits).hasMatch())
        return std::nullopt;
    const auto word = [this](const QString& w) { return exact(QStringLiteral("number"), w); };
    QStringList words;
    // add appends the word only when found and reports whether it was; any missing word makes the
    // whole number fail rather than be read in part.
    const auto add = [&](const QString& w) {
        const auto found = word(w);
        if (found)
            words << *found;
        return found.has_value();
    };
    // Beyond two digits, or with a leading zero, a number is read digit by
    // digit, as on a keypad.
    if (digits.size() > 2 || (digits.size() == 2 && digits.front() == QLatin1Char('0'))) {
        for (const QChar d : digits)
            if (!add(QString(d)))
                return std::nullopt;
        return words.join(QLatin1Char(' '));
    }
    // "25" gives the words for 2, tens and unit5; "21" gives 2, tens, unit1; "11" gives 10 and 1;
    // "15" gives 10 and unit5; "30" gives 3 and tens; "7" gives just 7.
    const int n = digits.toInt();
    const int tens = n / 10;
    const int unit = n % 10;
    bool ok = true;
    if (tens == 0)
        ok = add(QString::number(unit));
    else {
        ok = tens == 1 ? add(QStringLiteral("10")) : add(QString::number(tens)) && add(QStringLiteral("tens"));
        if (ok && unit == 5)
            ok = add(QStringLiteral("unit5"));
        else if (ok && unit == 1 && tens > 1)
            ok = add(QStringLiteral("unit1"));
        else if (ok && unit != 0)
            ok = add(QString::number(unit));
    }
    if (!ok)
        return std::nullopt;
    return words.join(QLatin1Char(' '));
}

std::optional<QString> NarratorLines::pattern(const QString& english) const
{
    // Rows are tried in file order; a pattern whose fixed text fits but whose part cannot be read
    // lets the search go on to the next one.
    for (const Row& r : m_rows) {
        if (r.kind != QLatin1String("key") || placeholders(r.english) != 1)
            continue;
        const bool isNumber = r.english.contains(Number);
        const QString& p = isNumber ? Number : Letter;
        const qsizetype at = r.english.indexOf(p);
        const QString before = r.english.left(at);
        const QString after = r.english.mid(at + p.size());
        // The part between the fixed texts must be at least one character: pattern "F{n}" with
        // "F12" leaves part "12", read as the words for 10 and 2.
        if (english.size() <= before.size() + after.size() || !english.startsWith(before) || !english.endsWith(after))
            continue;
        const QString part = english.mid(before.size(), english.size() - before.size() - after.size());
        std::optional<QString> words;
        if (isNumber)
            words = number(part);
        else if (part.size() == 1 && part.front() >= QLatin1Char('A') && part.front() <= QLatin1Char('Z'))
            words = exact(QStringLiteral("key"), part.toLower());
        if (!words)
            continue;
        QString out = r.vietnamese;
        // Every occurrence is replaced, though rowProblem lets only one through.
        out.replace(p, *words);
        return out;
    }
    return std::nullopt;
}

std::optional<QString> NarratorLines::render(const QString& english, LineKind kind) const
{
    // Blank input comes back unchanged rather than being looked up.
    if (english.trimmed().isEmpty())
        return english;
    const QString line = QStringLiteral("line");
    const QString keyKind = QStringLiteral("key");
    // The asked-for kind is tried first, then the other, then the patterns; asked as a key, "A"
    // finds a key row before a line row with the same text.
    const QString& first = kind == LineKind::Key ? keyKind : line;
    const QString& second = kind == LineKind::Key ? line : keyKind;
    if (auto found = exact(first, english))
        return found;
    if (auto found = exact(second, english))
        return found;
    return pattern(english);
}

QStringList NarratorLines::english(const QString& kind) const
{
    QStringList out;
    // The english texts come in file order.
    for (const Row& r : m_rows)
        if (r.kind == kind)
            out << r.english;
    return out;
}

} // namespace kt
