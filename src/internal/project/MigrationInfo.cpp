/*
 * Works out which migration steps a move to a newer SDK needs by reading the target SDK's
 * upgrade-script folders, one per engine version. Each folder newer than the project's version
 * adds the steps its meta.xml lists, or all three when it has none. The four-argument form then
 * keeps only what the project uses.
 */
#include "MigrationInfo.h"

#include "AppApiKeys.h"
#include "NameRules.h"
#include "SdkLayout.h"

#include <fs/Utils.h>
#include <utils/Version.h>

#include <pugixml.hpp>

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace Pr {

namespace {

// An unreadable file or a root other than <meta> gives all flags false, so such a folder asks for
// nothing, unlike a folder with no meta.xml.
MigrationInfo readMeta(const QString &path)
{
    MigrationInfo info;
    pugi::xml_document document;
    if (!document.load_file(QFile::encodeName(path).constData()))
        return info;
    const pugi::xml_node meta = document.document_element();
    if (std::strcmp(meta.name(), "meta") != 0)
        return info;
    for (const pugi::xml_node migration : meta.children("migration")) {
        const QLatin1String type(migration.attribute("type").value());
        info.source |= type == QLatin1String("source");
        info.vscode |= type == QLatin1String("vscode");
        info.csproj |= type == QLatin1String("csproj");
    }
    return info;
}

} // namespace

MigrationInfo getMigrationInfo(const Sdk &targetSdk, const QString &version)
{
    MigrationInfo info;
    const QDir scripts(Private::getUpgradeSourceScriptsPath(targetSdk));
    if (!scripts.exists())
        return info;
    for (const QString &name : scripts.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const auto order = Utils::versionCompare(name, version,
                                                 Utils::VersionCompareMode::NumbersOnly);
        // Skips folder names that do not compare as versions and versions not newer than the
        // project's: with project 2.5, folder 2.6 counts, while 2.5 and 2.4 do not.
        if (!order || *order <= 0)
            continue;
        const QString meta = Fs::join(scripts.filePath(name), QStringLiteral("meta.xml"));
        const MigrationInfo step = QFileInfo::exists(meta) ? readMeta(meta)
                                                           : MigrationInfo{true, true, true};
        info.source |= step.source;
        info.vscode |= step.vscode;
        info.csproj |= step.csproj;
    }
    return info;
}

MigrationInfo getMigrationInfo(const Sdk &targetSdk, const QString &version,
                               const QString &projectFolder, const Settings &settings)
{
    MigrationInfo info = getMigrationInfo(targetSdk, version);
    const AppApi api = settings.getApi();
    info.source = info.source && isCppApi(api);
    info.vscode = info.vscode && hasVscodeFiles(projectFolder);
    info.csproj = info.csproj && isCsApi(api);
    return info;
}

} // namespace Pr
