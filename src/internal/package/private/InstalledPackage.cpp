/*
 * Host and validity checks for installed package records, with overloads chosen per record kind;
 * template records use their version's OS tag and id.
 */
#include "InstalledPackage.h"

#include <fs/IFileSystem.h>
#include <fs/Utils.h>
#include <utils/Host.h>

#include <algorithm>
#include <array>

namespace Pk::Private {

QByteArray recordId(const QPair<Template, TemplateVersion> &data)
{
    return data.second.id;
}

bool fitsHost(Utils::OsType os)
{
    // Besides packages tagged with this host's system, those tagged Cross are accepted on any
    // host.
    return os == Utils::Host::osType() || os == Utils::OsType::Cross;
}

bool fitsHost(const Doc &)
{
    return true;
}

bool fitsHost(const QPair<Template, TemplateVersion> &data)
{
    return fitsHost(data.second.os);
}

bool isValidPackage(const Sdk &sdk, const QString &folder, const Fs::IFileSystem &fs)
{
    // Virtual packages have no folders to check.
    if (isVirtualPackage(sdk))
        return true;
    static const std::array<QString, 5> required{
        QStringLiteral("bin"), QStringLiteral("data"), QStringLiteral("include"),
        QStringLiteral("source"), QStringLiteral("utils")};
    return std::all_of(required.cbegin(), required.cend(), [&](const QString &name) {
        return fs.isDir(Fs::join(folder, name));
    });
}

} // namespace Pk::Private
