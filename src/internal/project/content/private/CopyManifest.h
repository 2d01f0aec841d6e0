#pragma once

#include <project/Config.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <memory>

// The "copy_configuration" of an SDK's or a demo's "manifest": which of its files and folders a
// project gets. The manifest is outside data: an entry's text must name something below both the
// source folder and the project root, or it is refused with a warning.
namespace Pr::Private {

class IProjectProcessingTask;

// The manifest's bytes, read as the file in the folder would be; the name only goes into warnings.
void appendCopyManifestTasks(IProjectProcessingTask &task, const Config &config,
                             const QString &folder, const QString &manifestPath,
                             const QByteArray &manifest);

// Whether an entry applies to the project: each of "platform", "template", "api" and "precision"
// is either absent or empty, or names exactly what the project has ("platform": this system,
// "linux", whatever the project's target).
class NodeCompatibilityChecker
{
public:
    explicit NodeCompatibilityChecker(const Config &config);

    bool check(const pugi::xml_node &node) const;

private:
    bool check_platform(const QString &value) const;
    bool check_template(const QString &value) const;
    bool check_api(const QString &value) const;
    bool check_precision(const QString &value) const;
    bool check_config(const QString &appTemplate, const QString &api, const QString &precision) const;
    template<typename Test>
    bool check_optional_parameter(const QString &value, Test test) const
    {
        return value.isEmpty() || (this->*test)(value);
    }

    const Config &m_config;
};

// An entry's tag, its own or the innermost tagged group's, and how deep in groups it lies.
class NodeMetadata
{
public:
    explicit NodeMetadata(const pugi::xml_node &node);
    NodeMetadata(const pugi::xml_node &node, const NodeMetadata &parent);

    tl::optional<QString> getTag() const;
    // 1 for an entry of "copy_configuration" itself.
    int depth() const { return m_depth; }

private:
    void set_tag(const char *value);

    const NodeMetadata *m_parent = nullptr;
    tl::optional<QString> m_tag;
    int m_depth = 1;
};

class INodeProcessor
{
public:
    virtual void process(const pugi::xml_node &node, const NodeMetadata &metadata) const = 0;
    virtual ~INodeProcessor() = default;
};

// Where the entries' sources lie, and the manifest the warnings name.
struct CopyManifestSource
{
    QString folder;
    QString manifestPath;
};

class NodeProcessorFactory
{
public:
    NodeProcessorFactory(IProjectProcessingTask &task, const CopyManifestSource &source,
                         const NodeCompatibilityChecker &checker);

    // Null, with a warning, for a kind of entry that is not known.
    std::unique_ptr<INodeProcessor> create(const char *type) const;

private:
    IProjectProcessingTask &m_task;
    const CopyManifestSource &m_source;
    const NodeCompatibilityChecker &m_checker;
};

} // namespace Pr::Private
