#pragma once

#include <project/Enums.h>
#include <project/Error.h>
#include <project/PackageRef.h>
#include <utils/OsType.h>

#include <tl/expected.hpp>
#include <tl/optional.hpp>

#include <QJsonObject>
#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <array>

namespace Pr {

struct Config;

// The setting a project keeps per operating system.
struct PerOsSetting
{
    AppApi api = DEFAULT_API;
};

bool operator==(const PerOsSetting &lhs, const PerOsSetting &rhs);
bool operator!=(const PerOsSetting &lhs, const PerOsSetting &rhs);

// The settings block of a project.
struct Settings
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString defaultWorld MEMBER defaultWorld)
    Q_PROPERTY(QString editorPluginName MEMBER editorPluginName)
    Q_PROPERTY(QString editorPluginVendor MEMBER editorPluginVendor)
    Q_PROPERTY(QString enginePluginName MEMBER enginePluginName)
    Q_PROPERTY(QString enginePluginVendor MEMBER enginePluginVendor)
    Q_PROPERTY(QStringList plugins MEMBER plugins)
    Q_PROPERTY(QVariantList addons READ addonList WRITE setAddonList)
    Q_PROPERTY(QVariantList assets READ assetList WRITE setAssetList)
    Q_PROPERTY(QByteArray demoId MEMBER demoId)
    Q_PROPERTY(QByteArray samplesPackId MEMBER samplesPackId)
    Q_PROPERTY(QByteArray templateId MEMBER templateId)
    Q_PROPERTY(Pr::Precision precision MEMBER precision)
    Q_PROPERTY(Pr::BinType binType MEMBER binType)
    Q_PROPERTY(Pr::AppApi api READ getApi)
    Q_PROPERTY(QVariantList appTemplates READ appTemplateList WRITE setAppTemplateList)
    Q_PROPERTY(bool componentSystem MEMBER componentSystem)
    Q_PROPERTY(bool runtimeGenerator MEMBER runtimeGenerator)
    Q_PROPERTY(bool buildTool MEMBER buildTool)
    Q_PROPERTY(bool ferrowDistributed MEMBER ferrowDistributed)
    Q_PROPERTY(bool aiDocs MEMBER aiDocs)
    Q_PROPERTY(bool editorPlugin MEMBER editorPlugin)
    Q_PROPERTY(bool enginePlugin MEMBER enginePlugin)

public:
    QString name;
    QString displayName;
    QString defaultWorld;
    QString startingWorld;
    QString editorPluginName;
    QString editorPluginVendor;
    QString enginePluginName;
    QString enginePluginVendor;
    QStringList plugins;
    QVector<Addon> addons;
    QVector<Asset> assets;
    QByteArray demoId;
    QByteArray samplesPackId;
    QByteArray templateId;
    QString templateName;
    QString templateVersion;
    // Every producer sets these two.
    Precision precision = Precision::Float;
    BinType binType = BinType::Release;
    QVector<AppTemplate> appTemplates;
    bool componentSystem = false;
    bool runtimeGenerator = false;
    bool buildTool = false;
    bool ferrowDistributed = false;
    bool aiDocs = false;
    bool editorPlugin = false;
    bool enginePlugin = false;
    // The project API per system, in the order of Utils::SUPPORTED_OSES.
    std::array<tl::optional<PerOsSetting>, 2> perOs;

    // The API of that system's slot; nothing for an empty slot or a system without one.
    tl::optional<AppApi> getApi(Utils::OsType os) const;
    // The host's API, else the first one set, else the default API.
    AppApi getApi() const;
    Features getUsedFeatures() const;
    // The name the project is shown by: its display name, else its name.
    QString shownName() const;
    // Takes over every choice of the request; the request's API fills the slot of its system.
    void updateFrom(const Config &config);

    // The "project_settings" object without its "files": the API of the host as "api", or, for a
    // cross-OS project, every system's API under "per_os". Values that a reader would refuse are
    // written as their defaults, after a soft assertion.
    static QJsonObject toJson(const Settings &settings, bool crossOs);
    // With a system, "api" fills its slot; without one, "per_os" fills the slots. InvalidFormat
    // for an unusable precision, binary type, API or template list.
    static tl::expected<Settings, Error> fromJson(const QJsonObject &object,
                                                  tl::optional<Utils::OsType> os);

    // Every field, the ones that equality leaves out included.
    bool isIdentical(const Settings &other) const;

private:
    QVariantList addonList() const;
    void setAddonList(const QVariantList &list);
    QVariantList assetList() const;
    void setAssetList(const QVariantList &list);
    QVariantList appTemplateList() const;
    void setAppTemplateList(const QVariantList &list);
};

// The assets, the samples pack and the template id, name and version are left out.
bool operator==(const Settings &lhs, const Settings &rhs);
bool operator!=(const Settings &lhs, const Settings &rhs);

} // namespace Pr

Q_DECLARE_METATYPE(Pr::Settings)
