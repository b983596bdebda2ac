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

// The run-time search paths of the ELF file PATH, of either class and byte order: none for a file without a
// dynamic section, or one that is not ELF.
std::vector<SearchPath> search_paths_of(const std::string &path);

}  // namespace outcome
