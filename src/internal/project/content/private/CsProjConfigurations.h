#pragma once

#include <pugixml.hpp>
#include <tl/optional.hpp>

#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The build configurations of a .NET project (its C# project and solution files) that can be
// built: a configuration is resolved when every engine assembly that it references exists in the
// project. The others are taken out of both files before the project is built.
namespace Pr::Private::CsProj {

// Configuration name to the project-relative paths of the assemblies that it references.
using ConfigurationDependencies = QHash<QString, QStringList>;

// The configuration that a condition such as "'$(Configuration)' == 'Debug'" selects; nothing for
// conditions on other properties or on the configuration and the platform together.
tl::optional<QString> tryParseConfigurationName(const pugi::xml_attribute &condition);
// The hint paths of the item group's references, "$(BrakmorBin)" as "bin", with "/" separators.
QStringList parseDependencies(const pugi::xml_node &itemGroup);
// Every configuration that has a conditioned item group; a later group of one configuration
// replaces the list of an earlier one.
ConfigurationDependencies parseConfigurationToDependenciesMap(const pugi::xml_node &project);
// True when every path exists below the root (an empty list too).
bool doDependenciesExist(const QString &root, const QStringList &paths);
// The configurations whose dependencies all exist, in name order.
QStringList findResolvedConfigurations(const QString &root,
                                       const ConfigurationDependencies &dependencies);

// The platform a build of the project is for, as MSBuild takes it: the environment's "Platform"
// (its name in any case), over which only the project's property groups without a condition set
// one, a "Platform" element without a condition always, one conditioned on the platform being empty
// only where none is set yet. Empty for none; nothing where it is not a plain name.
tl::optional<QString> buildPlatform(const pugi::xml_node &project, const QProcessEnvironment &environment);
// The folder, relative to the project, a build of the configuration for the platform writes its
// output to: "bin/<configuration>", or "bin/<platform>/<configuration>" for a platform other than
// any CPU.
QString outputFolder(const QString &configuration, const QString &platform);

// Removes every child of the project whose condition names a configuration that is not resolved.
void cleanupUnresolvedConfigurations(pugi::xml_node &project, const QStringList &resolved);
// Keeps only resolved names in the "Configurations" list of the project's first property group.
void updateAvailableConfigurationsList(pugi::xml_node &project, const QStringList &resolved);
// The solution's text without the lines of configurations that are not resolved in its two
// configuration sections. Nothing resolved leaves the text as it is: a solution without
// configurations would not open at all.
QByteArray prunedSolution(const QByteArray &content, const QStringList &resolved);

} // namespace Pr::Private::CsProj
