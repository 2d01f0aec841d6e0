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

namespace {

// Up to `workers` threads, the calling one among them, each taking the next `run` indices at a
// time until stop() or the end.
int share(int workers, int count, int run, const std::function<void(int first, int end)> &work,
          const std::function<bool()> &stop)
{
    std::atomic_int next{0};
    std::atomic_int taken{0};
    const auto share = [&] {
        while (!stop || !stop()) {
            const int first = next.fetch_add(run);
            if (first >= count)
                return;
            const int end = std::min(first + run, count);
            taken += end - first;
            work(first, end);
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

// Each index of the run in turn.
std::function<void(int first, int end)> eachIndexOf(const std::function<void(int index)> &work)
{
    return [&work](int first, int end) {
        for (int index = first; index < end; ++index)
            work(index);
    };
}

} // namespace

int shareAmongWorkers(int workers, int count, const std::function<void(int index)> &work,
                      const std::function<bool()> &stop)
{
    return share(workers, count, 1, eachIndexOf(work), stop);
}

void shareInRuns(int workers, int count, const std::function<void(int index)> &work)
{
    shareRuns(workers, count, eachIndexOf(work));
}

int runLength(int workers, int count)
{
    // Short enough that the threads end together, long enough that they seldom meet.
    constexpr int LONGEST_RUN = 256;
    return std::clamp(count / (std::max(workers, 1) * 16), 1, LONGEST_RUN);
}

void shareRuns(int workers, int count, const std::function<void(int first, int end)> &work)
{
    share(workers, count, runLength(workers, count), work, {});
}

} // namespace Pr::Private
