# SPDX-FileCopyrightText: 2026 Gorvani
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The mold linker when it is installed (KT_MOLD): the tree links about
# seventy programs. (A precompiled header of the Qt headers was measured
# and did not pay: its 200 MB read by every source cost the system as much
# processor time as it saved the compiler.) The fuzz build keeps the
# toolchain's own linker.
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
