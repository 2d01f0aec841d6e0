#include "CopyWorkers.h"

#include <utils/Host.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Pr::Private {

namespace {

std::atomic_int g_fixedCopyWorkers{0};

} // namespace

int copyWorkers()
{
    const int fixed = g_fixedCopyWorkers.load();
    return fixed > 0 ? fixed : std::clamp(Utils::Host::availableCores(), 1, MAXIMUM_COPY_WORKERS);
}

void setCopyWorkers(int workers)
{
    g_fixedCopyWorkers.store(std::max(workers, 0));
}

int shareAmongWorkers(int workers, int count, const std::function<void(int index)> &work,
                      const std::function<bool()> &stop)
{
    std::atomic_int next{0};
    std::atomic_int taken{0};
    const auto share = [&] {
        while (!stop || !stop()) {
            const int index = next++;
            if (index >= count)
                return;
            ++taken;
            work(index);
        }
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < std::min(workers, count); ++i)
        helpers.emplace_back(share);
    share();
    for (std::thread &helper : helpers)
        helper.join();
    return taken.load();
}

} // namespace Pr::Private
