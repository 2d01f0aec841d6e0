/*
 * Runs App::openOnDesktop with PATH led by the folder that Fakes::xdgOpenFolder returns, and
 * checks what it reports through a Fakes::NotifyService. A target that cannot be opened returns
 * false and raises exactly one error message, with the target escaped as HTML and set in bold. A
 * folder that exists returns true and raises no message. initTestCase must run first, because it
 * changes PATH and XDG_OPEN_RECORD for every later call.
 */
#include <browser/app/desktop/OpenOnDesktop.h>

#include <fakes/standins/XdgOpen.h>
#include <fakes/utils/NotifyService.h>

#include <QRegularExpression>
#include <QTest>

// Opening a folder, a document or a web page that fails tells the user; one that opens says
// nothing.
class tst_OpenOnDesktop : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Prepended, so a program looked up by name on PATH is found in that folder before any
        // copy elsewhere on the system.
        qputenv("PATH", QFile::encodeName(Fakes::xdgOpenFolder()) + ':' + qgetenv("PATH"));
        qputenv("XDG_OPEN_RECORD", QFile::encodeName(m_dir.filePath(QStringLiteral("opened"))));
    }

    void failureIsShown_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("shown");
        // Never created, so the folder is missing. Its name holds markup and an ampersand, so the
        // expected text shows whether the path was escaped: "<i>" becomes "&lt;i&gt;" and "&"
        // becomes "&amp;".
        const QString gone = m_dir.filePath(QStringLiteral("<i>removed</i> & gone"));
        QTest::newRow("removed folder") << gone << gone.toHtmlEscaped();
        QTest::newRow("neither page nor path") << QStringLiteral("--help") << QStringLiteral("--help");
    }

    void failureIsShown()
    {
        QFETCH(QString, target);
        QFETCH(QString, shown);
        Fakes::NotifyService notify;
        // The failure must log a warning that begins with "Not opened, ". If that warning is
        // absent, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not opened, ")));

        QVERIFY(!App::openOnDesktop(target, notify));

        QCOMPARE(notify.messages.size(), 1);
        QCOMPARE(notify.messages.at(0).level, QStringLiteral("error"));
        QCOMPARE(notify.messages.at(0).text, QStringLiteral("<b>%1</b> could not be opened.").arg(shown));
    }

    void openedFolderSaysNothing()
    {
        Fakes::NotifyService notify;
        QVERIFY(App::openOnDesktop(m_dir.path(), notify));
        QVERIFY(notify.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_OpenOnDesktop)
#include "tst_openondesktop.moc"
