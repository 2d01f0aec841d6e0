/*
 * Tests StdLib::transform, which passes each element of a source container through a callable and
 * appends the results to a target. The slots cover Qt and standard containers, lambdas, member
 * function pointers, plain functions bound with std::bind, and a target without reserve.
 */
#include <base/StdLibTransform.h>

#include <QJsonArray>
#include <QStringList>
#include <QVector>
#include <QTest>
#include <QJsonValue>

#include <functional>
#include <list>
#include <vector>

namespace {

int scaled(int value, int factor)
{
    return value * factor;
}

// A target that records what it is asked to reserve.
struct ReserveRecorder
{
    std::vector<int> items;
    std::vector<std::size_t> reserved;

    std::size_t size() const { return items.size(); }
    // Records each count requested, so a test can see how often reserve was called and with what
    // total.
    void reserve(std::size_t count)
    {
        reserved.push_back(count);
        items.reserve(count);
    }
    void push_back(int value) { items.push_back(value); }
};

} // namespace

class tst_StdLibTransform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendsAfterPresentContentAndReservesForBoth()
    {
        ReserveRecorder target;
        target.items = {1, 2};
        StdLib::transform(QVector<int>{3, 4, 5}, target, [](int value) { return value * 10; });
        // The target held 2 items and 3 arrive, so a single reserve of 5 is expected before
        // appending.
        QCOMPARE(target.reserved, std::vector<std::size_t>{5});
        QCOMPARE(target.items, (std::vector<int>{1, 2, 30, 40, 50}));
    }

    void picksTheOverloadWithoutParametersOfAMember()
    {
        QStringList texts{QStringLiteral("kept")};
        // QJsonValue::toString is overloaded, so the call must resolve to the overload without
        // parameters. The number 1 turns into an empty string at its place.
        StdLib::transform(QJsonArray{"a", 1, "b"}, texts, &QJsonValue::toString);
        QCOMPARE(texts, (QStringList{"kept", "a", "", "b"}));
    }

    void takesPlainFunctionsAndBoundCalls()
    {
        using namespace std::placeholders;
        const std::vector<int> source{1, 2, 3};
        QVector<int> tripled;
        StdLib::transform(source, tripled, std::bind(&scaled, _1, 3));
        QCOMPARE(tripled, (QVector<int>{3, 6, 9}));

        QVector<int> lengths;
        StdLib::transform(QStringList{"ab", "", "abc"}, lengths, &QString::size);
        QCOMPARE(lengths, (QVector<int>{2, 0, 3}));
    }

    void fillsTargetsWithoutReserve()
    {
        // std::list has no reserve, and transform must still fill it in order.
        std::list<QString> target;
        StdLib::transform(QList<int>{7, 8}, target,
                          [](int value) { return QString::number(value); });
        QCOMPARE(target, (std::list<QString>{"7", "8"}));
    }
};

QTEST_APPLESS_MAIN(tst_StdLibTransform)
#include "tst_stdlibtransform.moc"
