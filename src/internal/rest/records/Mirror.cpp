/*
 * Reads the service mirrors out of a parsed XML configuration and writes a one-line debug form of
 * each. fromConfigXml hands every child node of the root's "api" element to fromXml, which rejects
 * nodes lacking an "id" or "name" and keeps only host texts that parse as valid addresses.
 */
#include "Mirror.h"

#include "private/DebugText.h"

namespace Rest {

tl::optional<Mirror> Mirror::fromXml(const pugi::xml_node &node)
{
    if (node.empty())
        return tl::nullopt;
    Mirror mirror;
    mirror.id = QString::fromUtf8(node.attribute("id").value());
    // An empty attribute and a missing one both read as an empty text, so either rejects the node;
    // a text or comment child of "api" fails here too.
    if (mirror.id.isEmpty())
        return tl::nullopt;
    mirror.name = QString::fromUtf8(node.attribute("name").value());
    if (mirror.name.isEmpty())
        return tl::nullopt;
    for (const pugi::xml_node &host : node.children("host")) {
        // An empty or unparsable host text gives an invalid URL and is skipped; a mirror left with
        // no hosts is still returned.
        const QUrl url(QString::fromUtf8(host.child_value()), QUrl::TolerantMode);
        if (url.isValid())
            mirror.hosts.append(url);
    }
    return mirror;
}

tl::optional<QVector<Mirror>> Mirror::fromConfigXml(const pugi::xml_document &document)
{
    QVector<Mirror> mirrors;
    // Without an "api" element the child lookup gives an empty node with no children, so the
    // result is an empty list rather than nothing.
    for (const pugi::xml_node &node : document.document_element().child("api").children()) {
        if (auto mirror = fromXml(node))
            mirrors.append(std::move(*mirror));
    }
    return mirrors;
}

std::ostream &operator<<(std::ostream &stream, const Mirror &mirror)
{
    stream << "{id: " << Private::Local8Bit{mirror.id}
           << ", name: " << Private::Local8Bit{mirror.name} << ", hosts: [";
    // Each host is followed by ", ", so the last one too.
    for (const QUrl &host : mirror.hosts)
        stream << Private::Local8Bit{host.toDisplayString()} << ", ";
    return stream << "]}";
}

} // namespace Rest
