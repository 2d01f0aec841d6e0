/*
 * Helpers that order template versions and SDK editions, match a template's dependencies against
 * an SDK version, map SDK product ids to edition keys and translate topic captions. Version
 * comparisons use Utils::versionCompare in numbers-only mode, and the trailing build number breaks
 * ties. Edition order comes from a fixed rank list, so an unknown key ranks below every known one.
 */
#include "TemplateUtils.h"

#include <utils/Version.h>

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace App::TemplateUtils {
namespace {

// The build number after the last "_"; only plain decimal digits count.
tl::optional<qulonglong> buildNumberOf(const QString &version)
{
    const int separator = version.lastIndexOf(QLatin1Char('_'));
    if (separator < 0)
        return tl::nullopt;
    // For "2.16.1_12" the separator is at index 6, so the digits "12" after it are parsed; a
    // string without "_" has no build number.
    return Utils::parseDecimal(version.midRef(separator + 1));
}

int rankOf(const QString &edition)
{
    static const QStringList SORTED_EDITIONS{
        QStringLiteral("tessel"), QStringLiteral("revel"), QStringLiteral("gantry"),
        QStringLiteral("cairn"),  QStringLiteral("orrery"),
    };
    // The position is 0 for "tessel" through 4 for "orrery", and -1 for any other key, so unknown
    // keys rank lowest.
    return SORTED_EDITIONS.indexOf(edition);
}

constexpr const char TOPIC_CONTEXT[] = "TemplateTopic";

// The catalogue's topic keys, in lower case, and their captions.
constexpr std::pair<const char *, const char *> TOPIC_CAPTIONS[] = {
    {"base", QT_TRANSLATE_NOOP("TemplateTopic", "Base")},
    {"basic", QT_TRANSLATE_NOOP("TemplateTopic", "Basic")},
    {"games", QT_TRANSLATE_NOOP("TemplateTopic", "Games")},
    {"simulation", QT_TRANSLATE_NOOP("TemplateTopic", "Simulation")},
};

} // namespace

tl::optional<qint8> versionCompare(const QString &left, const QString &right)
{
    const auto numbers = Utils::versionCompare(left, right, Utils::VersionCompareMode::NumbersOnly);
    if (!numbers)
        return tl::nullopt;
    // Both build numbers are checked before the numbers decide anything, so "2.16.1" against
    // "2.15.0_3" gives no order even though the numbers differ.
    const auto leftBuild = buildNumberOf(left);
    if (!leftBuild)
        return tl::nullopt;
    const auto rightBuild = buildNumberOf(right);
    if (!rightBuild)
        return tl::nullopt;
    if (*numbers != 0)
        return numbers;
    if (*leftBuild == *rightBuild)
        return qint8(0);
    // For "2.16.1_12" against "2.16.1_9" the numbers are equal, so 12 > 9 gives 1.
    return qint8(*leftBuild < *rightBuild ? -1 : 1);
}

bool versionGreaterThan(const QString &left, const QString &right)
{
    // An empty result compares unequal to 1, so a pair with no order gives false.
    return versionCompare(left, right) == tl::optional<qint8>(1);
}

bool isDependencyResolved(const QStringList &dependencies, const QString &sdkVersion)
{
    // The first entry that resolves ends the loop; an empty list resolves nothing and gives false.
    for (const QString &dependency : dependencies) {
        const auto result =
            Utils::versionCompare(dependency, sdkVersion, Utils::VersionCompareMode::NumbersOnly);
        if (!result || *result == 0)
            return true;
    }
    return false;
}

tl::optional<QString> getEditionByProductId(const QByteArray &productId)
{
    // "tier0_bin_pro" holds "tier0_bin": the longer part is looked for first.
    static const std::pair<const char *, const char *> tiers[] = {
        {"tier0_bin_pro", "revel"}, {"tier0_bin", "tessel"}, {"tier1", "revel"},
        {"tier2", "gantry"},        {"tier3", "orrery"},     {"tier4", "cairn"},
    };
    // The table is searched in order and the first tier contained in the id wins.
    for (const auto &[tier, edition] : tiers) {
        if (productId.contains(tier))
            return QString::fromLatin1(edition);
    }
    return tl::nullopt;
}

QStringList getEditions(const std::vector<QByteArray> &productIds)
{
    QStringList editions;
    for (const QByteArray &productId : productIds) {
        const auto edition = getEditionByProductId(productId);
        // The linear contains keeps each key at the place it was first seen.
        if (edition && !editions.contains(*edition))
            editions.append(*edition);
    }
    return editions;
}

bool editionGreaterThan(const QString &left, const QString &right)
{
    return rankOf(left) > rankOf(right);
}

QString topicCaption(const QString &topic)
{
    // Only the comparison is lower-cased; an unknown topic comes back with its own letter case.
    const QString key = topic.toLower();
    for (const auto &[known, caption] : TOPIC_CAPTIONS) {
        if (key == QLatin1String(known))
            return QCoreApplication::translate(TOPIC_CONTEXT, caption);
    }
    return topic;
}

} // namespace App::TemplateUtils
