// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the practice window tests share: VNI Windows sentences written with
// the code points of their bytes, and the shared stand-in shell.
#include "testshell.h"

#include <QString>

namespace practicetest {

inline const QString kSection = QStringLiteral("\u00A7");
inline const QString kBan = QStringLiteral("ba\u00F9n");               // bán
inline const QString kTot = QStringLiteral("to\u00E1t");               // tốt
inline const QString kNgau = QStringLiteral("Nga\u00E3u nhie\u00E2n"); // Ngẫu nhiên

using kt::testsupport::TestShell;

} // namespace practicetest
