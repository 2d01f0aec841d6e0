/*
 * Works out which application APIs a new project may use and hides every other row of an API
 * option list. Each writer of sdk, demo or appTemplates ends in refresh, which recomputes
 * m_availableApis as the intersection of getAppApi over all templates and resets the model.
 * getAppApi narrows a starting set in stages: the demo's own list or its scanned files, then what
 * the SDK supports, then what the template allows. The demo folder is scanned only in setDemo, and
 * the has_* tests read that cached result.
 */
#include "AppApiFilterModel.h"

#include "FilterInputs.h"

#include <fs/Utils.h>
#include <project/AppApiKeys.h>
#include <project/SdkRules.h>
#include <utils/Version.h>

#include <QFileInfo>

namespace App::Private {
namespace {

constexpr quint16 NEWEST_IG_WITHOUT_DOTNET = 50;

} // namespace

AppApiFilterModel::AppApiFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Runs with no SDK, no demo and the single Empty template, so the first set is getAllApis
    // unchanged.
    m_availableApis = getCommonAvailableAppApi(m_appTemplates);
}

QVariant AppApiFilterModel::sdk() const
{
    return variantOf(m_sdk);
}

void AppApiFilterModel::setSdk(const QVariant &sdk)
{
    m_sdk = optionalFrom<Pr::Sdk>(sdk);
    refresh();
}

QVariant AppApiFilterModel::demo() const
{
    return variantOf(m_demo);
}

void AppApiFilterModel::setDemo(const QVariant &demo)
{
    m_demo = optionalFrom<Pr::Demo>(demo);
    m_demoFiles = m_demo ? scanDemoFolder(m_demo->path) : DemoFiles();
    refresh();
}

QVector<Pr::AppTemplate> AppApiFilterModel::appTemplates() const
{
    return m_appTemplates;
}

void AppApiFilterModel::setAppTemplates(const QVector<Pr::AppTemplate> &appTemplates)
{
    if (appTemplates == m_appTemplates)
        return;
    m_appTemplates = appTemplates;
    refresh();
}

QSet<Pr::AppApi> AppApiFilterModel::getAppApi(Pr::AppTemplate appTemplate) const
{
    // Once an SDK is chosen, a demo that lists its own APIs decides alone; every later stage is
    // skipped.
    if (m_sdk && m_demo && !m_demo->apis.isEmpty())
        return Pr::filterByPlatform(m_demo->apis);

    QSet<Pr::AppApi> apis = Pr::getAllApis();
    if (m_demo) {
        if (has_cs_api()) {
            apis = {Pr::AppApi::Cs_Dnc};
        } else if (m_demo->name == QLatin1String("viewer")) {
            apis = {Pr::AppApi::Cpp_QMake};
            // Example: SDK version "2.18.1" or later gives the Qt-based CMake API; "2.18.0", no
            // SDK, or a version that cannot be compared keeps QMake.
            const auto compared =
                m_sdk ? Utils::versionCompare(m_sdk->version, QStringLiteral("2.18.1"),
                                              Utils::VersionCompareMode::WithSuffix)
                      : tl::nullopt;
            if (compared && *compared >= 0)
                apis = {Pr::AppApi::Cpp_CMake_QtBased};
        } else if (!m_demo->customApp.isEmpty()) {
            apis = find_available_apis();
        }
    }

    if (m_sdk) {
        const Pr::Sdk &sdk = *m_sdk;
        for (auto it = apis.begin(); it != apis.end();) {
            if (Pr::hasApi(sdk, *it))
                ++it;
            else
                it = apis.erase(it);
        }
        // Keeps at most one Visual Studio API: 2015 when the SDK supports it, otherwise 2013.
        apis.remove(Pr::supportsVs2015(sdk) ? Pr::AppApi::Cpp_Vs2013 : Pr::AppApi::Cpp_Vs2015);
        if (!Pr::supportsCMakeQtBased(sdk))
            apis.remove(Pr::AppApi::Cpp_CMake_QtBased);
        if (!Pr::supportsDotNetCore(sdk))
            apis.remove(Pr::AppApi::Cs_Dnc);
        if (!Pr::supportsDotNetFramework(sdk))
            apis.remove(Pr::AppApi::Cs_Vs);
    }

    if (appTemplate != Pr::AppTemplate::Empty) {
        // Any non-Empty template allows only C++ APIs; Cs_Dnc may be added back just below, even
        // when an earlier stage removed it.
        for (auto it = apis.begin(); it != apis.end();) {
            if (Pr::isCppApi(*it))
                ++it;
            else
                it = apis.erase(it);
        }
        const bool vrOnDotNet = appTemplate == Pr::AppTemplate::Vr && m_sdk
                                && Pr::supportsDotNetCore(*m_sdk);
        // Example: an SDK of internal version 51 adds Cs_Dnc for the Ig template; one of version
        // 50 does not.
        const bool igOnDotNet = appTemplate == Pr::AppTemplate::Ig && m_sdk
                                && m_sdk->internalVersion > NEWEST_IG_WITHOUT_DOTNET;
        if (vrOnDotNet || igOnDotNet)
            apis.insert(Pr::AppApi::Cs_Dnc);
    }

    // Applied last so that a C++-only demo never offers Cs_Dnc, whatever the template stage added.
    if (m_demo && Pr::isCppOnlyDemo(m_demo->name))
        apis.remove(Pr::AppApi::Cs_Dnc);
    return apis;
}

QSet<Pr::AppApi>
AppApiFilterModel::getCommonAvailableAppApi(const QVector<Pr::AppTemplate> &appTemplates) const
{
    if (appTemplates.isEmpty())
        return {};
    // Example: for Empty and Vr, an API stays only when both getAppApi results contain it.
    QSet<Pr::AppApi> apis = getAppApi(appTemplates.first());
    for (int i = 1; i < appTemplates.size(); ++i)
        apis.intersect(getAppApi(appTemplates[i]));
    return apis;
}

bool AppApiFilterModel::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    const auto api = optionKey<Pr::AppApi>(*this, row, parent);
    return api && m_availableApis.contains(*api);
}

AppApiFilterModel::DemoFiles AppApiFilterModel::scanDemoFolder(const QString &folder)
{
    DemoFiles found;
    // A missing or non-folder path leaves every flag false, so none of the has_* tests pass.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return found;
    // One walk answers all three questions; it stops once each has its answer.
    Fs::findFileRecursively(folder, [&found](const QString &path) {
        // The || keeps a flag true once it is set, so later paths cannot clear it.
        found.csproj = found.csproj || Fs::hasExtension(path, u"csproj");
        found.cmakeLists = found.cmakeLists || Fs::getFilename(path) == QLatin1String("CMakeLists.txt");
        found.qmakePro = found.qmakePro || Fs::hasExtension(path, u"pro");
        return found.csproj && found.cmakeLists && found.qmakePro;
    });
    return found;
}

QSet<Pr::AppApi> AppApiFilterModel::find_available_apis() const
{
    // The default API is always in the result; each factory whose test passes adds its own.
    QSet<Pr::AppApi> apis{get_default_os_api()};
    for (const AppApiFactory &factory : get_api_factories()) {
        if (factory.test())
            apis.insert(factory.api);
    }
    return apis;
}

QVector<AppApiFilterModel::AppApiFactory> AppApiFilterModel::get_api_factories() const
{
    return {
        {[this] { return has_cs_api(); }, Pr::AppApi::Cs_Dnc},
        {[this] { return has_cmake_api(); }, Pr::AppApi::Cpp_CMake},
        {[this] { return has_qt_based_api(); }, Pr::AppApi::Cpp_QMake},
        {[this] { return has_cmake_qt_based_api(); }, Pr::AppApi::Cpp_CMake_QtBased},
    };
}

Pr::AppApi AppApiFilterModel::get_default_os_api()
{
    return Pr::AppApi::Cpp_GnuMake;
}

bool AppApiFilterModel::has_cs_api() const
{
    return m_demoFiles.csproj;
}

bool AppApiFilterModel::has_cmake_api() const
{
    return m_demoFiles.cmakeLists;
}

bool AppApiFilterModel::has_qt_based_api() const
{
    return m_demoFiles.qmakePro;
}

bool AppApiFilterModel::has_cmake_qt_based_api() const
{
    // Needs both a demo marked for the Qt workflow and a CMakeLists.txt in its folder.
    return m_demo && m_demo->qtWorkflow && has_cmake_api();
}

void AppApiFilterModel::refresh()
{
    // The reset brackets the recomputation so that views drop their rows and ask filterAcceptsRow
    // again against the new set.
    beginResetModel();
    m_availableApis.clear();
    m_availableApis = getCommonAvailableAppApi(m_appTemplates);
    endResetModel();
}

} // namespace App::Private
