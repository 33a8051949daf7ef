// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

int main(int argc, char** argv)
{
    return kt::runApplication(argc, argv);
}
