#pragma once

#include <package/CatalogueList.h>
#include <package/ProviderBase.h>

#include <QString>
#include <QVector>

#include <utility>

namespace Pk::Private {

// A provider of one catalogue kind that keeps nothing between requests: `Fetch` asks the client,
// `Convert` turns each entry into a package record and `Filter` says whether records of other
// systems go.
template <class Record, class Dict, Rest::ResultFuture<Dict> (Rest::IRestService::*Fetch)(),
          Record (*Convert)(const std::pair<QString, typename Dict::mapped_type> &), OsFilter Filter>
class ListProvider : public ProviderBase
{
public:
    FetchFuture<QVector<Record>> fetch()
    {
        return request<QVector<Record>>((rest().*Fetch)(), [this](auto &prom, const auto &result) {
            onResponse(prom, result);
        });
    }

protected:
    ListProvider(Rest::IRestService &rest, QObject *parent)
        : ProviderBase(rest, parent)
    {}

private:
    void onResponse(Base::Promise<Result<QVector<Record>>> &prom, const Rest::Result<Dict> &result)
    {
        prom.setValue(toCatalogue<Filter>(result, Convert));
    }
};

} // namespace Pk::Private
