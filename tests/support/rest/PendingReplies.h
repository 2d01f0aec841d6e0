#pragma once

#include <rest/IRestService.h>

#include <QVector>

namespace Fakes {

// The calls of one operation of the fake REST client that still wait for their reply. A test
// answers them oldest first, at the moment it chooses.
template <class T>
class PendingReplies
{
public:
    Rest::ResultFuture<T> add()
    {
        auto [future, promise] = Base::makeFuture<Rest::Result<T>>();
        m_waiting.append(promise);
        ++m_calls;
        return future;
    }

    // Answers the oldest waiting call; false when none waits.
    bool reply(Rest::Result<T> result)
    {
        if (m_waiting.isEmpty())
            return false;
        m_waiting.takeFirst().setValue(std::move(result));
        return true;
    }

    // The waiting calls never get an answer, as after an abort.
    void drop() { m_waiting.clear(); }

    int waiting() const { return m_waiting.size(); }
    int calls() const { return m_calls; }

private:
    QVector<Base::Promise<Rest::Result<T>>> m_waiting;
    int m_calls = 0;
};

} // namespace Fakes
