#include "Registries.h"

#include <package/PackageFolders.h>
#include <package/PathComponent.h>
#include <package/private/InstalledPackage.h>

#include <base/SoftAssert.h>
#include <config/IConfigFile.h>
#include <fs/IFileSystem.h>
#include <fs/Utils.h>

#include <utility>

namespace Pk {

template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
Registry<T, Convert>::Registry(Fs::IFileSystem &fs, Cf::IConfigFile &config, QString key)
    : m_fs(fs)
    , m_config(config)
    , m_key(std::move(key))
{
    configLookup();
}

template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
Result<QByteArray> Registry<T, Convert>::import(const QString &folder)
{
    if (findByPath(folder) != end())
        return tl::make_unexpected(Error::AlreadyExists);
    Result<T> record = readPackage(folder);
    if (!record)
        return tl::make_unexpected(record.error());
    const QByteArray id = Private::recordId(*record);
    // The id becomes a configuration key: one that climbs out of the registry's group or splits
    // into several groups would overwrite or later delete other settings.
    if (!isSafePathComponent(id))
        return tl::make_unexpected(Error::InvalidPackage);
    if (contains(id))
        return tl::make_unexpected(Error::AlreadyExists);
    if (!Private::fitsHost(*record))
        return tl::make_unexpected(Error::WrongOs);
    if (!Private::isValidPackage(*record, folder, m_fs))
        return tl::make_unexpected(Error::InvalidPackage);

    m_config.setValue(configKey(id), folder);
    insert(folder, std::move(*record));
    Q_EMIT added(id);
    return id;
}

template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
QVector<Result<QByteArray>> Registry<T, Convert>::importAll(const QString &dir)
{
    QVector<Result<QByteArray>> results;
    for (const QString &folder : findPackages(dir, m_fs))
        results.append(import(folder));
    return results;
}

template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
Result<void> Registry<T, Convert>::insert(QString path, T value)
{
    const QByteArray id = Private::recordId(value);
    if (!isSafePathComponent(id))
        return tl::make_unexpected(Error::InvalidPackage);
    m_elements.insert(id, Element{std::move(path), std::move(value)});
    return {};
}

template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
void Registry<T, Convert>::remove(const QByteArray &id)
{
    BASE_ASSERT(contains(id), return);
    Q_EMIT aboutToBeRemoved(id);
    m_config.remove(configKey(id));
    const Element element = m_elements.take(id);
    Q_EMIT removed(Private::recordId(element.value));
}

template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
typename Registry<T, Convert>::const_iterator
Registry<T, Convert>::findByPath(const QString &path) const
{
    for (auto it = begin(); it != end(); ++it) {
        if (it->path == path)
            return it;
    }
    return end();
}

template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
void Registry<T, Convert>::configLookup()
{
    // Every entry is read before any is deleted, so that the deletions cannot change the list.
    QVector<std::pair<QString, QString>> entries;
    for (const QString &child : m_config.keys(m_key)) {
        // The key exactly as listed: cleaning it as a path could turn an odd entry such as ".."
        // into the key of a whole group, which the clean-up below would then delete.
        const QString key = m_key + QLatin1Char('/') + child;
        entries.append({key, m_config.getValue(key).toString()});
    }
    for (const auto &[key, folder] : entries) {
        Result<T> record = readPackage(folder);
        if (!record || !Private::fitsHost(*record) || !insert(folder, std::move(*record)))
            m_config.remove(key);
    }
}

template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
Result<T> Registry<T, Convert>::readPackage(const QString &folder) const
{
    const auto bytes =
        m_fs.readFile(Fs::join(folder, QString::fromLatin1(Private::MANIFEST_FILENAME)),
                    Private::MANIFEST_SIZE_LIMIT);
    if (!bytes)
        return tl::make_unexpected(Error::ManifestNotFound);
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes->constData(), static_cast<size_t>(bytes->size())))
        return tl::make_unexpected(Error::ManifestParseError);
    return Convert(doc);
}

template <typename T, Result<T> (*Convert)(const pugi::xml_document &)>
QString Registry<T, Convert>::configKey(const QByteArray &id) const
{
    // Ids are UTF-8 wherever they come from; decoding them any other way would record a
    // non-ASCII id under a key that the next start no longer finds.
    return Fs::join(m_key, QString::fromUtf8(id));
}

template class Registry<Sdk, &Private::toSdk>;
template class Registry<Addon, &Private::toAddon>;
template class Registry<Demo, &Private::toDemo>;
template class Registry<Doc, &Private::toDoc>;
template class Registry<Browser, &Private::toBrowser>;
template class Registry<Asset, &Private::toAsset>;
template class Registry<SamplesPack, &Private::toSamplesPack>;
template class Registry<QPair<Template, TemplateVersion>, &Private::toTemplateData>;
template class Registry<Tool, &Private::toTool>;

} // namespace Pk
