/*
 * Tests the version helpers. versionCompare returns -1, 0 or 1 as an optional, with no value when
 * either side is not a valid version, in two modes. The tests also cover validity and hotfix
 * checks, belongsToVersion, versionLess and parseDecimal. Each compare row is run with its
 * operands swapped as well, expecting the opposite sign.
 */
#include <utils/Version.h>

#include <QTest>

using Utils::VersionCompareMode;

// Both types must be registered before they can be used as table columns.
Q_DECLARE_METATYPE(VersionCompareMode)
Q_DECLARE_METATYPE(tl::optional<qint8>)

namespace {

const tl::optional<qint8> lower = qint8(-1);
const tl::optional<qint8> equal = qint8(0);
const tl::optional<qint8> higher = qint8(1);
const tl::optional<qint8> none = tl::nullopt;

// Swapping the operands flips the sign, and no value stays no value.
tl::optional<qint8> negated(tl::optional<qint8> value)
{
    return value ? tl::optional<qint8>(qint8(-*value)) : value;
}

} // namespace

class tst_Version : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void compare_data()
    {
        QTest::addColumn<QString>("lhs");
        QTest::addColumn<QString>("rhs");
        QTest::addColumn<VersionCompareMode>("mode");
        QTest::addColumn<tl::optional<qint8>>("expected");

        const auto numbers = VersionCompareMode::NumbersOnly;
        const auto suffix = VersionCompareMode::WithSuffix;

        // The numeric rules are the same in both modes, so each row is added once per mode with a
        // tag prefix to keep the row names unique.
        for (const auto mode : {numbers, suffix}) {
            const QByteArray tag = mode == numbers ? "numbers: " : "suffix: ";
            QTest::newRow(tag + "missing numbers count as 0") << "2.18" << "2.18.0.0" << mode << equal;
            // Parts compare as numbers: 18 is more than 9, even though "18" sorts below "9" as
            // text.
            QTest::newRow(tag + "numbers, not text") << "2.18" << "2.9" << mode << higher;
            QTest::newRow(tag + "leading zero") << "2.01" << "2.1" << mode << equal;
            QTest::newRow(tag + "fourth number") << "2.18.0.1" << "2.18" << mode << higher;
            QTest::newRow(tag + "earlier number decides") << "1.99.99.99" << "2.0" << mode << lower;
            QTest::newRow(tag + "number beyond 32 bits counts as 0") << "2.99999999999" << "2.0" << mode << equal;
            // More than four numbers makes the version invalid.
            QTest::newRow(tag + "fifth number") << "1.2.3.4.5" << "1.2" << mode << none;
            // No leading letter or surrounding whitespace is allowed.
            QTest::newRow(tag + "leading letter") << "r2.18" << "2.18" << mode << none;
            QTest::newRow(tag + "trailing blank") << "2.18" << "2.18 " << mode << none;
            QTest::newRow(tag + "trailing line feed") << "2.18\n" << "2.18" << mode << none;
            QTest::newRow(tag + "empty") << "" << "2.18" << mode << none;
            // Two invalid versions give no value, not "equal".
            QTest::newRow(tag + "both invalid") << "x" << "" << mode << none;
        }

        // NumbersOnly ignores everything after the numbers.
        QTest::newRow("numbers: suffixes ignored") << "2.18-beta" << "2.18_rc" << numbers << equal;
        // With suffixes, the order traced by these rows is "2.18_1" < "2.18-beta" < "2.18" <
        // "2.18_rc". An underscore tag starting with a digit ranks lowest, and one starting with a
        // letter ranks above no suffix at all.
        QTest::newRow("dash tag below none") << "2.18-beta" << "2.18" << suffix << lower;
        QTest::newRow("underscore digit below dash") << "2.18_1" << "2.18-beta" << suffix << lower;
        QTest::newRow("underscore letter above none") << "2.18_rc" << "2.18" << suffix << higher;
        QTest::newRow("same tag") << "2.18-beta" << "2.18-beta" << suffix << equal;
        // Equal-ranked tags compare as text, code unit by code unit. Capitals sort first, and "10"
        // sorts below "9".
        QTest::newRow("tags as text") << "2.18-alpha" << "2.18-beta" << suffix << lower;
        QTest::newRow("upper case first") << "2.18-Beta" << "2.18-beta" << suffix << lower;
        QTest::newRow("digit tags as text") << "2.18_10" << "2.18_9" << suffix << lower;
        // After equal tags, any remaining tail ranks higher than none, and a suffix with no
        // separator ranks above having no suffix.
        QTest::newRow("tail after equal tags") << "2.18-beta-2" << "2.18-beta" << suffix << higher;
        QTest::newRow("tail without tag") << "2.18beta" << "2.18" << suffix << higher;
        // The numbers decide first, and the suffix only breaks ties.
        QTest::newRow("numbers before suffix") << "2.19-alpha" << "2.18_rc" << suffix << higher;
    }

    void compare()
    {
        QFETCH(QString, lhs);
        QFETCH(QString, rhs);
        QFETCH(VersionCompareMode, mode);
        QFETCH(tl::optional<qint8>, expected);

        QCOMPARE(Utils::versionCompare(lhs, rhs, mode), expected);
        QCOMPARE(Utils::versionCompare(rhs, lhs, mode), negated(expected));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("hotfix");

        // A valid version is one to four numbers, optionally followed by an ASCII tag. It is a
        // hotfix only when the fourth number is present and not 0.
        QTest::newRow("one number") << "2" << true << false;
        QTest::newRow("two numbers") << "2.18" << true << false;
        QTest::newRow("zero fourth number") << "2.18.0.0" << true << false;
        QTest::newRow("fourth number") << "2.18.0.1" << true << true;
        QTest::newRow("fourth number with tag") << "2.18.0.1-beta" << true << true;
        QTest::newRow("tag and tail") << "2.18_rc-2_x" << true << false;
        QTest::newRow("fifth number") << "1.2.3.4.5" << false << false;
        QTest::newRow("letters") << "abc" << false << false;
        QTest::newRow("leading letter") << "r2.18" << false << false;
        QTest::newRow("trailing blank") << "2.18 " << false << false;
        // Non-ASCII letters in the tag make the version invalid.
        QTest::newRow("non-ASCII tag") << QStringLiteral("2.18-b\u00e9ta") << false << false;
        QTest::newRow("empty") << "" << false << false;
    }

    void checks()
    {
        QFETCH(QString, version);
        QFETCH(bool, valid);
        QFETCH(bool, hotfix);

        QCOMPARE(Utils::isValidVersion(version), valid);
        QCOMPARE(Utils::isHotfixVersion(version), hotfix);
    }

    void belongs_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("belongs");

        // The engine must equal the package, or be the package followed by "_" and anything else.
        // A "-" separator, a different number or a change of case does not match.
        QTest::newRow("same") << "2.16" << "2.16" << true;
        QTest::newRow("tagged engine") << "2.16" << "2.16_beta" << true;
        QTest::newRow("longer number") << "2.16" << "2.16.1" << false;
        QTest::newRow("shorter number") << "2.16" << "2.1" << false;
        QTest::newRow("other separator") << "2.16" << "2.16-rc" << false;
        QTest::newRow("case-sensitive") << "2.16_beta" << "2.16_Beta" << false;
        // With an empty package, any engine that starts with "_" matches.
        QTest::newRow("empty package, underscore engine") << "" << "_x" << true;
        QTest::newRow("empty package") << "" << "2.16" << false;
    }

    void belongs()
    {
        QFETCH(QString, package);
        QFETCH(QString, engine);
        QFETCH(bool, belongs);
        QCOMPARE(Utils::belongsToVersion(package, engine), belongs);
    }

    void less_data()
    {
        QTest::addColumn<QString>("lhs");
        QTest::addColumn<QString>("rhs");
        QTest::addColumn<bool>("less");
        QTest::addColumn<bool>("greater");

        QTest::newRow("lower") << "2.9" << "2.15" << true << false;
        // The numbers are equal, so neither side is less.
        QTest::newRow("equal numbers") << "2.16" << "2.16.0" << false << false;
        // versionLess takes suffixes into account, so "-rc" sorts below the plain number.
        QTest::newRow("by suffix") << "2.16-rc" << "2.16" << true << false;
        // Text that is not a version sorts below any valid one, and two such texts are neither
        // less nor greater.
        QTest::newRow("no version below a version") << "x2.16" << "0" << true << false;
        QTest::newRow("two that are no versions") << "abc" << "" << false << false;
    }

    void less()
    {
        QFETCH(QString, lhs);
        QFETCH(QString, rhs);
        QFETCH(bool, less);
        QFETCH(bool, greater);

        QCOMPARE(Utils::versionLess(lhs, rhs), less);
        QCOMPARE(Utils::versionLess(rhs, lhs), greater);
    }

    void decimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");

        QTest::newRow("digits") << "12849" << "12849";
        QTest::newRow("leading zeros") << "007" << "7";
        // 18446744073709551615 is 2^64 - 1, the largest qulonglong. One more has no value.
        QTest::newRow("largest") << "18446744073709551615" << "18446744073709551615";
        QTest::newRow("beyond 64 bits") << "18446744073709551616" << "";
        QTest::newRow("empty") << "" << "";
        // Only ASCII digits are accepted: no sign, blank, letter or digit from another script.
        QTest::newRow("sign") << "+1" << "";
        QTest::newRow("blank") << " 1" << "";
        QTest::newRow("letters") << "1a" << "";
        QTest::newRow("other script's digit") << QString(QChar(0x0663)) << "";
    }

    void decimal()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);

        const tl::optional<qulonglong> parsed = Utils::parseDecimal(text);
        // An empty expected text stands for no value.
        QCOMPARE(parsed.has_value(), !number.isEmpty());
        if (parsed)
            QCOMPARE(QString::number(*parsed), number);
    }
};

QTEST_GUILESS_MAIN(tst_Version)
#include "tst_version.moc"
