/*
 * Loads an XML file while keeping comments, declaration, processing instructions and doctype, then
 * sets the first attribute an XPath expression selects. It rewrites the file through QSaveFile, so
 * the file is replaced only when fully written. Load, XPath and write failures are logged with
 * path, expression and value; an expression that selects no attribute changes nothing and gives no
 * warning.
 */
#include "XmlAttributeTask.h"

#include <project/Logging.h>

#include <pugixml.hpp>

#include <QFile>
#include <QSaveFile>

namespace Pr::Private {

namespace {

constexpr unsigned int PARSE_OPTIONS = pugi::parse_default | pugi::parse_comments
                                       | pugi::parse_declaration | pugi::parse_pi
                                       | pugi::parse_doctype;

class ByteWriter : public pugi::xml_writer
{
public:
    void write(const void *data, size_t size) override
    {
        bytes.append(static_cast<const char *>(data), int(size));
    }

    // The whole document is held in memory, so the write can be checked against its full size.
    QByteArray bytes;
};

} // namespace

SetXmlAttributeTask::SetXmlAttributeTask(QString path, QString attribute, QString value)
    : m_path(std::move(path))
    , m_attribute(std::move(attribute))
    , m_value(std::move(value))
{
}

SetXmlAttributeTask::~SetXmlAttributeTask() = default;

void SetXmlAttributeTask::run()
{
    pugi::xml_document document;
    const pugi::xml_parse_result loaded = document.load_file(QFile::encodeName(m_path).constData(),
                                                             PARSE_OPTIONS, pugi::encoding_auto);
    if (!loaded) {
        warn(QString::fromUtf8(loaded.description()));
        return;
    }
    pugi::xpath_node selected;
    try {
        // A malformed expression throws, and is logged instead of ending the task.
        selected = document.select_node(m_attribute.toUtf8().constData());
    } catch (const pugi::xpath_exception &error) {
        warn(QString::fromUtf8(error.what()));
        return;
    }
    pugi::xml_attribute attribute = selected.attribute();
    // Null when the expression matched nothing or matched an element, as //item does where
    // //item/@name would not.
    if (!attribute)
        return;
    attribute.set_value(m_value.toUtf8().constData());

    ByteWriter writer;
    document.save(writer, "\t", pugi::format_default, pugi::encoding_auto);
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(writer.bytes) != writer.bytes.size()
        || !file.commit()) {
        warn(QStringLiteral("the file could not be written"));
    }
}

void SetXmlAttributeTask::warn(const QString &description) const
{
    qCWarning(log_cat).noquote()
        << QStringLiteral("Setting XML attribute failed filepath: %1, attribute: %2, value: %3, "
                          "description: %4")
               .arg(m_path, m_attribute, m_value, description);
}

} // namespace Pr::Private
