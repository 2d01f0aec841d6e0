/*
 * Reads project XML with pugixml and saves it through QSaveFile. A caller's writer, or
 * DeviceXmlWriter by default, streams the bytes into the temporary file, which replaces the target
 * only on commit.
 */
#include "XmlFile.h"

#include <QFile>
#include <QSaveFile>

namespace Pr::Private {

namespace {

constexpr unsigned int KEEP_ALL_PARSE_OPTIONS = pugi::parse_default | pugi::parse_comments
                                                | pugi::parse_declaration | pugi::parse_pi
                                                | pugi::parse_doctype;

} // namespace

pugi::xml_parse_result loadXmlFile(pugi::xml_document &document, const QString &path)
{
    return document.load_file(QFile::encodeName(path).constData(), KEEP_ALL_PARSE_OPTIONS,
                              pugi::encoding_auto);
}

DeviceXmlWriter::DeviceXmlWriter(QIODevice &device)
    : m_device(&device)
{
}

void DeviceXmlWriter::write(const void *data, size_t size)
{
    // The write's result is not checked here; the device's error state carries a failure on to
    // commit.
    m_device->write(static_cast<const char *>(data), qint64(size));
}

bool saveXmlFile(const pugi::xml_document &document, const QString &path,
                 const XmlWriterFactory &makeWriter)
{
    QSaveFile file(path);
    // Nothing is written when the file cannot be opened, and the target stays as it was.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A factory's writer receives the same QSaveFile.
    const std::unique_ptr<pugi::xml_writer> writer = makeWriter
                                                         ? makeWriter(file)
                                                         : std::make_unique<DeviceXmlWriter>(file);
    document.save(*writer, "\t", pugi::format_default, pugi::encoding_auto);
    // A failed write leaves the file in an error state, and commit then keeps the old file.
    return file.commit();
}

} // namespace Pr::Private
