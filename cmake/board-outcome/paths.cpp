#include "paths.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>

namespace outcome {

std::vector<std::string> allowed;
std::vector<std::string> named;

bool under(const std::string &path, const std::string &folder)
{
    return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                              path[folder.size()] == '/');
}

bool exists(const std::string &path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0;
}

std::string read_file(const std::string &path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    file.read(text.data(), size);
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

// The first folder below the checkout's top on the way to PATH that holds a CMakeCache.txt, or else the
// checkout's build folder, which holds the presets' trees and the sources that they fetch.
std::string other_build_tree(const std::string &path)
{
    static std::map<std::string, bool> holds_cache;
    for (std::string::size_type slash = allowed[kCheckout].size(); slash < path.size();) {
        slash = path.find('/', slash + 1);
        const std::string folder = path.substr(0, slash);
        const auto [known, first] = holds_cache.try_emplace(folder, false);
        if (first) known->second = exists(folder + "/CMakeCache.txt");
        if (known->second) return folder;
    }
    const std::string builds = allowed[kCheckout] + "/build";
    return under(path, builds) ? builds : "";
}

bool inside(const std::string &path)
{
    for (std::size_t i = 0; i < allowed.size(); ++i)
        if (i != kCheckout && under(path, allowed[i])) return true;
    return under(path, allowed[kCheckout]) && other_build_tree(path).empty();
}

std::string as_named(const std::string &real)
{
    std::size_t holder = allowed.size();
    for (std::size_t i = 0; i < allowed.size(); ++i)
        if (under(real, allowed[i]) &&
            (holder == allowed.size() || allowed[i].size() > allowed[holder].size()))
            holder = i;
    return holder == allowed.size() ? real : named[holder] + real.substr(allowed[holder].size());
}

std::string parent_of(const std::string &path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

std::string real_path(const std::string &path)
{
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr) return resolved;
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) return real_path("./" + path);
    const std::string name = path.substr(slash + 1);
    const std::string folder = real_path(slash == 0 ? "/" : path.substr(0, slash));
    if (name.empty() || name == ".") return folder;
    if (name == "..") return parent_of(folder);
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::vector<std::string> parts_of(const std::string &path)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= path.size()) {
        const std::string::size_type slash = path.find('/', start);
        const std::string::size_type end = slash == std::string::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

namespace {

// What a walk of a path met on its first step from a folder that the build may read to elsewhere.
struct WayOut {
    bool left = false;
    std::string how;
};

// Walks PARTS from AT, a real path, following each link as the system does. HOW says which link the walk
// follows, or is empty for the path's own parts, whose ".." is then what leads out and whose name of another
// folder is the path's own doing.
std::string follow(std::string at, const std::string &how, const std::vector<std::string> &parts, WayOut &out,
                   int &hops)
{
    for (const std::string &part : parts) {
        if (part == ".") continue;
        std::string step = how;
        std::string next = at + "/" + part;
        struct stat status {};
        if (part == "..") {
            next = at.empty() ? "" : parent_of(at);
            if (next == "/") next.clear();
            if (how.empty()) step = "its path leaves it through \"..\"";
        } else if (lstat(next.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && ++hops <= 40) {
            // As the system does, give up on a loop of links after 40.
            char target[PATH_MAX];
            const ssize_t length = readlink(next.c_str(), target, sizeof target - 1);
            const std::string link(target, length > 0 ? static_cast<std::size_t>(length) : 0);
            step = "the link " + next + " -> " + link + " leads out of it";
            next = follow(link.rfind('/', 0) == 0 ? "" : at, step, parts_of(link), out, hops);
        }
        // A walk that comes back inside, as to a root that lies in the checkout's build folder, did not lie
        // outside for what led it out before.
        const bool into = inside(next.empty() ? "/" : next);
        if (!out.left && inside(at.empty() ? "/" : at) && !into) out = {true, step};
        if (out.left && into) out = {};
        at = next;
    }
    return at;
}

}  // namespace

std::string way_out(std::string path)
{
    if (path.empty() || path[0] != '/') {
        char here[PATH_MAX];
        path = std::string(getcwd(here, sizeof here) != nullptr ? here : ".") + "/" + path;
    }
    WayOut out;
    int hops = 0;
    follow("", "", parts_of(path), out, hops);
    return out.how;
}

}  // namespace outcome
