#pragma once

#include "Job.h"
#include "StepResult.h"

#include <base/FunctionTraits.h>

namespace Tbb {

// The first step of a job-backed chain: runs a callable without arguments on a worker thread and
// fills the step's future, which it does not keep alive.
template <class F>
class CallableJob : public Job
{
public:
    using ResultType = typename Base::FunctionTraits<F>::ReturnType;

    CallableJob(F f, const std::shared_ptr<Base::Future<ResultType>> &output)
        : m_function(std::move(f))
        , m_output(output)
    {}

    void run(JobPtr, Thread *) override { Private::runStep(m_output, m_function); }

private:
    F m_function;
    Base::Promise<ResultType> m_output;
};

} // namespace Tbb
