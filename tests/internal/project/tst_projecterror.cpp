/*
 * Checks mapCreateNewProjectError for every code from 0 to 19 and for one unknown code; only
 * LocationUnavailable should map to a text, and every other code to an empty string.
 */
#include <project/Error.h>

#include <QTest>

class tst_ProjectError : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createNewProjectErrorText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");

        // Only an unavailable location has a text here: the project pages word the others.
        for (int code = 0; code <= 19; ++code) {
            const QString text = code == int(Pr::Error::LocationUnavailable)
                                     ? QStringLiteral("Target project location is unavailable.")
                                     : QString();
            QTest::addRow("code %d", code) << code << text;
        }
        // A code far outside the listed range also gives an empty string rather than failing.
        QTest::newRow("unknown code") << 200 << QString();
    }

    void createNewProjectErrorText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);

        QCOMPARE(Pr::mapCreateNewProjectError(Pr::Error(code)), text);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectError)
#include "tst_projecterror.moc"
