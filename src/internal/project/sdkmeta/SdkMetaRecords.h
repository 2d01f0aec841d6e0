#pragma once

// The records that the built-in SDK metadata documents fill: what an SDK release offers a project.

#include <project/Demo.h>
#include <project/Enums.h>
#include <utils/OsType.h>

#include <tl/optional.hpp>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Pr {

// A file that an SDK or a plugin needs, limited to an OS, a precision and an API.
struct Dependency
{
    QString path;
    Utils::OsType os = Utils::OsType::Cross;
    Precision precision = Precision::Both;
    // None: every API.
    tl::optional<AppApi> api;
};

// One engine plugin that a project can select.
struct PluginInfo
{
    QString name;
    QStringList deprecatedNames;
    // HTML description with an anchor to the plugin's documentation.
    QString link;
    QVector<Dependency> dependencies;
    QStringList requiredPlugins;
    // Title of the UI section whose order is `section`; empty when no section has that order.
    QString sectionName;
    int section = 0;
    // A plugin that the metadata does not know is assumed to cope with a full-screen window.
    bool supportsFullscreen = true;
    QVector<Edition> editions;
};

struct FeatureInfo
{
    Feature feature = Feature::None;
    QVector<Edition> editions;
    // The project APIs for which the feature is offered.
    QSet<AppApi> apis;
    // Plugins that the feature brings into a project.
    QStringList plugins;
};

// What the engine needs for one stereo or monitor mode.
struct VideoOption
{
    QString plugin;
    QString defines;
    // Words added to the engine command line.
    QStringList args;
    // Engine console command; several are joined with " && ".
    QString command;
};

// An editor or engine plugin sample of the SDK.
struct PluginSampleInfo
{
    QString name;
    QString vendor;
};

// An application template and an API, by their key strings.
struct TemplateKey
{
    QString name;
    QString api;
};

// A project template of newer SDKs.
struct TemplateInfo
{
    QString name;
    QString title;
};

// One node of a tree of file steps that copy extra SDK or demo files into a project. A node's
// conditions hold for its nested nodes too.
struct CustomTask
{
    enum class Type : quint8 {
        // Only groups nested tasks.
        None = 0,
        CreateDir = 1,
        CopyFile = 2,
        CopyDir = 3,
    };
    // The root of `srcPath`.
    enum class Source : quint8 {
        Sdk = 0,
        Demo = 1,
    };

    Type type = Type::None;
    Source source = Source::Sdk;
    QString srcPath;
    // Relative to the project folder; empty: the project folder itself.
    QString dstPath;
    bool replace = true;
    // A copied folder records only its contents in the project's file list.
    bool tagOnlyChildren = false;
    QString tag;
    // No flag: every edition, every API.
    Editions editions;
    AppApis apis;
    Precision precision = Precision::Both;
    Utils::OsType os = Utils::OsType::Cross;
    Features requiredFeatures;
    // Empty: no plugin condition.
    QString plugin;
    QVector<CustomTask> children;
};

bool operator==(const Dependency &lhs, const Dependency &rhs);
bool operator==(const PluginInfo &lhs, const PluginInfo &rhs);
bool operator==(const VideoOption &lhs, const VideoOption &rhs);
bool operator==(const PluginSampleInfo &lhs, const PluginSampleInfo &rhs);
bool operator==(const TemplateKey &lhs, const TemplateKey &rhs);
bool operator==(const TemplateInfo &lhs, const TemplateInfo &rhs);
uint qHash(const TemplateKey &key, uint seed = 0) noexcept;

inline uint qHash(StereoMode mode, uint seed = 0) noexcept
{
    return ::qHash(static_cast<int>(mode), seed);
}

inline uint qHash(MonitorMode mode, uint seed = 0) noexcept
{
    return ::qHash(static_cast<int>(mode), seed);
}

} // namespace Pr
