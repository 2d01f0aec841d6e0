#include "TemplateProvider.h"

#include <package/Catalogue.h>
#include <package/CatalogueList.h>

#include <algorithm>
#include <utility>

namespace Pk {

namespace {

bool isVersionForOtherHost(const TemplateVersion &version)
{
    return !Private::isForHost(version.os);
}

// The versions of this system that may be offered, in their order.
void filterNonCompatible(QVector<TemplateVersion> &versions)
{
    Private::removeIf(versions, &isVersionForOtherHost);
    Private::removeIf(versions, &Private::isNotOfferable<TemplateVersion>);
}

// The versions of `page` that `held` does not hold yet, in their order.
void dropHeld(QVector<TemplateVersion> &page, const QVector<TemplateVersion> &held)
{
    const auto isHeld = [&held](const TemplateVersion &version) {
        return std::any_of(held.cbegin(), held.cend(),
                           [&version](const TemplateVersion &kept) { return kept.id == version.id; });
    };
    page.erase(std::remove_if(page.begin(), page.end(), isHeld), page.end());
}

// The first template of that name, or null.
template <class Templates>
auto *findTemplate(Templates &templates, const QString &name)
{
    const auto it = std::find_if(templates.begin(), templates.end(),
                                 [&name](const Template &templ) { return templ.name == name; });
    return it == templates.end() ? nullptr : &*it;
}

} // namespace

TemplateProvider::TemplateProvider(Rest::IRestService &rest, QObject *parent)
    : ProviderBase(rest, parent)
{}

TemplateProvider::~TemplateProvider()
{
    failWaiting();
}

FetchFuture<QVector<Template>> TemplateProvider::fetch()
{
    return request<QVector<Template>>(rest().fetchTemplates(), [this](auto &prom, const auto &result) {
        onResponse(prom, result);
    });
}

FetchFuture<QVector<TemplateVersion>> TemplateProvider::fetchTemplateVersions(QString name)
{
    const Template *templ = findTemplate(std::as_const(m_templates), name);
    if (!templ)
        return Base::makeReadyFuture<Result<QVector<TemplateVersion>>>(tl::make_unexpected(Error::NotFound));

    return request<QVector<TemplateVersion>>(
        rest().fetchTemplateVersions(name, m_received.value(name), VERSIONS_PAGE_SIZE),
        [this, name](auto &prom, const auto &result) { onTemplateVersionsResponse(prom, name, result); });
}

bool TemplateProvider::hasMoreTemplateVersions(const QString &name) const
{
    const Template *templ = findTemplate(m_templates, name);
    return templ && m_received.value(name) < templ->versionsCount;
}

tl::optional<TemplateVersion> TemplateProvider::getVersion(const QByteArray &id) const
{
    for (const Template &templ : m_templates) {
        for (const TemplateVersion &version : templ.versions) {
            if (version.id == id)
                return version;
        }
    }
    return tl::nullopt;
}

const QVector<TemplateVersion> &TemplateProvider::getTemplateVersions(const QString &name) const
{
    static const QVector<TemplateVersion> none;
    const Template *templ = findTemplate(m_templates, name);
    return templ ? templ->versions : none;
}

void TemplateProvider::onResponse(Base::Promise<Result<QVector<Template>>> &prom,
                                  const Rest::Result<QVector<Rest::Template>> &result)
{
    // The kept list changes first: a continuation of the fetch reads it.
    if (!result) {
        m_templates.clear();
        prom.setValue(tl::make_unexpected(Error::FetchFailed));
        return;
    }

    // Templates stay even when none of their versions does.
    QVector<Template> templates;
    templates.reserve(result->size());
    for (const Rest::Template &templ : *result)
        templates.append(Private::toTemplate(templ));
    Private::removeIf(templates, &Private::isNotOfferable<Template>);
    QHash<QString, int> received;
    for (Template &templ : templates) {
        if (!received.contains(templ.name))
            received.insert(templ.name, templ.versions.size());
        filterNonCompatible(templ.versions);
    }
    m_templates = templates;
    m_received = received;
    prom.setValue(templates);
}

void TemplateProvider::onTemplateVersionsResponse(
    Base::Promise<Result<QVector<TemplateVersion>>> &prom, const QString &name,
    const Rest::Result<QVector<Rest::TemplateVersion>> &result)
{
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::FetchFailed));
        return;
    }

    QVector<TemplateVersion> page;
    page.reserve(result->size());
    for (const Rest::TemplateVersion &version : *result)
        page.append(Private::toTemplateVersion(version, name));
    filterNonCompatible(page);

    // The kept list may have been replaced while the page was on its way.
    Template *templ = findTemplate(m_templates, name);
    if (!templ) {
        prom.setValue(tl::make_unexpected(Error::NotFound));
        return;
    }
    // An empty page ends the paging even when the service's count promised more, so that
    // asking again cannot repeat the same empty request forever.
    int &received = m_received[name];
    received = result->isEmpty() ? std::max(received, templ->versionsCount) : received + result->size();
    // A catalogue that changed between two pages may send again a version already held.
    dropHeld(page, templ->versions);
    // Grown first: a continuation deciding whether more pages exist counts the new versions.
    templ->versions += page;
    prom.setValue(page);
}

} // namespace Pk
