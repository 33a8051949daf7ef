#include "app/application.h"

#include <QApplication>
#include <QLabel>

namespace kt {

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keytrava"));
    QApplication::setApplicationDisplayName(QStringLiteral("Gorvani - Keytrava"));
    QLabel window(QStringLiteral("Gorvani – Keytrava"));
    window.setObjectName(QStringLiteral("frmDM"));
    window.resize(800, 560);
    window.show();
    return app.exec();
}

} // namespace kt
