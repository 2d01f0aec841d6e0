#include "XmlAttributeTask.h"

#include <project/processing/XmlFile.h>

#include <project/Logging.h>

namespace Pr::Private {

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
    const pugi::xml_parse_result loaded = loadXmlFile(document, m_path);
    if (!loaded) {
        warn(QString::fromUtf8(loaded.description()));
        return;
    }
    pugi::xpath_node selected;
    try {
        selected = document.select_node(m_attribute.toUtf8().constData());
    } catch (const pugi::xpath_exception &error) {
        warn(QString::fromUtf8(error.what()));
        return;
    }
    pugi::xml_attribute attribute = selected.attribute();
    if (!attribute)
        return;
    attribute.set_value(m_value.toUtf8().constData());

    if (!saveXmlFile(document, m_path)) {
        warn(QStringLiteral("the file could not be written"));
        m_failed = true;
    }
}

bool SetXmlAttributeTask::hasFailed() const
{
    return m_failed;
}

void SetXmlAttributeTask::warn(const QString &description) const
{
    qCWarning(log_cat).noquote()
        << QStringLiteral("Setting XML attribute failed filepath: %1, attribute: %2, value: %3, "
                          "description: %4")
               .arg(m_path, m_attribute, m_value, description);
}

} // namespace Pr::Private
