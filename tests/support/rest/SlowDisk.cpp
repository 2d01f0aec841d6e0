/*
 * Installs a write gate that sleeps each write as long as its bytes take at bytesPerSecond and
 * raises a shared atomic maximum; the destructor removes the gate.
 */
#include "SlowDisk.h"

#include <rest/private/DownloadFile.h>

#include <chrono>
#include <thread>

namespace Fakes {

SlowDisk::SlowDisk(qint64 bytesPerSecond)
    : m_largest(std::make_shared<std::atomic<qint64>>(0))
{
    Rest::Private::DownloadFile::setWriteGate([largest = m_largest, bytesPerSecond](const QString &, qint64 bytes) {
        qint64 seen = *largest;
        // On failure compare_exchange_weak reloads seen, so the loop ends once the stored maximum
        // reaches bytes.
        while (bytes > seen && !largest->compare_exchange_weak(seen, bytes)) {
        }
        // For example, 4096 bytes at 2048 bytes per second sleeps 2,000,000 µs.
        std::this_thread::sleep_for(std::chrono::microseconds(bytes * 1000000 / bytesPerSecond));
    });
}

SlowDisk::~SlowDisk()
{
    Rest::Private::DownloadFile::setWriteGate({});
}

} // namespace Fakes
