/*
 * Registers the program's shared types with QML: the item-model bases, the browser's version and
 * template sort/filter models, the key-value model roles, the Application type, the App
 * namespace's enums and the Os metatype. registerQmlTypes does all of this in one pass. The
 * startup function below hooks it into QCoreApplication's construction, so the registrations are
 * in place before QML code that is built after the application object looks them up.
 */
#include "QmlRegistration.h"

#include "AppNamespace.h"
#include "Application.h"
#include "app/version/VersionFilterModel.h"
#include "app/template/models/TemplateVersionSortModel.h"
#include "app/version/VersionSortModel.h"

#include <base/QmlModules.h>
#include <qtextras/modelview/KeyValueModel.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QSortFilterProxyModel>
#include <QtQml>

namespace App {

void registerQmlTypes()
{
    using Base::QmlModules::browser;
    using Base::QmlModules::qtextras;
    // An anonymous type lets QML hold QAbstractItemModel pointers, such as model properties,
    // without being able to create one by name.
    qmlRegisterAnonymousType<QAbstractItemModel>(qtextras.uri, qtextras.versionMajor);
    qmlRegisterType<QSortFilterProxyModel>(qtextras.uri, qtextras.versionMajor,
                                           qtextras.versionMinor, "QSortFilterProxyModel");
    qmlRegisterType<VersionFilterModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                        "VersionFilterModel");
    qmlRegisterType<VersionSortModel>(browser.uri, browser.versionMajor, browser.versionMinor,
                                      "VersionSortModel");
    qmlRegisterType<TemplateVersionSortModel>(browser.uri, browser.versionMajor,
                                              browser.versionMinor, "TemplateVersionSortModel");
    QtExtras::registerKeyValueModelRoles();
    // QML may read Application's properties and enums but cannot instantiate it; the string is the
    // error QML reports if it tries.
    qmlRegisterUncreatableType<Application>(
        browser.uri, browser.versionMajor, browser.versionMinor, "Application",
        QStringLiteral("Application represents the general Browser state."));
    // Exposes the App namespace's meta-object, so its enums and constants appear in QML under
    // "Ns".
    qmlRegisterUncreatableMetaObject(App::staticMetaObject, browser.uri, browser.versionMajor,
                                     browser.versionMinor, "Ns",
                                     QStringLiteral("Application-wide enums and constants."));
    // Registers the Os enum under its qualified name, so it can travel through QVariant and queued
    // signals by that name.
    qRegisterMetaType<Os>("App::Os");
}

} // namespace App

namespace {

void registerAppTypesAtStartup()
{
    App::registerQmlTypes();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerAppTypesAtStartup)
