#pragma once

#include "PackageImages.h"

#include <QVector>

#include <algorithm>

namespace App {

// The installed record as a card shows it: its card image and pictures from the package folder.
template <class Record>
Record withLocalImages(Record record, const QString &folder)
{
    record.cardImage = localImageUrl(folder, record.cardImage);
    for (QUrl &image : record.images)
        image = localImageUrl(folder, image);
    return record;
}

// One record per id, ordered by id as bytes: the catalogue's first record of an id, else the
// installed record with its local pictures. A package that is installed and offered keeps the
// catalogue's record, whose pictures come from the service.
template <class Record, class Registry>
QVector<Record> mergeWithInstalled(const QVector<Record> &catalogue, const Registry &registry)
{
    QVector<Record> records;
    records.reserve(catalogue.size() + registry.size());
    records += catalogue;
    for (auto it = registry.begin(); it != registry.end(); ++it)
        records.append(withLocalImages(it->value, it->path));
    std::stable_sort(records.begin(), records.end(), [](const Record &lhs, const Record &rhs) {
        return qstrcmp(lhs.id, rhs.id) < 0;
    });
    records.erase(std::unique(records.begin(), records.end(),
                              [](const Record &lhs, const Record &rhs) { return lhs.id == rhs.id; }),
                  records.end());
    return records;
}

// The record of the id in the catalogue; null when there is none.
template <class Record>
const Record *findRecord(const QVector<Record> &catalogue, const QByteArray &id)
{
    const auto it = std::find_if(catalogue.cbegin(), catalogue.cend(),
                                 [&](const Record &record) { return record.id == id; });
    return it == catalogue.cend() ? nullptr : &*it;
}

} // namespace App
