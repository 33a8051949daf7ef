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
# A source whose header declares a class with a meta-object ends with
# `#include "moc_<name>.cpp"`, so that moc's output compiles in its library's
# batch too instead of in a unit of its own that reads the headers once more.
option(KT_UNITY "Compile each library's sources together in batches" ON)
set(CMAKE_UNITY_BUILD ${KT_UNITY})

# The mold linker when it is installed (KT_MOLD). The fuzz build keeps the
# toolchain's own linker. mold is told to keep the compiler's start-up and
# unlikely code apart, as the toolchain's own linker does: mixed into the
# rest, the static constructors of every batch made the whole program's code
# resident at start.
option(KT_MOLD "Link with mold when it is installed" ON)

if(KT_MOLD AND NOT KT_FUZZ)
  find_program(KT_MOLD_LINKER ld.mold)
  if(KT_MOLD_LINKER)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=mold" KT_LINKER_MOLD_WORKS)
    if(KT_LINKER_MOLD_WORKS)
      add_link_options(-fuse-ld=mold -Wl,-z,keep-text-section-prefix)
    endif()
  endif()
endif()

# moc given the project's include folders only (cmake/moc-project-headers.sh.in
# says why; KT_QUICK_MOC). kt_quick_moc() is called at the end of the top
# folder, once every target exists.
option(KT_QUICK_MOC "Run moc over the project's own headers only" ON)

function(kt_quick_moc_in dir wrapper)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${wrapper}")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kt_quick_moc_in("${subdir}" "${wrapper}")
  endforeach()
endfunction()

function(kt_quick_moc)
  if(NOT KT_QUICK_MOC OR NOT TARGET Qt6::moc)
    return()
  endif()
  get_target_property(KT_REAL_MOC Qt6::moc LOCATION)
  set(wrapper "${CMAKE_BINARY_DIR}/moc-project-headers")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/moc-project-headers.sh.in" "${wrapper}" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  kt_quick_moc_in("${CMAKE_SOURCE_DIR}" "${wrapper}")
endfunction()

# The optimised build with debug information keeps line tables only: they are
# all that backtraces, profilers and the sanitizers' reports use, and full
# debug information made it a fifth slower to compile. Stepping through with
# a debugger wants a Debug build anyway; a value given on the command line is
# kept.
if(CMAKE_CXX_FLAGS_RELWITHDEBINFO STREQUAL "-O2 -g -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")
endif()
