#include "RestServiceOffline.h"

namespace Rest {

std::shared_ptr<Resource> RestServiceOffline::downloadSdk(QByteArray, const QString &, qint64, qint64)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadDemo(QByteArray, const QString &, qint64, qint64)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadAddon(QByteArray, const QString &, qint64, qint64)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadDoc(QByteArray, const QString &, qint64, qint64)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadBrowser(QByteArray, const QString &, qint64, qint64)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadAsset(QByteArray, const QString &, qint64, qint64)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadSamplesPack(QByteArray, const QString &, qint64, qint64)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadTemplate(QByteArray, const QString &, qint64, qint64)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadTool(QByteArray, const QString &, qint64, qint64)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadImage(QUrl, const QString &)
{
    return {};
}

} // namespace Rest
