// What board-outcome does in each of its modes. Each returns the program's exit status: 0 when what it looked
// at lies where the build may read, 1 when not, having said why on standard error, or the status of a
// command that failed.
#pragma once

#include <string>
#include <vector>

namespace outcome {

// Runs the compilation COMMAND, then checks the headers that it read; the object and its list of them take
// their names only then.
int compile(std::vector<std::string> command);

// Runs the link COMMAND, then checks each file that the linker read and the run-time search paths that it
// gave the output; the output and the list of what it read take their names only then.
int link(std::vector<std::string> command);

// Checks each of PATHS, which WHO ("clang searches for headers in").
int folders(const std::string &who, const std::vector<std::string> &paths);

// Each link under each of FOLDERS that lie in the root, recursively: prints the absolute ones, "link ->
// target" a line, or else checks where the others lead and that each folder can be listed.
int links(const std::string &who, const std::vector<std::string> &folders);

// Before each build, sees whether the tree still fits its root and whether what each step read changed:
// ARGUMENTS are RECORD OUTPUTS FOLDER...
int tree(const std::vector<std::string> &arguments);

// When configuring a fresh tree, records what clang's choice of a GCC folder rests on: ARGUMENTS are RECORD
// FOLDER COMMAND..., where FOLDER is the one that configuring checked and COMMAND asks clang which it takes.
int gcc(const std::vector<std::string> &arguments);

}  // namespace outcome
