#include "HopEvents.h"

namespace Net {

HopEvents::HopEvents(QObject *receiver, Take take, qint64 heldBodyLimit, Turns turns)
    : m_receiver(receiver)
    , m_take(std::move(take))
    , m_heldBodyLimit(heldBodyLimit)
    , m_turns(turns)
{}

void HopEvents::detach()
{
    const std::lock_guard<std::mutex> held(m_lock);
    m_receiver = nullptr;
}

HopEvents::Taken HopEvents::take(QByteArray spare)
{
    const std::lock_guard<std::mutex> held(m_lock);
    m_asked = false;
    spare.resize(0);
    Taken taken = std::exchange(m_pending, Taken{});
    m_pending.body = std::move(spare);
    return taken;
}

void HopEvents::addHead(Head head)
{
    const std::lock_guard<std::mutex> held(m_lock);
    m_pending.head = std::move(head);
    if (m_turns == Turns::AsItComes)
        ask();
}

bool HopEvents::addBody(const char *data, size_t size)
{
    const std::lock_guard<std::mutex> held(m_lock);
    // Once detached, what comes goes nowhere: it is neither held nor waited for, however long
    // the transfer runs on before it hears that it was let go.
    if (!m_receiver)
        return true;
    if (m_heldBodyLimit > 0 && m_pending.body.size() >= m_heldBodyLimit) {
        m_pending.resume = true;
        return false;
    }
    // Room for all that may be held at once: a large body then reuses the memory of the last.
    if (m_heldBodyLimit > 0 && m_pending.body.capacity() < m_heldBodyLimit + static_cast<qint64>(size))
        m_pending.body.reserve(static_cast<int>(m_heldBodyLimit + static_cast<qint64>(size)));
    m_pending.body.append(data, static_cast<int>(size));
    if (m_turns == Turns::AsItComes)
        ask();
    return true;
}

void HopEvents::addEnd(End end)
{
    const std::lock_guard<std::mutex> held(m_lock);
    m_pending.end = std::move(end);
    ask();
}

void HopEvents::ask()
{
    if (m_asked || !m_receiver)
        return;
    m_asked = true;
    // The receiver is alive: it detaches under this lock before it goes.
    QMetaObject::invokeMethod(m_receiver, [take = m_take, asking = this] { take(asking); }, Qt::QueuedConnection);
}

} // namespace Net
