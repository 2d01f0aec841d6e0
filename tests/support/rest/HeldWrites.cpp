/*
 * Parks one download write at a time on a condition variable: holdNext() arms a flag, the next
 * write through DownloadFile's gate takes the flag and sets holding, and release() clears both
 * flags and wakes the writer. The lambda holds the Gate by shared_ptr, so the Gate lives as long
 * as the installed gate.
 */
#include "HeldWrites.h"

#include <rest/private/DownloadFile.h>
#include <rest/private/FileWriters.h>

#include <utility>

namespace Fakes {

HeldWrites::HeldWrites()
    : m_gate(std::make_shared<Gate>())
{
    Rest::Private::DownloadFile::setWriteGate([gate = m_gate](const QString &, qint64) {
        std::unique_lock<std::mutex> held(gate->lock);
        // std::exchange disarms the gate while it reads the flag under the lock, so one holdNext()
        // holds one write and later writes pass.
        if (!std::exchange(gate->armed, false))
            return;
        gate->holding = true;
        gate->released.wait(held, [&gate] { return !gate->holding; });
    });
}

HeldWrites::~HeldWrites()
{
    // Releasing before the gate is removed keeps a parked writer from waiting forever.
    release();
    Rest::Private::DownloadFile::setWriteGate({});
    Rest::Private::FileWriters::instance().setWaitLimit(Rest::Private::FileWriters::DEFAULT_WAIT_LIMIT);
}

void HeldWrites::holdNext()
{
    const std::lock_guard<std::mutex> held(m_gate->lock);
    m_gate->armed = true;
}

bool HeldWrites::isHolding() const
{
    const std::lock_guard<std::mutex> held(m_gate->lock);
    return m_gate->holding;
}

void HeldWrites::release()
{
    {
        const std::lock_guard<std::mutex> held(m_gate->lock);
        m_gate->armed = false;
        m_gate->holding = false;
    }
    m_gate->released.notify_all();
}

void HeldWrites::waitAtMost(std::chrono::milliseconds limit)
{
    Rest::Private::FileWriters::instance().setWaitLimit(limit);
}

} // namespace Fakes
