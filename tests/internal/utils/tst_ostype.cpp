/*
 * Tests the OsType helpers: conversion to and from text, stream output, OsSet, the SUPPORTED_OSES
 * order and registration with the meta-object system. Text conversion is expected to ignore case
 * and match only whole names. OsSet is expected to keep only Win and Linux and to ignore other
 * values.
 */
#include <utils/OsType.h>

#include <QMetaEnum>
#include <QTest>

#include <sstream>

using Utils::OsType;

class tst_OsType : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toString_data()
    {
        QTest::addColumn<OsType>("type");
        QTest::addColumn<QByteArray>("key");

        QTest::newRow("windows") << OsType::Win << QByteArray("windows");
        QTest::newRow("linux") << OsType::Linux << QByteArray("linux");
        QTest::newRow("cross") << OsType::Cross << QByteArray("cross");
        // Other and any value outside the enumerators print as "other" followed by the number in
        // parentheses, so Other gives 3.
        QTest::newRow("other") << OsType::Other << QByteArray("other (3)");
        QTest::newRow("out of range") << static_cast<OsType>(7) << QByteArray("other (7)");
    }

    void toString()
    {
        QFETCH(OsType, type);
        QFETCH(QByteArray, key);

        QCOMPARE(Utils::osTypeToString(type), key);
        // Streaming must produce the same text as osTypeToString.
        std::ostringstream stream;
        stream << type;
        QCOMPARE(QByteArray::fromStdString(stream.str()), key);
    }

    void fromString_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<OsType>("type");

        QTest::newRow("linux") << QByteArray("linux") << OsType::Linux;
        // Names match without regard to case, but only in full. "win", extra blanks, bytes after
        // an embedded NUL and empty text all give Other.
        QTest::newRow("Linux") << QByteArray("Linux") << OsType::Linux;
        QTest::newRow("WINDOWS") << QByteArray("WINDOWS") << OsType::Win;
        QTest::newRow("Cross") << QByteArray("Cross") << OsType::Cross;
        QTest::newRow("win") << QByteArray("win") << OsType::Other;
        // The printed text of Other does not parse back as a name, but still gives Other.
        QTest::newRow("other (3)") << QByteArray("other (3)") << OsType::Other;
        QTest::newRow("trailing blank") << QByteArray("linux ") << OsType::Other;
        QTest::newRow("embedded NUL") << QByteArray("linux\0x", 7) << OsType::Other;
        QTest::newRow("empty") << QByteArray() << OsType::Other;
    }

    void fromString()
    {
        QFETCH(QByteArray, key);
        QFETCH(OsType, type);

        QCOMPARE(Utils::osTypeFromString(key), type);
    }

    void setHoldsOnlyTheSupportedSystems()
    {
        Utils::OsSet set;
        QVERIFY(!set.any());
        // Adding Cross, Other or an out-of-range value leaves the set unchanged.
        for (const OsType other : {OsType::Cross, OsType::Other, static_cast<OsType>(7)}) {
            set.add(other);
            QVERIFY(!set.contains(other));
        }
        QVERIFY(!set.any());
        // Equality compares membership, so a set that was only given ignored values equals a new
        // one.
        QCOMPARE(set, Utils::OsSet());

        set.add(OsType::Linux);
        QVERIFY(set.any() && set.contains(OsType::Linux) && !set.contains(OsType::Win));
        set.add(OsType::Win);
        set.remove(OsType::Linux);
        // Removing a value that is not in the set is allowed and has no effect.
        set.remove(OsType::Cross);
        QVERIFY(set.contains(OsType::Win) && !set.contains(OsType::Linux));
        QVERIFY(set != Utils::OsSet());
    }

    void supportedSystemsInOrder()
    {
        const std::array<OsType, 2> expected{OsType::Win, OsType::Linux};
        // Win must come before Linux.
        QVERIFY(Utils::SUPPORTED_OSES == expected);
    }

    void namesReachTheMetaObjectSystem()
    {
        const QMetaEnum meta = QMetaEnum::fromType<OsType>();
        QCOMPARE(meta.scope(), "Utils");
        // The meta-object keys are the enumerator names, such as "Linux", not the lower-case
        // strings from osTypeToString.
        QCOMPARE(meta.valueToKey(int(OsType::Linux)), "Linux");
        QCOMPARE(meta.keyToValue("Cross"), int(OsType::Cross));
    }
};

QTEST_GUILESS_MAIN(tst_OsType)
#include "tst_ostype.moc"
