#pragma once

#include <pugixml.hpp>

#include <QByteArray>
#include <QString>

#include <functional>

// XML files of a project that its user may have written or edited by hand: a rewrite keeps what
// the user put there beyond the elements (comments, the declaration, processing instructions, the
// doctype). The bytes made here are written through the door (rewriteProjectFile).
namespace Pr::Private {

// Loads the file with automatic encoding, keeping comments, declaration, processing instructions
// and doctype. Only a regular file of at most 64 MiB is read; anything else fails to load.
pugi::xml_parse_result loadXmlFile(pugi::xml_document &document, const QString &path);

// The same for the content of a file already read.
pugi::xml_parse_result loadXmlBytes(pugi::xml_document &document, const QByteArray &bytes);

// Turns the bytes of a saved document into the bytes written.
using XmlBytesFilter = std::function<QByteArray(QByteArray)>;

// The document indented by one tab, in its own encoding.
QByteArray xmlBytes(const pugi::xml_document &document, const XmlBytesFilter &filter = {});

} // namespace Pr::Private
