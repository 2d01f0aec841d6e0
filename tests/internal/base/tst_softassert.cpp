/*
 * Checks the soft assertion macro: a failed condition writes one debug line naming the condition,
 * file and line, then runs the given action, while a passing one writes nothing. A handler
 * installed before each test collects debug lines, so each test can count and compare them.
 */
#include <base/SoftAssert.h>

#include <QTest>

namespace {

QStringList g_lines;
int g_assertLine = 0;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        g_lines << message;
}

int checked(int value)
{
    // The macro is on the next line, so the expected line is this one plus one; putting any line
    // between the two breaks the first test's comparison.
    g_assertLine = __LINE__ + 1;
    BASE_ASSERT(value > 0, return -1);
    return value;
}

} // namespace

class tst_SoftAssert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        g_lines.clear();
        qInstallMessageHandler(collect);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void failedCheckWritesOneLineAndRunsTheAction()
    {
        QCOMPARE(checked(0), -1);
        QCOMPARE(g_lines.size(), 1);
        QCOMPARE(g_lines.first(), QStringLiteral("SOFT ASSERT: \"value > 0\" in file %1, line %2")
                                      .arg(QStringLiteral(__FILE__))
                                      .arg(g_assertLine));
    }

    void passingCheckIsSilent()
    {
        QCOMPARE(checked(3), 3);
        QVERIFY(g_lines.isEmpty());
    }

    void executionContinuesWithoutAnAction()
    {
        int after = 0;
        // With an empty action only the message is written, and control goes on to the next
        // statement.
        BASE_ASSERT(false, );
        after = 1;
        QCOMPARE(after, 1);
        QCOMPARE(g_lines.size(), 1);
        QVERIFY(g_lines.first().startsWith(QStringLiteral("SOFT ASSERT: \"false\" in file ")));
    }

    void nullMessageGivesAnEmptyLine()
    {
        Base::printAssertMessage(nullptr);
        QCOMPARE(g_lines, QStringList{QString()});
    }
};

QTEST_GUILESS_MAIN(tst_SoftAssert)
#include "tst_softassert.moc"
