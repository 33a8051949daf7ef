# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Most of a fresh build is the compiler reading the same Qt and project
# headers again for each source. Each library's sources are compiled together
# in batches (KT_UNITY; a helper in an anonymous namespace must then have a
# name its neighbours do not use), and the tests of a folder are one program
# compiled as one unit (tests/CMakeLists.txt). (A precompiled header of the
# Qt headers was measured and did not pay: its 200 MB read by every source
# cost the system as much processor time as it saved the compiler.)
option(KT_UNITY "Compile each library's sources together in batches" ON)
set(CMAKE_UNITY_BUILD ${KT_UNITY})

# The mold linker when it is installed (KT_MOLD). The fuzz build keeps the
# toolchain's own linker.
option(KT_MOLD "Link with mold when it is installed" ON)

if(KT_MOLD AND NOT KT_FUZZ)
  find_program(KT_MOLD_LINKER ld.mold)
  if(KT_MOLD_LINKER)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=mold" KT_LINKER_MOLD_WORKS)
    if(KT_LINKER_MOLD_WORKS)
      add_link_options(-fuse-ld=mold)
    endif()
  endif()
endif()
