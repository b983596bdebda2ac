#include "report.hpp"

#include <cstdio>
#include <set>
#include <sstream>

#include "paths.hpp"

namespace outcome {

namespace {

// The places that ARGUMENT names as any flag does: an absolute path alone or after a flag's letters, at its
// start or after a "=" or a "," (/x, -I/x, --sysroot=/x, -Wl,-L/x), without a closing "/".
std::vector<std::string> places_in(const std::string &argument)
{
    std::vector<std::string> places;
    std::string::size_type start = 0;
    while (start < argument.size()) {
        std::string::size_type slash = start;
        if (argument[start] == '-')
            slash =
                argument.find_first_not_of("-abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", start);
        if (slash != std::string::npos && argument[slash] == '/') {
            std::string place = argument.substr(slash);
            while (place.size() > 1 && place.back() == '/') place.pop_back();
            places.push_back(place);
        }
        const std::string::size_type gap = argument.find_first_of("=,", start);
        if (gap == std::string::npos) break;
        start = gap + 1;
    }
    return places;
}

// The argument of COMMAND that names the innermost place outside that holds PATH, with the flag before it
// when it stands apart from that, as the command writes them, or "".
std::string flag_naming(const std::vector<std::string> &command, const std::string &path)
{
    std::string flag;
    std::string::size_type longest = 0;
    for (std::size_t i = 0; i < command.size(); ++i) {
        for (const std::string &place : places_in(command[i])) {
            if (place.size() <= longest || !under(path, place) || inside(real_path(place))) continue;
            longest = place.size();
            const bool apart = place.size() == command[i].size() && i > 0 && command[i - 1].size() > 1 &&
                               command[i - 1][0] == '-' && places_in(command[i - 1]).empty() &&
                               command[i - 1].find_first_of("=,") == std::string::npos;
            flag = apart ? command[i - 1] + " " + command[i] : command[i];
        }
    }
    return flag;
}

// The innermost folder outside of those that the compiler searched for headers, as its -v list in INCLUDES
// names them, that holds PATH, or "".
std::string searched_folder(const std::string &includes, const std::string &path)
{
    std::string folder;
    bool listing = false;
    std::istringstream lines(includes);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" search starts here:") != std::string::npos) {
            listing = true;
        } else if (line == "End of search list.") {
            listing = false;
        } else if (listing && line.size() > 1 && line[0] == ' ' && line.size() - 1 > folder.size()) {
            const std::string searched = line.substr(1);
            const std::string real = real_path(searched);
            if ((under(path, searched) || under(real_path(path), real)) && !inside(real)) folder = searched;
        }
    }
    return folder;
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
        const std::string searched = searched_folder(includes, stray.path);
        if (!flag.empty()) {
            why = (why.empty() ? "no link leads there" : why) + ": the build names that place, " + flag;
        } else if (why.empty() && !searched.empty()) {
            why = "no link leads there: the command as run, its first word " + command[0] +
                  " included, searches " + searched + ", which no flag of the build names";
        } else if (why.empty() && command.empty()) {
            // Configuring checks paths from the root's top, or a setting's, which alone then names the place.
            why = "no link leads there: the path itself names that place";
        } else if (why.empty()) {
            why = !includer.empty()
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
