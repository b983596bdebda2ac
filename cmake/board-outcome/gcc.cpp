// What clang's choice of a GCC folder rests on: configuring records it, and the step before each build looks
// at it again, cheaply, asking clang only once it changed.
#include "gcc.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "modes.hpp"
#include "paths.hpp"
#include "process.hpp"

namespace outcome {

namespace {

// The GCC folder that clang takes, as it names it; where the folder whose start files and libgcc it takes
// really lies, which is that one or its multilib folder; and the multilib folder, "." for none: "" for no
// GCC.
struct Taken {
    std::string named;
    std::string real;
    std::string multilib;
};

// The folder whose start files and libgcc the links take.
std::string folder_of(const Taken &taken)
{
    return taken.multilib.empty() || taken.multilib == "." ? taken.named : taken.named + "/" + taken.multilib;
}

bool operator==(const Taken &one, const Taken &other)
{
    return one.named == other.named && one.real == other.real;
}

// What configuring found: the folder that clang took; the command that asks it which, clang -v with the
// board's target and root; the start files and libgcc in that folder; and the state of each folder that the
// choice rests on, and of clang itself.
struct Record {
    Taken taken;
    std::vector<std::string> command;
    std::vector<std::string> files;
    std::vector<std::pair<std::string, std::string>> states;
};

// What tells PATH's folder or file apart from any other in its place, and from itself before an entry was
// added to it or taken from it: its device, inode and status time, or "gone".
std::string state_of(const std::string &path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return "gone";
    return std::to_string(status.st_dev) + ' ' + std::to_string(status.st_ino) + ' ' +
           std::to_string(status.st_ctim.tv_sec) + '.' + std::to_string(status.st_ctim.tv_nsec);
}

// The names of the folders in FOLDER, through links.
std::vector<std::string> folders_in(const std::string &folder)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR *)> entries(opendir(folder.c_str()), closedir);
    if (!entries) return names;
    while (const dirent *entry = readdir(entries.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat status {};
        const bool linked = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        if (entry->d_type == DT_DIR ||
            (linked && stat((folder + "/" + name).c_str(), &status) == 0 && S_ISDIR(status.st_mode)))
            names.push_back(name);
    }
    return names;
}

// The folders that clang's choice rests on, under PREFIX, the folder that --gcc-toolchain names. It takes the
// newest <version>/ that holds crtbegin.o, or a multilib folder of it that does, in gcc/<triple>/ and
// gcc-cross/<triple>/ of PREFIX's lib, lib32 and lib64, and, for a vendor's triple, in <triple>/ of those,
// for the board's triple and the PowerPC triples that it knows. A folder added to one of these or taken from
// it, a file added to a version's folder or taken from it, or a link among them pointed elsewhere, changes a
// state.
std::vector<std::string> rested_on(const std::string &prefix)
{
    std::vector<std::string> folders{prefix};
    const auto add_versions = [&](const std::string &folder) {
        folders.push_back(folder);
        for (const std::string &version : folders_in(folder)) {
            // clang reads no other name as a version.
            if (version[0] < '0' || version[0] > '9') continue;
            const std::string path = folder + "/" + version;
            folders.push_back(path);
            for (const std::string &multilib : folders_in(path)) folders.push_back(path + "/" + multilib);
        }
    };
    for (const char *lib : {"/lib", "/lib32", "/lib64"}) {
        const std::string libraries = prefix + lib;
        struct stat status {};
        if (stat(libraries.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) continue;
        folders.push_back(libraries);
        for (const std::string &name : folders_in(libraries)) {
            if (name == "gcc" || name == "gcc-cross") {
                folders.push_back(libraries + "/" + name);
                for (const std::string &triple : folders_in(libraries + "/" + name))
                    add_versions(libraries + "/" + name + "/" + triple);
            } else if (name.find('-') != std::string::npos) {
                add_versions(libraries + "/" + name);
            }
        }
    }
    return folders;
}

// The states of what the choice of COMMAND, which asks clang, rests on.
std::vector<std::pair<std::string, std::string>> states_now(const std::vector<std::string> &command)
{
    const std::string option = "--gcc-toolchain=";
    std::string prefix;
    for (const std::string &argument : command)
        if (argument.compare(0, option.size(), option) == 0) prefix = argument.substr(option.size());
    std::vector<std::pair<std::string, std::string>> states;
    if (!prefix.empty())
        for (const std::string &folder : rested_on(prefix)) states.emplace_back(folder, state_of(folder));
    states.emplace_back(command[0], state_of(command[0]));
    return states;
}

// The rest of the line of SAID that starts with START, or "".
std::string line_of(const std::string &said, const std::string &start)
{
    const std::string::size_type at = said.find(start);
    if (at == std::string::npos) return {};
    const std::string::size_type from = at + start.size();
    const std::string::size_type end = said.find('\n', from);
    return said.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Asks clang with RECORD's command which GCC folder it takes now, having taken first, into RECORD, the states
// of what that rests on, so that a change meanwhile shows the next time. Fails, saying why, when clang does.
bool ask(Record &record, Taken &now)
{
    record.states = states_now(record.command);
    std::string said;
    const int status = run(record.command, &said);
    if (status != 0) {
        std::fprintf(stderr, "%s -v, which tells which GCC folder clang takes, failed:\n%s",
                     record.command[0].c_str(), said.c_str());
        return false;
    }
    now.named = line_of(said, "Selected GCC installation: ");
    const std::string multilib = line_of(said, "Selected multilib: ");
    now.multilib = now.named.empty() ? "" : multilib.substr(0, multilib.find(';'));
    now.real = now.named.empty() ? "" : real_path(folder_of(now));
    return true;
}

// TAKEN in words.
std::string described(const Taken &taken)
{
    if (taken.named.empty()) return "no GCC folder";
    if (taken.real == taken.named) return "the GCC folder " + taken.named;
    return "the GCC folder " + taken.named + ", whose start files and libgcc really lie in " + taken.real;
}

// The start files and libgcc that the links take from TAKEN: the crt*.o and libgcc* of its folder.
std::vector<std::string> files_of(const Taken &taken)
{
    const std::string folder = folder_of(taken);
    std::vector<std::string> files;
    const std::unique_ptr<DIR, int (*)(DIR *)> entries(opendir(folder.c_str()), closedir);
    if (!entries) return files;
    while (const dirent *entry = readdir(entries.get())) {
        const std::string name = entry->d_name;
        const bool start_file =
            name.compare(0, 3, "crt") == 0 && name.size() > 5 && name.compare(name.size() - 2, 2, ".o") == 0;
        if (start_file || name.compare(0, 6, "libgcc") == 0) files.push_back(folder + "/" + name);
    }
    return files;
}

std::vector<std::string> fields_of(const std::string &line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (std::string::size_type tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// RECORD in the file PATH, one item a line and its fields apart by tabs: "takes" and the folder, "asks" and
// the command, "holds" and a file, "state" and a path and its state.
bool read_record(const std::string &path, Record &record)
{
    std::istringstream lines(read_file(path));
    bool taken = false;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = fields_of(line);
        if (fields[0] == "takes" && fields.size() == 4) {
            record.taken = {fields[1], fields[2], fields[3]};
            taken = true;
        } else if (fields[0] == "asks") {
            record.command.assign(fields.begin() + 1, fields.end());
        } else if (fields[0] == "holds" && fields.size() == 2) {
            record.files.push_back(fields[1]);
        } else if (fields[0] == "state" && fields.size() == 3) {
            record.states.emplace_back(fields[1], fields[2]);
        }
    }
    return taken && !record.command.empty() && !record.files.empty();
}

// Written whole or not at all: a step cut short leaves the earlier record, which asks clang again.
bool write_record(const std::string &path, const Record &record)
{
    std::ostringstream text;
    const Taken &taken = record.taken;
    text << "takes\t" << taken.named << '\t' << taken.real << '\t' << taken.multilib << "\nasks";
    for (const std::string &argument : record.command) text << '\t' << argument;
    text << '\n';
    for (const std::string &file : record.files) text << "holds\t" << file << '\n';
    for (const auto &[folder, state] : record.states) text << "state\t" << folder << '\t' << state << '\n';
    const std::string written = path + ".new";
    if (!(std::ofstream(written, std::ios::trunc) << text.str())) return false;
    return std::rename(written.c_str(), path.c_str()) == 0;
}

}  // namespace

int gcc(const std::vector<std::string> &arguments)
{
    if (arguments.size() < 3) {
        std::fprintf(stderr,
                     "board-outcome: gcc needs RECORD, the GCC folder that configuring checked and the "
                     "command that asks clang which it takes\n");
        return 2;
    }
    // A tree keeps what it found first: the step before each build holds it to that.
    if (exists(arguments[0])) return 0;
    Record record;
    record.command.assign(arguments.begin() + 2, arguments.end());
    if (!ask(record, record.taken)) return 1;
    if (record.taken.named != arguments[1]) {
        std::fprintf(
            stderr,
            "clang, asked again, would take %s, not the GCC folder %s that configuring checked a moment "
            "before: the root changed meanwhile. Configure the tree again.\n",
            described(record.taken).c_str(), arguments[1].c_str());
        return 1;
    }
    record.files = files_of(record.taken);
    if (write_record(arguments[0], record)) return 0;
    std::fprintf(
        stderr,
        "Configuring cannot write %s, where the build tree keeps what clang's choice of a GCC folder "
        "rests on: make the build folder writable, and configure again.\n",
        arguments[0].c_str());
    return 1;
}

int gcc_still_taken(const std::string &record_path)
{
    Record record;
    if (!read_record(record_path, record)) {
        std::fprintf(
            stderr,
            "This build tree has no record of the GCC folder that clang takes, %s, which configuring "
            "writes. Configure it anew with `cmake --fresh` and the same settings, or use a new build "
            "folder.\n",
            record_path.c_str());
        return 1;
    }
    std::string gone;
    for (const std::string &file : record.files)
        if (!exists(file)) gone += (gone.empty() ? "" : ", ") + file.substr(file.rfind('/') + 1);
    if (!gone.empty()) {
        std::fprintf(
            stderr,
            "The GCC folder %s, which clang takes for this build tree, no longer holds %s, which "
            "configuring found there: the links would go without it, or clang would take another GCC "
            "folder. Put it back, or configure the tree anew with `cmake --fresh` and the same settings, "
            "which checks the GCC folder that clang takes then.\n",
            folder_of(record.taken).c_str(), gone.c_str());
        return 1;
    }
    bool same = true;
    for (const auto &[path, state] : record.states) same = same && state_of(path) == state;
    if (same) return 0;
    Taken now;
    if (!ask(record, now)) return 1;
    if (!(now == record.taken)) {
        std::fprintf(
            stderr,
            "clang would now take %s. This build tree was configured with %s: configuring checks the "
            "start files, libgcc and C++ headers of the GCC folder that clang takes, and the tree keeps "
            "what it found. Configure it anew with `cmake --fresh` and the same settings, or use a new "
            "build folder.\n",
            described(now).c_str(), described(record.taken).c_str());
        return 1;
    }
    // Recorded anew, the states cost the next build no question; a record that cannot be written asks again.
    write_record(record_path, record);
    return 0;
}

}  // namespace outcome
