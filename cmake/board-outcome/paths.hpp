// Where the folders and files of a board's build really lie, and whether the build may read them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace outcome {

// The real paths of the folders that the build may read: the root, this build tree, the checkout, then the
// others; and each of them as the build names it, for Ninja. Of the checkout, its other build trees, the
// folders below its top that hold a CMakeCache.txt, and the rest of its build folder may not be read.
extern std::vector<std::string> allowed;
extern std::vector<std::string> named;
constexpr std::size_t kRoot = 0;
constexpr std::size_t kTree = 1;
constexpr std::size_t kCheckout = 2;

// Whether PATH is FOLDER or lies below it, by text.
bool under(const std::string &path, const std::string &folder);
bool exists(const std::string &path);
std::string read_file(const std::string &path);

// The checkout's build tree, other than this one, in which PATH, a real path in the checkout, lies, or "".
std::string other_build_tree(const std::string &path);

// Whether PATH, a real path, lies in a folder that the build may read.
bool inside(const std::string &path);

std::string parent_of(const std::string &path);

// Where PATH really lies, through every link, whether or not its last parts exist.
std::string real_path(const std::string &path);

// The names of PATH's parts, without empty ones.
std::vector<std::string> parts_of(const std::string &path);

// REAL, a real path, by the name that the build gives the folder that holds it, the innermost of those that
// it may read, and the rest of its real path; or REAL itself.
std::string as_named(const std::string &real);

// What leads PATH out of the folders that the build may read: the first link that does, or its "..", or "".
std::string way_out(std::string path);

}  // namespace outcome
