/*
 * Builds display names and ids for packages from catalogue and manifest texts.
 */
#include "Names.h"

#include <base/SoftAssert.h>
#include <qtextras/Capitalize.h>
#include <utils/Version.h>

#include <QRegularExpression>

namespace Pk::Private {

namespace {

const QRegularExpression &SHORTNAME_RE()
{
    static const QRegularExpression expression(QStringLiteral("^(BRAKMOR 2\\s+)"));
    return expression;
}

} // namespace

QString computeSdkName(QByteArray sdk_type, QByteArray edition)
{
    // An empty type or edition trips the soft assertion and yields an empty name.
    BASE_ASSERT(!sdk_type.isEmpty(), return {});
    BASE_ASSERT(!edition.isEmpty(), return {});

    QString editionName = QString::fromUtf8(QtExtras::capitalize(edition));
    if (editionName == QLatin1String("Cairn"))
        editionName = QStringLiteral("Cairn Research");

    // Types compare without regard to case, so "BIN_PRO" with edition "gantry" gives the Pro name
    // with "Gantry"; an unknown type is placed before the edition as written.
    const QByteArray type = sdk_type.toLower();
    if (type == "evaluation")
        return QStringLiteral("BRAKMOR 2 %1 Evaluation Kit").arg(editionName);
    if (type == "bin")
        return QStringLiteral("BRAKMOR 2 %1").arg(editionName);
    if (type == "bin_pro")
        return QStringLiteral("BRAKMOR 2 %1 Pro").arg(editionName);
    if (type == "bin_editor")
        return QStringLiteral("BRAKMOR 2 Editor for %1").arg(editionName);
    if (type == "bin_channel")
        return QStringLiteral("BRAKMOR 2 %1 Per-Channel").arg(editionName);
    return QStringLiteral("BRAKMOR 2 %1 %2").arg(QString::fromUtf8(sdk_type), editionName);
}

QString computeShortSdkName(const QString &name)
{
    const QRegularExpressionMatch match = SHORTNAME_RE().match(name);
    if (!match.hasMatch())
        return name;
    // The match covers the product words and all blanks after them, so the rest starts at the
    // edition; a name without them is returned whole.
    return name.mid(match.capturedLength(0));
}

QByteArray makeSamplesPackId(const QByteArray &name, const QByteArray &version,
                             const QByteArray &os)
{
    const auto order = Utils::versionCompare(QString::fromUtf8(version), QStringLiteral("2.21"),
                                             Utils::VersionCompareMode::NumbersOnly);
    // Example: version "2.20" compares below and gives the id without the "_"; a version the
    // comparison cannot order gets the "_" form.
    const QByteArray prefix = order && *order < 0 ? "samples_pack" : "samples_pack_";
    return prefix + name + version + os;
}

} // namespace Pk::Private
