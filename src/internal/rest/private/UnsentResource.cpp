/*
 * Ends a never-sent download with its error from a zero-delay timer, and keeps the host's return
 * deadline.
 */
#include "UnsentResource.h"

#include <QTimer>

namespace Rest::Private {

UnsentResource::UnsentResource(QString dstPath, Error error, QDeadlineTimer hostBack,
                               QObject *parent)
    : Resource(std::move(dstPath), parent)
    , m_hostBack(hostBack)
{
    QTimer::singleShot(0, this, [this, error = std::move(error)] { setFinishedNetworkError(error); });
}

} // namespace Rest::Private
