#pragma once

#include <package/Addon.h>
#include <package/Browser.h>
#include <package/Catalogue.h>
#include <package/Demo.h>
#include <package/Doc.h>
#include <package/ListProvider.h>
#include <package/SamplesPack.h>
#include <package/Tool.h>

// The catalogue providers that the package pages own: each fetch asks the service anew and
// hands out the records meant for this system (documentation serves every system).
namespace Pk {

namespace Private {
using AddonList = ListProvider<Addon, Rest::AddonDict, &Rest::IRestService::fetchAddons, &toAddon,
                               OsFilter::Host>;
using DemoList = ListProvider<Demo, Rest::DemoDict, &Rest::IRestService::fetchDemos, &toDemo,
                              OsFilter::Host>;
using DocList = ListProvider<Doc, Rest::DocDict, &Rest::IRestService::fetchDocs, &toDoc,
                             OsFilter::None>;
using AssetList = ListProvider<Asset, Rest::AssetDict, &Rest::IRestService::fetchAssets, &toAsset,
                               OsFilter::Host>;
using SamplesPackList = ListProvider<SamplesPack, Rest::SamplesPackDict,
                                     &Rest::IRestService::fetchSamplesPacks, &toSamplesPack,
                                     OsFilter::Host>;
using ToolList = ListProvider<Tool, Rest::ToolDict, &Rest::IRestService::fetchTools, &toTool,
                              OsFilter::Host>;
} // namespace Private

class AddonProvider : public Private::AddonList
{
    Q_OBJECT

public:
    explicit AddonProvider(Rest::IRestService &rest, QObject *parent = nullptr);
};

class DemoProvider : public Private::DemoList
{
    Q_OBJECT

public:
    explicit DemoProvider(Rest::IRestService &rest, QObject *parent = nullptr);
};

class DocProvider : public Private::DocList
{
    Q_OBJECT

public:
    explicit DocProvider(Rest::IRestService &rest, QObject *parent = nullptr);
};

class AssetProvider : public Private::AssetList
{
    Q_OBJECT

public:
    explicit AssetProvider(Rest::IRestService &rest, QObject *parent = nullptr);
};

class SamplesPackProvider : public Private::SamplesPackList
{
    Q_OBJECT

public:
    explicit SamplesPackProvider(Rest::IRestService &rest, QObject *parent = nullptr);
};

class ToolProvider : public Private::ToolList
{
    Q_OBJECT

public:
    explicit ToolProvider(Rest::IRestService &rest, QObject *parent = nullptr);
};

// The newest version of this application; the service answers for this system already.
class BrowserProvider : public Private::ProviderBase
{
    Q_OBJECT

public:
    explicit BrowserProvider(Rest::IRestService &rest, QObject *parent = nullptr);

    // A record that may not be offered comes back empty, as when there is no newer version.
    FetchFuture<Browser> getLatestBrowser();
};

} // namespace Pk
