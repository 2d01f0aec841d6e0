#pragma once

#include "ThreadedNetworkService.h"
#include "Utils.h"

#include <QNetworkAccessManager>

#include <tl/expected.hpp>

#include <chrono>
#include <functional>

class QAbstractNetworkCache;

namespace Net {

// What a reader may take of a whole answer: the bytes handed on in its place, or why it gets none.
using BodyCheck = std::function<tl::expected<QByteArray, QString>(const QByteArray &body)>;

// Makes a cache of answers for a manager; the manager takes it over.
using CacheFactory = std::function<QAbstractNetworkCache *()>;

// A network access manager for readers that speak only Qt's API and read an answer once it has
// ended, such as the QML engine's picture reader: each GET of an http or https URL goes through a
// network service that sends it on a thread of its own, and so under that service's bounds (a
// size limit of the answer, read as it arrives; a time limit across all hops, kept even while Qt
// holds that thread; redirects followed by the service, within the origin only). Its reply tells
// only the whole answer, or the error it ended with. Any other request is refused with
// ProtocolUnknownError. Runs on the thread that made it, which needs an event loop.
class BoundedAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    // With `makeCache`, the answers are kept in caches it makes, each request's manager with one
    // of its own, so that a fresh answer comes without the network.
    explicit BoundedAccessManager(qint64 maxBodySize,
                                  std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT,
                                  QObject *parent = nullptr, CacheFactory makeCache = {});

    // A cache made by the factory, for reading what is kept; nothing without a factory.
    QAbstractNetworkCache *answerCache() const { return m_answerCache; }
    // The managers the answers travel by, with their caches: a client that bounds its answers
    // itself, such as the cache's warm-up, fills the cache through them, with no second bound and
    // no check of a body nobody reads.
    ManagerFactory transport() const { return m_transport; }
    // Every answer that ends without an error goes through the check before its reader sees a
    // byte of it; one refused ends with UnknownContentError and the check's reason, and no body.
    void setBodyCheck(BodyCheck check);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    const ManagerFactory m_transport;
    QAbstractNetworkCache *const m_answerCache;
    ThreadedNetworkService m_network;
    BodyCheck m_check;
};

} // namespace Net
