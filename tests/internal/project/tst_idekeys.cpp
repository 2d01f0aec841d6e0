/*
 * Qt tests for the IDE type keys. They parse text into IdeType, comparing results by enumerator
 * name through nameOf, and write each IdeType back as its key.
 */
#include <project/IdeKeys.h>

#include <QTest>

#include "EnumName.h"

using Pr::IdeType;

class tst_IdeKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toIdeType_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");

        QTest::newRow("default") << "default" << "Default";
        // Unlike the engine keys, surrounding blanks and tabs are trimmed here and case is
        // ignored, so " Custom\t" parses to Custom.
        QTest::newRow("Custom between blanks") << " Custom\t" << "Custom";
        QTest::newRow("unknown") << "vscode" << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void toIdeType()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);

        QCOMPARE(nameOf(Pr::toIdeType(key)), name);
    }

    void ideTypeKey_data()
    {
        QTest::addColumn<IdeType>("type");
        QTest::addColumn<QString>("key");

        QTest::newRow("default") << IdeType::Default << "default";
        QTest::newRow("custom") << IdeType::Custom << "custom";
        // 2 lies past the listed values and has no key.
        QTest::newRow("unknown") << IdeType(2) << QString();
    }

    void ideTypeKey()
    {
        QFETCH(IdeType, type);
        QFETCH(QString, key);

        QCOMPARE(Pr::toString(type), key);
    }
};

QTEST_GUILESS_MAIN(tst_IdeKeys)
#include "tst_idekeys.moc"
