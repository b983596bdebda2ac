#pragma once

#include <string_view>

namespace sim::host {

enum class Outcome { kDone, kRefused, kQuit };

/// Runs one line of the debug shell: a registered command with its integer arguments, "help" or "quit".
/// Bad input is explained on the console.
Outcome run_command(std::string_view line);

}  // namespace sim::host
