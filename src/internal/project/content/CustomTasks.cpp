/*
 * Checks the SDK metadata's tree of custom tasks against a project. Each node is tested on OS,
 * plugin, edition, API, precision and used features, and a node that fails prunes its whole
 * subtree. A node that passes queues its create-folder or copy step before its children are
 * visited, so steps come in depth-first order. customDemoSources walks the same tree with the same
 * test, but collects demo-relative sources instead of queuing.
 */
#include "CustomTasks.h"

#include <project/sdkmeta/SdkMetaProvider.h>

#include <fs/Utils.h>

namespace Pr::Private {
namespace {

// An empty set of flags asks for nothing; otherwise the project's one flag must be among them.
template <typename Flags, typename Flag>
bool allows(Flags flags, Flag flag)
{
    // For example, editions {A, B} with project edition B passes, and an empty set passes
    // anything. A flag whose value is zero never passes a set that is not empty.
    return flags == Flags() || (int(flag) != 0 && flags.testFlag(flag));
}

bool appliesTo(const CustomTask &node, const Sdk &sdk, const Config &config)
{
    // Cross on either side matches every OS; otherwise the two must be equal.
    if (node.os != Utils::OsType::Cross && config.os != Utils::OsType::Cross && node.os != config.os)
        return false;
    // Plugin names compare without regard to case, and an empty plugin requires none.
    if (!node.plugin.isEmpty() && !config.plugins.contains(node.plugin, Qt::CaseInsensitive))
        return false;
    if (!allows(node.editions, sdk.edition) || !allows(node.apis, config.appApi))
        return false;
    // Both works like Cross: either side being Both matches any precision.
    if (node.precision != Precision::Both && config.precision != Precision::Both
        && node.precision != config.precision) {
        return false;
    }
    // Every required feature must be in use; extra used features don't matter. No requirements
    // always passes.
    return (config.getUsedFeatures() & node.requiredFeatures) == node.requiredFeatures;
}

void queueStep(IProjectProcessingTask &task, const CustomTask &node, const Sdk &sdk,
               const tl::optional<Demo> &demo)
{
    if (node.type == CustomTask::Type::CreateDir) {
        task.appendCreateDir(node.dstPath, node.tag);
        return;
    }
    // A None node queues nothing, yet executeCustomTask still visits its children.
    if (node.type == CustomTask::Type::None)
        return;
    // Without a demo only this node's step is dropped; its children are still checked.
    if (node.source == CustomTask::Source::Demo && !demo)
        return;
    // Sources are relative to the demo folder or to the SDK root, depending on the node.
    const QString root = node.source == CustomTask::Source::Demo ? demo->path : sdk.path;
    const CopySource source(root, node.srcPath);
    if (node.type == CustomTask::Type::CopyDir)
        task.appendCopyDir(source, node.dstPath, node.tag, {}, node.tagOnlyChildren);
    else if (node.replace)
        task.appendCopyFile(source, node.dstPath, node.tag);
    else
        task.appendCopyFileNoReplace(source, node.dstPath, node.tag);
}

void collectDemoSources(const CustomTask &node, const Sdk &sdk, const Config &config, QStringList &sources)
{
    if (!appliesTo(node, sdk, config))
        return;
    // Create-folder and None nodes copy nothing, so they add no source.
    const bool copies = node.type == CustomTask::Type::CopyFile || node.type == CustomTask::Type::CopyDir;
    if (copies && node.source == CustomTask::Source::Demo)
        sources << node.srcPath;
    // Children are visited even when this node is not a demo copy, so sources come in depth-first
    // order.
    for (const CustomTask &child : node.children)
        collectDemoSources(child, sdk, config, sources);
}

} // namespace

QStringList customDemoSources(const Config &config, const Sdk &sdk)
{
    QStringList sources;
    for (const CustomTask &node : SdkMetaProvider::getCustomTasks(sdk.internalVersion))
        collectDemoSources(node, sdk, config, sources);
    return sources;
}

void executeCustomTask(IProjectProcessingTask &task, const CustomTask &node, const Sdk &sdk,
                       const Config &config, const tl::optional<Demo> &demo)
{
    if (!appliesTo(node, sdk, config))
        return;
    queueStep(task, node, sdk, demo);
    for (const CustomTask &child : node.children)
        executeCustomTask(task, child, sdk, config, demo);
}

void appendCustomDataTasks(IProjectProcessingTask &task, const Config &config, const Sdk &sdk,
                           const tl::optional<Demo> &demo)
{
    for (const CustomTask &node : SdkMetaProvider::getCustomTasks(sdk.internalVersion))
        executeCustomTask(task, node, sdk, config, demo);
}

} // namespace Pr::Private
