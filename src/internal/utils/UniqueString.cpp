/*
 * Splits a name into its stem and trailing counter for makeUniqueString.
 */
#include "UniqueString.h"

#include <QRegularExpression>

namespace Utils::Private {

std::pair<QString, int> splitCounter(const QString &base)
{
    static const QRegularExpression pattern(QStringLiteral("(.*)_([0-9]+)$"));
    const QRegularExpressionMatch match = pattern.match(base);
    if (!match.hasMatch())
        return {base, 2};
    // The greedy first group leaves only the last "_digits", so "a_1_7" gives "a_1" and 7.
    return {match.captured(1), match.captured(2).toInt()};
}

} // namespace Utils::Private
