#pragma once

#include <package/Doc.h>
#include <package/Sdk.h>
#include <package/Template.h>

#include <utils/OsType.h>

#include <QByteArray>
#include <QPair>
#include <QString>

namespace Fs {
class IFileSystem;
}

// What the registries of installed packages ask of a record, whatever its kind.
namespace Pk::Private {

// The file in every package folder that describes the package.
inline constexpr char MANIFEST_FILENAME[] = "manifest";
// A manifest lists a package's files; one larger than this is not read.
inline constexpr qint64 MANIFEST_SIZE_LIMIT = 16 * 1024 * 1024;

// The id a package is registered under.
template <typename Record>
QByteArray recordId(const Record &record)
{
    return record.id;
}
// A template package is one version of a template.
QByteArray recordId(const QPair<Template, TemplateVersion> &data);

// Whether a package tagged for this system may be installed here.
bool fitsHost(Utils::OsType os);

template <typename Record>
bool fitsHost(const Record &record)
{
    return fitsHost(record.osType);
}
// Documentation is the same on every system and carries no tag.
bool fitsHost(const Doc &doc);
bool fitsHost(const QPair<Template, TemplateVersion> &data);

// Whether the folder holds what the package needs; only SDKs are checked.
template <typename Record>
bool isValidPackage(const Record &, const QString &, const Fs::IFileSystem &)
{
    return true;
}
// A full SDK needs its "bin", "data", "include", "source" and "utils" folders; an editor-only one
// has none of them.
bool isValidPackage(const Sdk &sdk, const QString &folder, const Fs::IFileSystem &fs);

} // namespace Pk::Private
