#include <base/Future.h>
#include <network/ThreadedNetworkService.h>

#include <fakes/network/EndlessHeadServer.h>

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
    // the host cannot make threads and connections grow without end.
    void aHostThatHoldsItsRequestsGetsOnlyAFew()
    {
        Fakes::EndlessHeadServer server;
        QVERIFY(server.isListening());
        Net::ThreadedNetworkService network({}, Net::DEFAULT_TRANSFER_TIMEOUT, Net::DEFAULT_MAX_BODY_SIZE,
                                            std::chrono::milliseconds(300));
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(Base::waitResult(network.get(Net::Request(server.url()))).errorCode,
                     QNetworkReply::OperationCanceledError);
        }
        QTRY_COMPARE(server.connections(), 8);
        for (int i = 0; i < 4; ++i) {
            const Net::Response refused = Base::waitResult(network.get(Net::Request(server.url())));
            QCOMPARE(refused.errorCode, QNetworkReply::TemporaryNetworkFailureError);
            QVERIFY2(refused.errorMessage.contains(QStringLiteral("still held by their hosts")),
                     qPrintable(refused.errorMessage));
        }
        QCOMPARE(server.connections(), 8);
    }
};

QTEST_GUILESS_MAIN(tst_HeldRequests)
#include "tst_heldrequests.moc"
