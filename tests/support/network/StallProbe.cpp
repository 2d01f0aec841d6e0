#include "StallProbe.h"

#include <algorithm>

namespace Fakes {

StallProbe::StallProbe()
{
    m_clock.start();
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &StallProbe::tick);
    m_timer.start();
}

qint64 StallProbe::longestGapMs() const
{
    // The gap still open counts too: the loop may be held right now.
    return std::max(m_longest, m_clock.elapsed() - m_last);
}

void StallProbe::tick()
{
    const qint64 now = m_clock.elapsed();
    m_longest = std::max(m_longest, now - m_last);
    m_last = now;
}

QByteArray headerFlood(int lines, bool distinctNames)
{
    QByteArray block;
    block.reserve(lines * 16);
    for (int i = 0; i < lines; ++i)
        block += (distinctNames ? "X-Flood-" + QByteArray::number(i) : QByteArray("X-Flood")) + ": 1\r\n";
    return block;
}

} // namespace Fakes
