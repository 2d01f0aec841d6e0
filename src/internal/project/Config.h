/*
 * Holds every field of a project request as plain values. The gadget's properties expose part of
 * them by name to the meta-object system, and appTemplates reaches it through the private list
 * accessors, because the vector is not a variant list. The optional launch, edit, IDE and video
 * settings stay empty unless set.
 */
#pragma once

#include <project/Enums.h>
#include <project/LaunchSettings.h>
#include <project/VideoSettings.h>
#include <utils/Host.h>
#include <utils/OsType.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace Pr {

// A request to create or reconfigure a project, filled by the pages.
struct Config
{
    // Only some fields are properties: id, defaultWorld, args, defines, command, startingWorld,
    // templateName, templateVersion, os and the four settings can't be reached by property name.
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QStringList plugins MEMBER plugins)
    Q_PROPERTY(QVariantList addons MEMBER addons)
    Q_PROPERTY(QVariantList assets MEMBER assets)
    Q_PROPERTY(QString editorPluginName MEMBER editorPluginName)
    Q_PROPERTY(QString editorPluginVendor MEMBER editorPluginVendor)
    Q_PROPERTY(QString enginePluginName MEMBER enginePluginName)
    Q_PROPERTY(QString enginePluginVendor MEMBER enginePluginVendor)
    Q_PROPERTY(QByteArray sdkId MEMBER sdkId)
    Q_PROPERTY(QString sdkName MEMBER sdkName)
    Q_PROPERTY(QString sdkVersion MEMBER sdkVersion)
    Q_PROPERTY(QByteArray demoId MEMBER demoId)
    Q_PROPERTY(QByteArray samplesPackId MEMBER samplesPackId)
    Q_PROPERTY(QByteArray templateId MEMBER templateId)
    Q_PROPERTY(QString templateInstallationPath MEMBER templateInstallationPath)
    Q_PROPERTY(Pr::BinType binType MEMBER binType)
    Q_PROPERTY(QVariantList appTemplates READ appTemplateList WRITE setAppTemplateList)
    Q_PROPERTY(Pr::AppApi appApi MEMBER appApi)
    Q_PROPERTY(Pr::Precision precision MEMBER precision)
    Q_PROPERTY(bool componentSystem MEMBER componentSystem)
    Q_PROPERTY(bool runtimeGenerator MEMBER runtimeGenerator)
    Q_PROPERTY(bool buildTool MEMBER buildTool)
    Q_PROPERTY(bool ferrowDistributed MEMBER ferrowDistributed)
    Q_PROPERTY(bool aiDocs MEMBER aiDocs)
    Q_PROPERTY(bool editorPlugin MEMBER editorPlugin)
    Q_PROPERTY(bool enginePlugin MEMBER enginePlugin)

public:
    QString id;
    QString name;
    QString displayName;
    // The project's folder.
    QString path;
    QString defaultWorld;
    QString args;
    QString defines;
    QString command;
    QString startingWorld;
    QStringList plugins;
    // Variants holding Pr::Addon and Pr::Asset.
    QVariantList addons;
    QVariantList assets;
    QString editorPluginName;
    QString editorPluginVendor;
    QString enginePluginName;
    QString enginePluginVendor;
    QByteArray sdkId;
    // For display only.
    QString sdkName;
    // sdkName, sdkVersion and templateInstallationPath are not in the binary record that
    // ConfigStream writes, so reading a saved request leaves their values in the target as they
    // were.
    QString sdkVersion;
    QByteArray demoId;
    QByteArray samplesPackId;
    QByteArray templateId;
    QString templateInstallationPath;
    QString templateName;
    QString templateVersion;
    BinType binType = DEFAULT_BINTYPE;
    // Exposed as the appTemplates property through the private accessors below, which convert to
    // and from a variant list.
    QVector<AppTemplate> appTemplates;
    AppApi appApi = DEFAULT_API;
    Precision precision = DEFAULT_PRECISION;
    // The system whose API slot `appApi` fills.
    Utils::OsType os = Utils::Host::osType();
    bool componentSystem = false;
    bool runtimeGenerator = false;
    bool buildTool = false;
    bool ferrowDistributed = false;
    bool aiDocs = false;
    bool editorPlugin = false;
    bool enginePlugin = false;
    // Not properties; these travel only through ConfigStream, each as a presence flag followed by
    // its record.
    tl::optional<RunSettings> runSettings;
    tl::optional<EditSettings> editSettings;
    tl::optional<IdeSettings> ideSettings;
    // Written by the processing engine into the project's launch scripts.
    tl::optional<VideoSettings> videoSettings;

    // Computed on each call from the whole request by the private helper; nothing is cached.
    Features getUsedFeatures() const;

private:
    // Converts on each call, so the returned list does not follow later changes to appTemplates.
    QVariantList appTemplateList() const;
    void setAppTemplateList(const QVariantList &list);
};

} // namespace Pr

// Lets a Config be stored in a QVariant.
Q_DECLARE_METATYPE(Pr::Config)
