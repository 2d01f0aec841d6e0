/*
 * Tests the string keys of the edition and SDK-type enums in both directions. Pr::toEdition and
 * Pr::toSdkType parse bytes into enum values, while Pr::toString and Pr::getWeight map a value
 * back to its key and a numeric weight. Parsed results are compared through nameOf, so an
 * unrecognised key shows up as an empty name. Each check pairs a _data table with a slot that
 * fetches its columns.
 */
#include <project/SdkKeys.h>

#include <QTest>

#include "EnumName.h"

using Pr::Edition;
using Pr::SdkType;

class tst_SdkKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Edition parsing trims surrounding whitespace (blanks, tab, newline) and ignores case, as the
    // Gantry and Cairn rows show. It rejects keys with inner blanks, suffixes or unknown words.
    void toEdition_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("tessel") << QByteArray("tessel") << "Tessel";
        QTest::newRow("revel") << QByteArray("revel") << "Revel";
        QTest::newRow("Gantry as written") << QByteArray("Gantry") << "Gantry";
        QTest::newRow("gantry lower case") << QByteArray("gantry") << "Gantry";
        QTest::newRow("GANTRY between blanks") << QByteArray(" GANTRY ") << "Gantry";
        QTest::newRow("orrery") << QByteArray("orrery") << "Orrery";
        QTest::newRow("cairn between tab and newline")
            << QByteArray("\tCairn\n") << "Cairn";
        QTest::newRow("unknown") << QByteArray("pro") << QString();
        QTest::newRow("key with a suffix") << QByteArray("tessel2") << QString();
        QTest::newRow("blank inside") << QByteArray("tes sel") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void toEdition()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toEdition(key)), name);
    }

    void editionKeyAndWeight_data()
    {
        // Edition::Gantry maps back to "Gantry" with a capital letter, while the other editions
        // give lower-case keys. Values that are not a single known edition, such as Edition(3) or
        // Edition(32), give an empty key and weight 0.
        QTest::addColumn<Edition>("edition");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("weight");

        QTest::newRow("tessel") << Edition::Tessel << "tessel" << 200;
        QTest::newRow("revel") << Edition::Revel << "revel" << 200;
        QTest::newRow("gantry") << Edition::Gantry << "Gantry" << 300;
        QTest::newRow("orrery") << Edition::Orrery << "orrery" << 400;
        QTest::newRow("cairn") << Edition::Cairn << "cairn" << 300;
        QTest::newRow("two flags") << Edition(3) << QString() << 0;
        QTest::newRow("unknown flag") << Edition(32) << QString() << 0;
    }

    void editionKeyAndWeight()
    {
        QFETCH(Edition, edition);
        QFETCH(QString, key);
        QFETCH(int, weight);

        QCOMPARE(Pr::toString(edition), key);
        QCOMPARE(int(Pr::getWeight(edition)), weight);
    }

    // SDK-type parsing also ignores case and trims blanks, but a hyphen in place of the
    // underscore, or no underscore at all, is rejected.
    void toSdkType_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("bin") << QByteArray("bin") << "Bin";
        QTest::newRow("SRC") << QByteArray("SRC") << "Src";
        QTest::newRow("bin_channel between blanks")
            << QByteArray(" bin_channel ") << "BinChannel";
        QTest::newRow("bin_pro") << QByteArray("bin_pro") << "BinPro";
        QTest::newRow("bin_editor") << QByteArray("bin_editor") << "BinEditor";
        QTest::newRow("Evaluation") << QByteArray("Evaluation") << "Evaluation";
        QTest::newRow("hyphen for underscore") << QByteArray("bin-pro") << QString();
        QTest::newRow("no underscore") << QByteArray("binpro") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void toSdkType()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toSdkType(key)), name);
    }

    // Keys come back lower-case even though "SRC" and "Evaluation" parse. Weights: evaluation 100;
    // bin, bin_channel and bin_editor 200; bin_pro 250; src 300. SdkType(6) lies past the listed
    // types and gives an empty key and 0.
    void sdkTypeKeyAndWeight_data()
    {
        QTest::addColumn<SdkType>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("weight");

        QTest::newRow("bin") << SdkType::Bin << "bin" << 200;
        QTest::newRow("src") << SdkType::Src << "src" << 300;
        QTest::newRow("bin_channel") << SdkType::BinChannel << "bin_channel" << 200;
        QTest::newRow("bin_pro") << SdkType::BinPro << "bin_pro" << 250;
        QTest::newRow("bin_editor") << SdkType::BinEditor << "bin_editor" << 200;
        QTest::newRow("evaluation") << SdkType::Evaluation << "evaluation" << 100;
        QTest::newRow("unknown") << SdkType(6) << QString() << 0;
    }

    void sdkTypeKeyAndWeight()
    {
        QFETCH(SdkType, type);
        QFETCH(QString, key);
        QFETCH(int, weight);

        QCOMPARE(Pr::toString(type), key);
        QCOMPARE(int(Pr::getWeight(type)), weight);
    }
};

QTEST_GUILESS_MAIN(tst_SdkKeys)
#include "tst_sdkkeys.moc"
