#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>

namespace Fakes {

// A disk that takes the writes of package downloads at `bytesPerSecond`: each waits, on its thread,
// as long as its bytes take at that rate, so that a larger write takes longer, as on a real disk.
// It keeps the largest single write: the most a download held for it at once. For as long as it
// lives it slows the downloads made meanwhile.
class SlowDisk
{
public:
    explicit SlowDisk(qint64 bytesPerSecond);
    ~SlowDisk();
    SlowDisk(const SlowDisk &) = delete;
    SlowDisk &operator=(const SlowDisk &) = delete;

    qint64 largestWrite() const { return *m_largest; }

private:
    const std::shared_ptr<std::atomic<qint64>> m_largest;
};

} // namespace Fakes
