#pragma once

// What the practice window tests share: VNI Windows sentences written with
// the code points of their bytes, and a shell that stays out of the way.
#include "ui/shell.h"

#include <QCursor>
#include <QPixmap>
#include <QString>

namespace practicetest {

inline const QString kSection = QStringLiteral("\u00A7");
inline const QString kBan = QStringLiteral("ba\u00F9n");                 // bán
inline const QString kTot = QStringLiteral("to\u00E1t");                 // tốt
inline const QString kNgau = QStringLiteral("Nga\u00E3u nhie\u00E2n");   // Ngẫu nhiên

class TestShell : public kt::Shell {
public:
    int launcherShown = 0;
    void showLauncher() override { ++launcherShown; }
    QPixmap barPicture() override { return QPixmap(8, 8); }
    QCursor fingerCursor() override { return QCursor(Qt::PointingHandCursor); }
    void openHelp() override {}
};

} // namespace practicetest
