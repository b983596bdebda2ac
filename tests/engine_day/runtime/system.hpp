// What the freestanding engine program gets from the kernel, and what its entry point calls.
#pragma once

#include <cstddef>
#include <cstdint>

namespace day {

constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

/// Writes all `count` bytes to a descriptor. False when the kernel refused some of them.
bool write_all(int descriptor, const char *bytes, size_t count);

/// Ends the process with all its threads; `status` 0 to 255.
[[noreturn]] void exit_process(int status);

/// The program itself, called by the entry point once the static constructors have run. Its result is the
/// exit status.
int run();

}  // namespace day
