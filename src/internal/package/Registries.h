#pragma once

#include <package/Error.h>
#include <package/Parse.h>
#include <package/RegistrySignals.h>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <pugixml.hpp>

namespace Cf {
class IConfigFile;
}
namespace Fs {
class IFileSystem;
}

namespace Pk {

// The installed packages of one kind: for each package id, the folder it lives in and the record
// read from the folder's manifest. Every package is recorded in the configuration under the
// registry's key joined with the package id, holding the folder; the registry rebuilds itself from
// those entries when it is built. Used on the GUI thread only; signals are emitted synchronously.
template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
class Registry : public Private::RegistrySignals
{
public:
    struct Element
    {
        // As given to import or read from the configuration: never normalised.
        QString path;
        T value;
    };
    using Elements = QHash<QByteArray, Element>;
    using const_iterator = typename Elements::const_iterator;

    // Loads the packages that the configuration lists; entries that no longer describe a package
    // for this system are deleted from the configuration.
    Registry(Fs::IFileSystem &fs, Cf::IConfigFile &config, QString key);

    // Registers the package in the folder, records it in the configuration and emits added.
    // Refuses a folder or an id that is already registered, and an id that cannot stand as one
    // configuration key segment (InvalidPackage); on failure nothing changes.
    Result<QByteArray> import(const QString &folder);
    // Imports every package folder found directly below the folder; one result per package folder.
    QVector<Result<QByteArray>> importAll(const QString &dir);
    // Holds the element under the record's id, replacing one held there, without any other check,
    // configuration write or signal; only an id unfit for a configuration key is refused.
    Result<void> insert(QString path, T value);
    // Emits aboutToBeRemoved, deletes the configuration entry and the element, emits removed.
    // An id that is not held is a soft assertion.
    void remove(const QByteArray &id);

    bool contains(const QByteArray &id) const { return m_elements.contains(id); }
    const_iterator find(const QByteArray &id) const { return m_elements.constFind(id); }
    // An empty element when the id is not held.
    Element element(const QByteArray &id) const { return m_elements.value(id); }
    // The first element, in iteration order, whose folder is exactly the path.
    const_iterator findByPath(const QString &path) const;
    // In hash order.
    const_iterator begin() const { return m_elements.constBegin(); }
    const_iterator end() const { return m_elements.constEnd(); }
    int size() const { return m_elements.size(); }

private:
    void configLookup();
    // The record that the folder's manifest describes.
    Result<T> readPackage(const QString &folder) const;
    QString configKey(const QByteArray &id) const;

    Fs::IFileSystem &m_fs;
    Cf::IConfigFile &m_config;
    const QString m_key;
    Elements m_elements;
};

extern template class Registry<Sdk, &Private::toSdk>;
extern template class Registry<Addon, &Private::toAddon>;
extern template class Registry<Demo, &Private::toDemo>;
extern template class Registry<Doc, &Private::toDoc>;
extern template class Registry<Browser, &Private::toBrowser>;
extern template class Registry<Asset, &Private::toAsset>;
extern template class Registry<SamplesPack, &Private::toSamplesPack>;
extern template class Registry<QPair<Template, TemplateVersion>, &Private::toTemplateData>;
extern template class Registry<Tool, &Private::toTool>;

class SdkRegistry final : public Registry<Sdk, &Private::toSdk>
{
public:
    using Registry::Registry;
};

class AddonRegistry final : public Registry<Addon, &Private::toAddon>
{
public:
    using Registry::Registry;
};

class DemoRegistry final : public Registry<Demo, &Private::toDemo>
{
public:
    using Registry::Registry;
};

class DocRegistry final : public Registry<Doc, &Private::toDoc>
{
public:
    using Registry::Registry;
};

// Downloaded new versions of the application.
class BrowserRegistry final : public Registry<Browser, &Private::toBrowser>
{
public:
    using Registry::Registry;
};

class AssetRegistry final : public Registry<Asset, &Private::toAsset>
{
public:
    using Registry::Registry;
};

class SamplesPackRegistry final : public Registry<SamplesPack, &Private::toSamplesPack>
{
public:
    using Registry::Registry;
};

// Each element is one version of a template, held under the version's id.
class TemplateRegistry final
    : public Registry<QPair<Template, TemplateVersion>, &Private::toTemplateData>
{
public:
    using Registry::Registry;
};

class ToolRegistry final : public Registry<Tool, &Private::toTool>
{
public:
    using Registry::Registry;
};

} // namespace Pk
