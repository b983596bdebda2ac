// The step before every build: whether the tree still fits its root, and whether a file that a link read
// changed since.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "gcc.hpp"
#include "lists.hpp"
#include "modes.hpp"
#include "paths.hpp"

namespace outcome {

namespace {

std::int64_t nanoseconds(const timespec &time)
{
    return std::int64_t{time.tv_sec} * 1000000000 + time.tv_nsec;
}

// Whether PATH is gone, or it or a link on the way to it changed after THEN, in ns since the epoch. A file's
// change is the later of its mtime and its ctime: tar and cp -p set the mtime back, but nothing sets back the
// ctime.
bool changed_after(const std::string &path, std::int64_t then, int hops = 0)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return true;
    if (std::max(nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)) > then) return true;
    const std::vector<std::string> parts = parts_of(path);
    std::string at;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        at += "/" + parts[i];
        if (lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) continue;
        if (nanoseconds(status.st_ctim) > then || ++hops > 40) return true;
        char target[PATH_MAX];
        const ssize_t length = readlink(at.c_str(), target, sizeof target - 1);
        std::string next(target, length > 0 ? static_cast<std::size_t>(length) : 0);
        if (next.empty() || next[0] != '/') next = parent_of(at) + "/" + next;
        while (++i < parts.size()) next += "/" + parts[i];
        return changed_after(next, then, hops);
    }
    return false;
}

// What tells PATH's file apart from any other that may take its place: its real path, device, inode, size,
// mtime and ctime, or "gone".
std::string identity(const std::string &path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return path + " gone";
    std::ostringstream text;
    text << real_path(path) << ' ' << status.st_dev << ' ' << status.st_ino << ' ' << status.st_size << ' '
         << nanoseconds(status.st_mtim) << ' ' << nanoseconds(status.st_ctim);
    return text.str();
}

}  // namespace

// Each FOLDER is one of those that the build may read as the build names it, in the order of the settings:
// one that now really lies elsewhere, such as a root reached through a link that was pointed at another
// release, fails the build, since the tree keeps what it found there. LISTS names, one a line, each link's
// list of the files that it read: a file of one, outside the build tree, that changed since the link, or
// since the last build, is not seen by the build's graph, and so the step writes STAMP, on which every link
// depends. RECORD keeps the files' identities from one build to the next, for changes that leave their times
// older than the link, such as a folder renamed in place of another.
int tree(const std::vector<std::string> &arguments)
{
    if (arguments.size() != 3 + allowed.size()) {
        std::fprintf(stderr,
                     "board-outcome: tree needs STAMP, RECORD, LISTS and the %zu folders of the list\n",
                     allowed.size());
        return 2;
    }
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        const std::string &folder = arguments[3 + i];
        const std::string now = real_path(folder);
        if (now == allowed[i]) continue;
        std::fprintf(stderr,
                     "%s really lay at %s when this build tree was configured, and now lies at %s. The tree "
                     "keeps what it found there: configure it anew with `cmake --fresh` and the same "
                     "settings, or use a new build folder.\n",
                     folder.c_str(), allowed[i].c_str(), now.c_str());
        return 1;
    }
    if (const int stop = gcc_still_taken(allowed[kTree] + "/" + kGccRecord)) return stop;

    const std::string &stamp = arguments[0];
    const std::string &record_file = arguments[1];
    const std::string kept = read_file(record_file);
    std::map<std::string, std::string> record;
    std::istringstream lines(kept);
    for (std::string list, identities; std::getline(lines, list, '\t') && std::getline(lines, identities);)
        record[list] = identities;
    const std::string tree_folder = allowed[kTree] + "/";
    std::ostringstream now;
    bool stale = false;
    std::istringstream lists(read_file(arguments[2]));
    for (std::string list; std::getline(lists, list);) {
        struct stat status {};
        if (stat(list.c_str(), &status) != 0) continue;
        const std::int64_t linked = nanoseconds(status.st_mtim);
        std::string identities = std::to_string(linked);
        bool changed = false;
        for (const std::string &input : linker_inputs(read_file(list))) {
            // A relative path is the build's own, an object or a library named from the folder of the build
            // tree where the link ran, and so is one under the tree: the graph holds those.
            if (input.empty() || input[0] != '/') continue;
            if (real_path(input).compare(0, tree_folder.size(), tree_folder) == 0) continue;
            identities += " " + identity(input);
            changed = changed || changed_after(input, linked);
        }
        // Since the last build, the identities tell; since a link after it, the times.
        const auto earlier = record.find(list);
        const bool linked_since =
            earlier == record.end() ||
            earlier->second.compare(0, earlier->second.find(' '), std::to_string(linked)) != 0;
        if (!linked_since) changed = earlier->second != identities;
        if (changed) {
            stale = true;
        } else {
            now << list << '\t' << identities << '\n';
        }
    }
    if (now.str() != kept) std::ofstream(record_file, std::ios::trunc) << now.str();
    struct stat status {};
    if (stale || stat(stamp.c_str(), &status) != 0) std::ofstream(stamp, std::ios::trunc) << "\n";
    return 0;
}

}  // namespace outcome
