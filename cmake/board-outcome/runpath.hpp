// What a link makes may tell the board's dynamic loader to search: none of the build machine's folders.
#pragma once

#include <string>
#include <vector>

namespace outcome {

// Whether each run-time search path that the link COMMAND, the step WHAT, gave OUTPUT names only the board's
// folders; otherwise names each one of the build machine's and where it came from. An OUTPUT that cannot be
// read fails too: nothing would tell what it names.
bool search_paths_fit(const std::string &what, const std::string &output,
                      const std::vector<std::string> &command);

}  // namespace outcome
