// board-outcome FOLDERS MODE ...: where the folders and files of a board's build really lie. FOLDERS lists
// the real paths of the folders that the build may read, one a line, the board's root first.
//   folders WHO FOLDER...  each FOLDER, which WHO searches ("clang searches for headers in")
//   compiler COMMAND...    runs a compilation, then checks the headers that it read
//   linker COMMAND...      runs a link, then checks each file that the linker read, and keeps their list
//   tree STAMP RECORD LISTS FOLDER...
//                          before each build, sees whether the tree still fits its root (see tree())
// It fails, naming the paths that lie elsewhere (the first three), where each really lies and the link that
// leads out, and removes what the command made, so that the next build runs it again. It runs once for every
// compilation of a board's build, so it is a program rather than a script, whose processes would cost more
// than its work.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> allowed;

bool inside(const std::string &path)
{
    for (const std::string &folder : allowed) {
        if (path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                               path[folder.size()] == '/'))
            return true;
    }
    return false;
}

std::string parent_of(const std::string &path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

// Where PATH really lies, through every link, whether or not its last parts exist.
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

// Walks PARTS from AT, a real path, following each link as the system does. HOW says how the walk came to
// these parts; the first step from a folder that the build may read to elsewhere leaves in OUT what led
// there.
std::string follow(std::string at, const std::string &how, const std::vector<std::string> &parts,
                   std::string &out, int &hops)
{
    for (const std::string &part : parts) {
        if (part == ".") continue;
        std::string step = how;
        std::string next = at + "/" + part;
        struct stat status {};
        if (part == "..") {
            next = at.empty() ? "" : parent_of(at);
            if (next == "/") next.clear();
        } else if (lstat(next.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && ++hops <= 40) {
            // As the system does, give up on a loop of links after 40.
            char target[PATH_MAX];
            const ssize_t length = readlink(next.c_str(), target, sizeof target - 1);
            const std::string link(target, length > 0 ? static_cast<std::size_t>(length) : 0);
            step = "the link " + next + " -> " + link + " leads out of it";
            next = follow(link.rfind('/', 0) == 0 ? "" : at, step, parts_of(link), out, hops);
        }
        if (out.empty() && inside(at.empty() ? "/" : at) && !inside(next.empty() ? "/" : next)) out = step;
        at = next;
    }
    return at;
}

// What leads PATH out of the folders that the build may read: the first link that does, or its "..".
std::string way_out(std::string path)
{
    if (path.empty() || path[0] != '/') {
        char here[PATH_MAX];
        path = std::string(getcwd(here, sizeof here) != nullptr ? here : ".") + "/" + path;
    }
    std::string out;
    int hops = 0;
    follow("", "its path leaves it through \"..\"", parts_of(path), out, hops);
    return out.empty() ? "no link leads there: the build names that place" : out;
}

// Each path, introduced by WHAT, must really lie in a folder that the build may read; REALS gets their real
// paths.
bool check(const std::string &what, const std::vector<std::string> &paths, std::vector<std::string> &reals)
{
    std::set<std::string> seen;
    int shown = 0;
    for (const std::string &path : paths) {
        reals.push_back(real_path(path));
        if (inside(reals.back()) || !seen.insert(reals.back()).second) continue;
        if (shown++ < 3) {
            std::fprintf(
                stderr,
                "%s %s, which really lies at %s, outside the board's root %s and the folders that its "
                "build may also read (BSP_BOARD_CXX_HEADERS, clang's own, the checkout and the build "
                "tree): %s.\n",
                what.c_str(), path.c_str(), reals.back().c_str(), allowed[0].c_str(), way_out(path).c_str());
        }
    }
    if (shown > 3) std::fprintf(stderr, "... and %d more.\n", shown - 3);
    return shown == 0;
}

int run(const std::vector<std::string> &command)
{
    std::vector<char *> arguments;
    for (const std::string &argument : command) arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execvp(arguments[0], arguments.data());
        std::perror(arguments[0]);
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string read_file(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The compiler's dependency file: "target: file file \", with a space and # escaped by a backslash and $
// doubled. TARGET gets the target as it is written.
std::vector<std::string> compiler_inputs(const std::string &text, std::string &target)
{
    const std::string::size_type colon = text.find(": ");
    target = text.substr(0, colon);
    std::vector<std::string> paths;
    std::string path;
    for (std::string::size_type i = colon == std::string::npos ? text.size() : colon + 2; i < text.size();
         ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '#')) {
            path += text[++i];
        } else if (c == '$' && i + 1 < text.size() && text[i + 1] == '$') {
            path += text[++i];
        } else if (c == ' ' || c == '\n' || c == '\t' ||
                   (c == '\\' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (!path.empty()) paths.push_back(path);
            path.clear();
        } else {
            path += c;
        }
    }
    if (!path.empty()) paths.push_back(path);
    return paths;
}

// The linker's dependency file: "target: \" and then each file on a line of its own, as it is, "  file \", up
// to an empty line.
std::vector<std::string> linker_inputs(const std::string &text)
{
    std::vector<std::string> paths;
    std::string::size_type start = text.find('\n');
    while (start != std::string::npos && start + 1 < text.size()) {
        const std::string::size_type end = text.find('\n', start + 1);
        std::string line =
            text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        if (line.empty()) break;
        if (line.compare(0, 2, "  ") == 0) line.erase(0, 2);
        if (line.size() >= 2 && line.compare(line.size() - 2, 2, " \\") == 0) line.erase(line.size() - 2);
        paths.push_back(line);
        start = end;
    }
    return paths;
}

// The value of OPTION in COMMAND, as "OPTION value" or, for -MF, "-MFvalue".
std::string option_of(const std::vector<std::string> &command, const std::string &option)
{
    for (std::size_t i = 0; i < command.size(); ++i) {
        if (command[i] == option && i + 1 < command.size()) return command[i + 1];
        if (option == "-MF" && command[i].size() > 3 && command[i].compare(0, 3, "-MF") == 0)
            return command[i].substr(3);
    }
    return {};
}

std::string escaped(const std::string &path)
{
    std::string text;
    for (const char c : path) {
        if (c == ' ' || c == '#') text += '\\';
        if (c == '$') text += '$';
        text += c;
    }
    return text;
}

int compile(std::vector<std::string> command)
{
    const std::string output = option_of(command, "-o");
    std::string depfile = option_of(command, "-MF");
    const bool own_depfile = depfile.empty();
    if (own_depfile) {
        depfile = (output.empty() ? std::string("a.out") : output) + ".headers";
        command.insert(command.end(), {"-MD", "-MF", depfile});
    }
    if (const int failed = run(command)) return failed;
    std::string target;
    const std::vector<std::string> headers = compiler_inputs(read_file(depfile), target);
    std::vector<std::string> reals;
    const bool fine = check("Compiling " + output + " read", headers, reals);
    if (own_depfile) {
        std::remove(depfile.c_str());
    } else if (fine) {
        // Ninja would record the paths lexically normalized, which past a linked GCC folder's ".." name files
        // that do not exist, so that every build compiled everything again: it gets the real ones.
        std::ofstream rewritten(depfile, std::ios::trunc);
        rewritten << target << ':';
        for (const std::string &real : reals) rewritten << " \\\n  " << escaped(real);
        rewritten << '\n';
    }
    if (!fine) std::remove(output.c_str());
    return fine ? 0 : 1;
}

int link(std::vector<std::string> command)
{
    const std::string output = option_of(command, "-o");
    const std::string depfile = (output.empty() ? std::string("a.out") : output) + ".inputs";
    command.insert(command.end(), {"-Xlinker", "--dependency-file=" + depfile});
    const int failed = run(command);
    const std::vector<std::string> inputs = linker_inputs(read_file(depfile));
    if (failed) return failed;
    std::vector<std::string> reals;
    if (check("Linking " + output + " read", inputs, reals)) return 0;
    std::remove(output.c_str());
    return 1;
}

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

// Runs before every build, even one with nothing else to do. Each FOLDER is one of those that the build may
// read as the build names it, in the order of FOLDERS: one that now really lies elsewhere, such as a root
// reached through a link that was pointed at another release, fails the build, since the tree keeps what it
// found there. LISTS names, one a line, each link's list of the files that it read: a file of one, outside
// the build tree, that changed since the link, or since the last build, is not seen by the build's graph, and
// so the step writes STAMP, on which every link depends. RECORD keeps the files' identities from one build to
// the next, for changes that leave their times older than the link, such as a folder renamed in place of
// another.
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

    const std::string &stamp = arguments[0];
    const std::string &record_file = arguments[1];
    const std::string kept = read_file(record_file);
    std::map<std::string, std::string> record;
    std::istringstream lines(kept);
    for (std::string list, identities; std::getline(lines, list, '\t') && std::getline(lines, identities);)
        record[list] = identities;
    const std::string tree_folder = allowed.back() + "/";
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

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: board-outcome FOLDERS folders|compiler|linker|tree ...\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) allowed.push_back(line);
    if (allowed.empty()) {
        std::fprintf(stderr, "board-outcome: %s lists no folders\n", argv[1]);
        return 2;
    }
    const std::string mode = argv[2];
    std::vector<std::string> rest(argv + 3, argv + argc);
    if (mode == "compiler") return compile(rest);
    if (mode == "linker") return link(rest);
    if (mode == "tree") return tree(rest);
    if (mode == "folders") {
        std::vector<std::string> reals;
        return check(rest[0], {rest.begin() + 1, rest.end()}, reals) ? 0 : 1;
    }
    std::fprintf(stderr, "board-outcome: unknown mode %s\n", mode.c_str());
    return 2;
}
