// The GCC folder that clang takes for the board: its start files and libgcc, and the C++ headers above it.
// Configuring checks the folder that clang takes then, and the tree keeps what it found.
#pragma once

#include <string>

namespace outcome {

// The file in the build tree, in CMakeFiles/ so that `cmake --fresh` removes it, where configuring records
// what clang's choice rests on.
constexpr const char *kGccRecord = "CMakeFiles/board-gcc.txt";

// Whether clang would still take the GCC folder that the RECORD of configuring names, and that folder still
// holds the files that configuring found there; otherwise names the folder and `cmake --fresh`. It asks clang
// again only once a folder that the choice rests on changed, and then records them anew.
int gcc_still_taken(const std::string &record);

}  // namespace outcome
