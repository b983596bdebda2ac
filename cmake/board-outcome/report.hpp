// What lies outside the folders that a board's build may read, and the words that say where and why.
#pragma once

#include <string>
#include <vector>

namespace outcome {

struct Stray {
    std::string path;
    std::string real;
};

// The paths that do not really lie in a folder that the build may read, each once; REALS gets every path's
// real path. With MISSING, that gets those that do not exist, which nothing can place.
std::vector<Stray> strays_of(const std::vector<std::string> &paths, std::vector<std::string> &reals,
                             std::vector<std::string> *missing);

// Names the first three STRAYS, introduced by WHAT, and why each lies outside: what leads there, an argument
// of COMMAND that names the place or else a folder that the command as run searches, and who includes it,
// from the preprocessor's -H and -v lists INCLUDES of SOURCE.
void report(const std::string &what, const std::vector<Stray> &strays,
            const std::vector<std::string> &command, const std::string &includes, const std::string &source);

// Names the files that a step's LIST names but that do not exist: the list was read wrong, or names them by
// other paths than the step opened, so that nothing can tell where what it read lies.
void report_missing(const std::string &what, const std::vector<std::string> &missing,
                    const std::string &list);

}  // namespace outcome
