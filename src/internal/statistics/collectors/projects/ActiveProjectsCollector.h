#pragma once

#include <statistics/collectors/ICollector.h>
#include <statistics/collectors/Validate.h>

#include <package/Sdk.h>
#include <project/Enums.h>
#include <project/Project.h>

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QVector>

#include <functional>

namespace Pk {
class SdkRegistry;
}

namespace Statistics {

// "active_projects": each project whose application, editor or IDE the user starts, once per
// project while statistics run. Its entries expire one day after the collection that took them.
// Events arrive on the GUI thread; collect() may run on any thread.
class ActiveProjectsCollector : public QObject, public ICollector
{
    Q_OBJECT

public:
    // Whether the metadata of an SDK's internal version knows templates.
    using TemplateSupport = std::function<bool(quint16)>;

    struct Project
    {
        QString id;
        Pk::Sdk sdk;
        QVector<Pr::AppTemplate> appTemplates;
        Pr::AppApi api{};
        Pr::Precision precision = Pr::Precision::Float;
        QByteArray templateId;
        QString templateName;
        QString templateVersion;

        static QVariantMap toVariantMap(const Project &project,
                                        const TemplateSupport &templatesSupported = defaultTemplateSupport);
    };

    // `sdk_registry` must outlive the collector.
    ActiveProjectsCollector(const Pk::SdkRegistry &sdk_registry, QObject *parent = nullptr,
                            Clock clock = systemClock,
                            TemplateSupport templatesSupported = defaultTemplateSupport);

    void appendProject(const Pr::Project &project);

    QVariant collect() override;
    QVariant merge(const QVariant &old_data, const QVariant &new_data) const override;
    // Drops the entries whose moment has come and strips "expires_at" from the others.
    QVariant validate(const QVariant &data) const override;
    QString getName() const override;

    static bool defaultTemplateSupport(quint16 internalVersion);

private:
    qint64 get_expires_at() const;

    QSet<QString> recorded_;
    QMutex pending_mutex_;
    QVector<Project> pending_;
    const Pk::SdkRegistry &sdk_registry_;
    const Clock clock_;
    const TemplateSupport templates_supported_;
};

} // namespace Statistics
