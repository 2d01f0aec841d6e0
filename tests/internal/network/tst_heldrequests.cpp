#include <base/Future.h>
#include <network/ThreadedNetworkService.h>

#include <fakes/network/EndlessHeadServer.h>
#include <fakes/network/ThreadCount.h>

#include <QNetworkReply>
#include <QTest>

// A program of its own: the threads a host holds belong to the whole process, so those of any
// earlier test that met a header flood would still count here on a slow machine.
class tst_HeldRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A host that sends header lines without end holds each request's thread inside Qt, reading,
    // after the request ended at its limit: past eight such threads no request is sent, so that
    // the host cannot make threads and connections grow without end. (A thread that Qt does let
    // go, as a loaded machine often sees, ends and no longer counts.)
    void aHostThatHoldsItsRequestsGetsOnlyAFew()
    {
        {
            Fakes::EndlessHeadServer server;
            QVERIFY(server.isListening());
            Net::ThreadedNetworkService network({}, Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE,
                                                std::chrono::milliseconds(300));
            int sent = 0;
            int refused = 0;
            for (int i = 0; i < 24; ++i) {
                const Net::Response answer = Base::waitResult(network.get(Net::Request(server.url())));
                if (answer.errorCode == QNetworkReply::TemporaryNetworkFailureError) {
                    QVERIFY2(answer.errorMessage.contains(QStringLiteral("still held by their hosts")),
                             qPrintable(answer.errorMessage));
                    ++refused;
                } else {
                    QCOMPARE(answer.errorCode, QNetworkReply::OperationCanceledError);
                    ++sent;
                    // Qt may send a request again on a connection of its own.
                    QTRY_VERIFY(server.connections() >= sent);
                }
                // The connections of threads that ended close a moment later, long after on a
                // loaded machine; those of held threads stay until the host stops.
                QTRY_VERIFY2_WITH_TIMEOUT(server.openConnections() <= 8,
                                          qPrintable(QString::number(server.openConnections())), 30000);
            }
            // Whether any was refused depends on how long Qt held each thread; the bound is what
            // the host met.
            QVERIFY(sent >= 8);
            qInfo("%d requests sent, %d refused", sent, refused);
        }
        // Once the host has stopped, every held thread ends and goes.
        QTRY_COMPARE_WITH_TIMEOUT(Fakes::threadsNamed("NetworkRequest"), 0, 60000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_GUILESS_MAIN(tst_HeldRequests)
#include "tst_heldrequests.moc"
