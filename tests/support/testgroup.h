// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests of one folder are built into one program (tests/CMakeLists.txt,
// kt_add_test) and compiled together, each test file in a namespace of its
// own. A test file still ends in QTEST_MAIN (or QTEST_GUILESS_MAIN,
// QTEST_APPLESS_MAIN): here that registers the test under its file's name
// instead of defining main, and the folder's program runs the test named by
// its first argument (testgroupmain.cpp), so CTest still runs every test in
// a process of its own.
#pragma once

#include "testregistry.h"

#include <QTest>

#define KT_TESTGROUP_JOIN2(a, b) a##b
#define KT_TESTGROUP_JOIN(a, b) KT_TESTGROUP_JOIN2(a, b)

// The same steps as QtTest's own main, in a function the group's main calls.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                            \
    [[maybe_unused]] static const int KT_TESTGROUP_JOIN(ktTestRegistered, __LINE__) =                                  \
        ::kt::testgroup::add(__FILE__, [](int argc, char* argv[]) -> int {                                             \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                         \
            __VA_ARGS__                                                                                                \
            TestObject tc;                                                                                             \
            QTEST_SET_MAIN_SOURCE_PATH                                                                                 \
            return QTest::qExec(&tc, argc, argv);                                                                      \
        });
