#include "report.hpp"

#include <cstdio>
#include <set>
#include <sstream>

#include "paths.hpp"

namespace outcome {

namespace {

// The flag of COMMAND that names a folder outside, holding PATH, as the command writes it, or "".
std::string flag_naming(const std::vector<std::string> &command, const std::string &path)
{
    static const std::string kFlags[] = {"-I", "-isystem", "-iquote", "-idirafter", "-L"};
    for (std::size_t i = 0; i < command.size(); ++i) {
        for (const std::string &flag : kFlags) {
            if (command[i].compare(0, flag.size(), flag) != 0) continue;
            const bool apart = command[i].size() == flag.size();
            if (apart && i + 1 == command.size()) continue;
            std::string folder = apart ? command[i + 1] : command[i].substr(flag.size());
            while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
            if (!folder.empty() && under(path, folder) && !inside(real_path(folder)))
                return apart ? flag + " " + command[i + 1] : command[i];
        }
    }
    return {};
}

// Who includes HEADER, from the preprocessor's -H list INCLUDES, whose lines are ". header" with a dot for
// each level: the header above its first line with one dot fewer, or SOURCE for one of the first level.
std::string includer_of(const std::string &includes, const std::string &header, const std::string &source)
{
    std::vector<std::string> above;
    std::istringstream lines(includes);
    for (std::string line; std::getline(lines, line);) {
        const std::string::size_type dots = line.find_first_not_of('.');
        if (dots == 0 || dots == std::string::npos || line[dots] != ' ') continue;
        const std::string name = line.substr(dots + 1);
        if (name == header) return dots == 1 ? source : dots - 2 < above.size() ? above[dots - 2] : "";
        above.resize(dots);
        above[dots - 1] = name;
    }
    return {};
}

}  // namespace

std::vector<Stray> strays_of(const std::vector<std::string> &paths, std::vector<std::string> &reals,
                             std::vector<std::string> *missing)
{
    std::set<std::string> seen;
    std::vector<Stray> strays;
    for (const std::string &path : paths) {
        if (missing != nullptr && !exists(path)) {
            missing->push_back(path);
            continue;
        }
        reals.push_back(real_path(path));
        if (!inside(reals.back()) && seen.insert(reals.back()).second) strays.push_back({path, reals.back()});
    }
    return strays;
}

void report(const std::string &what, const std::vector<Stray> &strays,
            const std::vector<std::string> &command, const std::string &includes, const std::string &source)
{
    for (std::size_t shown = 0; shown < strays.size() && shown < 3; ++shown) {
        const Stray &stray = strays[shown];
        const std::string build_tree =
            under(stray.real, allowed[kCheckout]) ? other_build_tree(stray.real) : "";
        std::string why = way_out(stray.path);
        const std::string flag = flag_naming(command, stray.path);
        const std::string includer = includer_of(includes, stray.path, source);
        if (!flag.empty()) {
            why = (why.empty() ? "no link leads there" : why) + ": the build names that place, " + flag;
        } else if (why.empty()) {
            why = command.empty() || !includer.empty()
                      ? "no link leads there"
                      : "no link leads there: the command, or a file that it read, names that place";
        }
        if (!includer.empty()) why += "; " + includer + " includes it";
        std::fprintf(
            stderr,
            "%s %s, which really lies at %s%s, outside the board's root %s and the folders that its "
            "build may also read (BSP_BOARD_CXX_HEADERS, clang's own, the checkout but for its other "
            "build trees, and this build tree): %s.\n",
            what.c_str(), stray.path.c_str(), stray.real.c_str(),
            build_tree.empty() ? "" : (", in the checkout's build tree " + build_tree).c_str(),
            allowed[kRoot].c_str(), why.c_str());
    }
    if (strays.size() > 3) std::fprintf(stderr, "... and %zu more.\n", strays.size() - 3);
}

void report_missing(const std::string &what, const std::vector<std::string> &missing, const std::string &list)
{
    for (std::size_t shown = 0; shown < missing.size() && shown < 3; ++shown) {
        std::fprintf(stderr,
                     "%s \"%s\", as its list %s names it, but no such file exists, so that the build cannot "
                     "tell where what it read lies.\n",
                     what.c_str(), missing[shown].c_str(), list.c_str());
    }
    if (missing.size() > 3) std::fprintf(stderr, "... and %zu more.\n", missing.size() - 3);
}

}  // namespace outcome
