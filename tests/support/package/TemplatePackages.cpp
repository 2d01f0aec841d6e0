/*
 * Builds template test data: a catalogue record of a template version from a map of optional
 * values with defaults, and an installed template folder whose manifest merges fixed elements over
 * the Template defaults.
 */
#include "TemplatePackages.h"

#include "PackageFolderBuilder.h"

#include <QStringList>

namespace Fakes {

namespace {

// An invalid value and an explicitly empty list both get the fallback.
QStringList strings(const QVariant &value, const QStringList &fallback)
{
    const QStringList list = value.toStringList();
    return list.isEmpty() ? fallback : list;
}

} // namespace

Rest::TemplateVersion templateVersionRecord(const QString &name, const QVariantMap &values)
{
    Rest::TemplateVersion record;
    record.version = values.value(QStringLiteral("version")).toString();
    record.os = values.value(QStringLiteral("os"), QStringLiteral("linux")).toString();
    // Name "card", version "1.0" and the default os give "template_card1.0linux"; with no version
    // the id is "template_cardlinux".
    record.id = ("template_" + name + record.version + record.os).toUtf8();
    record.dependency = strings(values.value(QStringLiteral("dependency")), {QStringLiteral("2.21.0")});
    record.api = strings(values.value(QStringLiteral("api")), {QStringLiteral("csdnc")});
    record.features = values.value(QStringLiteral("features")).toString();
    // Size defaults to 2048, and the uncompressed size is always twice the size, here 4096.
    record.size = values.value(QStringLiteral("size"), 2048).toULongLong();
    record.uncompressedSize = record.size * 2;
    record.isAvailable = true;
    return record;
}

bool writeTemplatePackage(const QString &folder, const QString &name, const QString &version,
                          const QString &dependency, bool empty, const QByteArray &product)
{
    // The title repeats the name, and the product is wrapped in its own product element inside
    // "products".
    ManifestElements elements{{"name", name.toUtf8()},
                              {"version", version.toUtf8()},
                              {"title", name.toUtf8()},
                              {"topic", "Basic"},
                              {"dependency", dependency.toUtf8()},
                              {"api", "csdnc"},
                              {"products", "<product>" + product + "</product>"}};
    // The empty-template flag is appended only when asked for.
    if (empty)
        elements.append(qMakePair(QByteArray("is_empty_template"), QByteArray("true")));
    // The folder gets just the manifest, with no pictures or extra entries.
    return writePackageFolder(folder, packageManifest(PackageKind::Template, elements));
}

} // namespace Fakes
