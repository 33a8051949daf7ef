// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testshell.h"

namespace kt::testsupport {

QPixmap TestShell::barPicture()
{
    QPixmap picture(20, 4);
    picture.fill(Qt::darkBlue);
    return picture;
}

} // namespace kt::testsupport
