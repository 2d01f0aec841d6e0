/*
 * Runs the local service as a separate program and checks how it behaves from outside. The first
 * test starts it on port 0, reads the first line of its standard output as its URL, asks that URL
 * for "/healthCheck" and expects a clean exit with code 0 after SIGTERM. The data-driven test
 * passes bad options and expects a specific exit code, nothing on standard output and an error
 * message on standard error.
 */
#include <localservice/Server.h>

#include <QSignalSpy>
#include <QTest>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>

class tst_LocalServiceProgram : public QObject
{
    Q_OBJECT

    QByteArray get(const QUrl &url)
    {
        // The manager lives only for this call, so the reply is deleted before the manager goes
        // out of scope.
        QNetworkAccessManager manager;
        QNetworkRequest request(url);
        request.setRawHeader("X-RequestCode", "test-machine");
        request.setRawHeader("X-BrowserVersion", "2.1.5");
        request.setRawHeader("User-Agent", "Quillory v2.1.5");
        request.setRawHeader("Auth-Id", "local-developer-session");
        QNetworkReply *reply = manager.get(request);
        // The spy is attached before waiting so the finished signal cannot be missed; the body is
        // read only after it fires.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait();
        const QByteArray body = reply->readAll();
        delete reply;
        return body;
    }

private Q_SLOTS:
    void printsItsAddressFirstAndServesUntilTerminated()
    {
        QProcess program;
        // Port 0 lets the program choose a free port, so the URL it prints is the only way to
        // learn where it listens.
        program.start(LOCALSERVICE_PROGRAM, {"--port", "0", "--data", LocalService::Server::defaultDataDir()});
        QVERIFY(program.waitForStarted());
        // The address must be the very first line; QTRY_VERIFY polls until a whole line is
        // available.
        QTRY_VERIFY(program.canReadLine());
        const QUrl url(QString::fromUtf8(program.readLine().trimmed()));
        QCOMPARE(url.scheme(), QString("http"));
        QCOMPARE(url.host(), QString("127.0.0.1"));
        QVERIFY(url.port() > 0);

        const QJsonObject envelope = QJsonDocument::fromJson(get(url.resolved(QUrl("/healthCheck")))).object();
        QCOMPARE(envelope.value("status").toString(), QString("ok"));

        // terminate() sends SIGTERM, so the exit code of 0 shows the program treats that signal as
        // a normal stop and does not crash.
        program.terminate();
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void refusesToStartWithoutItsData_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Each row maps one kind of bad start to its own exit code: 1 for a missing data folder, 2
        // for a port outside 0 to 65535.
        QTest::newRow("no data folder") << QStringList{"--data", "/nonexistent/quillory"} << 1;
        QTest::newRow("bad port") << QStringList{"--port", "70000"} << 2;
    }

    void refusesToStartWithoutItsData()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QProcess program;
        program.start(LOCALSERVICE_PROGRAM, arguments);
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY(program.readAllStandardOutput().isEmpty());
        QVERIFY(!program.readAllStandardError().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_LocalServiceProgram)
#include "tst_localservice_program.moc"
