#pragma once

#include <project/Demo.h>
#include <project/Error.h>
#include <project/PackageRef.h>

#include <tl/expected.hpp>

#include <QByteArray>
#include <QString>

namespace Pr {

// What the content builders look up of the installed packages while they fill a task. A package
// that is not installed is the only failure, with one error per kind.
class IPackageLookup
{
public:
    virtual ~IPackageLookup() = default;

    // The add-on's install folder.
    virtual tl::expected<QString, Error> findAddonPathById(const QString &id) const = 0;
    // The asset's install folder.
    virtual tl::expected<QString, Error> findAssetPathById(const QString &id) const = 0;
    virtual tl::expected<Demo, Error> findDemoById(const QString &id) const = 0;
    virtual tl::expected<TemplateVersion, Error> findTemplateVersionById(const QByteArray &id) const = 0;
};

} // namespace Pr
