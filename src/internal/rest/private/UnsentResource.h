#pragma once

#include <rest/Resource.h>
#include <rest/Types.h>

namespace Rest::Private {

// A download that was never sent, because no host could take it. It ends with its error on the
// next turn of the event loop, once the receiver has connected to it, and tells when a host is
// back.
class UnsentResource : public Resource
{
    Q_OBJECT

public:
    UnsentResource(QString dstPath, Error error, QDeadlineTimer hostBack, QObject *parent = nullptr);

    bool wasSent() const override { return false; }
    QDeadlineTimer hostBack() const override { return m_hostBack; }

private:
    const QDeadlineTimer m_hostBack;
};

} // namespace Rest::Private
