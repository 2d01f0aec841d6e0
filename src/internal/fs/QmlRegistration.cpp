#include "QmlRegistration.h"

#include "FileSystem.h"

#include <QQmlEngine>

namespace Fs {

void registerQmlSingleton(FileSystem &fileSystem)
{
    qmlRegisterSingletonInstance("com.brakmor.browser", 1, 0, "Fs", &fileSystem);
}

} // namespace Fs
