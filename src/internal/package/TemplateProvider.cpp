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

// Templates stay even when none of their versions does.
void filterNonCompatible(QVector<Template> &templates)
{
    Private::removeIf(templates, &Private::isNotOfferable<Template>);
    for (Template &templ : templates)
        filterNonCompatible(templ.versions);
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

    const int held = templ->versions.size();
    return request<QVector<TemplateVersion>>(
        rest().fetchTemplateVersions(name, held, VERSIONS_PAGE_SIZE),
        [this, name](auto &prom, const auto &result) { onTemplateVersionsResponse(prom, name, result); });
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
    if (!result) {
        prom.setValue(tl::make_unexpected(Error::FetchFailed));
        m_templates.clear();
        return;
    }

    QVector<Template> templates;
    templates.reserve(result->size());
    for (const Rest::Template &templ : *result)
        templates.append(Private::toTemplate(templ));
    filterNonCompatible(templates);
    prom.setValue(templates);
    m_templates = templates;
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
    // Grown first: a continuation deciding whether more pages exist counts the new versions.
    templ->versions += page;
    prom.setValue(page);
}

} // namespace Pk
