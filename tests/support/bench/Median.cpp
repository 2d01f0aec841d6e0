/*
 * Times each run with QElapsedTimer in whole microseconds and takes the sorted middle: {5, 1, 3,
 * 2} sorts to {1, 2, 3, 5}, and index 4 / 2 = 2 holds 3.
 */
#include "Median.h"

#include <QElapsedTimer>

#include <algorithm>

namespace Bench {

qint64 median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

qint64 medianMicroseconds(int runs, const std::function<bool()> &run)
{
    std::vector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!run())
            return -1;
        times.push_back(timer.nsecsElapsed() / 1000);
    }
    return median(std::move(times));
}

} // namespace Bench
