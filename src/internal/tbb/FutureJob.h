#pragma once

#include "Job.h"
#include "StepResult.h"

#include <base/FunctionTraits.h>

namespace Tbb {

// A later step of a job-backed chain: runs on a worker thread with the previous step's value and
// fills its own future. It keeps its input alive until it is destroyed, but not its output.
template <class F, class T>
class FutureJob : public Job
{
public:
    using ResultType = typename Base::FunctionTraits<F>::ReturnType;

    FutureJob(F f, std::shared_ptr<Base::Future<T>> input,
              const std::shared_ptr<Base::Future<ResultType>> &output)
        : m_function(std::move(f))
        , m_input(std::move(input))
        , m_output(output)
    {}

    void run(JobPtr, Thread *) override
    {
        if constexpr (std::is_void_v<T>)
            Private::runStep(m_output, m_function);
        else
            Private::runStep(m_output, m_function, m_input->value());
    }

private:
    F m_function;
    std::shared_ptr<Base::Future<T>> m_input;
    Base::Promise<ResultType> m_output;
};

} // namespace Tbb
