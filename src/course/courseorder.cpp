// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "course/courseorder.h"

#include "core/tsvtable.h"

#include <QFile>

#include <map>

namespace kt::course {

// Parses the whole table first, then walks every row in order and stops at the first bad one, so a
// fault in a row of the other method still fails the call.
CourseOrder parseCourseOrder(const QString& fileName, const QByteArray& utf8, input::Method method)
{
    CourseOrder out;
    const TsvTable table = TsvTable::parse(fileName, utf8,
                                           {QStringLiteral("method"), QStringLiteral("step"), QStringLiteral("unit"),
                                            QStringLiteral("keys"), QStringLiteral("words"), QStringLiteral("text")});
    if (!table.ok()) {
        out.error = table.error();
        return out;
    }
    // Both maps are keyed by the method cell's text, so VNI and TELEX each keep their own step
    // sequence and their own set of units already seen.
    std::map<QString, int> lastStep;
    std::map<QString, UnitSet> seen;
    // Clears the rows gathered so far, so a failed parse never returns some rows together with an
    // error.
    const auto fail = [&](const TsvTable::Row& row, const QString& what) {
        out.rows.clear();
        out.error = table.errorAt(row.line, what);
        return out;
    };
    for (const TsvTable::Row& row : table.rows()) {
        const QString methodCell = table.value(row, u"method");
        input::Method rowMethod;
        if (methodCell == QLatin1String("VNI"))
            rowMethod = input::Method::Vni;
        else if (methodCell == QLatin1String("TELEX"))
            rowMethod = input::Method::Telex;
        else
            return fail(row, QStringLiteral("unknown method '%1' (VNI or TELEX)").arg(methodCell));
        const QString name = table.value(row, u"unit");
        const int unit = unitIndex(name);
        if (unit < 0)
            return fail(row, QStringLiteral("unknown unit '%1'").arg(name));
        // One bit per unit in the method's set: the same unit may appear once under VNI and once
        // under TELEX.
        if (seen[methodCell] & unitBit(unit))
            return fail(row, QStringLiteral("unit '%1' comes twice for %2").arg(name, methodCell));
        seen[methodCell] |= unitBit(unit);
        bool isNumber = false;
        const int step = table.value(row, u"step").toInt(&isNumber);
        // Steps may repeat or rise with gaps but never fall, and a method's first row must be step
        // 1: 1, 1, 2, 4 passes; 1, 3, 2 fails at the 2 with "from 3".
        const bool first = !lastStep.count(methodCell);
        const int before = first ? 1 : lastStep[methodCell];
        if (!isNumber || step < before || (first && step != 1))
            return fail(
                row,
                QStringLiteral("step '%1' is not a whole number from %2").arg(table.value(row, u"step")).arg(before));
        lastStep[methodCell] = step;
        // Checked against the row's own method, not the requested one.
        if (table.value(row, u"keys") != unitKeys(unit, rowMethod))
            return fail(
                row,
                QStringLiteral("the keys of '%1' in %2 are '%3'").arg(name, methodCell, unitKeys(unit, rowMethod)));
        // Index 0 is the words share, index 1 the text share.
        double shares[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const QString cell = table.value(row, i == 0 ? u"words" : u"text");
            shares[i] = cell.toDouble(&isNumber);
            if (!isNumber || shares[i] < 0 || shares[i] > 100)
                return fail(row, QStringLiteral("share '%1' is not a percentage").arg(cell));
        }
        // Only rows of the requested method are kept, in table order.
        if (rowMethod == method)
            out.rows.push_back({unit, step, shares[0], shares[1]});
    }
    // An empty result is an error without a line number.
    if (out.rows.empty())
        out.error = QStringLiteral("%1: no units for %2").arg(fileName, methodName(method));
    return out;
}

CourseOrder readCourseOrder(input::Method method)
{
    // A Qt resource path.
    const QString path = QStringLiteral(":/course/units.tsv");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CourseOrder out;
        out.error = QStringLiteral("%1: cannot be read").arg(path);
        return out;
    }
    return parseCourseOrder(path, file.readAll(), method);
}

} // namespace kt::course
