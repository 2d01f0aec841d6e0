/*
 * Table-driven Qt tests of the template helpers: each *_data slot adds rows with QTest::newRow,
 * and the slot of the same name reads them back by column name, so the names and types in a pair
 * must agree. Version comparison is checked in both directions, so one expected order in a row
 * also fixes the reversed result. Edition lookup, listing and ranking are checked on product id
 * byte strings. Topic captions are checked under a translator loaded from resources for each row.
 */
#include <browser/app/template/TemplateUtils.h>

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace TemplateUtils = App::TemplateUtils;

using Order = tl::optional<qint8>;
// Registering the optional with Qt's metatype system lets QTest hold it in a column; an empty
// Order means the two texts have no order.
Q_DECLARE_METATYPE(Order)

class tst_TemplateUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionCompare_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<Order>("expected");
        // The build numbers after the underscore compare as integers: 3 is below 12, so the answer
        // is -1, although "3" sorts after "12" as text.
        QTest::newRow("build numbers as integers") << "2.16.1_3" << "2.16.1_12" << Order(-1);
        QTest::newRow("numbers before build numbers") << "2.17_1" << "2.16.9_99" << Order(1);
        // The two versions differ only by a trailing .0 and have the same build 5, so they are
        // equal (0).
        QTest::newRow("missing number counts as 0") << "2.16.1_5" << "2.16.1.0_5" << Order(0);
        QTest::newRow("leading zeros") << "1.0.0_007" << "1.0.0_7" << Order(0);
        // When one side has no build number, the result is an empty Order rather than an order.
        QTest::newRow("no build number, other numbers") << "2.16.1" << "2.17.0_1" << Order();
        QTest::newRow("build number not a number") << "2.16_x" << "2.16_1" << Order();
        QTest::newRow("no version") << "x_1" << "1.0_1" << Order();
        // Only the part after the last underscore is taken as the build number, so 3 against 4
        // gives -1.
        QTest::newRow("tail after the last underscore") << "2.16.1_b_3" << "2.16.1_4" << Order(-1);
    }

    void versionCompare()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(Order, expected);
        QCOMPARE(TemplateUtils::versionCompare(left, right), expected);
        // Swapping the arguments must negate the order, and an empty result must stay empty.
        Order reversed;
        if (expected)
            reversed = qint8(-*expected);
        QCOMPARE(TemplateUtils::versionCompare(right, left), reversed);
        // versionGreaterThan is true only where the order is exactly 1, so a pair that cannot be
        // compared gives false in both directions.
        QCOMPARE(TemplateUtils::versionGreaterThan(left, right), expected == Order(1));
        QCOMPARE(TemplateUtils::versionGreaterThan(right, left), expected == Order(-1));
    }

    void isDependencyResolved_data()
    {
        QTest::addColumn<QStringList>("dependencies");
        QTest::addColumn<QString>("sdkVersion");
        QTest::addColumn<bool>("resolved");
        // An empty dependency list counts as unresolved.
        QTest::newRow("no dependencies") << QStringList() << "2.16" << false;
        QTest::newRow("free text after another version")
            << QStringList{"2.15", "free text"} << "2.16" << true;
        QTest::newRow("same numbers, other tag") << QStringList{"2.16.0-beta"} << "2.16" << true;
        QTest::newRow("only other versions") << QStringList{"2.15", "2.17"} << "2.16" << false;
        // An SDK text that is not a version still counts as resolved.
        QTest::newRow("SDK version that is no version")
            << QStringList{"2.16"} << "not a version" << true;
    }

    void isDependencyResolved()
    {
        QFETCH(QStringList, dependencies);
        QFETCH(QString, sdkVersion);
        QFETCH(bool, resolved);
        QCOMPARE(TemplateUtils::isDependencyResolved(dependencies, sdkVersion), resolved);
    }

    void editionByProductId_data()
    {
        QTest::addColumn<QByteArray>("productId");
        QTest::addColumn<QString>("edition");
        // This id contains tier0_bin as well as tier0_bin_pro and still maps to revel, so the
        // longer marker must be matched first.
        QTest::newRow("pro binaries before binaries") << QByteArray("x_tier0_bin_pro_y") << "revel";
        QTest::newRow("binaries") << QByteArray("tier0_bin") << "tessel";
        QTest::newRow("tier1") << QByteArray("sdk_tier1") << "revel";
        QTest::newRow("tier2") << QByteArray("tier2_src") << "gantry";
        QTest::newRow("tier3") << QByteArray("tier3") << "orrery";
        QTest::newRow("tier4") << QByteArray("tier4") << "cairn";
        // A null expected string marks an id with no edition; the slot checks this through
        // has_value.
        QTest::newRow("none") << QByteArray("abc") << QString();
    }

    void editionByProductId()
    {
        QFETCH(QByteArray, productId);
        QFETCH(QString, edition);
        const auto found = TemplateUtils::getEditionByProductId(productId);
        QCOMPARE(found.has_value(), !edition.isNull());
        if (found)
            QCOMPARE(*found, edition);
    }

    void editionsAreUniqueInOrder()
    {
        // Both ids map to revel, and it is listed once.
        QCOMPARE(TemplateUtils::getEditions({"tier1", "tier0_bin_pro"}), QStringList{"revel"});
        // Ids without an edition are skipped, duplicates collapse, and editions keep the order in
        // which they first appear.
        QCOMPARE(TemplateUtils::getEditions({"tier4", "abc", "tier0_bin", "tier4_x"}),
                 (QStringList{"cairn", "tessel"}));
        QCOMPARE(TemplateUtils::getEditions({}), QStringList());
    }

    void editionsSortDescendingUnknownLast()
    {
        QStringList editions{"tessel", "zzz", "cairn", "revel"};
        std::sort(editions.begin(), editions.end(), TemplateUtils::editionGreaterThan);
        QCOMPARE(editions, (QStringList{"cairn", "revel", "tessel", "zzz"}));
        QVERIFY(TemplateUtils::editionGreaterThan("orrery", "cairn"));
        QVERIFY(TemplateUtils::editionGreaterThan("gantry", "revel"));
        // Two unknown editions are not greater than each other, so the sort is free to leave them
        // in either order.
        QVERIFY(!TemplateUtils::editionGreaterThan("zzz", "yyy"));
    }

    void topicCaption_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("caption");
        QTest::newRow("known key") << "de" << "games" << "Spiele";
        // Topic keys are matched regardless of case.
        QTest::newRow("known key, another case") << "de" << "Games" << "Spiele";
        QTest::newRow("known key in English") << "en" << "simulation" << "Simulation";
        // A text that is not a known key is shown unchanged, even in another language.
        QTest::newRow("catalogue title") << "de" << "Modern Samples" << "Modern Samples";
        QTest::newRow("unknown key") << "de" << "racing" << "racing";
    }
    // Known topic keys of the catalogue read in the interface's language; anything else as served.
    void topicCaption()
    {
        QFETCH(QString, language);
        QFETCH(QString, topic);
        QFETCH(QString, caption);
        QTranslator translator;
        // The row fails here if no translation file exists in the resources for its language.
        QVERIFY(translator.load(QStringLiteral(":/l10n/Quillory_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        const QString shown = TemplateUtils::topicCaption(topic);
        // The translator is removed before QCOMPARE, which returns early on failure, so later rows
        // never run under this row's language.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, caption);
    }
};

QTEST_GUILESS_MAIN(tst_TemplateUtils)
#include "tst_templateutils.moc"
