#pragma once

#include <tl/optional.hpp>

#include <QString>
#include <QUrl>
#include <QVector>

#include <pugixml.hpp>

#include <ostream>

namespace Rest {

// One way to reach the web service: a named set of hosts, read from the mirror configuration
//
//   <anything>
//     <api>
//       <mirror id="local" name="Local">
//         <host>https://first.example</host>   (preferred)
//         <host>https://second.example</host>
//       </mirror>
//     </api>
//   </anything>
//
// Every child element of "api" is a mirror, whatever its name. Mirrors without "id" or "name" are
// skipped, and so are host texts that are no valid address.
struct Mirror
{
    QString id; // never empty
    QString name; // never empty
    QVector<QUrl> hosts; // valid addresses in the order of the file, the first one preferred

    // Nothing when the node is empty or lacks a non-empty "id" or "name".
    static tl::optional<Mirror> fromXml(const pugi::xml_node &node);

    // Always a list: the mirrors of the document's "api" element in document order, an empty
    // list when there is none. Loading the file and reporting its errors is the caller's part.
    static tl::optional<QVector<Mirror>> fromConfigXml(const pugi::xml_document &document);
};

// One-line debug form: {id: ..., name: ..., hosts: [a, b, ]}
std::ostream &operator<<(std::ostream &stream, const Mirror &mirror);

} // namespace Rest
