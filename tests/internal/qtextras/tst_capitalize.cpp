/*
 * Table-driven check that QtExtras::capitalize raises the first letter of a byte string and leaves
 * the rest as given. A lower-case start is raised, and so is a non-ASCII Latin-1 first byte. An
 * empty array stays empty, and a digit or an upper-case start is left unchanged.
 */
#include <qtextras/Capitalize.h>

#include <QTest>

class tst_Capitalize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void capitalize_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("lower-case start") << QByteArray("community sdk") << QByteArray("Community sdk");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("digit") << QByteArray("2.22 sdk") << QByteArray("2.22 sdk");
        QTest::newRow("already upper") << QByteArray("Engineering") << QByteArray("Engineering");
        QTest::newRow("latin-1 letter") << QByteArray("\xe9tude") << QByteArray("\xc9tude");
    }
    void capitalize()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(QtExtras::capitalize(text), expected);
    }
};

QTEST_GUILESS_MAIN(tst_Capitalize)
#include "tst_capitalize.moc"
