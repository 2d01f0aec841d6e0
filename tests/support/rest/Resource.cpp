/*
 * Lets a test drive a download handle by hand: each call emits the base class's signal or sets its
 * finished state, and size() reports `written`, which is -1 until the test sets it.
 */
#include "Resource.h"

namespace Fakes {

Resource::Resource(QString dstPath)
    : Rest::Resource(std::move(dstPath), nullptr)
{}

qint64 Resource::size() const
{
    return written;
}

void Resource::progress(qint64 received, qint64 total)
{
    Q_EMIT downloadProgress(received, total);
}

void Resource::restart()
{
    Q_EMIT restarted();
}

void Resource::finishOk()
{
    setFinishedOk(dstPath);
}

void Resource::finishIOError(Rest::IOError error)
{
    setFinishedIOError(error);
}

void Resource::finishNetworkError(const Rest::Error &error)
{
    setFinishedNetworkError(error);
}

} // namespace Fakes
