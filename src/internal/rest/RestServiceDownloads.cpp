#include "RestService.h"

#include "Logging.h"
#include "private/ResourceImpl.h"
#include "private/UnsentResource.h"
#include "private/WorkerResourceImpl.h"

#include <network/Utils.h>

#include <QUrlQuery>

#include <memory>
#include <utility>

namespace Rest {

namespace {

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) == 0
           || scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

} // namespace

std::shared_ptr<Resource> RestService::downloadSdk(QByteArray id, const QString &destination,
                                                   const ResumeFrom &from, const ArchiveBound &bound)
{
    return downloadPackage(QStringLiteral("/downloadSdk"), id, destination, from, bound);
}

std::shared_ptr<Resource> RestService::downloadDemo(QByteArray id, const QString &destination,
                                                    const ResumeFrom &from, const ArchiveBound &bound)
{
    return downloadPackage(QStringLiteral("/downloadDemo"), id, destination, from, bound);
}

std::shared_ptr<Resource> RestService::downloadAddon(QByteArray id, const QString &destination,
                                                     const ResumeFrom &from, const ArchiveBound &bound)
{
    return downloadPackage(QStringLiteral("/downloadAddon"), id, destination, from, bound);
}

std::shared_ptr<Resource> RestService::downloadDoc(QByteArray id, const QString &destination,
                                                   const ResumeFrom &from, const ArchiveBound &bound)
{
    return downloadPackage(QStringLiteral("/downloadDoc"), id, destination, from, bound);
}

std::shared_ptr<Resource> RestService::downloadBrowser(QByteArray id, const QString &destination,
                                                       const ResumeFrom &from, const ArchiveBound &bound)
{
    return downloadPackage(QStringLiteral("/downloadBrowser"), id, destination, from, bound);
}

std::shared_ptr<Resource> RestService::downloadAsset(QByteArray id, const QString &destination,
                                                     const ResumeFrom &from, const ArchiveBound &bound)
{
    return downloadPackage(QStringLiteral("/downloadAsset"), id, destination, from, bound);
}

std::shared_ptr<Resource> RestService::downloadSamplesPack(QByteArray id, const QString &destination,
                                                           const ResumeFrom &from, const ArchiveBound &bound)
{
    return downloadPackage(QStringLiteral("/downloadSample"), id, destination, from, bound);
}

std::shared_ptr<Resource> RestService::downloadTemplate(QByteArray id, const QString &destination,
                                                        const ResumeFrom &from, const ArchiveBound &bound)
{
    return downloadPackage(QStringLiteral("/downloadTemplate"), id, destination, from, bound);
}

std::shared_ptr<Resource> RestService::downloadTool(QByteArray id, const QString &destination,
                                                    const ResumeFrom &from, const ArchiveBound &bound)
{
    return downloadPackage(QStringLiteral("/downloadTool"), id, destination, from, bound);
}

std::shared_ptr<Resource> RestService::downloadImage(QUrl url, const QString &destination)
{
    // Picture URLs come from catalogue records: they must not make the client read local files
    // or resources.
    if (!isWebUrl(url)) {
        qCWarning(log_cat, "Picture not downloaded: %s is no web address", qUtf8Printable(Net::loggedUrl(url)));
        return {};
    }
    return std::make_shared<Private::ResourceImpl>(m_downloads.get(Net::Request(url)), destination, 0);
}

void RestService::setRange(Net::Request &request, const ResumeFrom &from) const
{
    if (from.offset <= 0)
        return;
    // The rest of a file that its answer named by nothing is the rest of any file of its length
    // that took its place since: only the whole is known to be one file.
    if (!isSendableValidator(from.validator)) {
        qCWarning(log_cat, "The file of %s is asked for whole: %s", qUtf8Printable(Net::loggedUrl(request.url)),
                  from.validator.isEmpty() ? "nothing named the file its start is of"
                                           : "its validator may not go into a request");
        return;
    }
    request.headers.setHeader(Net::KnownHeader::Range, "bytes=" + QByteArray::number(from.offset) + "-");
    if (!isWeakValidator(from.validator))
        request.headers.setHeader("If-Range", from.validator);
}

QUrl RestService::activeUrl() const
{
    const QVector<QUrl> alive = m_hosts.getAliveHosts();
    return alive.isEmpty() ? QUrl() : alive.first();
}

std::shared_ptr<Resource> RestService::downloadPackage(const QString &path, const QByteArray &id,
                                                       const QString &destination, const ResumeFrom &from,
                                                       const ArchiveBound &bound)
{
    QUrl url = activeUrl();
    if (url.isEmpty()) {
        // A request without a host would go nowhere: nothing is sent, and the download ends as
        // after a failed host, so that it waits for the service to be reachable again.
        qCWarning(log_cat, "Download not started: no service host is available");
        auto resource = std::make_shared<Private::UnsentResource>(
            destination, Error(Error::ApiConnection, QStringLiteral("No service host is available")),
            m_hosts.backInService());
        connect(resource.get(), &Resource::finishedNetworkError, this,
                [this](const Error &failure) { Q_EMIT error(failure); });
        return resource;
    }
    url.setPath(path, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), QString::fromUtf8(id));
    url.setQuery(query);

    Net::Request request(url);
    setRequestCommonHeaders(request);
    setRequestAuthIdHeader(request);
    setRequestContentUrlEncodedHeader(request);
    setRange(request, from);
    return createWorkerResource(request, destination, from, bound);
}

std::shared_ptr<Resource> RestService::createWorkerResource(const Net::Request &request,
                                                            const QString &destination, const ResumeFrom &from,
                                                            const ArchiveBound &bound)
{
    const QString displayUrl = request.url.toDisplayString();
    QUrl host = request.url;
    host.setPath(QString());
    host.setQuery(QString());

    auto resource = std::make_shared<Private::WorkerResourceImpl>(request, destination, from, bound);
    // The connection ends with the handle, which emits the signal itself.
    const Resource *handle = resource.get();
    connect(resource.get(), &Resource::finishedNetworkError, this, [this, host, handle](const Error &failure) {
        // A refusal of this one download leaves the host in service for every other request.
        if (handle->isHostFailure())
            m_hosts.onHostFailed(host);
        Q_EMIT error(failure);
    });
    connect(resource.get(), &Resource::finishedIOError, this,
            [this](IOError) { Q_EMIT error(Error(Error::IOError, QString())); });
    // The first bytes of the file are an answer as good as any request's: whoever shows a lost
    // connection learns at once that the service is back. An error page is never written.
    auto answered = std::make_shared<bool>(false);
    const auto announceAnswer = [this, handle, answered] {
        if (*answered || handle->size() <= 0)
            return;
        *answered = true;
        Q_EMIT requestFinished(true);
    };
    connect(resource.get(), &Resource::downloadProgress, this, announceAnswer);
    connect(resource.get(), &Resource::finishedOk, this, [this, answered] {
        if (!std::exchange(*answered, true))
            Q_EMIT requestFinished(true);
    });
    Q_EMIT startedDownload(request.id, *resource, displayUrl);
    return resource;
}

} // namespace Rest
