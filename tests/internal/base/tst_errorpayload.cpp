/*
 * Checks copying, assigning and moving a `Base::Error` that holds a polymorphic payload. Two
 * payload structs are tied to the `Kind` values through `TaggedPayload`, so `type()` names the
 * kind and `as<T>()` gives a typed pointer only for the matching kind. Copies and assignments must
 * produce their own payload object of the same kind with equal fields, and a null payload must
 * stay null. A move must hand over the very same payload object.
 */
#include <base/ErrorPayload.h>

#include <QString>
#include <QTest>

namespace {

// Each enumerator tags exactly one payload struct below; `as<MissingPayload>()` on a `Failed`
// payload must then yield null.
enum class Kind { Missing, Failed };

using Payload = Base::ErrorPayload<Kind>;
using TestError = Base::Error<Payload>;

struct MissingPayload : Base::TaggedPayload<Payload, MissingPayload, Kind::Missing>
{
    explicit MissingPayload(QString path) : path(std::move(path)) {}
    QString path;
};

struct FailedPayload : Base::TaggedPayload<Payload, FailedPayload, Kind::Failed>
{
    FailedPayload(QString path, int code) : path(std::move(path)), code(code) {}
    QString path;
    int code = 0;
};

} // namespace

class TestErrorPayload : public QObject
{
    Q_OBJECT

private slots:
    void copiesOfANullPayloadStayNull()
    {
        // A default-constructed error holds no payload.
        const TestError error;
        TestError copy(error);
        QVERIFY(!copy.payload());
        TestError assigned = TestError::make<MissingPayload>(QStringLiteral("a"));
        // Assigning a null error over one with a payload must drop the old payload, not keep it.
        assigned = error;
        QVERIFY(!assigned.payload());
    }

    void copiesClonePayloadOfTheSameKind()
    {
        const TestError error = TestError::make<FailedPayload>(QStringLiteral("/bin/x"), 3);
        TestError copy(error);
        // A distinct address proves the copy cloned the payload rather than sharing it.
        QVERIFY(copy.payload() != error.payload());
        QCOMPARE(copy.payload()->type(), Kind::Failed);
        QVERIFY(!copy.as<MissingPayload>());
        QCOMPARE(copy.as<FailedPayload>()->path, QStringLiteral("/bin/x"));
        QCOMPARE(copy.as<FailedPayload>()->code, 3);

        TestError assigned;
        assigned = copy;
        // Replacing the copy afterwards must leave both the assigned error and the original
        // untouched, which shows that all three own separate payloads.
        copy = TestError::make<MissingPayload>(QStringLiteral("b"));
        QCOMPARE(assigned.as<FailedPayload>()->code, 3);
        QCOMPARE(error.as<FailedPayload>()->path, QStringLiteral("/bin/x"));
        QCOMPARE(copy.as<MissingPayload>()->path, QStringLiteral("b"));
    }

    void aMovedErrorKeepsItsPayload()
    {
        TestError error = TestError::make<MissingPayload>(QStringLiteral("c"));
        const auto *payload = error.payload();
        // Moving must not clone: the moved-to error keeps the same payload pointer.
        const TestError moved(std::move(error));
        QCOMPARE(moved.payload(), payload);
    }
};

QTEST_GUILESS_MAIN(TestErrorPayload)
#include "tst_errorpayload.moc"
