#include "VersionSortModel.h"

#include <browser/AppNamespace.h>
#include <utils/Version.h>

#include <QRegularExpression>
#include <QStringView>

namespace App {
namespace {

// The digits that open a "_" tag right after the numbers, as in "1.0.0_12" or "2.16_3b"; empty
// when the version has no such tag.
QStringView buildDigits(const QString &version)
{
    static const QRegularExpression buildTag(QStringLiteral("^[0-9]+(?:[.][0-9]+){0,3}_([0-9]+)"));
    const QRegularExpressionMatch match = buildTag.match(version);
    if (!match.hasMatch())
        return {};
    return QStringView(version).mid(match.capturedStart(1), match.capturedLength(1));
}

// Compares two runs of digits as the numbers they write, however long.
int compareDigits(QStringView left, QStringView right)
{
    const auto withoutLeadingZeros = [](QStringView digits) {
        while (digits.size() > 1 && digits.front() == u'0')
            digits = digits.mid(1);
        return digits;
    };
    left = withoutLeadingZeros(left);
    right = withoutLeadingZeros(right);
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    return left.compare(right);
}

} // namespace

VersionSortModel::VersionSortModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    sort(0, Qt::DescendingOrder);
}

// Build numbers count as numbers ("_12" above "_3"), which the shared version order, reading
// them as text, does not do; everything else follows that order.
bool VersionSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QString l = left.data(VersionRole).toString();
    const QString r = right.data(VersionRole).toString();
    if (Utils::versionCompare(l, r, Utils::VersionCompareMode::NumbersOnly)
        == tl::optional<qint8>(0)) {
        const QStringView leftBuild = buildDigits(l);
        const QStringView rightBuild = buildDigits(r);
        if (!leftBuild.isEmpty() && !rightBuild.isEmpty()) {
            if (const int result = compareDigits(leftBuild, rightBuild))
                return result < 0;
        }
    }
    return Utils::versionLess(l, r);
}

} // namespace App
