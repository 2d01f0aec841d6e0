#pragma once

#include <base/Future.h>

#include <type_traits>
#include <utility>

namespace Tbb::Private {

// Calls a chain step and hands its result to the step's future; a result nobody waits for any
// more, or one that comes second, is dropped.
template <class R, class F, class... Args>
void runStep(const Base::Promise<R> &output, F &f, const Args &...args)
{
    if constexpr (std::is_void_v<R>) {
        f(args...);
        output.setValue();
    } else {
        output.setValue(f(args...));
    }
}

} // namespace Tbb::Private
