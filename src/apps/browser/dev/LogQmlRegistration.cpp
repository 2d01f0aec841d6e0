// The developer log's types for QML; the composition root adds the singleton "Logger".
#include "LogModel.h"
#include "LogSortFilterModel.h"

#include <base/QmlModules.h>

#include <QCoreApplication>
#include <QtQml>

namespace {

void registerLogTypes()
{
    using Base::QmlModules::dev;
    qmlRegisterType<App::Dev::LogSortFilterModel>(dev.uri, dev.versionMajor, dev.versionMinor,
                                                  "LogSortFilterModel");
    qmlRegisterUncreatableType<App::Dev::LogModel>(dev.uri, dev.versionMajor, dev.versionMinor,
                                                   "LogModel",
                                                   QStringLiteral("Exposes enums and flags only."));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerLogTypes)
