// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "course/courseunits.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The order in which the units come in, per method, read from
// data/course/units.tsv (made by tools/make_course; a person may edit it):
//
//   method  VNI or TELEX
//   step    1, 2, ...: the units of step 1 are in play from the start, each
//           later step comes in when every unit in play is learned
//   unit    the unit's name (unitNames())
//   keys    the keys it needs in that method, as the learner reads them
//   words   the share (percent) of the program's words, in lower case, that
//           can be typed once the step is in
//   text    the same for the words as they stand in the texts (capitals,
//           digits and punctuation)
namespace kt::course {

struct OrderRow {
    int unit = -1;
    int step = 0;
    double wordShare = 0;
    double textShare = 0;
};

struct CourseOrder {
    std::vector<OrderRow> rows; // in the table's order
    QString error;              // "<file>:<line>: <what>"; then no rows
    bool ok() const { return error.isEmpty(); }
};

// The rows of `method` in the table's bytes. Every row of the table is
// checked, whichever its method: an unknown method or unit, a unit twice in a
// method, a step that is not a whole number from 1 or goes back, keys that
// are not the unit's, or a share that is not a number from 0 to 100.
CourseOrder parseCourseOrder(const QString& fileName, const QByteArray& utf8, input::Method method);

// The program's own table (built in).
CourseOrder readCourseOrder(input::Method method);

} // namespace kt::course
