/*
 * Binds the common download task to one REST call per package kind. The template parameter is a
 * pointer to a member function of the REST service, and each alias below fixes one such call, so a
 * kind differs from the others only in what startDownload asks the service for.
 */
#pragma once

#include <package/DownloadTask.h>

#include <rest/IRestService.h>

namespace Pk::Private {

// The download task of one package kind: `Download` is the REST operation that fetches that
// kind's archives.
template <auto Download>
class KindDownloadTask final : public DownloadTask
{
public:
    // Everything is passed on unchanged to DownloadTask; when no bound is given, it is a
    // value-initialised ArchiveBound, and when no parent is given, it is null.
    KindDownloadTask(QByteArray id, QString name, QString archivePath, Rest::IRestService &rest,
                     const Fs::IFileSystem &fs, qint64 current, qint64 total,
                     ArchiveBound bound = {}, QObject *parent = nullptr)
        : DownloadTask(std::move(id), std::move(name), std::move(archivePath), rest, fs, current,
                       total, bound, parent)
    {}

protected:
    std::shared_ptr<Rest::Resource> startDownload(const Rest::ResumeFrom &from) override
    {
        // Calls the bound member through the service reference with the task's id, its part file
        // path, the resume point and the size bound; the resource it returns is the started
        // transfer.
        return (rest().*Download)(id(), partPath(), from, bound());
    }
};

using SdkDownloadTask = KindDownloadTask<&Rest::IRestService::downloadSdk>;
using AddonDownloadTask = KindDownloadTask<&Rest::IRestService::downloadAddon>;
using DemoDownloadTask = KindDownloadTask<&Rest::IRestService::downloadDemo>;
using DocDownloadTask = KindDownloadTask<&Rest::IRestService::downloadDoc>;
using BrowserDownloadTask = KindDownloadTask<&Rest::IRestService::downloadBrowser>;
using AssetDownloadTask = KindDownloadTask<&Rest::IRestService::downloadAsset>;
using SamplesPackDownloadTask = KindDownloadTask<&Rest::IRestService::downloadSamplesPack>;
using TemplateDownloadTask = KindDownloadTask<&Rest::IRestService::downloadTemplate>;
using ToolDownloadTask = KindDownloadTask<&Rest::IRestService::downloadTool>;

} // namespace Pk::Private
