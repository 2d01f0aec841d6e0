#include "DotNetProject.h"

#include "CsProjConfigurations.h"
#include "XmlApostrophes.h"

#include <project/Logging.h>
#include <project/processing/DestinationGuard.h>
#include <project/processing/FileOperations.h>
#include <project/processing/XmlFile.h>

#include <fs/Utils.h>

#include <QFileInfo>

namespace Pr::Private::CsProj {

bool escapeApostrophes(const QString &path)
{
    // Only the .NET projects have the file, and the user may have removed it.
    if (!QFileInfo::exists(path))
        return true;
    tl::optional<QByteArray> content = readExistingFile(path);
    if (!content)
        return false;
    // A file with nothing to escape, such as one fixed up before, is not written at all.
    const QByteArray escaped = escapeXmlApostrophes(*content);
    return escaped == *content || rewriteFile(path, escaped);
}

bool compileProject(const QString &root, const QString &name, int timeLimitMs)
{
    const QString csproj = Fs::appendExtension(name, u"csproj");
    const QString csprojPath = Fs::join(root, csproj);
    // The project file and the solution may be links the user made: they are read and rewritten
    // only while they stay in the project.
    const tl::optional<QString> placedCsproj = placeInsideRoot(root, csproj, Fs::LastLink::Followed, "C# project build");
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
    bool written = saveXmlFile(document, *placedCsproj, escapeXmlApostrophes);
    if (!written)
        qCWarning(log_cat).noquote() << QStringLiteral("File writing error(%1)").arg(csprojPath);

    const QString solution = Fs::appendExtension(name, u"sln");
    if (QFileInfo::exists(Fs::join(root, solution))) {
        const tl::optional<QString> placed = placeInsideRoot(root, solution, Fs::LastLink::Followed, "C# solution pruning");
        written = placed && pruneSolutionConfigurations(*placed, resolved) && written;
    }

    const QString dotnet = findDotNet();
    if (dotnet.isEmpty()) {
        qCWarning(log_cat).noquote()
            << QStringLiteral("The .NET SDK (\"dotnet\") was not found on the search path: the "
                              "project %1 was not built")
                   .arg(csprojPath);
        return written;
    }
    buildCSharpProject(dotnet, root, csproj, resolved, timeLimitMs);
    return written;
}

} // namespace Pr::Private::CsProj
