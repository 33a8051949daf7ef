// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/modalscope.h"

namespace kt {

namespace {
// Everything runs on the one user-interface thread.
int g_depth = 0;
} // namespace

ModalScope::ModalScope()
{
    ++g_depth;
}

ModalScope::~ModalScope()
{
    --g_depth;
}

bool ModalScope::active()
{
    return g_depth > 0;
}

int ModalScope::depth()
{
    return g_depth;
}

} // namespace kt
