#pragma once

#include <package/Error.h>
#include <package/Offerable.h>
#include <rest/Types.h>
#include <utils/OsType.h>

#include <QString>
#include <QVector>

#include <algorithm>
#include <utility>

// Turning a catalogue reply into the list a provider hands out.
namespace Pk::Private {

// Packages for this system or for every system.
bool isForHost(Utils::OsType os);

// Documentation is the same on every system; the other kinds are filtered.
enum class OsFilter {
    Host,
    None,
};

template <class Record>
void removeIf(QVector<Record> &records, bool (*drop)(const Record &))
{
    records.erase(std::remove_if(records.begin(), records.end(), drop), records.end());
}

template <class Record>
bool isForOtherHost(const Record &record)
{
    return !isForHost(record.osType);
}

template <class Record>
bool isNotOfferable(const Record &record)
{
    return !isOfferable(record);
}

// Each entry converted in the dictionary's order, the key being the package id; on a failed
// reply FetchFailed, whatever the service said.
template <OsFilter Filter, class Record, class Dict>
Result<QVector<Record>> toCatalogue(const Rest::Result<Dict> &reply,
                                    Record (*convert)(const std::pair<QString, typename Dict::mapped_type> &))
{
    if (!reply)
        return tl::make_unexpected(Error::FetchFailed);

    QVector<Record> records;
    records.reserve(reply->size());
    for (auto it = reply->cbegin(); it != reply->cend(); ++it)
        records.append(convert({it.key(), it.value()}));
    if constexpr (Filter == OsFilter::Host)
        removeIf(records, &isForOtherHost<Record>);
    removeIf(records, &isNotOfferable<Record>);
    return records;
}

} // namespace Pk::Private
