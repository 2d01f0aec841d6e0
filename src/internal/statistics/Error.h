#pragma once

#include <tl/expected.hpp>

namespace Statistics {

// How an upload of a batch ended when it did not succeed. The numbers are kept.
enum class Error : int {
    SendFailed = 0, // may pass: the batch stays and is tried again later
    Rejected = 1,   // refused for good, or answered unreadably: the batch is deleted
};

template <class T>
using Result = tl::expected<T, Error>;

} // namespace Statistics
