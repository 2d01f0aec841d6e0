#include "CardImageCache.h"

#include <fs/ConfinedPath.h>
#include <fs/Utils.h>
#include <rest/IRestService.h>
#include <rest/Resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Pk::Private {

namespace {

constexpr QStringView PART_EXTENSION = u"part";
// The size at which the pages show card images: a file of any other size is fetched anew.
constexpr QSize CARD_IMAGE_SIZE(336, 252);
// Far above any card picture; a larger file is none and is fetched anew.
constexpr qint64 MAX_CARD_FILE_SIZE = 16 * 1024 * 1024;

bool isRegularEntry(int folder, const QByteArray &name)
{
    struct stat status {};
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

void removeRegularEntry(int folder, const QByteArray &name)
{
    if (isRegularEntry(folder, name))
        ::unlinkat(folder, name.constData(), 0);
}

// The picture in the folder: a regular file of a bounded size, read through the descriptor that
// was checked, so that a link or a pipe in its place is never followed or waited on.
QImage readCardPicture(int folder, const QByteArray &name)
{
    const Fs::Descriptor file(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > MAX_CARD_FILE_SIZE)
        return {};
    QByteArray content(int(status.st_size), Qt::Uninitialized);
    qint64 read = 0;
    while (read < content.size()) {
        const ssize_t got = ::pread(file.get(), content.data() + read, size_t(content.size() - read), read);
        if (got <= 0)
            break;
        read += got;
    }
    content.truncate(int(read));
    return QImage::fromData(content);
}

} // namespace

CardImageCache::CardImageCache(Rest::IRestService &rest, QObject *parent)
    : QObject(parent)
    , m_rest(rest)
{}

CardImageCache::~CardImageCache() = default;

void CardImageCache::replace(QUrl url, const QString &path)
{
    // The pictures' folder is the program's (".meta/images" of an installed package): a link in
    // its place leads to files of another's, which are neither read, replaced nor removed.
    const QFileInfo place(QDir::cleanPath(path));
    auto folder = std::make_shared<Fs::Descriptor>(
        ::open(QFile::encodeName(place.path()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder->get() < 0)
        return;
    const QByteArray name = QFile::encodeName(place.fileName());
    const QString part_path = Fs::appendExtension(place.filePath(), PART_EXTENSION);
    const QByteArray part = QFile::encodeName(Fs::appendExtension(place.fileName(), PART_EXTENSION));
    const QImage image = readCardPicture(folder->get(), name);
    if (!image.isNull() && image.size() == CARD_IMAGE_SIZE)
        return;
    removeRegularEntry(folder->get(), part);
    std::shared_ptr<Rest::Resource> resource = m_rest.downloadImage(url, part_path);
    if (!resource)
        return;
    m_downloads.push_back(resource);
    Rest::Resource *raw = resource.get();
    connect(raw, &Rest::Resource::finishedOk, this, [this, raw, folder, name, part] {
        if (!isRegularEntry(folder->get(), part)
            || ::renameat(folder->get(), part.constData(), folder->get(), name.constData()) != 0)
            removeRegularEntry(folder->get(), part);
        release(raw);
    });
    // A failed download leaves the old picture; its partial file goes.
    const auto dropPart = [this, raw, folder, part] {
        removeRegularEntry(folder->get(), part);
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
