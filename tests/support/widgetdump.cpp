// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgetdump.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QWidget>

#include <algorithm>

namespace kt::testsupport {

namespace {

// HexArgb keeps the alpha channel in the name, e.g. opaque black is "#ff000000", so a colour that
// only changes transparency still changes the dump.
QString colourName(const QColor& c)
{
    return c.name(QColor::HexArgb);
}

// Gives the text a widget shows: label text, button text, line edit text, group box title, or the
// rows of a list. A window with none of these gives its title, and any other widget gives an empty
// string.
QString textOf(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    // A checkable button adds " [x]" or " [ ]", so toggling it alone changes its line; e.g. a
    // checked "Sound" box gives "Sound [x]".
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text()
               + (b->isCheckable() ? (b->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]")) : QString());
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    // Rows are joined with '|' and followed by " @" and the current row, e.g. "a|b @1". The
    // current row is -1 when nothing is selected.
    if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows.join(u'|') + QStringLiteral(" @%1").arg(list->currentRow());
    }
    if (w->isWindow())
        return w->windowTitle();
    return {};
}

// Builds one widget's line: class, size and position, visibility, enabled state, font, five
// palette colours, whether the background is filled, and quoted text. E.g. "QLabel 80x20+4+6 shown
// font=Sans/10 …".
QString line(const QWidget* w, const QWidget* window)
{
    const QFont f = w->font();
    const QPalette p = w->palette();
    const QRect g = w->geometry();
    // Newlines and carriage returns in the text are written as \n and \r. Each widget then stays
    // on one line, which namesGivenTwice and compareWithKept need because they split the dump on
    // '\n'.
    return QStringLiteral(
               "%1 %2x%3+%4+%5 %6%7 font=%8/%9%10%11 fg=%12 bg=%13 text=%14 base=%15 btn=%16 fill=%17 \"%18\"")
        .arg(QString::fromLatin1(w->metaObject()->className()))
        .arg(g.width())
        .arg(g.height())
        .arg(g.x())
        .arg(g.y())
        .arg(w->isVisibleTo(window) || w == window ? QStringLiteral("shown") : QStringLiteral("hidden"))
        .arg(w->isEnabled() ? QString() : QStringLiteral(" disabled"))
        .arg(f.family())
        .arg(f.pointSizeF())
        .arg(f.bold() ? QStringLiteral(" bold") : QString())
        .arg(f.italic() ? QStringLiteral(" italic") : QString())
        .arg(colourName(p.color(QPalette::WindowText)), colourName(p.color(QPalette::Window)),
             colourName(p.color(QPalette::Text)), colourName(p.color(QPalette::Base)),
             colourName(p.color(QPalette::ButtonText)))
        .arg(w->autoFillBackground() ? 1 : 0)
        .arg(textOf(w).replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r")));
}

// Walks the widget tree depth first and adds one line per named widget under its chain of names.
// E.g. a widget "bar" inside "main" is filed under "main/bar".
void walk(const QWidget* w, const QWidget* window, const QString& path, QMap<QString, QStringList>& out)
{
    for (const QObject* child : w->children()) {
        const auto* cw = qobject_cast<const QWidget*>(child);
        // Non-widget children and child windows such as dialogs are skipped, along with everything
        // under them.
        if (!cw || cw->isWindow())
            continue;
        const QString name = cw->objectName();
        // Unnamed widgets and Qt's internal "qt_" widgets get no line of their own. Their named
        // descendants are still listed, under the nearest listed ancestor's path.
        const bool own = !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
        const QString childPath = own ? path + u'/' + name : path;
        if (own)
            out[childPath] << line(cw, window);
        walk(cw, window, childPath, out);
    }
}

} // namespace

// The QMap sorts the lines by path. Lines that share a path stay in the order the walk met them,
// so duplicate paths end up next to each other.
QString dumpWidgets(const QWidget* window, const QList<QPair<QString, QString>>& replace)
{
    QMap<QString, QStringList> lines;
    const QString root = window->objectName();
    lines[root] << line(window, window);
    walk(window, window, root, lines);
    QString result;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        for (const QString& l : it.value())
            result += it.key() + u' ' + l + u'\n';
    // Replacements run on the finished text, so they reach paths and every field, not only widget
    // texts. Pairs whose pattern is empty are skipped.
    for (const auto& [from, to] : replace)
        if (!from.isEmpty())
            result.replace(from, to);
    return result;
}

// The path is the text before the first space. Because the dump is sorted, equal paths are
// adjacent, so comparing each path with the one before finds them all. A path listed three times
// is reported twice.
QStringList namesGivenTwice(const QString& dump)
{
    QStringList paths;
    for (const QString& line : dump.split(u'\n', Qt::SkipEmptyParts))
        paths << line.section(u' ', 0, 0);
    QStringList twice;
    for (qsizetype i = 1; i < paths.size(); ++i)
        if (paths.at(i) == paths.at(i - 1))
            twice << paths.at(i);
    return twice;
}

QString compareWithKept(const QString& dump, const QString& keptPath)
{
    // In update mode the kept file is overwritten with the dump, and an empty string is returned
    // on success, the same as a match.
    if (qEnvironmentVariableIsSet("KT_WIDGET_DUMP_UPDATE")) {
        QFile out(keptPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(dump.toUtf8()) < 0)
            return QStringLiteral("cannot write %1").arg(keptPath);
        return {};
    }
    QFile in(keptPath);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("no kept dump at %1 (run once with KT_WIDGET_DUMP_UPDATE=1)").arg(keptPath);
    const QString kept = QString::fromUtf8(in.readAll());
    if (kept == dump)
        return {};
    const QStringList was = kept.split(u'\n');
    const QStringList now = dump.split(u'\n');
    // at ends at the first differing line, or at the shorter dump's length when one is a prefix of
    // the other; that end is then shown as "<end>".
    qsizetype at = 0;
    while (at < was.size() && at < now.size() && was.at(at) == now.at(at))
        ++at;
    // The step the first difference belongs to: the nearest "== " line above.
    QString step;
    // Search starts at the differing line itself and never goes past the new dump's last line. The
    // step stays empty if no "== " line comes before it.
    for (qsizetype i = std::min(at, now.size() - 1); i >= 0 && step.isEmpty(); --i)
        if (now.at(i).startsWith(QLatin1String("== ")))
            step = now.at(i);
    // The new dump goes into the current directory, named after the kept file plus ".new". A
    // failure to write it is not reported.
    const QString newPath = QDir::current().absoluteFilePath(QFileInfo(keptPath).fileName() + QStringLiteral(".new"));
    QFile out(newPath);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(dump.toUtf8());
    return QStringLiteral("%1 differs from the kept dump at line %2 (%3)\n  kept: %4\n  now:  %5\nnew dump: %6")
        .arg(QFileInfo(keptPath).fileName())
        .arg(at + 1)
        .arg(step, at < was.size() ? was.at(at) : QStringLiteral("<end>"),
             at < now.size() ? now.at(at) : QStringLiteral("<end>"), newPath);
}

} // namespace kt::testsupport
