#pragma once

#include <rest/Resource.h>
#include <rest/Types.h>

namespace Rest::Private {

// A download that was never sent, because no host could take it. It ends with its error on the
// next turn of the event loop, once the receiver has connected to it.
class UnsentResource : public Resource
{
    Q_OBJECT

public:
    UnsentResource(QString dstPath, Error error, QObject *parent = nullptr);

    bool wasSent() const override { return false; }
};

} // namespace Rest::Private
