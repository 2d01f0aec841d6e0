/*
 * Compares, prints and locates the files of demos and template versions. Equality ties a chosen
 * set of fields and compares them as tuples, and printing shows more fields than equality
 * compares. findConfigFilepath looks inside the demo's folder for its configuration file.
 */
#include "Demo.h"

#include "BuildKeys.h"
#include "private/Print.h"

#include <fs/Utils.h>

#include <QDir>
#include <QFileInfo>

#include <tuple>

namespace Pr {

using Private::quoted;

namespace {

// startingWorld, dotnetWorkflow, qtWorkflow and fromSamplesPack are left out, so demos that differ
// only in them compare equal even though they print differently.
auto comparedFields(const Demo &demo)
{
    return std::tie(demo.id, demo.version, demo.name, demo.customApp, demo.command, demo.args,
                    demo.defines, demo.path, demo.dependencies, demo.plugins, demo.product_ids,
                    demo.envPaths, demo.precision, demo.project_template, demo.apis);
}

// The fields compared; a field not listed here has no effect on equality.
auto fields(const TemplateVersion &version)
{
    return std::tie(version.id, version.name, version.version, version.customApp,
                    version.startingWorld, version.args, version.path, version.plugins);
}

} // namespace

bool operator==(const Demo &lhs, const Demo &rhs)
{
    return comparedFields(lhs) == comparedFields(rhs);
}

bool operator!=(const Demo &lhs, const Demo &rhs)
{
    return !(lhs == rhs);
}

std::ostream &operator<<(std::ostream &out, const Demo &demo)
{
    QStringList apis;
    for (const AppApi api : demo.apis)
        apis << QString::number(int(api));
    // Sorted as texts, so the output does not depend on the order in which apis holds them; text
    // order puts "10" before "2".
    apis.sort();
    return out << "{id: " << quoted(demo.id) << ", version: " << quoted(demo.version)
               << ", name: " << quoted(demo.name) << ", customApp: " << quoted(demo.customApp)
               << ", startingWorld: " << quoted(demo.startingWorld)
               << ", command: " << quoted(demo.command) << ", args: " << quoted(demo.args)
               << ", defines: " << quoted(demo.defines) << ", path: " << quoted(demo.path)
               << ", dependencies: " << quoted(demo.dependencies)
               << ", plugins: " << quoted(demo.plugins)
               << ", product_ids: " << quoted(demo.product_ids)
               << ", envPaths: " << quoted(demo.envPaths)
               << ", precision: " << quoted(toString(demo.precision))
               << ", project_template: " << int(demo.project_template)
               << ", apis: " << quoted(apis) << ", dotnetWorkflow: " << demo.dotnetWorkflow
               << ", qtWorkflow: " << demo.qtWorkflow
               << ", fromSamplesPack: " << demo.fromSamplesPack << "}";
}

QString findConfigFilepath(const Demo &demo)
{
    // An empty path is caught before QDir, which would take it as the current directory.
    if (demo.path.isEmpty() || !QDir(demo.path).exists())
        return {};
    const QString preferred = Fs::join(demo.path, QStringLiteral("brakmor.cfg"));
    if (QFileInfo(preferred).isFile())
        return preferred;
    // Without brakmor.cfg at the top, a .cfg file found below the folder is taken, and an empty
    // text comes back when there is none.
    return Fs::findFileRecursively(demo.path, [](const QString &file) {
               return Fs::hasExtension(file, u"cfg");
           }).value_or(QString());
}

bool operator==(const TemplateVersion &lhs, const TemplateVersion &rhs)
{
    return fields(lhs) == fields(rhs);
}

bool operator!=(const TemplateVersion &lhs, const TemplateVersion &rhs)
{
    return !(lhs == rhs);
}

} // namespace Pr
