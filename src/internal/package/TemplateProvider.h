#pragma once

#include <package/ProviderBase.h>
#include <package/Template.h>

#include <tl/optional.hpp>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

namespace Pk {

// The project templates with their versions for this system. Keeps the list of the last fetch,
// whose version lists grow page by page, for lookups without a request.
class TemplateProvider : public Private::ProviderBase
{
    Q_OBJECT

public:
    // Versions asked for per page.
    static constexpr int VERSIONS_PAGE_SIZE = 5;

    explicit TemplateProvider(Rest::IRestService &rest, QObject *parent = nullptr);
    ~TemplateProvider() override;

    // The client of the next requests; the composition root points here at each session start.
    void setRestService(Rest::IRestService &rest) { setRest(rest); }

    // A failed fetch empties the kept list.
    FetchFuture<QVector<Template>> fetch();
    // The next page of versions of the first kept template of that name, appended to it before
    // the future resolves with the versions it added; NotFound, without a request, when no kept
    // template has the name, and also when the template has left the kept list by the time the
    // page arrives. Pages follow the service's count of versions, those of other systems
    // included, so each page starts where the last one ended.
    FetchFuture<QVector<TemplateVersion>> fetchTemplateVersions(QString name);
    // Whether the service holds versions of the first kept template of that name that no page
    // has brought yet; false for an unknown name.
    bool hasMoreTemplateVersions(const QString &name) const;

    tl::optional<TemplateVersion> getVersion(const QByteArray &id) const;
    // The kept list in the service's order; valid until it next changes.
    const QVector<Template> &templates() const { return m_templates; }
    // Valid until the kept list next changes; an empty list for an unknown name.
    const QVector<TemplateVersion> &getTemplateVersions(const QString &name) const;

private:
    void onResponse(Base::Promise<Result<QVector<Template>>> &prom,
                    const Rest::Result<QVector<Rest::Template>> &result);
    void onTemplateVersionsResponse(Base::Promise<Result<QVector<TemplateVersion>>> &prom,
                                    const QString &name,
                                    const Rest::Result<QVector<Rest::TemplateVersion>> &result);

    QVector<Template> m_templates;
    // Per name of a kept template, the versions the service has sent for it so far, before the
    // system filter: the skip of its next page.
    QHash<QString, int> m_received;
};

} // namespace Pk
