#include "QueueQmlRegistration.h"

#include "ITaskAdapter.h"
#include "QueuePresenter.h"
#include "private/TaskModel.h"

#include <base/QmlModules.h>

#include <QCoreApplication>
#include <QtQml>

namespace App {

void registerTaskQueue(QueuePresenter &presenter)
{
    using Base::QmlModules::browser;
    qmlRegisterSingletonInstance(browser.uri, browser.versionMajor, browser.versionMinor,
                                 "TaskQueue", &presenter);
}

} // namespace App

namespace {

void registerQueueTypes()
{
    using Base::QmlModules::browser;
    const QString reason = QStringLiteral("Exposes enums and constants.");
    qRegisterMetaType<App::ITaskAdapter *>("App::ITaskAdapter*");
    qmlRegisterUncreatableType<App::ITaskAdapter>(browser.uri, browser.versionMajor,
                                                  browser.versionMinor, "TaskAdapter", reason);
    qmlRegisterUncreatableType<App::Private::TaskModel>(browser.uri, browser.versionMajor,
                                                        browser.versionMinor, "TaskModel", reason);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerQueueTypes)
