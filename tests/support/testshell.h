// SPDX-FileCopyrightText: 2026 Gorvani
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The stand-in shell of the window tests: it counts what the windows ask of
// the program around them and hands out plain pictures, so that a window
// runs without the launcher.
#include "ui/shell.h"

#include <QCursor>
#include <QObject>
#include <QPixmap>
#include <QStringList>

namespace kt::testsupport {

class TestShell : public kt::Shell {
public:
    // The finger pointer's shape: tests that check which widgets show it
    // pick one no widget has by default.
    explicit TestShell(Qt::CursorShape finger = Qt::PointingHandCursor) : m_finger(finger) {}

    int launcherShown = 0;
    int helpOpened = 0;
    QStringList practised; // files asked to be practised, with " TELEX" or " VNI"

    void showLauncher() override { ++launcherShown; }
    QPixmap barPicture() override;
    QCursor fingerCursor() override { return QCursor(m_finger); }
    void openHelp() override { ++helpOpened; }
    void practiseFile(const QString& path, bool telex) override
    {
        practised << path + (telex ? QStringLiteral(" TELEX") : QStringLiteral(" VNI"));
    }

private:
    Qt::CursorShape m_finger;
};

// The named widget under `root`; a missing name ends the test run at once,
// since every later step would only report its absence again.
template <typename T = QWidget> T* child(const QObject* root, const QString& name)
{
    T* w = root ? root->findChild<T*>(name) : nullptr;
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}

} // namespace kt::testsupport
