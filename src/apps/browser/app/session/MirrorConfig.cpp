/*
 * Reads the mirror configuration file with pugixml. If the file fails to load, the result is a
 * diagnostic naming the path and the parser's reason. If the file loads but yields no mirrors, the
 * result is an empty list, not an error.
 */
#include "MirrorConfig.h"

#include <pugixml.hpp>

namespace App {

tl::expected<QVector<Rest::Mirror>, QString> readMirrors(const QString &path)
{
    pugi::xml_document document;
    const pugi::xml_parse_result loaded = document.load_file(path.toUtf8().constData());
    if (!loaded) {
        return tl::make_unexpected(QStringLiteral("Error: Config file reading error (%1): %2")
                                       .arg(path, QString::fromUtf8(loaded.description())));
    }
    return Rest::Mirror::fromConfigXml(document).value_or(QVector<Rest::Mirror>{});
}

} // namespace App
