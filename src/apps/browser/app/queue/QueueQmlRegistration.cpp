/*
 * Registers the task queue for QML. The presenter becomes the TaskQueue singleton of the browser
 * module. At application start, the ITaskAdapter pointer meta-type is registered together with the
 * uncreatable TaskAdapter and TaskModel types, which QML can use for their enums and constants but
 * cannot instantiate.
 */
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
    // Every engine gets the one presenter and none may delete it (tests make an engine per file).
    QueuePresenter *const instance = &presenter;
    qmlRegisterSingletonType<QueuePresenter>(
        browser.uri, browser.versionMajor, browser.versionMinor, "TaskQueue",
        [instance](QQmlEngine *, QJSEngine *) -> QObject * {
            // Set on each engine's call, so that engine's garbage collector leaves the shared
            // presenter alone.
            QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
            return instance;
        });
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
