/*
 * Holds the status, error and finished flag that a subclass sets as its reply arrives, which
 * readers then see through the getters.
 */
#include "Stream.h"

#include <base/SoftAssert.h>

namespace Net {

Stream::Stream(quint64 id, QObject *parent)
    : QIODevice(parent)
    , id(id)
{}

void Stream::setHttpCode(unsigned short code)
{
    httpCode = code;
}

void Stream::setError(unsigned short code, QString message)
{
    errorCode = code;
    errorMessage = std::move(message);
}

void Stream::setFinished()
{
    BASE_ASSERT(!is_finished_, return);
    is_finished_ = true;
    Q_EMIT finished();
}

} // namespace Net
