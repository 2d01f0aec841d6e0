#pragma once

#include "ArchiveBound.h"
#include "Resource.h"
#include "ResumeFrom.h"
#include "Types.h"

#include <base/Future.h>
#include <rest/records/AccountRecords.h>
#include <rest/records/CatalogueRecords.h>
#include <rest/records/TemplateRecords.h>

#include <QByteArray>
#include <QHash>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVector>

#include <memory>

namespace Rest {

// Revoked SDK builds: package id to the service's reason.
using RevokedSdks = QHash<QString, QString>;

// What every endpoint operation returns; the caller is its only owner.
template <class T>
using ResultFuture = std::shared_ptr<Base::Future<Result<T>>>;

// The client of the maker's web service: one asynchronous operation per endpoint. No operation
// fails at the call; every failure arrives through the returned future. GUI thread only.
class IRestService : public QObject
{
    Q_OBJECT

public:
    explicit IRestService(QObject *parent = nullptr);
    ~IRestService() override;

    virtual void setMirrorId(QByteArray mirrorId) = 0;
    virtual void setAuthId(QByteArray authId) = 0;
    virtual QByteArray getAuthId() const = 0;

    virtual ResultFuture<LoginInfo> login(const QString &login, const QString &password) = 0;
    virtual ResultFuture<UpdateCDNResponse> updateCDN(const QString &cdn) = 0;
    virtual ResultFuture<CDNList> fetchCDNs() = 0;
    virtual ResultFuture<CountriesInfo> fetchCountries() = 0;
    virtual ResultFuture<SignUpInfo> signUp(const QString &firstName, const QString &lastName,
                                            const QString &email, const QString &password,
                                            const QString &countryCode, bool isSubscribed,
                                            bool isAgreedWithEula) = 0;
    virtual ResultFuture<LoginInfo> confirmEmail(const QString &codeId, const QString &code) = 0;
    virtual ResultFuture<SignUpInfo> refreshVerificationCode(const QString &codeId) = 0;
    virtual ResultFuture<UserInfo> getUserInfo() = 0;

    virtual ResultFuture<SdkDict> fetchSdks() = 0;
    virtual ResultFuture<RevokedSdks> fetchRevokedSdks() = 0;
    virtual ResultFuture<LatestSdk> fetchLatestSdk() = 0;
    virtual ResultFuture<DemoDict> fetchDemos() = 0;
    virtual ResultFuture<AddonDict> fetchAddons() = 0;
    virtual ResultFuture<DocDict> fetchDocs() = 0;
    virtual ResultFuture<ToolDict> fetchTools() = 0;
    virtual ResultFuture<AssetDict> fetchAssets() = 0;
    virtual ResultFuture<SamplesPackDict> fetchSamplesPacks() = 0;
    virtual ResultFuture<QVector<Template>> fetchTemplates() = 0;
    virtual ResultFuture<QVector<TemplateVersion>> fetchTemplateVersions(QString templateId, int skip,
                                                                         int limit) = 0;
    virtual ResultFuture<Browser> getLatestBrowser() = 0;

    // Package downloads: the archive of the package `id` into `destination`, on a thread of its
    // own. With an offset above 0 the destination must hold exactly that many bytes already, and
    // the download continues it with the rest of the file its validator names, or starts it anew
    // with the whole of a file changed since, or of one that no validator names. `bound` is the
    // most the archive may be (the size its catalogue record declares, or the bound its install
    // set for a record that declares none): the file never grows past it, and a download that
    // would ends with FormatError, its handle telling isPastDeclaredSize(); negative for no bound.
    // A declared size is also the size of the whole file: a download that ends short of it ends
    // with NetworkError, to go on later. The handle is the caller's alone; releasing it cancels
    // the download.
    virtual std::shared_ptr<Resource> downloadSdk(QByteArray id, const QString &destination,
                                                  const ResumeFrom &from, const ArchiveBound &bound) = 0;
    virtual std::shared_ptr<Resource> downloadDemo(QByteArray id, const QString &destination,
                                                   const ResumeFrom &from, const ArchiveBound &bound) = 0;
    virtual std::shared_ptr<Resource> downloadAddon(QByteArray id, const QString &destination,
                                                    const ResumeFrom &from, const ArchiveBound &bound) = 0;
    virtual std::shared_ptr<Resource> downloadDoc(QByteArray id, const QString &destination,
                                                  const ResumeFrom &from, const ArchiveBound &bound) = 0;
    // A new version of the application itself.
    virtual std::shared_ptr<Resource> downloadBrowser(QByteArray id, const QString &destination,
                                                      const ResumeFrom &from, const ArchiveBound &bound) = 0;
    virtual std::shared_ptr<Resource> downloadAsset(QByteArray id, const QString &destination,
                                                    const ResumeFrom &from, const ArchiveBound &bound) = 0;
    virtual std::shared_ptr<Resource> downloadSamplesPack(QByteArray id, const QString &destination,
                                                          const ResumeFrom &from, const ArchiveBound &bound) = 0;
    virtual std::shared_ptr<Resource> downloadTemplate(QByteArray id, const QString &destination,
                                                       const ResumeFrom &from, const ArchiveBound &bound) = 0;
    virtual std::shared_ptr<Resource> downloadTool(QByteArray id, const QString &destination,
                                                   const ResumeFrom &from, const ArchiveBound &bound) = 0;
    // A picture from anywhere into `destination`, on the GUI thread, without the protocol's
    // headers. An empty handle when nothing was started.
    virtual std::shared_ptr<Resource> downloadImage(QUrl url, const QString &destination) = 0;

    virtual ResultFuture<void> healthCheck() = 0;
    virtual ResultFuture<void> sendStatistics(QByteArray json) = 0;

    // The pending endpoint requests never complete; downloads go on.
    virtual void abortPendingRequests() = 0;

Q_SIGNALS:
    // Every error that the service states in a reply, before the failing operation completes.
    void error(Rest::Error error);
    // A host of the service came into service (added, or back before its pause ended), or went out
    // of it: what waits for one goes on once a host is in service again, at `backInService` (a
    // deadline already passed while one is, one that never passes while no host is known).
    void hostServiceChanged(QDeadlineTimer backInService);
};

} // namespace Rest
