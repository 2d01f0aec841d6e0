/*
 * Makes sure a download handle ends with exactly one signal and gives each accessor its
 * cannot-tell answer, which overriding types replace with what they know. The wait for writers to
 * a file is handed to the single Private::FileWriters instance.
 */
#include "Resource.h"

#include "private/FileWriters.h"

#include <base/SoftAssert.h>

namespace Rest {

Resource::Resource(QString dstPath, QObject *parent)
    : QObject(parent)
    , dstPath(std::move(dstPath))
{}

void Resource::afterWritesTo(const QString &path, QObject *context, std::function<void(bool free)> then)
{
    Private::FileWriters::instance().after(path, context, std::move(then));
}

// A resource ends once: a second end is a fault of its implementation and is dropped.
void Resource::setFinishedOk(const QString &path)
{
    // All three setters check and set the same flag before emitting, so whichever comes first is
    // the end.
    BASE_ASSERT(!finished_, return);
    finished_ = true;
    Q_EMIT finishedOk(path);
}

void Resource::setFinishedIOError(IOError error)
{
    BASE_ASSERT(!finished_, return);
    finished_ = true;
    Q_EMIT finishedIOError(error);
}

void Resource::setFinishedNetworkError(const Error &error)
{
    BASE_ASSERT(!finished_, return);
    finished_ = true;
    Q_EMIT finishedNetworkError(error);
}

qint64 Resource::size() const
{
    return -1;
}

bool Resource::isHostFailure() const
{
    return true;
}

int Resource::answeredStatus() const
{
    return 0;
}

bool Resource::isPastDeclaredSize() const
{
    return false;
}

bool Resource::isPartFileStale() const
{
    return false;
}

QByteArray Resource::validator() const
{
    return {};
}

qint64 Resource::fileLength() const
{
    return -1;
}

bool Resource::wasSent() const
{
    return true;
}

QDeadlineTimer Resource::hostBack() const
{
    return QDeadlineTimer(0);
}

} // namespace Rest
