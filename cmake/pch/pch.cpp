// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The object that carries the shared precompiled header (cmake/buildspeed.cmake).
