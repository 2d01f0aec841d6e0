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
// ThreadedNetworkService, and so under its bounds (a size limit of the answer, read as it
// arrives; a time limit across all hops; redirects followed within the origin only). Its reply
// tells only the whole answer, or the error it ended with. Any other request is refused with
// ProtocolUnknownError. Runs on the thread that made it, which needs an event loop.
class BoundedAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    // With `makeCache`, the answers are kept in the cache it makes, so that a fresh answer comes
    // without the network.
    explicit BoundedAccessManager(qint64 maxBodySize,
                                  std::chrono::milliseconds requestTimeout = DEFAULT_REQUEST_TIMEOUT,
                                  QObject *parent = nullptr, CacheFactory makeCache = {});

    // A cache made by the factory, for reading what is kept; nothing without a factory.
    QAbstractNetworkCache *answerCache() const { return m_answerCache; }
    // Every answer that ends without an error goes through the check before its reader sees a
    // byte of it; one refused ends with UnknownContentError and the check's reason, and no body.
    void setBodyCheck(BodyCheck check);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;

private:
    QAbstractNetworkCache *const m_answerCache;
    const qint64 m_maxBodySize;
    ThreadedNetworkService m_network;
    BodyCheck m_check;
};

} // namespace Net
