/*
 * Answers every download request of the offline service, for each kind of package and for images,
 * with an empty resource pointer: no argument is read, nothing is fetched or written, and the
 * resume point and archive bound go unused.
 */
#include "RestServiceOffline.h"

namespace Rest {

// The result compares equal to nullptr; the unnamed parameters keep the shared signature without
// unused-parameter warnings.
std::shared_ptr<Resource> RestServiceOffline::downloadSdk(QByteArray, const QString &, const ResumeFrom &, const ArchiveBound &)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadDemo(QByteArray, const QString &, const ResumeFrom &, const ArchiveBound &)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadAddon(QByteArray, const QString &, const ResumeFrom &, const ArchiveBound &)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadDoc(QByteArray, const QString &, const ResumeFrom &, const ArchiveBound &)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadBrowser(QByteArray, const QString &, const ResumeFrom &, const ArchiveBound &)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadAsset(QByteArray, const QString &, const ResumeFrom &, const ArchiveBound &)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadSamplesPack(QByteArray, const QString &, const ResumeFrom &, const ArchiveBound &)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadTemplate(QByteArray, const QString &, const ResumeFrom &, const ArchiveBound &)
{
    return {};
}

std::shared_ptr<Resource> RestServiceOffline::downloadTool(QByteArray, const QString &, const ResumeFrom &, const ArchiveBound &)
{
    return {};
}

// Images take a URL instead of an identifier, resume point and bound, yet get the same empty
// answer.
std::shared_ptr<Resource> RestServiceOffline::downloadImage(QUrl, const QString &)
{
    return {};
}

} // namespace Rest
