// What an ELF file that a link made asks of the dynamic loader where it runs.
#pragma once

#include <string>
#include <vector>

namespace outcome {

// A run-time search path of an ELF file's dynamic section: its kind, RPATH or RUNPATH, and its paths apart by
// colons, as the loader reads them.
struct SearchPath {
    const char *kind;
    std::string paths;
};

// Whether PATH is an ELF file, of either class and byte order, whose section headers and dynamic section can
// be read; PATHS then gets its run-time search paths, none for a file without a dynamic section.
bool search_paths_of(const std::string &path, std::vector<SearchPath> &paths);

}  // namespace outcome
