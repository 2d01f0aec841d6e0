/*
 * Registers the project value types with Qt's meta-type system and with QML, once per process.
 * registerMetaTypes runs first, so the types are known by their qualified names before
 * registerTypes exposes them. registerTypes then exposes the namespace's enumerations and each
 * gadget's meta-object to QML under the project module's uri and version.
 */
#include "QmlRegistration.h"

#include "Config.h"
#include "CrossOsSdkInfo.h"
#include "Demo.h"
#include "Enums.h"
#include "ImportInfo.h"
#include "LaunchSettings.h"
#include "PackageRef.h"
#include "Project.h"
#include "Samples.h"
#include "Sdk.h"
#include "Settings.h"
#include "VideoSettings.h"
#include "private/VariantLists.h"

#include <base/QmlModules.h>

#include <QQmlEngine>

#include <mutex>

namespace Pr {
namespace {

// Exposes T's meta-object as an uncreatable QML type: QML can read its enumerations, and an
// attempt to create one fails with `reason` as the message.
template <typename T>
void registerUncreatable(const char *name, const QString &reason)
{
    using Base::QmlModules::project;
    qmlRegisterUncreatableMetaObject(T::staticMetaObject, project.uri, project.versionMajor,
                                     project.versionMinor, name, reason);
}

void registerMetaTypes()
{
    // Each name string is what queued signals and QVariant conversions look the type up by, so it
    // has to match the qualified spelling used in signal signatures.
    qRegisterMetaType<Sdk>("Pr::Sdk");
    qRegisterMetaType<Addon>("Pr::Addon");
    qRegisterMetaType<Asset>("Pr::Asset");
    qRegisterMetaType<Demo>("Pr::Demo");
    qRegisterMetaType<TemplateVersion>("Pr::TemplateVersion");
    qRegisterMetaType<Settings>("Pr::Settings");
    qRegisterMetaType<RunSettings>("Pr::RunSettings");
    qRegisterMetaType<EditSettings>("Pr::EditSettings");
    qRegisterMetaType<IdeSettings>("Pr::IdeSettings");
    qRegisterMetaType<VideoSettings>("Pr::VideoSettings");
    qRegisterMetaType<OsConfig>("Pr::OsConfig");
    qRegisterMetaType<Project>("Pr::Project");
    qRegisterMetaType<Config>("Pr::Config");
    qRegisterMetaType<ImportInfo>("Pr::ImportInfo");
    qRegisterMetaType<CrossOsSdkInfo>("Pr::CrossOsSdkInfo");
    qRegisterMetaType<Sample>("Pr::Sample");
    qRegisterMetaType<SampleSection>("Pr::SampleSection");
    // The containers are registered on their own, because registering the element types does not
    // register vectors of them.
    qRegisterMetaType<QVector<Sample>>("QVector<Pr::Sample>");
    qRegisterMetaType<QVector<SampleSection>>("QVector<Pr::SampleSection>");
    // Flags that QML passes to the project requests as numbers.
    qRegisterMetaType<MigrationFlags>("Pr::MigrationFlags");
    // So is the API the forms ask the project page about, before any list of APIs exists.
    qRegisterMetaType<AppApi>("Pr::AppApi");
    // Template lists reach C++ from QML as arrays of numbers.
    qRegisterMetaType<QVector<AppTemplate>>("QVector<Pr::AppTemplate>");
}

void registerTypes()
{
    registerMetaTypes();

    using Base::QmlModules::project;
    // The namespace's own meta-object carries its enumerations, so QML reads them as members of
    // Enum.
    qmlRegisterUncreatableMetaObject(Pr::staticMetaObject, project.uri, project.versionMajor,
                                     project.versionMinor, "Enum",
                                     QStringLiteral("Exposes enums only"));
    const QString fileInformation = QStringLiteral("Represents project file information.");
    // An empty reason leaves QML with no custom message when it refuses to create the type.
    registerUncreatable<Sdk>("Sdk", QString());
    registerUncreatable<Demo>("Demo", QString());
    registerUncreatable<RunSettings>("RunSettings",
                                     QStringLiteral("Represents Engine initalizing custom settings."));
    registerUncreatable<EditSettings>(
        "EditSettings", QStringLiteral("Represents Editor initializing custom settings."));
    registerUncreatable<IdeSettings>("IdeSettings",
                                     QStringLiteral("Represents IDE running custom settings."));
    registerUncreatable<VideoSettings>("VideoSettings",
                                       QStringLiteral("Represents global video settings."));
    registerUncreatable<Project>("Project", QStringLiteral("Contains user project information."));
    registerUncreatable<Config>("Config", fileInformation);
    registerUncreatable<ImportInfo>("ImportInfo", fileInformation);
    registerUncreatable<CrossOsSdkInfo>(
        "CrossOsSdkInfo", QStringLiteral("Info about the SDK a cross-OS upgrade would build from."));
    registerUncreatable<Sample>("Sample", QStringLiteral("Exposes enums only."));
}

} // namespace

void registerQmlTypes()
{
    // std::call_once runs the registration once even when pages call this from several threads at
    // the same time; later callers wait until the first call finishes.
    static std::once_flag once;
    std::call_once(once, registerTypes);
}

} // namespace Pr
