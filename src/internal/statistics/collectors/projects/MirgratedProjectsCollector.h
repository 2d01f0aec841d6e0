#pragma once

#include <statistics/collectors/ICollector.h>

#include <package/Sdk.h>
#include <project/Config.h>
#include <project/Enums.h>

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QVector>

namespace Pk {
class SdkRegistry;
}

namespace Statistics {

// "migrated_projects": each project moved to an SDK of another version, once per project while
// statistics run, with the SDK it left and the one it took. Events arrive on the GUI thread;
// collect() may run on any thread.
class MirgratedProjectsCollector : public QObject, public ICollector
{
public:
    struct Record
    {
        QString id;
        Pk::Sdk sdkFrom;
        Pk::Sdk sdkTo;
        QVector<Pr::AppTemplate> appTemplates;
        Pr::AppApi api{};
        Pr::Precision precision = Pr::Precision::Float;

        static QVariantMap toVariantMap(const Record &record);
    };

    // `sdk_registry` must outlive the collector.
    explicit MirgratedProjectsCollector(const Pk::SdkRegistry &sdk_registry, QObject *parent = nullptr);

    void appendRecord(const Pr::Config &config, const QString &sdk_from);

    QVariant collect() override;
    QVariant merge(const QVariant &old_data, const QVariant &new_data) const override;
    QString getName() const override;

private:
    QSet<QString> recorded_;
    QMutex pending_mutex_;
    QVector<Record> pending_;
    const Pk::SdkRegistry &sdk_registry_;
};

} // namespace Statistics
