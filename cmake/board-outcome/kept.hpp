// The lists of what each compilation and link read, kept beside what it made: each file outside the build
// tree as the step named it, with the file's identity just after the step. The step before each build holds
// them against the files as they are then.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace outcome {

// What tells a file apart from any other that may take its place, whatever its times say: a tar or cp -p sets
// the mtime back, but nothing sets back the status time, ctime, which every change of the file moves on. All
// 0 for a file that is gone.
struct Identity {
    std::int64_t device = 0;
    std::int64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    bool operator==(const Identity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified == other.modified && changed == other.changed;
    }
    bool operator!=(const Identity &other) const { return !(*this == other); }
};

// The identity of the file that PATH leads to, through every link.
Identity identity_of(const std::string &path);

// The identities of many files, each folder on the way to them opened once, so that each file is then stated
// by its name alone: the step before each build states some thousands, in a few hundred folders.
class Statuses {
public:
    Statuses() = default;
    Statuses(const Statuses &) = delete;
    Statuses &operator=(const Statuses &) = delete;
    ~Statuses();

    Identity identity_of(std::string_view path);
    bool exists(std::string_view path) { return identity_of(path) != Identity{}; }

private:
    std::unordered_map<std::string, int> folders_;
    std::string last_folder_;
    int last_ = -1;
};

// "device inode size mtime ctime", and back; TEXT names its end, and AT moves past what was read.
std::string text_of(const Identity &identity);
bool read_identity(const char *&at, const char *end, Identity &identity);

struct KeptFile {
    std::string path;
    Identity identity;
};

// Keeps, in the file LIST, each of PATHS, as the step that ran in this folder named it, with its identity
// now, "IDENTITY PATH" a line; REALS are their real paths. The build tree's own files are left out: the graph
// holds them. The list takes LIST's name whole or not at all.
bool keep_list(const std::string &list, const std::vector<std::string> &paths,
               const std::vector<std::string> &reals);

// The FILES of the kept LIST; false when it cannot be read.
bool read_kept_list(const std::string &list, std::vector<KeptFile> &files);

// A name of this process's own beside PATH, for what a step writes until its check has passed: a step that is
// cut short, or whose command goes on after board-outcome, then leaves nothing where the build looks.
std::string unchecked(const std::string &path);

// Removes what the earlier steps for OUTPUT that were cut short left under their own names, for it and for
// its lists.
void remove_unchecked(const std::string &output);

// Writes TEXT to PATH, under a name of its own until it is whole.
bool write_whole(const std::string &path, const std::string &text);

}  // namespace outcome
