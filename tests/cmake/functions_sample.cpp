// A test program for the check of split test programs: one function without rows, one with two.
#include <QTest>

class functions_sample : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whole() {}

    void rows_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("one") << 1;
        QTest::newRow("two rows") << 2;
    }

    void rows() {}
};

QTEST_GUILESS_MAIN(functions_sample)
#include "functions_sample.moc"
