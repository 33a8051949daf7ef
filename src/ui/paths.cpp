#include "ui/paths.h"

#include <QCoreApplication>
#include <QDir>

namespace kt::paths {

namespace {
QString& overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

void setProgramFolder(const QString& folder)
{
    overrideFolder() = folder;
}

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return QDir::cleanPath(overrideFolder());
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

QString programFile(const QString& relative)
{
    return QDir::cleanPath(programFolder() + QLatin1Char('/') + relative);
}

} // namespace kt::paths
