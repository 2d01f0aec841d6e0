#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// What every fuzz target needs around its reader.
namespace Fuzz {

// A Qt application object for readers that need one. The fuzzer runs without one, so the first
// call creates it and silences Qt's messages, which would otherwise drown the fuzzer's output;
// under the replay test it exists already and nothing changes.
void ensureApplication();

// The input as Qt bytes, copied so that the reader never sees the fuzzer's buffer.
QByteArray bytes(const uint8_t *data, size_t size);

// Ends the run as a crash that the fuzzer keeps, with the reason on standard error: for a reader
// that returned, but did something it must never do.
[[noreturn]] void fail(const char *reason);

} // namespace Fuzz

// Each target defines this, the entry of libFuzzer; the replay test calls it too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
