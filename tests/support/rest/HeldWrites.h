#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace Fakes {

// A disk that the system holds: the next write of a package download waits, on its thread, until
// the test releases it; the others go through. For as long as it lives it gates the downloads made
// meanwhile; going, it releases the write it holds.
class HeldWrites
{
public:
    HeldWrites();
    ~HeldWrites();
    HeldWrites(const HeldWrites &) = delete;
    HeldWrites &operator=(const HeldWrites &) = delete;

    // The next write of any download waits for release().
    void holdNext();
    // Whether a write waits now.
    bool isHolding() const;
    void release();
    // What waits for a held write gives up after `limit` instead of the program's own limit,
    // for as long as this lives.
    void waitAtMost(std::chrono::milliseconds limit);

private:
    struct Gate
    {
        mutable std::mutex lock;
        std::condition_variable released;
        bool armed = false;
        bool holding = false;
    };

    const std::shared_ptr<Gate> m_gate;
};

} // namespace Fakes
