#pragma once

#include <project/Demo.h>
#include <project/Enums.h>
#include <project/Sdk.h>

#include <tl/optional.hpp>

#include <QSet>
#include <QSortFilterProxyModel>
#include <QVariant>
#include <QVector>

#include <functional>

namespace App::Private {

// The APIs that the chosen SDK, the demo being copied and the chosen templates allow, over an
// AppApiModel. Only APIs this system can build are ever in the set, and only the set's rows are
// shown: when nothing fits, nothing is offered and the form says why. Before any property is
// written the set is what the host can build. The demo's folder is searched once, when the demo
// is set: it does not change while its dialog is open.
class AppApiFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant sdk READ sdk WRITE setSdk)
    Q_PROPERTY(QVariant demo READ demo WRITE setDemo)
    Q_PROPERTY(QVector<Pr::AppTemplate> appTemplates READ appTemplates WRITE setAppTemplates)

public:
    // One test of the demo's files and the API it admits.
    struct AppApiFactory
    {
        std::function<bool()> test;
        Pr::AppApi api;
    };

    explicit AppApiFilterModel(QObject *parent = nullptr);

    QVariant sdk() const;
    // A null variant takes the SDK away.
    void setSdk(const QVariant &sdk);
    QVariant demo() const;
    // A null variant takes the demo away.
    void setDemo(const QVariant &demo);
    QVector<Pr::AppTemplate> appTemplates() const;
    void setAppTemplates(const QVector<Pr::AppTemplate> &appTemplates);

    QSet<Pr::AppApi> getAppApi(Pr::AppTemplate appTemplate) const;
    // What every one of the templates allows; nothing for no template.
    QSet<Pr::AppApi> getCommonAvailableAppApi(const QVector<Pr::AppTemplate> &appTemplates) const;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;

private:
    // What the demo's folder holds, found in one walk of it.
    struct DemoFiles
    {
        bool csproj = false;
        bool cmakeLists = false;
        bool qmakePro = false;
    };
    static DemoFiles scanDemoFolder(const QString &folder);

    QSet<Pr::AppApi> find_available_apis() const;
    QVector<AppApiFactory> get_api_factories() const;
    static Pr::AppApi get_default_os_api();
    bool has_cs_api() const;
    bool has_cmake_api() const;
    bool has_qt_based_api() const;
    bool has_cmake_qt_based_api() const;
    void refresh();

    QSet<Pr::AppApi> m_availableApis;
    tl::optional<Pr::Sdk> m_sdk;
    tl::optional<Pr::Demo> m_demo;
    DemoFiles m_demoFiles;
    QVector<Pr::AppTemplate> m_appTemplates{Pr::AppTemplate::Empty};
};

} // namespace App::Private
