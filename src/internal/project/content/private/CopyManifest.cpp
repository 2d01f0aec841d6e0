/*
 * Reads a manifest's "copy_configuration" and queues on the processing task one folder creation or
 * one copy per entry that the project's configuration accepts. appendCopyManifestTasks walks the
 * top-level entries. For each one NodeCompatibilityChecker admits, NodeProcessorFactory builds a
 * processor from the element name, and a "group" processor repeats the same check-and-create walk
 * over its children. NodeMetadata is chained from child to parent along this walk and supplies the
 * inherited tag and the nesting depth. Each entry's text must pass entryPath before anything is
 * queued.
 */
#include "CopyManifest.h"

#include <base/SoftAssert.h>
#include <project/AppApiKeys.h>
#include <project/BuildKeys.h>
#include <project/Logging.h>
#include <project/processing/FileListTags.h>
#include <project/processing/IProjectProcessingTask.h>

#include <fs/Utils.h>

#include <QDir>

#include <algorithm>

namespace Pr::Private {
namespace {

// Groups are read recursively, and the manifest comes from outside.
constexpr int MAX_GROUP_DEPTH = 64;

QString attributeOf(const pugi::xml_node &node, const char *name)
{
    // A missing attribute reads as empty text, which the checker treats like an absent one.
    return QString::fromUtf8(node.attribute(name).value());
}

bool holdsControlCharacter(const QString &text)
{
    // Only the Other_Control category counts, e.g. tab, line feed or NUL.
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The entry's path, below the source folder and the project root alike since it is both; nothing,
// with a warning, for any other text. An empty text (or one naming the folder itself) would copy
// the whole SDK or demo into the project.
tl::optional<QString> entryPath(const pugi::xml_node &node, const CopyManifestSource &source)
{
    const QString text = QString::fromUtf8(node.text().get());
    // cleanPath turns "./" and "a/.." into ".", so those are refused here too.
    if (text.isEmpty() || QDir::cleanPath(text) == QLatin1String(".")) {
        qCWarning(log_cat) << "Manifest entry without a path skipped:" << source.manifestPath
                           << node.name();
        return tl::nullopt;
    }
    if (holdsControlCharacter(text) || !Fs::staysBelow(text)) {
        qCWarning(log_cat) << "Manifest entry refused, its path leads out of the folder:"
                           << source.manifestPath << text;
        return tl::nullopt;
    }
    return text;
}

class CreateDirNodeProcessor : public INodeProcessor
{
public:
    CreateDirNodeProcessor(IProjectProcessingTask &task, const CopyManifestSource &source)
        : m_task(task)
        , m_source(source)
    {
    }

    void process(const pugi::xml_node &node, const NodeMetadata &metadata) const override
    {
        // The tag is the entry's own or the nearest tagged group's, or empty when there is
        // neither.
        if (const tl::optional<QString> path = entryPath(node, m_source))
            m_task.appendCreateDir(*path, metadata.getTag().value_or(QString()));
    }

private:
    IProjectProcessingTask &m_task;
    const CopyManifestSource &m_source;
};

// A file, a folder or a licence: the entry's path copied from the source folder to the same path
// in the project, under the entry's tag or the kind's own.
template<bool Folder, const char *DefaultTag>
class CopyEntryNodeProcessor : public INodeProcessor
{
public:
    CopyEntryNodeProcessor(IProjectProcessingTask &task, const CopyManifestSource &source)
        : m_task(task)
        , m_source(source)
    {
    }

    void process(const pugi::xml_node &node, const NodeMetadata &metadata) const override
    {
        const tl::optional<QString> path = entryPath(node, m_source);
        if (!path)
            return;
        // The default tag applies only when neither the entry nor any enclosing group has a tag.
        // It is BINARIES_TAG for files and folders and LICENSE_TAG for licences.
        const QString tag = metadata.getTag().value_or(QLatin1String(DefaultTag));
        // The same relative path serves as the source below the folder and as the destination in
        // the project.
        const CopySource from(m_source.folder, *path);
        if (Folder)
            m_task.appendCopyDir(from, *path, tag, {}, false);
        else
            m_task.appendCopyFile(from, *path, tag);
    }

private:
    IProjectProcessingTask &m_task;
    const CopyManifestSource &m_source;
};

using FileNodeProcessor = CopyEntryNodeProcessor<false, BINARIES_TAG>;
using DirNodeProcessor = CopyEntryNodeProcessor<true, BINARIES_TAG>;
using LicenseNodeProcessor = CopyEntryNodeProcessor<false, LICENSE_TAG>;

class GroupNodeProcessor : public INodeProcessor
{
public:
    GroupNodeProcessor(const NodeProcessorFactory &factory, const NodeCompatibilityChecker &checker,
                       const CopyManifestSource &source)
        : m_factory(factory)
        , m_checker(checker)
        , m_source(source)
    {
    }

    void process(const pugi::xml_node &node, const NodeMetadata &metadata) const override
    {
        // A top-level group has depth 1 and its children depth 2. A group at depth 64 therefore
        // still handles its children at depth 65, while a group at depth 65 or deeper is skipped
        // whole with this warning.
        if (metadata.depth() > MAX_GROUP_DEPTH) {
            qCWarning(log_cat) << "Manifest groups nested too deep, the rest skipped:"
                               << m_source.manifestPath;
            return;
        }
        for (const pugi::xml_node &child : node.children()) {
            // Children pass the same check as top-level entries, so a rejected group drops its
            // whole subtree.
            if (!m_checker.check(child))
                continue;
            // The child's metadata points at this metadata, which lives through this call, so the
            // parent chain stays valid during the recursion.
            const NodeMetadata childMetadata(child, metadata);
            // Nested groups get new GroupNodeProcessors from the same factory, so they share the
            // checker and the source.
            if (const std::unique_ptr<INodeProcessor> processor = m_factory.create(child.name()))
                processor->process(child, childMetadata);
        }
    }

private:
    const NodeProcessorFactory &m_factory;
    const NodeCompatibilityChecker &m_checker;
    const CopyManifestSource &m_source;
};

} // namespace

void appendCopyManifestTasks(IProjectProcessingTask &task, const Config &config,
                             const QString &folder, const QString &manifestPath,
                             const QByteArray &manifest)
{
    pugi::xml_document document;
    // A damaged manifest yields what the reader made of it; nothing is reported.
    document.load_buffer(manifest.constData(), size_t(manifest.size()));
    // On a document without "manifest" or without "copy_configuration", pugixml returns null nodes
    // and nothing is queued.
    const pugi::xml_node copyConfiguration =
        document.child("manifest").child("copy_configuration");
    if (!copyConfiguration)
        return;
    // The source, the checker and the factory live only for this call. The processors that refer
    // to them are used and destroyed inside the loop.
    const CopyManifestSource source{folder, manifestPath};
    const NodeCompatibilityChecker checker(config);
    const NodeProcessorFactory factory(task, source, checker);
    // Entries are handled in document order, so their tasks are queued in that order.
    for (const pugi::xml_node &node : copyConfiguration.children()) {
        if (!checker.check(node))
            continue;
        const NodeMetadata metadata(node);
        if (const std::unique_ptr<INodeProcessor> processor = factory.create(node.name()))
            processor->process(node, metadata);
    }
}

NodeCompatibilityChecker::NodeCompatibilityChecker(const Config &config)
    : m_config(config)
{
}

bool NodeCompatibilityChecker::check(const pugi::xml_node &node) const
{
    // All four attributes must pass. An empty or missing one always does.
    return check_optional_parameter(attributeOf(node, "platform"),
                                    &NodeCompatibilityChecker::check_platform)
           && check_config(attributeOf(node, "template"), attributeOf(node, "api"),
                           attributeOf(node, "precision"));
}

bool NodeCompatibilityChecker::check_platform(const QString &value) const
{
    return value == QLatin1String("linux");
}

bool NodeCompatibilityChecker::check_template(const QString &value) const
{
    // Matches when any of the project's templates has exactly this name, compared
    // case-sensitively.
    return std::any_of(m_config.appTemplates.cbegin(), m_config.appTemplates.cend(),
                       [&value](AppTemplate appTemplate) { return toString(appTemplate) == value; });
}

bool NodeCompatibilityChecker::check_api(const QString &value) const
{
    return toString(m_config.appApi) == value;
}

bool NodeCompatibilityChecker::check_precision(const QString &value) const
{
    return toString(m_config.precision) == value;
}

bool NodeCompatibilityChecker::check_config(const QString &appTemplate, const QString &api,
                                            const QString &precision) const
{
    // Stops at the first attribute that fails.
    return check_optional_parameter(appTemplate, &NodeCompatibilityChecker::check_template)
           && check_optional_parameter(api, &NodeCompatibilityChecker::check_api)
           && check_optional_parameter(precision, &NodeCompatibilityChecker::check_precision);
}

NodeMetadata::NodeMetadata(const pugi::xml_node &node)
{
    // Top-level metadata: no parent, depth 1.
    set_tag(node.attribute("tag").value());
}

NodeMetadata::NodeMetadata(const pugi::xml_node &node, const NodeMetadata &parent)
    : m_parent(&parent)
    , m_depth(parent.m_depth + 1)
{
    set_tag(node.attribute("tag").value());
}

tl::optional<QString> NodeMetadata::getTag() const
{
    // The nearest tagged ancestor wins; with none in the chain the result is empty.
    if (m_tag)
        return m_tag;
    return m_parent ? m_parent->getTag() : tl::nullopt;
}

void NodeMetadata::set_tag(const char *value)
{
    // An empty value sets no tag of its own, so a parent's tag shows through.
    if (value && value[0] != '\0')
        m_tag = QString::fromUtf8(value);
}

NodeProcessorFactory::NodeProcessorFactory(IProjectProcessingTask &task,
                                           const CopyManifestSource &source,
                                           const NodeCompatibilityChecker &checker)
    : m_task(task)
    , m_source(source)
    , m_checker(checker)
{
}

std::unique_ptr<INodeProcessor> NodeProcessorFactory::create(const char *type) const
{
    // A null or empty name trips the assertion and yields null.
    BASE_ASSERT(type && type[0] != '\0', return nullptr);
    const QByteArray kind(type);
    // Names are compared exactly and case-sensitively.
    if (kind == "create_dir")
        return std::make_unique<CreateDirNodeProcessor>(m_task, m_source);
    if (kind == "file")
        return std::make_unique<FileNodeProcessor>(m_task, m_source);
    if (kind == "dir")
        return std::make_unique<DirNodeProcessor>(m_task, m_source);
    if (kind == "group")
        return std::make_unique<GroupNodeProcessor>(*this, m_checker, m_source);
    if (kind == "license")
        return std::make_unique<LicenseNodeProcessor>(m_task, m_source);
    // The warning goes to the default category. The entry is skipped and the walk goes on with the
    // next one.
    qWarning().noquote() << "Unknown node type: " << QString::fromUtf8(kind);
    return nullptr;
}

} // namespace Pr::Private
