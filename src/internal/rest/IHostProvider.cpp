/*
 * Builds the private host provider behind the IHostProvider interface, handing it the
 * out-of-service pause.
 */
#include "IHostProvider.h"

#include "private/HostProvider.h"

namespace Rest {

std::unique_ptr<IHostProvider> IHostProvider::create(std::chrono::milliseconds pause)
{
    return std::make_unique<Private::HostProvider>(pause);
}

} // namespace Rest
