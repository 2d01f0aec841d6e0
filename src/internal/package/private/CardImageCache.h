#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace Fs {
class IFileSystem;
}
namespace Rest {
class IRestService;
class Resource;
} // namespace Rest

namespace Pk::Private {

// The card pictures that the package pages show, each kept in a file of its own: a file that is
// not a picture of the card's size is fetched anew, beside it, and replaces it once complete.
class CardImageCache : public QObject
{
public:
    CardImageCache(Fs::IFileSystem &fs, Rest::IRestService &rest, QObject *parent = nullptr);
    ~CardImageCache() override;

    // Replaces the picture file unless it already is a picture of the card's size; a failed
    // download leaves the old picture.
    void replace(QUrl url, const QString &path);

private:
    void release(const Rest::Resource *resource);

    Fs::IFileSystem &m_fs;
    Rest::IRestService &m_rest;
    std::vector<std::shared_ptr<Rest::Resource>> m_downloads;
};

} // namespace Pk::Private
