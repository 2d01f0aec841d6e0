#include "UnsentResource.h"

#include <QTimer>

namespace Rest::Private {

UnsentResource::UnsentResource(QString dstPath, Error error, QObject *parent)
    : Resource(std::move(dstPath), parent)
{
    QTimer::singleShot(0, this, [this, error = std::move(error)] { setFinishedNetworkError(error); });
}

} // namespace Rest::Private
