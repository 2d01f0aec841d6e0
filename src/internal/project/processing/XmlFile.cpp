/*
 * Reads project XML through a size-capped regular-file read and parses it with comments,
 * declaration, processing instructions and doctype kept. It also saves a document back to bytes,
 * which an optional filter may change before they are returned. loadXmlFile only adds the read
 * step before loadXmlBytes, so both report through one pugi result type.
 */
#include "XmlFile.h"

#include <fs/RegularFile.h>

namespace Pr::Private {

namespace {

constexpr unsigned int KEEP_ALL_PARSE_OPTIONS = pugi::parse_default | pugi::parse_comments
                                                | pugi::parse_declaration | pugi::parse_pi
                                                | pugi::parse_doctype;

// Project, build and asset files are small; a larger one is not read.
constexpr qint64 XML_FILE_SIZE_LIMIT = 64 * 1024 * 1024;

class ByteArrayXmlWriter : public pugi::xml_writer
{
public:
    void write(const void *data, size_t size) override
    {
        m_bytes.append(static_cast<const char *>(data), int(size));
    }

    QByteArray m_bytes;
};

} // namespace

pugi::xml_parse_result loadXmlFile(pugi::xml_document &document, const QString &path)
{
    const tl::expected<QByteArray, Fs::Error> bytes = Fs::readRegularFile(path, XML_FILE_SIZE_LIMIT);
    if (!bytes) {
        pugi::xml_parse_result refused;
        // A missing source becomes status_file_not_found. Every other read error becomes
        // status_io_error, and the document is left unparsed.
        refused.status = bytes.error() == Fs::Error::SourceNotFound ? pugi::status_file_not_found
                                                                    : pugi::status_io_error;
        return refused;
    }
    return loadXmlBytes(document, *bytes);
}

pugi::xml_parse_result loadXmlBytes(pugi::xml_document &document, const QByteArray &bytes)
{
    return document.load_buffer(bytes.constData(), size_t(bytes.size()), KEEP_ALL_PARSE_OPTIONS,
                                pugi::encoding_auto);
}

QByteArray xmlBytes(const pugi::xml_document &document, const XmlBytesFilter &filter)
{
    ByteArrayXmlWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_auto);
    // Without a filter, the saved bytes are returned as they are. With one, the filter gets them
    // by move and its result is what the caller receives.
    return filter ? filter(std::move(writer.m_bytes)) : std::move(writer.m_bytes);
}

} // namespace Pr::Private
