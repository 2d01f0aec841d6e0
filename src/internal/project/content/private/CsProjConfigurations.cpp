/*
 * Works out which build configurations of a C# project can be built and strips the rest out of the
 * project XML and the solution text. parseConfigurationToDependenciesMap maps each
 * configuration-conditioned item group to its reference hint paths, and findResolvedConfigurations
 * keeps the names whose paths all exist below the root. That one sorted resolved list then feeds
 * cleanupUnresolvedConfigurations, updateAvailableConfigurationsList and prunedSolution.
 * buildPlatform and outputFolder work out where a build of each configuration writes its output.
 */
#include "CsProjConfigurations.h"

#include <fs/Utils.h>

#include <QRegularExpression>

#include <vector>

namespace Pr::Private::CsProj {

namespace {

// Each row is 48 bytes, room for the longer header's 44 characters and its null.
const char CONFIGURATION_SECTIONS[][48] = {"GlobalSection(SolutionConfigurationPlatforms)",
                                           "GlobalSection(ProjectConfigurationPlatforms)"};

bool startsSection(const QByteArray &line)
{
    // A prefix test, so a header followed by text such as " = preSolution" still opens a section.
    for (const char *section : CONFIGURATION_SECTIONS) {
        if (line.startsWith(section))
            return true;
    }
    return false;
}

// The configuration of a section line: "Debug|Any CPU = ..." or
// "{project id}.Debug|Any CPU.ActiveCfg = ...".
QString configurationOfLine(const QByteArray &line)
{
    // For "{X}.Debug|Any CPU.ActiveCfg = ..." the bar is the first '|', the brace is the last '}'
    // before it, and the start skips "}." to give "Debug". With no brace the start is 0, so
    // "Debug|Any CPU = ..." also gives "Debug".
    const int bar = line.indexOf('|');
    const int brace = line.lastIndexOf('}', bar);
    const int start = brace < 0 ? 0 : brace + 2;
    // A start past the bar, as in "}|...", yields an empty name.
    return start > bar ? QString() : QString::fromUtf8(line.mid(start, bar - start));
}

} // namespace

tl::optional<QString> tryParseConfigurationName(const pugi::xml_attribute &condition)
{
    // Compiled once and matched case-sensitively. "'$(Configuration)|$(Platform)' == 'Debug|x64'"
    // fails because a '|' follows the property. Text after a blank is allowed, so
    // "'$(Configuration)' == 'Debug' And ..." still gives "Debug".
    static const QRegularExpression expression(
        QStringLiteral(R"(^'\$\(Configuration\)'\s*==\s*'([^']+)'(?:\s|$))"));
    // A missing attribute has an empty value, which never matches.
    const QRegularExpressionMatch match = expression.match(QString::fromUtf8(condition.value()));
    if (!match.hasMatch())
        return tl::nullopt;
    return match.captured(1);
}

QStringList parseDependencies(const pugi::xml_node &itemGroup)
{
    QStringList paths;
    for (const pugi::xml_node &reference : itemGroup.children("Reference")) {
        const pugi::xml_node hintPath = reference.child("HintPath");
        // References without a hint path add nothing to the list.
        if (!hintPath)
            continue;
        QString path = QString::fromUtf8(hintPath.text().get());
        path.replace('\\', '/');
        // Any other property reference stays literal in the path and is checked as it stands.
        path.replace(QLatin1String("$(BrakmorBin)"), QLatin1String("bin"));
        paths << path;
    }
    return paths;
}

ConfigurationDependencies parseConfigurationToDependenciesMap(const pugi::xml_node &project)
{
    ConfigurationDependencies dependencies;
    for (const pugi::xml_node &itemGroup : project.children("ItemGroup")) {
        // A configuration whose group has no hint paths maps to an empty list and so always counts
        // as resolved.
        if (const tl::optional<QString> name = tryParseConfigurationName(itemGroup.attribute("Condition")))
            dependencies.insert(*name, parseDependencies(itemGroup));
    }
    return dependencies;
}

bool doDependenciesExist(const QString &root, const QStringList &paths)
{
    for (const QString &path : paths) {
        // Stops at the first missing path.
        if (!QFile::exists(Fs::join(root, path)))
            return false;
    }
    return true;
}

QStringList findResolvedConfigurations(const QString &root,
                                       const ConfigurationDependencies &dependencies)
{
    QStringList resolved;
    for (auto it = dependencies.cbegin(); it != dependencies.cend(); ++it) {
        if (doDependenciesExist(root, it.value()))
            resolved << it.key();
    }
    // The table has no order of its own; builds and logs come out the same on every run.
    resolved.sort();
    return resolved;
}

tl::optional<QString> buildPlatform(const pugi::xml_node &project, const QProcessEnvironment &environment)
{
    // Matches only a condition that tests the platform for being empty, ignoring case and
    // surrounding blanks.
    static const QRegularExpression whenNone(QStringLiteral(R"(^\s*'\$\(Platform\)'\s*==\s*''\s*$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Must start with a letter, digit or underscore, so "Any CPU" with its blank is refused.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    QString platform;
    for (const QString &name : environment.keys()) {
        if (name.compare(QLatin1String("Platform"), Qt::CaseInsensitive) == 0)
            platform = environment.value(name);
    }
    for (const pugi::xml_node &group : project.children("PropertyGroup")) {
        // Groups with any non-blank condition are skipped whole; a group with no condition
        // attribute counts as unconditioned.
        if (!QString::fromUtf8(group.attribute("Condition").value()).trimmed().isEmpty())
            continue;
        for (const pugi::xml_node &set : group.children("Platform")) {
            const QString condition = QString::fromUtf8(set.attribute("Condition").value());
            // Later elements override earlier ones. With no "Platform" in the environment, a
            // platform element conditioned on "'$(Platform)' == ''" sets the platform. If the
            // environment holds "x64", that element is skipped and "x64" stays.
            if (condition.trimmed().isEmpty() || (platform.isEmpty() && whenNone.match(condition).hasMatch()))
                platform = QString::fromUtf8(set.text().get()).trimmed();
        }
    }
    // An empty platform is returned as an empty string, not as nothing.
    if (!platform.isEmpty() && !plainName.match(platform).hasMatch())
        return tl::nullopt;
    return platform;
}

QString outputFolder(const QString &configuration, const QString &platform)
{
    // ("Debug", "") and ("Debug", "anycpu") give "bin/Debug"; ("Release", "x64") gives
    // "bin/x64/Release".
    if (platform.isEmpty() || platform.compare(QLatin1String("AnyCPU"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("bin/%1").arg(configuration);
    return QStringLiteral("bin/%1/%2").arg(platform, configuration);
}

void cleanupUnresolvedConfigurations(pugi::xml_node &project, const QStringList &resolved)
{
    // Nodes are gathered first and removed afterwards, because removing a child while iterating
    // over children() would leave the loop on a destroyed node.
    std::vector<pugi::xml_node> unresolved;
    for (const pugi::xml_node &child : project.children()) {
        // Comments and text nodes carry no condition.
        if (child.type() != pugi::node_element)
            continue;
        const tl::optional<QString> name = tryParseConfigurationName(child.attribute("Condition"));
        if (name && !resolved.contains(*name))
            unresolved.push_back(child);
    }
    for (const pugi::xml_node &child : unresolved)
        project.remove_child(child);
}

void updateAvailableConfigurationsList(pugi::xml_node &project, const QStringList &resolved)
{
    // Only the first Configurations element of the first property group is edited; pugixml's
    // null-node chaining makes a missing one end here.
    pugi::xml_node configurations = project.child("PropertyGroup").child("Configurations");
    if (!configurations)
        return;
    QStringList kept;
    // Entries are not trimmed, so " Debug" or an empty entry from ";;" is dropped. The order of
    // the kept names is unchanged, and an empty result leaves the element's text empty.
    for (const QString &name : QString::fromUtf8(configurations.text().get()).split(';')) {
        if (resolved.contains(name))
            kept << name;
    }
    configurations.text().set(kept.join(';').toUtf8().constData());
}

QByteArray prunedSolution(const QByteArray &content, const QStringList &resolved)
{
    if (resolved.isEmpty())
        return content;
    QByteArray pruned;
    bool inSection = false;
    // Each line keeps its own line ending; a last line without '\n' runs to the end of the
    // content.
    for (int start = 0; start < content.size();) {
        const int end = content.indexOf('\n', start);
        const int next = end < 0 ? content.size() : end + 1;
        const QByteArray line = content.mid(start, next - start);
        start = next;
        // Trimming removes '\r' and tabs for the tests only; the untouched line is what gets
        // appended.
        const QByteArray trimmed = line.trimmed();
        // The header line and its "EndGlobalSection" line are always kept.
        if (startsSection(trimmed)) {
            inSection = true;
        } else {
            inSection = inSection && !trimmed.startsWith("EndGlobalSection");
            // Inside a section, only lines holding '|' name a configuration; every other line is
            // kept.
            if (inSection && trimmed.contains('|') && !resolved.contains(configurationOfLine(trimmed)))
                continue;
        }
        pruned += line;
    }
    return pruned;
}

} // namespace Pr::Private::CsProj
