#pragma once

#include <rest/records/TemplateRecords.h>

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace Fakes {

// A catalogue version of the template from {version, dependency, os, api, features, size}: a
// Linux C# version for 2.21.0 of 2048 bytes unless told otherwise. Its id is the one an
// installed copy's manifest gives the same version.
Rest::TemplateVersion templateVersionRecord(const QString &name, const QVariantMap &values);

// An installed template folder of the version (titled by its name, a C# template for the
// dependency's SDK of the product); false, with a warning, when it cannot be written.
bool writeTemplatePackage(const QString &folder, const QString &name, const QString &version,
                          const QString &dependency, bool empty, const QByteArray &product);

} // namespace Fakes
