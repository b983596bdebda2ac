// What configuring asks of the root: where the folders that clang and the linker search, and the links among
// them, really lie.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <set>

#include "modes.hpp"
#include "paths.hpp"
#include "report.hpp"

namespace outcome {

namespace {

// Every link under FOLDER, recursively, onto LINKS. A link to a folder is not walked: where it leads is
// checked as for any link. A folder that cannot be listed goes onto UNLISTED, unless it cannot be searched
// either: a compilation still opens a file in it by its name.
void links_under(const std::string &folder, std::vector<std::string> &links,
                 std::vector<std::string> &unlisted)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> entries(opendir(folder.c_str()), closedir);
    if (!entries) {
        if (access(folder.c_str(), X_OK) == 0) unlisted.push_back(folder);
        return;
    }
    while (const dirent *entry = readdir(entries.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        struct stat status {};
        const bool is_link = entry->d_type == DT_UNKNOWN
                                 ? lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)
                                 : entry->d_type == DT_LNK;
        const bool is_folder =
            entry->d_type == DT_UNKNOWN ? !is_link && S_ISDIR(status.st_mode) : entry->d_type == DT_DIR;
        if (is_link) links.push_back(path);
        if (is_folder) links_under(path, links, unlisted);
    }
}

}  // namespace

int folders(const std::string &who, const std::vector<std::string> &paths)
{
    std::vector<std::string> reals;
    const std::vector<Stray> strays = strays_of(paths, reals, nullptr);
    report(who, strays, {}, {}, {});
    return strays.empty() ? 0 : 1;
}

// An absolute link is printed for the toolchain file to refuse in its words; failing those, the others must
// stay inside.
int links(const std::string &who, const std::vector<std::string> &folders)
{
    std::set<std::string> walked;
    for (const std::string &folder : folders) {
        const std::string real = real_path(folder);
        if (under(real, allowed[kRoot])) walked.insert(real);
    }
    std::vector<std::string> found;
    std::vector<std::string> unlisted;
    for (const std::string &folder : walked) {
        bool within_another = false;
        for (const std::string &other : walked) within_another |= other != folder && under(folder, other);
        if (!within_another) links_under(folder, found, unlisted);
    }
    bool absolute = false;
    for (const std::string &link : found) {
        char target[PATH_MAX];
        const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
        if (length > 0 && target[0] == '/') {
            std::printf("%s -> %.*s\n", link.c_str(), static_cast<int>(length), target);
            absolute = true;
        }
    }
    if (absolute) return 1;
    std::vector<std::string> reals;
    const std::vector<Stray> strays = strays_of(found, reals, nullptr);
    report(who, strays, {}, {}, {});
    for (const std::string &folder : unlisted) {
        std::fprintf(stderr,
                     "%s %s, which this machine's user may search but not list, so that the build cannot see "
                     "where the links in it lead: make it readable.\n",
                     who.c_str(), folder.c_str());
    }
    return strays.empty() && unlisted.empty() ? 0 : 1;
}

}  // namespace outcome
