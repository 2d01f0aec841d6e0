#pragma once

// The project model: the value types of a project and of what it is made from, their key tables,
// the project file and the configuration stream, the name, SDK and plugin rules, the SDK layout.
// Nothing here writes a project; the processing engine (processing/) does, from what the content
// builders (content/) queue, run by the task manager's pipelines (pipelines/).

#include <project/Error.h>
#include <project/FileList.h>
#include <project/LaunchSettings.h>
#include <project/Sdk.h>
#include <project/Settings.h>
#include <utils/OsType.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <array>

namespace Pr {

// What a project uses on one operating system.
struct OsConfig
{
    // An empty id: the project has no SDK for that system.
    Sdk sdk;
    // False while the project's generated files for that system lag behind its configuration.
    bool upToDate = true;

    bool isSupported() const { return !sdk.id.isEmpty(); }
};

bool operator==(const OsConfig &lhs, const OsConfig &rhs);
bool operator!=(const OsConfig &lhs, const OsConfig &rhs);

// One project as stored in its project file. Its folder and file are kept by the registry.
struct Project
{
    Q_GADGET
    Q_PROPERTY(Pr::Settings settings READ getSettings WRITE setSettings)
    Q_PROPERTY(Pr::Sdk sdk READ getSdk)
    Q_PROPERTY(QVariant runSettings READ runSettingsOrDefault)
    Q_PROPERTY(QVariant editSettings READ editSettingsOrDefault)
    Q_PROPERTY(QVariant ideSettings READ ideSettingsOrDefault)
    Q_PROPERTY(bool crossOs READ isCrossOs)

public:
    QString id;
    Settings settings;
    tl::optional<RunSettings> runSettings;
    tl::optional<EditSettings> editSettings;
    tl::optional<IdeSettings> ideSettings;
    // In the order of Utils::SUPPORTED_OSES.
    std::array<OsConfig, 2> osConfigs;

    // A new random id: 36 lower-case characters, without braces.
    static QString generateProjectId();

    // The slot of Windows or Linux. Any other system fails a soft assertion and gets an empty
    // slot, or, to write into, a scratch slot that belongs to no project.
    const OsConfig &osConfig(Utils::OsType os) const;
    OsConfig &osConfig(Utils::OsType os);

    // The SDK of the highest version among the slots; on equal versions the earlier slot.
    Sdk getLeadingSdk() const;
    // The host's SDK when there is one, else the leading SDK.
    Sdk getSdk() const;
    Sdk getHostSdk() const;
    // Replaces the host slot's SDK; its up-to-date state stays.
    void setHostSdk(const Sdk &sdk);
    bool isCrossOs() const;

    // The project file: version "3" with "os_configs" for a cross-OS project, for one without any
    // SDK and for one whose SDK's key does not name its system, else version "2" with the
    // project's SDK under "sdk". The file list goes into the settings as "files", but for an
    // empty one read from a file that had none (FileList::isUnlisted), which stays so.
    static QJsonObject toJson(const Project &project, const Private::FileList &files);
    // The text of toJson's document as it is saved, indented; the same as the document's writer
    // gives, the file list written straight.
    static QByteArray toText(const Project &project, const Private::FileList &files);
    // UnsupportedVersion, NoSdkForOs or the settings' error; run, editor and IDE records that
    // do not read are left out.
    static tl::expected<Project, Error> fromJson(const QJsonObject &object);
    // The project of a project file's object, taken in from outside: fromJson's, or Invalid when
    // its name cannot make a file or command name. The name becomes the program's and the build
    // files' names, so a record is taken only with a name every tool reads as text.
    static tl::expected<Project, Error> fromRecord(const QJsonObject &object);
    // The most a project file is read to: it holds a few kilobytes of JSON, and more is not one.
    static constexpr qint64 FILE_SIZE_LIMIT = 64 * 1024 * 1024;
    // The "files" of the settings; an empty list when there are none.
    static tl::expected<Private::FileList, Error> extractFileList(const QJsonObject &object);

    Settings getSettings() const { return settings; }
    // Stores the settings whenever any field differs, also one that equality leaves out.
    void setSettings(const Settings &value);

private:
    QVariant runSettingsOrDefault() const;
    QVariant editSettingsOrDefault() const;
    QVariant ideSettingsOrDefault() const;
};

bool operator==(const Project &lhs, const Project &rhs);
bool operator!=(const Project &lhs, const Project &rhs);

} // namespace Pr

Q_DECLARE_METATYPE(Pr::OsConfig)
Q_DECLARE_METATYPE(Pr::Project)
