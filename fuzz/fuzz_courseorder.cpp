// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The course's order table (data/course/units.tsv), any bytes:
//   - read whole, it has rows for the method, the first of step 1, steps
//     never going back, every unit once, shares from 0 to 100;
//   - refused, it has no rows and says where: "<file>..." .
#include "course/courseorder.h"
#include "fuzzcheck.h"

using namespace kt;
using namespace kt::course;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (input::Method method : {input::Method::Vni, input::Method::Telex}) {
        const CourseOrder order = parseCourseOrder(QStringLiteral("f.tsv"), bytes, method);
        if (!order.ok()) {
            KT_FUZZ_EXPECT(order.rows.empty(), order.error, QStringLiteral("no rows"));
            KT_FUZZ_EXPECT(order.error.startsWith(QStringLiteral("f.tsv")), order.error, QStringLiteral("f.tsv..."));
            continue;
        }
        KT_FUZZ_EXPECT(!order.rows.empty() && order.rows.front().step == 1, QString::number(order.rows.size()),
                       QStringLiteral("rows from step 1"));
        UnitSet seen = 0;
        int step = 1;
        for (const OrderRow& row : order.rows) {
            KT_FUZZ_EXPECT(row.unit >= 0 && row.unit < unitCount() && !(seen & unitBit(row.unit)),
                           QString::number(row.unit), QStringLiteral("a unit once"));
            seen |= unitBit(row.unit);
            KT_FUZZ_EXPECT(row.step >= step, QString::number(row.step), QString::number(step));
            step = row.step;
            KT_FUZZ_EXPECT(row.wordShare >= 0 && row.wordShare <= 100 && row.textShare >= 0 && row.textShare <= 100,
                           QString::number(row.wordShare), QStringLiteral("a percentage"));
        }
    }
    return 0;
}
