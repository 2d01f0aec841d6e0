#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace Rest {
class IRestService;
class Resource;
} // namespace Rest

namespace Pk::Private {

// The card pictures that the package pages show, each kept in a file of its own: a file that is
// not a picture of the card's size is fetched anew, beside it, and replaces it once complete. The
// cache works in the picture's folder only through a descriptor opened without following a link.
class CardImageCache : public QObject
{
public:
    explicit CardImageCache(Rest::IRestService &rest, QObject *parent = nullptr);
    ~CardImageCache() override;

    // Replaces the picture file unless it already is a picture of the card's size; a failed
    // download leaves the old picture.
    void replace(QUrl url, const QString &path);

private:
    void release(const Rest::Resource *resource);

    Rest::IRestService &m_rest;
    std::vector<std::shared_ptr<Rest::Resource>> m_downloads;
};

} // namespace Pk::Private
