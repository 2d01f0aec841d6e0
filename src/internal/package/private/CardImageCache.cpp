#include "CardImageCache.h"

#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <rest/IRestService.h>
#include <rest/Resource.h>

#include <QImage>
#include <QSize>

#include <algorithm>

namespace Pk::Private {

namespace {

constexpr QStringView PART_EXTENSION = u"part";
// The size at which the pages show card images: a file of any other size is fetched anew.
constexpr QSize CARD_IMAGE_SIZE(336, 252);

} // namespace

CardImageCache::CardImageCache(Fs::IFileSystem &fs, Rest::IRestService &rest, QObject *parent)
    : QObject(parent)
    , m_fs(fs)
    , m_rest(rest)
{}

CardImageCache::~CardImageCache() = default;

void CardImageCache::replace(QUrl url, const QString &path)
{
    const QImage image(path);
    if (!image.isNull() && image.size() == CARD_IMAGE_SIZE)
        return;
    const QString part_path = Fs::appendExtension(path, PART_EXTENSION);
    if (m_fs.isFile(part_path))
        m_fs.removeFile(part_path);
    std::shared_ptr<Rest::Resource> resource = m_rest.downloadImage(url, part_path);
    if (!resource)
        return;
    m_downloads.push_back(resource);
    Rest::Resource *raw = resource.get();
    connect(raw, &Rest::Resource::finishedOk, this, [this, raw, path, part_path] {
        m_fs.removeFile(path);
        m_fs.rename(part_path, path);
        release(raw);
    });
    // A failed download leaves the old picture; its partial file goes.
    const auto dropPart = [this, raw, part_path] {
        if (m_fs.isFile(part_path))
            m_fs.removeFile(part_path);
        release(raw);
    };
    connect(raw, &Rest::Resource::finishedIOError, this, dropPart);
    connect(raw, &Rest::Resource::finishedNetworkError, this, dropPart);
}

void CardImageCache::release(const Rest::Resource *resource)
{
    // The resource is emitting the signal that brought us here: it is released on a later turn.
    QMetaObject::invokeMethod(
        this,
        [this, resource] {
            m_downloads.erase(std::remove_if(m_downloads.begin(), m_downloads.end(),
                                            [resource](const auto &held) {
                                                return held.get() == resource;
                                            }),
                             m_downloads.end());
        },
        Qt::QueuedConnection);
}

} // namespace Pk::Private
