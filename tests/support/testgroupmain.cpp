// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of a folder's test program: `kt_tests_FOLDER TEST [Qt Test
// options...]` runs the test TEST (its file's name) as its own program would.

#include "testregistry.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, kt::testgroup::TestMain>& registered()
{
    static std::map<std::string, kt::testgroup::TestMain> tests;
    return tests;
}

std::string testName(const char* file)
{
    std::string name(file);
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

int usage(const char* program)
{
    std::fprintf(stderr, "usage: %s TEST [Qt Test options]\ntests:\n", program);
    for (const auto& [name, run] : registered())
        std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
}

} // namespace

int kt::testgroup::add(const char* file, TestMain run)
{
    registered()[testName(file)] = run;
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-')
        return usage(argv[0]);
    const auto test = registered().find(argv[1]);
    if (test == registered().end()) {
        std::fprintf(stderr, "%s: no test named %s\n", argv[0], argv[1]);
        return usage(argv[0]);
    }
    // The test sees the program's name and the options after its own name.
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    args.push_back(nullptr);
    return test->second(argc - 1, args.data());
}
