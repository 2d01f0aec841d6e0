#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace Fakes {

// Measures how long the event loop of the thread that made it was held: a timer that fires on
// every turn of the loop records the longest gap between two turns, from construction on.
class StallProbe : public QObject
{
public:
    StallProbe();

    qint64 longestGapMs() const;

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// A header block of `lines` short lines, each ended by CRLF, with names all different or one name
// again and again: Qt's copy of the headers into its reply grows with the square of either.
QByteArray headerFlood(int lines, bool distinctNames);

} // namespace Fakes
