/*
 * Holds the template, SDK and samples pack providers, services and registries, and hands the right
 * ones to each pipeline it creates. It also answers the questions around a request: where an
 * installed samples pack lives, what a template version's title is, and how to stop an install. It
 * keeps no state of its own between calls.
 */
#include "PipelineCreator.h"

#include <package/Registries.h>
#include <package/SdkProvider.h>
#include <package/Services/SamplesPackService.h>
#include <package/Services/SdkService.h>
#include <package/Services/TemplateService.h>
#include <package/Template.h>
#include <package/TemplateProvider.h>

namespace App {

PipelineCreator::PipelineCreator(Pk::TemplateProvider &templateProvider,
                                 Pk::TemplateService &templateService,
                                 Pk::TemplateRegistry &templateRegistry,
                                 Pk::SdkProvider &sdkProvider, Pk::SdkService &sdkService,
                                 Pk::SdkRegistry &sdkRegistry, Pk::SamplesPackService &samplesPackService,
                                 Pk::SamplesPackRegistry &samplesPackRegistry)
    : m_templateProvider(templateProvider), m_templateService(templateService),
      m_templateRegistry(templateRegistry), m_sdkProvider(sdkProvider), m_sdkService(sdkService),
      m_sdkRegistry(sdkRegistry), m_samplesPackService(samplesPackService),
      m_samplesPackRegistry(samplesPackRegistry)
{}

std::unique_ptr<Private::SdkPipeline> PipelineCreator::createSdkPipeline(const QByteArray &sdk_id) const
{
    return std::make_unique<Private::SdkPipeline>(m_sdkProvider, m_sdkService, m_sdkRegistry, sdk_id);
}

std::unique_ptr<Private::TemplatePipeline>
PipelineCreator::createTemplatePipeline(const QByteArray &template_id, const QString &path) const
{
    // The title is resolved once, when the pipeline is made, and the pipeline stores it to name
    // the service's task.
    return std::make_unique<Private::TemplatePipeline>(m_templateProvider, m_templateService,
                                                       m_templateRegistry, template_id,
                                                       resolve_template_title(template_id), path);
}

std::unique_ptr<Private::SamplesPackPipeline>
PipelineCreator::createSamplesPackPipeline(const QByteArray &samples_pack_id) const
{
    return std::make_unique<Private::SamplesPackPipeline>(m_samplesPackService, m_samplesPackRegistry,
                                                          samples_pack_id);
}

QString PipelineCreator::samplesPackFolder(const QByteArray &samples_pack_id) const
{
    // Calls contains first so that element() is only asked for an id the registry holds.
    return m_samplesPackRegistry.contains(samples_pack_id) ? m_samplesPackRegistry.element(samples_pack_id).path
                                                           : QString();
}

void PipelineCreator::stopSdkInstall(const QByteArray &sdk_id) const
{
    // Cancels by id through the service; whether anything was queued is not checked here.
    m_sdkService.cancel(sdk_id);
}

void PipelineCreator::stopTemplateInstall(const QByteArray &template_id) const
{
    m_templateService.cancel(template_id);
}

QString PipelineCreator::resolve_template_title(const QByteArray &template_id) const
{
    // An unknown version gives an empty title. Otherwise the version's name is matched against the
    // provider's templates, and the first match wins.
    const tl::optional<Pk::TemplateVersion> version = m_templateProvider.getVersion(template_id);
    if (!version)
        return {};
    for (const Pk::Template &templ : m_templateProvider.templates()) {
        if (templ.name == version->name)
            return templ.title;
    }
    // The title is also empty when no listed template has the version's name.
    return {};
}

} // namespace App
