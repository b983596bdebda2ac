#include "runpath.hpp"

#include <cstdio>

#include "elf.hpp"
#include "paths.hpp"

namespace outcome {

namespace {

// Why PATH, a part of a search path, names a folder of the build machine, or "" when it names the board's.
// The board reads a relative one, $ORIGIN's among them, from the file or from the program's working folder,
// and an absolute one on its own file system, which the root is. So of the absolute ones, those in a folder
// that the build reads, the root as this machine names it among them, are this machine's whether or not they
// exist, and so is one that this machine holds but the root does not, such as Debian's cross root's
// /usr/powerpc-linux-gnu/lib; one that the root holds, such as /usr/lib, is the board's, even where this
// machine holds it too.
std::string machines_own(const std::string &path)
{
    if (path.empty() || path[0] != '/') return {};
    if (under(path, named[kRoot])) return "lies in the board's root as this machine names it";
    for (std::size_t i = 0; i < allowed.size(); ++i)
        for (const std::string &folder : {named[i], allowed[i]})
            if (under(path, folder)) return "lies in " + folder + ", which this machine's build reads";
    if (under(real_path(allowed[kRoot] + path), allowed[kRoot]) && exists(allowed[kRoot] + path)) return {};
    return exists(path) ? "is a folder of this machine that the board's root does not hold" : "";
}

// Where COMMAND got PATH from: the first of its arguments that names it.
std::string source_of(const std::string &path, const std::vector<std::string> &command)
{
    for (const std::string &argument : command)
        if (argument.find(path) != std::string::npos)
            return "the command, its launcher included, names it in " + argument;
    return "no argument of the command names it, so the launcher that the command runs first, clang or the "
           "linker added it";
}

}  // namespace

bool search_paths_fit(const std::string &what, const std::string &output, const std::string &written,
                      const std::vector<std::string> &command)
{
    std::vector<SearchPath> searches;
    if (!search_paths_of(written, searches)) {
        std::fprintf(
            stderr,
            "%s made %s, which the build cannot read as an ELF file with section headers, so it cannot tell "
            "whether the file names a run-time search path of this machine's: the linker, or a launcher that "
            "the command runs first, left something else there.\n",
            what.c_str(), output.c_str());
        return false;
    }
    bool fits = true;
    for (const SearchPath &search : searches) {
        for (std::string::size_type start = 0; start <= search.paths.size();) {
            std::string::size_type colon = search.paths.find(':', start);
            if (colon == std::string::npos) colon = search.paths.size();
            const std::string path = search.paths.substr(start, colon - start);
            start = colon + 1;
            const std::string why = machines_own(path);
            if (why.empty()) continue;
            fits = false;
            std::fprintf(stderr, "%s gave it the run-time search path %s in its %s, which %s: %s.\n",
                         what.c_str(), path.c_str(), search.kind, why.c_str(),
                         source_of(path, command).c_str());
        }
    }
    if (!fits) {
        std::fprintf(
            stderr,
            "On the board, the dynamic loader would search there for the libraries that it loads. Leave "
            "such paths out of the link's flags and of CMAKE_INSTALL_RPATH: what the build makes may name "
            "only $ORIGIN, relative paths and folders that the root holds, such as /usr/lib.\n");
    }
    return fits;
}

}  // namespace outcome
