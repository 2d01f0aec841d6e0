#pragma once

namespace Base {

// Writes one ready-made line at debug level; never throws, aborts or shows anything.
void printAssertMessage(const char *message);

} // namespace Base

#define BASE_ASSERT_STRINGIFY_(x) #x
#define BASE_ASSERT_STRINGIFY(x) BASE_ASSERT_STRINGIFY_(x)

// A non-fatal check: when `cond` is false, logs the failed expression with its place and runs
// `action` (for example `return`, `return {}`, `continue` or nothing at all).
#define BASE_ASSERT(cond, action)                                                                  \
    if (Q_LIKELY(cond)) {                                                                          \
    } else {                                                                                       \
        ::Base::printAssertMessage("SOFT ASSERT: \"" #cond "\" in file " __FILE__                  \
                                   ", line " BASE_ASSERT_STRINGIFY(__LINE__));                     \
        action;                                                                                    \
    }                                                                                              \
    do {                                                                                           \
    } while (0)
