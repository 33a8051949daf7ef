# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What makes a build from nothing quicker, without changing what is built:
#  - one precompiled header with the Qt and standard headers that most
#    sources include, compiled once and reused by every library, test,
#    benchmark and tool of the tree (KT_PCH);
#  - the mold linker when it is installed (KT_MOLD): the tree links about
#    seventy programs.
# The fuzz build (clang, its own flags) keeps neither.

option(KT_PCH "Share one precompiled header of the Qt headers across the tree" ON)
option(KT_MOLD "Link with mold when it is installed" ON)

if(KT_MOLD)
  find_program(KT_MOLD_LINKER ld.mold)
  if(KT_MOLD_LINKER)
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=mold" KT_LINKER_MOLD_WORKS)
    if(KT_LINKER_MOLD_WORKS)
      add_link_options(-fuse-ld=mold)
    endif()
  endif()
endif()

# kt_apply_pch(): called once all targets exist. Every C++ library and
# program of the tree but loadable modules reuses the header of kt_pch; a
# target that sees only Qt Core is given Qt Widgets' include folders and
# definitions (not its libraries), which the compiler checks before it uses
# the shared header.
function(kt_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    kt_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kt_apply_pch)
  if(NOT KT_PCH)
    return()
  endif()
  add_library(kt_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch/pch.cpp)
  target_link_libraries(kt_pch PRIVATE Qt6::Widgets)
  target_precompile_headers(kt_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/qtheaders.h)
  kt_collect_targets(${CMAKE_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(t STREQUAL "kt_pch" OR NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${t} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
      continue()
    endif()
    target_include_directories(${t} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${t} PRIVATE $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_COMPILE_DEFINITIONS>)
    target_precompile_headers(${t} REUSE_FROM kt_pch)
    # With Qt Widgets' definitions a test's main makes a QApplication.
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${t} PRIVATE Qt6::Widgets)
    endif()
    target_compile_options(${t} PRIVATE -Winvalid-pch)
  endforeach()
endfunction()
