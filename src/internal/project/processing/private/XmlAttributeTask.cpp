/*
 * Sets one XML attribute in a project file to a given value: m_attribute is an XPath expression
 * picking the attribute, m_value its new text. run() finds where the file list now writes the
 * file, then rewrites its bytes through rewriteProjectFile. A missing file, a parse error or a bad
 * expression only logs a warning through warn(); only a failed write makes hasFailed() true.
 */
#include "XmlAttributeTask.h"

#include <project/processing/PlacedFiles.h>
#include <project/processing/XmlFile.h>

#include <project/Logging.h>

#include <fs/Utils.h>

#include <QDir>
#include <QFileInfo>

namespace Pr::Private {

SetXmlAttributeTask::SetXmlAttributeTask(QString root, QString path, FileList &list, QString attribute,
                                         QString value)
    : m_root(std::move(root))
    , m_path(std::move(path))
    , m_list(list)
    , m_attribute(std::move(attribute))
    , m_value(std::move(value))
{
}

SetXmlAttributeTask::~SetXmlAttributeTask() = default;

void SetXmlAttributeTask::run()
{
    const QString relative = QDir(m_root).relativeFilePath(m_path);
    // The list's written path for the file, which may differ from the relative path itself.
    const QString place = Fs::join(m_root, m_list.writtenPath(relative));
    if (!QFileInfo(place).isFile()) {
        pugi::xml_document document;
        // Loading the missing file serves only to get pugixml's description for the warning; the
        // task does not fail.
        warn(QString::fromUtf8(loadXmlFile(document, place).description()));
        return;
    }
    // A file the user changed keeps its content: the version with the attribute set goes beside it.
    const bool written = rewriteProjectFile(m_root, relative, m_list, [this](const QByteArray &content) {
        pugi::xml_document document;
        const pugi::xml_parse_result loaded = loadXmlBytes(document, content);
        if (!loaded) {
            warn(QString::fromUtf8(loaded.description()));
            return content;
        }
        pugi::xpath_node selected;
        // pugixml throws xpath_exception for an invalid expression.
        try {
            selected = document.select_node(m_attribute.toUtf8().constData());
        } catch (const pugi::xpath_exception &error) {
            warn(QString::fromUtf8(error.what()));
            return content;
        }
        pugi::xml_attribute attribute = selected.attribute();
        // Nothing selected, or a node that is not an attribute: the content stays as it was,
        // without a warning.
        if (!attribute)
            return content;
        attribute.set_value(m_value.toUtf8().constData());
        return xmlBytes(document);
    });
    if (!written) {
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
