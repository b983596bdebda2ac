/*
 * Records which files a step read as lines of identity and path, and reads such lists back for
 * comparison. keep_list turns each path into an identity and a line of text, and read_kept_list
 * undoes this through read_identity, so text_of and read_identity must agree on the order of the
 * fields. Statuses gives the same identities as the free identity_of, but through folder
 * descriptors that it holds open. Lists reach their place through write_whole, which fills a file
 * named by unchecked and then renames it; remove_unchecked finds leftovers by that same name
 * pattern.
 */
#include "kept.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

#include "paths.hpp"

namespace outcome {

namespace {

// One number for a whole time, so that times compare and print as single fields: 1 s and 5 ns give
// 1000000005.
std::int64_t nanoseconds(const timespec &time)
{
    return std::int64_t{time.tv_sec} * 1000000000 + time.tv_nsec;
}

// strtoll knows nothing of END and skips leading white space, line ends too, so a number missing
// from this line could be taken from the next; the check against END refuses that. AT moves only
// on success.
bool read_number(const char *&at, const char *end, std::int64_t &number)
{
    char *after = nullptr;
    number = std::strtoll(at, &after, 10);
    if (after == at || after > end) return false;
    at = after;
    return true;
}

Identity identity_from(const struct stat &status)
{
    return {static_cast<std::int64_t>(status.st_dev), static_cast<std::int64_t>(status.st_ino),
            static_cast<std::int64_t>(status.st_size), nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

}  // namespace

Identity identity_of(const std::string &path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? identity_from(status) : Identity{};
}

// A negative entry is a folder that could not be opened, so there is nothing to close.
Statuses::~Statuses()
{
    for (const auto &folder : folders_)
        if (folder.second >= 0) close(folder.second);
}

// Paths without a folder, directly in the root, or with a name too long for the buffer below go to
// the plain stat.
Identity Statuses::identity_of(std::string_view path)
{
    const std::string_view::size_type slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0 || path.size() - slash > NAME_MAX)
        return outcome::identity_of(std::string(path));
    // Most files come after another of the same folder.
    if (path.substr(0, slash) != last_folder_) {
        // last_ belongs to last_folder_, so the two change together. A folder that fails to open
        // keeps -1 in the map: it is not tried again, and its files all get the identity of a gone
        // file.
        last_folder_.assign(path.substr(0, slash));
        const auto [folder, added] = folders_.try_emplace(last_folder_, -1);
        if (added) folder->second = open(last_folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        last_ = folder->second;
    }
    char name[NAME_MAX + 1];
    // PATH is a view without a terminator of its own, while fstatat needs one; copy returns the
    // length at which to put it.
    name[path.copy(name, NAME_MAX, slash + 1)] = '\0';
    struct stat status {};
    if (last_ < 0 || fstatat(last_, name, &status, 0) != 0) return {};
    return identity_from(status);
}

std::string text_of(const Identity &identity)
{
    // Five numbers of at most 20 characters, four spaces and the terminator come to 105, so
    // nothing is cut off.
    char text[128];
    std::snprintf(text, sizeof text, "%lld %lld %lld %lld %lld", static_cast<long long>(identity.device),
                  static_cast<long long>(identity.inode), static_cast<long long>(identity.size),
                  static_cast<long long>(identity.modified), static_cast<long long>(identity.changed));
    return text;
}

bool read_identity(const char *&at, const char *end, Identity &identity)
{
    return read_number(at, end, identity.device) && read_number(at, end, identity.inode) &&
           read_number(at, end, identity.size) && read_number(at, end, identity.modified) &&
           read_number(at, end, identity.changed);
}

bool keep_list(const std::string &list, const std::vector<std::string> &paths,
               const std::vector<std::string> &reals)
{
    char here[PATH_MAX];
    const std::string folder = getcwd(here, sizeof here) != nullptr ? here : ".";
    std::string text;
    std::set<std::string> kept;
    for (std::size_t i = 0; i < paths.size() && i < reals.size(); ++i) {
        // PATHS and REALS go together by index: the real path decides whether a file is left out,
        // the named one is what gets written.
        if (under(reals[i], allowed[kTree])) continue;
        const std::string path = paths[i][0] == '/' ? paths[i] : folder + "/" + paths[i];
        // Duplicates are told by their spelling, so two names of one file both stay.
        if (!kept.insert(path).second) continue;
        // A file gone since the step's check would be kept as gone, and pass for as long as it stays so.
        const Identity identity = identity_of(path);
        if (identity == Identity{}) return false;
        text += text_of(identity) + " " + path + "\n";
    }
    return write_whole(list, text);
}

bool read_kept_list(const std::string &list, std::vector<KeptFile> &files)
{
    const std::string text = read_file(list);
    const char *const end = text.data() + text.size();
    for (const char *at = text.data(); at < end;) {
        const char *const line_end = static_cast<const char *>(std::memchr(at, '\n', end - at));
        if (line_end == nullptr) return false;
        KeptFile file;
        // One space parts the identity from the path, and the rest of the line is the path,
        // further spaces included. A bad line, or a last one without its line end, fails the whole
        // read, though FILES keeps those before it.
        if (!read_identity(at, line_end, file.identity) || at >= line_end || *at != ' ') return false;
        file.path.assign(at + 1, line_end);
        files.push_back(std::move(file));
        at = line_end + 1;
    }
    return true;
}

std::string unchecked(const std::string &path)
{
    return path + ".unchecked-" + std::to_string(getpid());
}

void remove_unchecked(const std::string &output)
{
    const std::string::size_type slash = output.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : output.substr(0, slash);
    const std::string name = output.substr(slash == std::string::npos ? 0 : slash + 1) + ".";
    const std::unique_ptr<DIR, int (*)(DIR *)> entries(opendir(folder.c_str()), closedir);
    if (!entries) return;
    while (const dirent *entry = readdir(entries.get())) {
        // OUTPUT.unchecked-PID, or OUTPUT.SUFFIX.unchecked-PID for a list.
        const std::string_view left(entry->d_name);
        if (left.compare(0, name.size(), name) != 0) continue;
        const std::string_view rest = left.substr(name.size());
        const std::string_view::size_type mark = rest.find("unchecked-");
        // For x.o, the rest of x.o.unchecked-12 has the mark at 0, and that of x.o.d.unchecked-12
        // has it at 2, right after its first dot. Two suffixes, as in x.o.a.b.unchecked-12, do not
        // match.
        if (mark == std::string_view::npos || (mark != 0 && rest.find('.') != mark - 1)) continue;
        const std::string_view pid = rest.substr(mark + 10);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string_view::npos) continue;
        unlinkat(dirfd(entries.get()), entry->d_name, 0);
    }
}

// The part lies in PATH's own folder, so the rename stays within one file system and replaces an
// earlier file in one step. On failure the part goes and the earlier file stays.
bool write_whole(const std::string &path, const std::string &text)
{
    const std::string part = unchecked(path);
    bool written = false;
    {
        // The inner block closes the file before the rename; fflush brings out a late write error,
        // such as a full disk, while it can still stop the rename.
        const std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(part.c_str(), "wb"), std::fclose);
        written = file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                  std::fflush(file.get()) == 0;
    }
    if (written && std::rename(part.c_str(), path.c_str()) == 0) return true;
    std::remove(part.c_str());
    return false;
}

}  // namespace outcome
