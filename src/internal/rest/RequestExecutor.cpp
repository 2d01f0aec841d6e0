/*
 * Keeps one slot per running request, holding its task, its own copy of the host list, an alive
 * flag per host and the index of the host being tried. A request starts at its first alive host
 * and moves on when its task asks to retry or to pass on, or when its host fails for everybody. It
 * ends when the task is done or no host is left. Slots are reused, so each request carries a
 * serial that its task's signal handlers check first.
 */
#include "RequestExecutor.h"

#include <base/SoftAssert.h>

namespace Rest {

namespace {

// Free slots above this count are released whenever a request starts.
constexpr std::size_t KEPT_SLOTS = 8;

} // namespace

RequestExecutor::RequestExecutor(IHostProvider &provider)
    : m_provider(provider)
{
    // Every request running on a host that the provider takes out of service moves on through this
    // connection.
    connect(&m_provider, &IHostProvider::hostFailed, this,
            qOverload<const QUrl &>(&RequestExecutor::removeHost));
}

RequestExecutor::~RequestExecutor()
{
    abortAll();
}

void RequestExecutor::execute(std::unique_ptr<IRequestTask> task)
{
    BASE_ASSERT(task, return);
    doExecute(initTask(std::move(task), m_provider.getAliveHosts(), false));
}

void RequestExecutor::probe(std::unique_ptr<IRequestTask> task)
{
    BASE_ASSERT(task, return);
    doExecute(initTask(std::move(task), m_provider.getHosts(), true));
}

void RequestExecutor::abortAll()
{
    std::vector<ExecuteState> states;
    // Swapped out first, so m_states is already empty while the tasks are cancelled; the tasks are
    // destroyed with the local vector.
    states.swap(m_states);
    for (ExecuteState &state : states) {
        if (!state.task)
            continue;
        state.task->disconnect(this);
        state.task->cancel();
    }
}

void RequestExecutor::removeHost(const QUrl &url)
{
    // By index: moving a request on may start, finish or abort others and so change the vector.
    for (int slot = 0; slot < static_cast<int>(m_states.size()); ++slot)
        removeHost(url, slot);
}

int RequestExecutor::initTask(std::unique_ptr<IRequestTask> task, QVector<QUrl> hosts, bool probe)
{
    // Reuses the first free slot, else appends one: with slots [busy, free, busy] the new request
    // takes slot 1.
    int slot = 0;
    while (slot < static_cast<int>(m_states.size()) && !isReady(slot))
        ++slot;
    if (slot == static_cast<int>(m_states.size()))
        m_states.emplace_back();

    const quint64 serial = ++m_lastSerial;
    connect(task.get(), &IRequestTask::retry, this, [this, slot, serial] {
        if (holds(slot, serial))
            onRetry(slot);
    });
    connect(task.get(), &IRequestTask::passOn, this, [this, slot, serial] {
        if (holds(slot, serial))
            removeHost(getHost(slot), slot);
    });
    // Before the caller learns of the reply, so that a request its continuation starts finds the
    // host in service.
    connect(task.get(), &IRequestTask::answered, this, [this, slot, serial] {
        if (holds(slot, serial))
            m_provider.onHostAnswered(getHost(slot));
    });
    connect(task.get(), &IRequestTask::done, this, [this, slot, serial] {
        if (holds(slot, serial))
            finish(slot);
    });

    // Taken only after emplace_back, which may reallocate the vector.
    ExecuteState &state = getData(slot);
    state.task = std::move(task);
    state.serial = serial;
    state.current = -1;
    state.hosts = std::move(hosts);
    state.alive = QVector<bool>(state.hosts.size(), true);
    state.probe = probe;
    // Runs after the new task is stored, so its slot counts as busy and is not popped.
    shrink();
    return slot;
}

void RequestExecutor::onRetry(int slot)
{
    const QUrl host = getHost(slot);
    // Out of service already means absent from the provider's alive list; such a host is dropped
    // for this request only.
    if (getData(slot).probe && !m_provider.getAliveHosts().contains(host)) {
        removeHost(host, slot);
        return;
    }
    // Nothing moves on here: the provider's hostFailed signal, connected in the constructor, moves
    // this request and every other one on that host.
    m_provider.onHostFailed(host);
}

void RequestExecutor::doExecute(int slot)
{
    selectNextHost(slot);
    if (!hasHosts(slot)) {
        fail(slot);
        return;
    }
    const ExecuteState &state = getData(slot);
    state.task->execute(state.hosts.at(state.current));
}

void RequestExecutor::selectNextHost(int slot)
{
    ExecuteState &state = getData(slot);
    // From the initial -1 the first call lands on 0; with alive [true, false, true] and current 0,
    // the next index is 2.
    ++state.current;
    while (state.current < state.hosts.size() && !state.alive.at(state.current))
        ++state.current;
}

void RequestExecutor::fail(int slot)
{
    // Read before retryFailed: the caller's continuations run inside it and may abort everything
    // or put a new request into this slot.
    const quint64 serial = getData(slot).serial;
    getData(slot).task->retryFailed();
    if (holds(slot, serial))
        finish(slot);
}

void RequestExecutor::finish(int slot)
{
    ExecuteState &state = getData(slot);
    state.task.reset();
    state.hosts.clear();
    state.alive.clear();
    state.current = -1;
}

void RequestExecutor::removeHost(const QUrl &url, int slot)
{
    ExecuteState &state = getData(slot);
    if (!state.task)
        return;
    const int index = state.hosts.indexOf(url);
    if (index < 0)
        return;
    state.alive[index] = false;
    // A host other than the current one is only marked, so that selectNextHost skips it later.
    if (state.current != index)
        return;
    state.task->cancel();
    doExecute(slot);
}

void RequestExecutor::shrink()
{
    // Only trailing free slots go, so busy slots keep their indexes: 12 slots with 9 to 11 free
    // shrink to 9, stopping at busy slot 8.
    while (m_states.size() > KEPT_SLOTS && !m_states.back().task)
        m_states.pop_back();
    m_states.shrink_to_fit();
}

bool RequestExecutor::holds(int slot, quint64 serial) const
{
    return slot < static_cast<int>(m_states.size()) && getData(slot).task
           && getData(slot).serial == serial;
}

RequestExecutor::ExecuteState &RequestExecutor::getData(int slot)
{
    return m_states[static_cast<std::size_t>(slot)];
}

const RequestExecutor::ExecuteState &RequestExecutor::getData(int slot) const
{
    return m_states[static_cast<std::size_t>(slot)];
}

QUrl RequestExecutor::getHost(int slot) const
{
    const ExecuteState &state = getData(slot);
    BASE_ASSERT(state.current >= 0 && state.current < state.hosts.size(), return {});
    return state.hosts.at(state.current);
}

bool RequestExecutor::hasHosts(int slot) const
{
    const ExecuteState &state = getData(slot);
    return state.current < state.hosts.size();
}

bool RequestExecutor::isReady(int slot) const
{
    return !getData(slot).task;
}

} // namespace Rest
