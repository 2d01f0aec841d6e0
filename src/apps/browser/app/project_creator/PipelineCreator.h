#pragma once

#include <browser/app/project_creator/Pipeline.h>

#include <QByteArray>
#include <QString>

#include <memory>

namespace Pk {
class SamplesPackRegistry;
class SamplesPackService;
class SdkProvider;
class SdkRegistry;
class SdkService;
class TemplateProvider;
class TemplateRegistry;
class TemplateService;
} // namespace Pk

namespace App {

// Makes the prerequisite pipelines of project requests over the SDK, template and samples pack
// packages, and stops the package work that a pipeline queued when its request is given up.
class PipelineCreator
{
public:
    PipelineCreator(Pk::TemplateProvider &templateProvider, Pk::TemplateService &templateService,
                    Pk::TemplateRegistry &templateRegistry, Pk::SdkProvider &sdkProvider,
                    Pk::SdkService &sdkService, Pk::SdkRegistry &sdkRegistry,
                    Pk::SamplesPackService &samplesPackService, Pk::SamplesPackRegistry &samplesPackRegistry);

    std::unique_ptr<Private::SdkPipeline> createSdkPipeline(const QByteArray &sdk_id) const;
    // An empty `path` installs into the data location.
    std::unique_ptr<Private::TemplatePipeline> createTemplatePipeline(const QByteArray &template_id,
                                                                      const QString &path) const;
    std::unique_ptr<Private::SamplesPackPipeline> createSamplesPackPipeline(const QByteArray &samples_pack_id) const;
    // The folder of the installed samples pack; empty when it is not installed.
    QString samplesPackFolder(const QByteArray &samples_pack_id) const;
    // Stop the package's queued download or unpacking as the queue page's stop does: the part
    // file goes, nothing installed is touched.
    void stopSdkInstall(const QByteArray &sdk_id) const;
    void stopTemplateInstall(const QByteArray &template_id) const;

    // The title of the template that the version belongs to, from the kept catalogue; empty when
    // the version or its template is not there.
    QString resolve_template_title(const QByteArray &template_id) const;

private:
    Pk::TemplateProvider &m_templateProvider;
    Pk::TemplateService &m_templateService;
    Pk::TemplateRegistry &m_templateRegistry;
    Pk::SdkProvider &m_sdkProvider;
    Pk::SdkService &m_sdkService;
    Pk::SdkRegistry &m_sdkRegistry;
    Pk::SamplesPackService &m_samplesPackService;
    Pk::SamplesPackRegistry &m_samplesPackRegistry;
};

} // namespace App
