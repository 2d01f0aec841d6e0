// The check of a test program split into processes per function or row: what its list leaves out
// would run nowhere, and fails the check, which names it.
#include <QProcess>
#include <QTest>

class tst_checktestfunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whatTheListLeavesOutIsNamed_data()
    {
        // `run` is the list passed as `RUN`, with entries such as `whole` or `rows:one`. `leftOut`
        // is what the check must name, and empty means the check passes.
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("every function whole") << "whole,rows" << QString();
        QTest::newRow("every row") << "whole,rows:one,rows:two rows" << QString();
        QTest::newRow("a function left out") << "rows" << "whole";
        QTest::newRow("a row left out") << "whole,rows:one" << "rows:two rows";
    }

    void whatTheListLeavesOutIsNamed()
    {
        QFETCH(QString, run);
        QFETCH(QString, leftOut);
        QProcess check;
        // Merges the output channels so the message is found whichever channel the script writes
        // to.
        check.setProcessChannelMode(QProcess::MergedChannels);
        // Runs CMake in script mode, passing the sample program and the run list as definitions;
        // the macros come from the build.
        check.start(QStringLiteral(CMAKE_PROGRAM),
                    {QStringLiteral("-DPROGRAM=" FUNCTIONS_SAMPLE), QStringLiteral("-DRUN=") + run,
                     QStringLiteral("-P"), QStringLiteral(CHECK_SCRIPT)});
        QVERIFY(check.waitForFinished(60000));
        const QString output = QString::fromUtf8(check.readAll());
        // The check must exit with 0 exactly when nothing is left out.
        QVERIFY2((check.exitCode() == 0) == leftOut.isEmpty(), qPrintable(output));
        if (!leftOut.isEmpty()) {
            // `simplified()` folds line breaks and repeated spaces, so a message that wraps still
            // matches.
            QVERIFY2(output.simplified().contains(QStringLiteral("that no test runs: ") + leftOut),
                     qPrintable(output));
        }
    }
};

QTEST_GUILESS_MAIN(tst_checktestfunctions)
#include "tst_checktestfunctions.moc"
