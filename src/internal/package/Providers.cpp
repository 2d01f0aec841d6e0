/*
 * Gives each list provider its client and parent, and turns the service's newest-version reply
 * into a future through ProviderBase::request. That call drops the request from the waiting set
 * once the reply arrives. A provider that goes away first resolves the request with FetchFailed
 * instead.
 */
#include "Providers.h"

namespace Pk {

AddonProvider::AddonProvider(Rest::IRestService &rest, QObject *parent)
    : Private::AddonList(rest, parent)
{}

DemoProvider::DemoProvider(Rest::IRestService &rest, QObject *parent)
    : Private::DemoList(rest, parent)
{}

DocProvider::DocProvider(Rest::IRestService &rest, QObject *parent)
    : Private::DocList(rest, parent)
{}

AssetProvider::AssetProvider(Rest::IRestService &rest, QObject *parent)
    : Private::AssetList(rest, parent)
{}

SamplesPackProvider::SamplesPackProvider(Rest::IRestService &rest, QObject *parent)
    : Private::SamplesPackList(rest, parent)
{}

ToolProvider::ToolProvider(Rest::IRestService &rest, QObject *parent)
    : Private::ToolList(rest, parent)
{}

BrowserProvider::BrowserProvider(Rest::IRestService &rest, QObject *parent)
    : ProviderBase(rest, parent)
{}

FetchFuture<Browser> BrowserProvider::getLatestBrowser()
{
    // A failed reply resolves with FetchFailed. Otherwise a record that may not be offered is
    // replaced by the empty Browser, so callers see the same answer as when nothing newer exists.
    return request<Browser>(rest().getLatestBrowser(), [](auto &prom, const auto &result) {
        if (!result) {
            prom.setValue(tl::make_unexpected(Error::FetchFailed));
            return;
        }
        const Browser browser = Private::toBrowser(*result);
        // The service's "nothing newer" is the empty record: passed on without a warning.
        const bool nothingOffered = browser.id.isEmpty() && browser == Browser{};
        // Example: a record with an id that isOfferable rejects resolves as Browser{}. The empty
        // record itself passes the first test and never reaches isOfferable.
        prom.setValue(nothingOffered || Private::isOfferable(browser) ? browser : Browser{});
    });
}

} // namespace Pk
