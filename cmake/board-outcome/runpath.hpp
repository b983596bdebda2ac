// What a link makes may tell the board's dynamic loader to search: none of the build machine's folders.
#pragma once

#include <string>
#include <vector>

namespace outcome {

// Whether each run-time search path that the link COMMAND, the step WHAT, gave OUTPUT, written as WRITTEN
// until it is checked, names only the board's folders; otherwise names each one of the build machine's and
// where it came from. A file that cannot be read fails too: nothing would tell what it names.
bool search_paths_fit(const std::string &what, const std::string &output, const std::string &written,
                      const std::vector<std::string> &command);

}  // namespace outcome
