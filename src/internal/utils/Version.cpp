/*
 * Parses version texts with one shared pattern and orders them. The numbers come first, then the
 * suffix class, then the suffix tag and tail compared as text. matchWhole gates every parsed use,
 * so a text with residue such as a final line feed counts as no version. versionLess and
 * isHotfixVersion build on versionCompare and matchWhole, while belongsToVersion and parseDecimal
 * work on the plain text.
 */
#include "Version.h"

#include <QRegularExpression>

#include <algorithm>

namespace Utils {
namespace {

// Capture indices into VER_REGEXP: groups 1 to 4 are the dotted numbers, 5 is the "_" or "-"
// separator, 6 is the tag after it and 7 is the rest.
enum Group {
    FirstNumber = 1,
    LastNumber = 4,
    SuffixSeparator = 5,
    SuffixTag = 6,
    Tail = 7,
};

// PCRE's "$" also matches before a final line feed, so a match must cover the whole text.
tl::optional<QRegularExpressionMatch> matchWhole(const QString &version)
{
    QRegularExpressionMatch match = VER_REGEXP().match(version);
    if (!match.hasMatch() || match.capturedLength(0) != version.size())
        return tl::nullopt;
    return match;
}

int numberOf(const QRegularExpressionMatch &match, int group)
{
    bool ok = false;
    const int number = match.capturedRef(group).toInt(&ok);
    // A number group that did not take part, such as the third in "2.16", compares as 0, so "2.16"
    // equals "2.16.0". Digits too large for an int also count as 0.
    return ok ? number : 0;
}

// Suffixes sort as: "_" with a digit-led tag < "-" with any tag < none < "_" with a letter-led tag.
int suffixClass(const QRegularExpressionMatch &match)
{
    const QStringRef separator = match.capturedRef(SuffixSeparator);
    if (separator.isEmpty())
        return 2;
    if (separator == QLatin1String("-"))
        return 1;
    // The separator is captured only together with a tag of at least one alphanumeric, so at(0)
    // exists. For example, "1.0_2" gets class 0 and "1.0_rc" gets class 3.
    return match.capturedRef(SuffixTag).at(0).isDigit() ? 0 : 3;
}

template <class T>
qint8 sign(T lhs, T rhs)
{
    return lhs < rhs ? -1 : (rhs < lhs ? 1 : 0);
}

qint8 compareText(const QStringRef &lhs, const QStringRef &rhs)
{
    // QStringRef::compare returns any negative or positive number; sign folds it to -1, 0 or +1.
    return sign(lhs.compare(rhs, Qt::CaseSensitive), 0);
}

} // namespace

const QRegularExpression &VER_REGEXP()
{
    static const QRegularExpression expression(QStringLiteral(
        "^([0-9]+)(?:[.]([0-9]+))?(?:[.]([0-9]+))?(?:[.]([0-9]+))?(?:([_-])([[:alnum:]]+))?([-_[:alnum:]]+)?$"));
    return expression;
}

tl::optional<qint8> versionCompare(const QString &lhs, const QString &rhs, VersionCompareMode mode)
{
    const auto left = matchWhole(lhs);
    if (!left)
        return tl::nullopt;
    const auto right = matchWhole(rhs);
    if (!right)
        return tl::nullopt;

    // Each group is compared as an integer, so "1.10" is above "1.9".
    for (int group = FirstNumber; group <= LastNumber; ++group) {
        if (const qint8 result = sign(numberOf(*left, group), numberOf(*right, group)))
            return result;
    }
    if (mode == VersionCompareMode::NumbersOnly)
        return qint8(0);

    // The class decides before any text, so "1.0_2" < "1.0-beta" < "1.0" < "1.0_rc".
    if (const qint8 result = sign(suffixClass(*left), suffixClass(*right)))
        return result;
    if (const qint8 result = compareText(left->capturedRef(SuffixTag), right->capturedRef(SuffixTag)))
        return result;
    return compareText(left->capturedRef(Tail), right->capturedRef(Tail));
}

bool isValidVersion(const QString &version)
{
    return matchWhole(version).has_value();
}

bool versionLess(const QString &lhs, const QString &rhs)
{
    const bool lhsValid = isValidVersion(lhs);
    const bool rhsValid = isValidVersion(rhs);
    // An invalid text is less only than a valid one, and two invalid texts are unordered, which
    // keeps the order strict.
    if (!lhsValid || !rhsValid)
        return !lhsValid && rhsValid;
    // Both texts matched, so the result is never empty here; only -1 means less.
    return versionCompare(lhs, rhs, VersionCompareMode::WithSuffix) == tl::optional<qint8>(-1);
}

bool belongsToVersion(const QString &package, const QString &engine)
{
    // If startsWith holds and the sizes differ, engine is longer, so at(package.size()) is inside
    // engine.
    return engine.startsWith(package)
           && (engine.size() == package.size() || engine.at(package.size()) == u'_');
}

bool isHotfixVersion(const QString &version)
{
    const auto match = matchWhole(version);
    return match && numberOf(*match, LastNumber) > 0;
}

tl::optional<qulonglong> parseDecimal(QStringView text)
{
    // The digit check turns away a sign, a blank or any other character before the conversion. An
    // empty text passes it and fails the conversion instead, as does a number beyond 64 bits.
    if (!std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return tl::nullopt;
    bool ok = false;
    const qulonglong number = text.toString().toULongLong(&ok, 10);
    if (!ok)
        return tl::nullopt;
    return number;
}

} // namespace Utils
