/*
 * Decides whether a catalogue record may be offered by passing its id, name or version, as its
 * kind has them, to isSafePathComponent. allSafe walks the listed fields in order and stops at the
 * first one that fails, logging the kind, that field's label and its value. nameAndVersionSafe is
 * the shared check for kinds whose records carry an id, a name and a byte version.
 */
#include "Offerable.h"

#include <package/Logging.h>
#include <package/PathComponent.h>

#include <initializer_list>
#include <utility>

namespace Pk::Private {

namespace {

using Field = std::pair<const char *, QString>;

QString fromBytes(const QByteArray &bytes)
{
    // With the explicit length, so that a zero byte is seen and refused.
    return QString::fromUtf8(bytes.constData(), bytes.size());
}

bool allSafe(const char *kind, std::initializer_list<Field> fields)
{
    // The first unsafe field ends the check, so the warning names only that one.
    for (const Field &field : fields) {
        if (!isSafePathComponent(field.second)) {
            qCWarning(log_cat) << "Catalogue" << kind << "dropped: its" << field.first
                               << "cannot name a folder:" << field.second;
            return false;
        }
    }
    return true;
}

template <typename Record>
bool nameAndVersionSafe(const char *kind, const Record &record)
{
    // The byte fields go through fromBytes; the name is already a QString.
    return allSafe(kind, {{"id", fromBytes(record.id)},
                          {"name", record.name},
                          {"version", fromBytes(record.version)}});
}

} // namespace

bool isOfferable(const Sdk &sdk)
{
    // An editor-only package is installed under its edition, OS and type, not its version.
    if (isVirtualPackage(sdk))
        return allSafe("SDK", {{"id", fromBytes(sdk.id)}});
    // Otherwise the version is part of the folder name too, so it has to pass as well.
    return allSafe("SDK", {{"id", fromBytes(sdk.id)}, {"version", fromBytes(sdk.version)}});
}

bool isOfferable(const Addon &addon)
{
    return nameAndVersionSafe("add-on", addon);
}

bool isOfferable(const Asset &asset)
{
    return nameAndVersionSafe("asset", asset);
}

bool isOfferable(const Demo &demo)
{
    return nameAndVersionSafe("demo", demo);
}

bool isOfferable(const Doc &doc)
{
    // Documentation is checked on id and version only, with no name.
    return allSafe("documentation", {{"id", fromBytes(doc.id)}, {"version", fromBytes(doc.version)}});
}

bool isOfferable(const SamplesPack &pack)
{
    return nameAndVersionSafe("samples pack", pack);
}

bool isOfferable(const Tool &tool)
{
    return nameAndVersionSafe("tool", tool);
}

bool isOfferable(const Browser &browser)
{
    // Browser records are logged as "update" and checked on their id alone.
    return allSafe("update", {{"id", fromBytes(browser.id)}});
}

bool isOfferable(const Template &templ)
{
    return allSafe("template", {{"name", templ.name}});
}

bool isOfferable(const TemplateVersion &version)
{
    // The version is a QString here and is checked as given.
    return allSafe("template version", {{"id", fromBytes(version.id)},
                                        {"name", version.name},
                                        {"version", version.version}});
}

} // namespace Pk::Private
