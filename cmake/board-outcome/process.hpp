// Running a command of the build.
#pragma once

#include <string>
#include <vector>

namespace outcome {

// Runs COMMAND and returns how it ended: its exit status, 128 and the signal that ended it, or 127 when it
// could not start. With SAID, what it writes on its standard error goes there rather than to ours, and it
// reads and writes nothing else.
int run(const std::vector<std::string> &command, std::string *said = nullptr);

}  // namespace outcome
