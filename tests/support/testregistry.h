// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests a folder's test program holds (testgroup.h).
#pragma once

namespace kt::testgroup {

using TestMain = int (*)(int argc, char** argv);

// Registers the test of `file` (its name is the file's name without folder
// and extension); returns a value only so that it can run at start-up.
int add(const char* file, TestMain run);

} // namespace kt::testgroup
