/*
 * run() counts each call, then waits, finishes or fails as onRun says; report() stores progress
 * before signalling it, so current() and total() agree with the signal.
 */
#include "Pipeline.h"

namespace Fakes {

void Pipeline::run()
{
    ++m_runs;
    switch (onRun) {
    case OnRun::Wait:
        return;
    case OnRun::Finish:
        finish();
        return;
    case OnRun::Fail:
        failWith(runFailure);
        return;
    }
}

void Pipeline::report(uint current, uint total)
{
    m_current = current;
    m_total = total;
    emit progressChanged(current, total);
}

} // namespace Fakes
