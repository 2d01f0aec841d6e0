#pragma once

#include <pugixml.hpp>

#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>

// XML files of a project that its user may have written or edited by hand: a rewrite keeps what
// the user put there beyond the elements (comments, the declaration, processing instructions, the
// doctype) and never leaves a half-written file behind.
namespace Pr::Private {

// Loads the file with automatic encoding, keeping comments, declaration, processing instructions
// and doctype.
pugi::xml_parse_result loadXmlFile(pugi::xml_document &document, const QString &path);

// Puts the document's bytes on the device as they come.
class DeviceXmlWriter : public pugi::xml_writer
{
public:
    explicit DeviceXmlWriter(QIODevice &device);

    void write(const void *data, size_t size) override;

private:
    QIODevice *m_device;
};

// The writer that puts a document's bytes on the file being saved.
using XmlWriterFactory = std::function<std::unique_ptr<pugi::xml_writer>(QIODevice &)>;

// Saves the document indented by one tab, in its own encoding, through a file that replaces the
// old one only when complete. False when it could not be written; the old file is then unchanged.
// Without a factory the bytes are written as they come.
bool saveXmlFile(const pugi::xml_document &document, const QString &path,
                 const XmlWriterFactory &makeWriter = {});

} // namespace Pr::Private
