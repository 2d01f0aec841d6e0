#include "DotNetProject.h"

#include "CsProjConfigurations.h"
#include "XmlApostrophes.h"

#include <project/Logging.h>
#include <project/processing/DestinationGuard.h>
#include <project/processing/PlacedFiles.h>
#include <project/processing/XmlFile.h>

#include <fs/Utils.h>

#include <QFileInfo>

namespace Pr::Private::CsProj {

bool escapeApostrophes(const QString &root, const QString &relative, FileList &list)
{
    // Only the .NET projects have the file, and the user may have removed it.
    if (!QFileInfo::exists(Fs::join(root, list.writtenPath(relative))))
        return true;
    // A file with nothing to escape, such as one fixed up before, is not written at all.
    return rewriteProjectFile(root, relative, list, escapeXmlApostrophes);
}

bool compileProject(const QString &root, const QString &name, FileList &list, int timeLimitMs, QStringList *built)
{
    const QString csproj = Fs::appendExtension(name, u"csproj");
    const QString csprojPath = Fs::join(root, csproj);
    // The project file and the solution may be links the user made: they are read and rewritten
    // only while they stay in the project. Where the run put its version of one the user changed
    // beside it, that version is the one pruned.
    const tl::optional<QString> placedCsproj =
        placeInsideRoot(root, list.writtenPath(csproj), Fs::LastLink::Followed, "C# project build");
    if (!placedCsproj)
        return false;
    pugi::xml_document document;
    const pugi::xml_parse_result loaded = loadXmlFile(document, *placedCsproj);
    if (!loaded) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("The C# project %1 could not be read (%2): it was neither changed nor built")
                   .arg(csprojPath, QString::fromUtf8(loaded.description()));
        // One the user removed or broke leaves nothing to do; one that is there but refused fails.
        return loaded.status != pugi::status_io_error;
    }
    pugi::xml_node project = document.child("Project");
    const QStringList resolved = findResolvedConfigurations(root, parseConfigurationToDependenciesMap(project));
    cleanupUnresolvedConfigurations(project, resolved);
    updateAvailableConfigurationsList(project, resolved);
    const QByteArray pruned = xmlBytes(document, escapeXmlApostrophes);
    bool written = rewriteProjectFile(root, csproj, list, [&pruned](const QByteArray &) { return pruned; });

    const QString solution = Fs::appendExtension(name, u"sln");
    if (QFileInfo::exists(Fs::join(root, list.writtenPath(solution)))) {
        written = placeInsideRoot(root, list.writtenPath(solution), Fs::LastLink::Followed, "C# solution pruning")
                  && rewriteProjectFile(root, solution, list, [&resolved](const QByteArray &content) {
                         return prunedSolution(content, resolved);
                     })
                  && written;
    }

    const QString dotnet = findDotNet();
    if (dotnet.isEmpty()) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("The .NET SDK (\"dotnet\") was not found on the search path: the "
                              "project %1 was not built")
                   .arg(csprojPath);
        return written;
    }
    // A platform that is no plain name has no output folder of the build's own that it can be told by.
    const tl::optional<QString> platform = buildPlatform(project, QProcessEnvironment::systemEnvironment());
    if (built && platform) {
        built->clear();
        for (const QString &configuration : resolved)
            *built << outputFolder(configuration, *platform);
    }
    buildCSharpProject(dotnet, root, csproj, resolved, timeLimitMs);
    return written;
}

} // namespace Pr::Private::CsProj
