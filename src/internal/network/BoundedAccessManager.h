#pragma once

#include "NetworkService.h"
#include "Utils.h"

#include <QNetworkAccessManager>

#include <tl/expected.hpp>

#include <chrono>
#include <functional>

class QAbstractNetworkCache;

namespace Net {

// What a reader may take of a whole answer: the bytes handed on in its place, or why it gets none.
using BodyCheck = std::function<tl::expected<QByteArray, QString>(const QByteArray &body)>;

// A network access manager for readers that speak only Qt's API and read an answer once it has
// ended, such as the QML engine's picture reader: each GET of an http or https URL goes through a
// network service over a manager of its own, and so under that service's bounds (a size limit of
// the answer, read as it arrives; a time limit across all hops; redirects followed by the service,
// within the origin only). Its reply tells only the whole answer, or the error it ended with.
// Any other request is refused with ProtocolUnknownError. Runs on the thread that made it.
class BoundedAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit BoundedAccessManager(qint64 maxBodySize,
                                  std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT,
                                  QObject *parent = nullptr);

    // The cache of the answers, taken over; it serves a fresh answer without the network.
    void setAnswerCache(QAbstractNetworkCache *cache);
    QAbstractNetworkCache *answerCache() const;
    // The manager the answers travel by, with their cache: a client that bounds its answers
    // itself, such as the cache's warm-up, fills the cache through it, with no second bound and
    // no check of a body nobody reads.
    QNetworkAccessManager &transport() const { return *m_transport; }
    // Every answer that ends without an error goes through the check before its reader sees a
    // byte of it; one refused ends with UnknownContentError and the check's reason, and no body.
    void setBodyCheck(BodyCheck check);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    QNetworkAccessManager *const m_transport;
    NetworkService m_network;
    BodyCheck m_check;
};

} // namespace Net
