#include "Host.h"

#include "private/LibraryPath.h"

#include <base/SoftAssert.h>

#include <QGuiApplication>
#include <QScreen>

#include <cerrno>

namespace Utils::Host {

OsType osType()
{
    return OsType::Linux;
}

QString toSOName(QStringView name, QStringView version)
{
    QString file = QLatin1String("lib") + name.toString() + QLatin1String(".so");
    if (!version.isEmpty())
        file += QLatin1Char('.') + version.toString();
    return file;
}

QString toExecName(QStringView name)
{
    return name.toString();
}

bool isLastErrorNoDiskSpace()
{
    return errno == ENOSPC;
}

void appendEnvRPath(QProcessEnvironment &env, QStringList dirs)
{
    dirs += Private::libraryPath(env);
    Private::setLibraryPath(env, dirs);
}

QSize screenResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    BASE_ASSERT(screen, return {});
    return screen->size();
}

} // namespace Utils::Host
