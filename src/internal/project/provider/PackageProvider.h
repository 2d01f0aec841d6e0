#pragma once

#include "IPackageLookup.h"
#include "PackageSnapshot.h"

#include <package/Registries.h>
#include <project/Demo.h>
#include <project/Error.h>
#include <project/PackageRef.h>
#include <project/Sdk.h>

#include <tl/expected.hpp>

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Pr {

// The installed packages as the project side sees them: every query reads the registries at the
// moment of the call and returns values of its own, which later changes of a registry leave alone.
// A package that is not installed is the only failure, with one error per kind. Lives on the GUI
// thread with the registries, which must outlive it.
class PackageProvider : public QObject, public IPackageLookup
{
    Q_OBJECT

public:
    PackageProvider(const Pk::SdkRegistry &sdks, const Pk::AddonRegistry &addons,
                    const Pk::DemoRegistry &demos, const Pk::AssetRegistry &assets,
                    const Pk::SamplesPackRegistry &samplesPacks,
                    const Pk::TemplateRegistry &templates, QObject *parent = nullptr);

    static Sdk toSdk(const Pk::SdkRegistry::Element &element);
    static Addon toAddon(const Pk::AddonRegistry::Element &element);
    static Asset toAsset(const Pk::AssetRegistry::Element &element);
    static Demo toDemo(const Pk::DemoRegistry::Element &element);
    static TemplateVersion toTemplateVersion(const Pk::TemplateRegistry::Element &element);

    // Also finds an editor-only SDK, which sdks() leaves out.
    tl::expected<Sdk, Error> findSdkById(const QString &id) const;
    tl::expected<Addon, Error> findAddonById(const QString &id) const;
    tl::expected<QStringList, Error> findAddonDepsById(const QString &id) const;
    // The add-on's install folder.
    tl::expected<QString, Error> findAddonPathById(const QString &id) const override;
    tl::expected<Demo, Error> findDemoById(const QString &id) const override;
    tl::expected<QStringList, Error> findDemoDepsById(const QString &id) const;
    tl::expected<Asset, Error> findAssetById(const QString &id) const;
    tl::expected<QStringList, Error> findAssetDepsById(const QString &id) const;
    tl::expected<QString, Error> findAssetPathById(const QString &id) const override;
    tl::expected<TemplateVersion, Error> findTemplateVersionById(const QByteArray &id) const override;
    // What a task built off the GUI thread looks up: the add-ons, assets, demos and template
    // versions installed now.
    PackageSnapshot snapshot() const;
    // The folders of every SDK and package installed now: the only places a step copies from.
    QStringList installedFolders() const;

    // In no defined order. sdks() leaves out the editor-only SDKs.
    QVector<Sdk> sdks() const;
    QVector<Addon> addons() const;
    QVector<Demo> demos() const;
    QVector<Asset> assets() const;

Q_SIGNALS:
    // Not for an editor-only SDK.
    void sdkAdded(const QString &id);
    // For every SDK: its record is gone by then.
    void sdkRemoved(const QString &id);
    void addonAdded(const QString &id);
    void addonRemoved(const QString &id);
    void assetAdded(const QString &id);
    void assetRemoved(const QString &id);
    void templateAdded(const QByteArray &id);
    void templateRemoved(const QByteArray &id);

private Q_SLOTS:
    void onSdkAdded(const QString &id);
    void onSdkRemoved(const QString &id);

private:
    bool isEditorOnly(const QString &id) const;

    const Pk::SdkRegistry &m_sdks;
    const Pk::AddonRegistry &m_addons;
    const Pk::DemoRegistry &m_demos;
    const Pk::AssetRegistry &m_assets;
    // Handed over with the others; no query reads it.
    const Pk::SamplesPackRegistry &m_samplesPacks;
    const Pk::TemplateRegistry &m_templates;
};

} // namespace Pr
