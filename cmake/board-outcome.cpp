// board-outcome FOLDERS MODE ...: where the folders and files of a board's build really lie. FOLDERS lists,
// one a line, the board's root as the build names it, then the real paths of the folders that the build may
// read: the root, this build tree, the checkout and the others. Of the checkout, its other build trees, the
// folders below its top that hold a CMakeCache.txt, and the rest of its build folder may not be read.
//   folders WHO PATH...    each PATH, which WHO ("clang searches for headers in")
//   links WHO FOLDER...    each link under each FOLDER of the root, recursively: prints the absolute ones,
//                          "link -> target" a line, or else checks where the others lead and that each
//                          folder can be listed
//   compiler COMMAND...    runs a compilation, then checks the headers that it read
//   linker COMMAND...      runs a link, then checks each file that the linker read, and keeps their list
//   tree STAMP RECORD LISTS FOLDER...
//                          before each build, sees whether the tree still fits its root (see tree())
// It fails, naming the paths that lie elsewhere (the first three), where each really lies and what leads out,
// or a command's list of what it read that is missing, empty or names files that do not exist, and removes
// what the command made, so that the next build runs it again. It runs once for every compilation
// of a board's build, so it is a program rather than a script, whose processes would cost more than its work.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The root as the build names it, and the real paths of the folders that the build may read.
std::string named_root;
std::vector<std::string> allowed;
constexpr std::size_t kRoot = 0;
constexpr std::size_t kTree = 1;
constexpr std::size_t kCheckout = 2;

// The engineer's search paths for this machine's compilers, which would add this machine's folders to the
// board's compilations and links. The toolchain file leaves the same out of configuring.
constexpr const char *kSearchPaths[] = {"CPATH", "C_INCLUDE_PATH", "CPLUS_INCLUDE_PATH", "COMPILER_PATH",
                                        "LIBRARY_PATH"};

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

// The checkout's build tree, other than this one, in which PATH, a real path in the checkout, lies, or "":
// the first folder below the checkout's top on the way to PATH that holds a CMakeCache.txt, or else the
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

// What leads PATH out of the folders that the build may read: the first link that does, or its "..", or "".
std::string way_out(std::string path)
{
    if (path.empty() || path[0] != '/') {
        char here[PATH_MAX];
        path = std::string(getcwd(here, sizeof here) != nullptr ? here : ".") + "/" + path;
    }
    std::string out;
    int hops = 0;
    follow("", "its path leaves it through \"..\"", parts_of(path), out, hops);
    return out;
}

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

struct Stray {
    std::string path;
    std::string real;
};

// The paths that do not really lie in a folder that the build may read, each once; REALS gets every path's
// real path. With MISSING, that gets those that do not exist, which nothing can place.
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

// Names the first three STRAYS, introduced by WHAT, and why each lies outside: what leads there, a flag of
// COMMAND that names the place, and who includes it, from the preprocessor's -H list INCLUDES of SOURCE.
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
            allowed[0].c_str(), why.c_str());
    }
    if (strays.size() > 3) std::fprintf(stderr, "... and %zu more.\n", strays.size() - 3);
}

// Names the files that a step's LIST names but that do not exist: the list was read wrong, or names them by
// other paths than the step opened, so that nothing can tell where what it read lies.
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

// Runs COMMAND, with its standard error into the file ERRORS if one is named.
int run(const std::vector<std::string> &command, const std::string &errors = {})
{
    std::vector<char *> arguments;
    for (const std::string &argument : command) arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (!errors.empty()) {
            const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (file >= 0) dup2(file, STDERR_FILENO);
        }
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

// Takes the character at I of TEXT, in make's syntax as clang and ld.lld write it, onto PATH: a space and a #
// escaped by a backslash, a $ doubled. Returns the index of the last character that it took.
std::string::size_type take_escaped(const std::string &text, std::string::size_type i, std::string &path)
{
    if (i + 1 < text.size() && ((text[i] == '\\' && (text[i + 1] == ' ' || text[i + 1] == '#')) ||
                                (text[i] == '$' && text[i + 1] == '$')))
        ++i;
    path += text[i];
    return i;
}

// The compiler's dependency file: "target: file file \", in make's syntax. TARGET gets the target as it is
// written.
std::vector<std::string> compiler_inputs(const std::string &text, std::string &target)
{
    const std::string::size_type colon = text.find(": ");
    target = text.substr(0, colon);
    std::vector<std::string> paths;
    std::string path;
    for (std::string::size_type i = colon == std::string::npos ? text.size() : colon + 2; i < text.size();
         ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\n' || c == '\t' || (c == '\\' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (!path.empty()) paths.push_back(path);
            path.clear();
        } else {
            i = take_escaped(text, i, path);
        }
    }
    if (!path.empty()) paths.push_back(path);
    return paths;
}

// The linker's dependency file: "target: \" and then each file on a line of its own, "file \", up to an empty
// line. GNU ld puts two spaces before each and writes it as it is; ld.lld one, and writes it in make's
// syntax.
std::vector<std::string> linker_inputs(const std::string &text)
{
    std::vector<std::string> paths;
    std::string::size_type start = text.find('\n');
    while (start != std::string::npos && start + 1 < text.size()) {
        const std::string::size_type end = text.find('\n', start + 1);
        std::string line =
            text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        if (line.empty()) break;
        if (line.size() >= 2 && line.compare(line.size() - 2, 2, " \\") == 0) line.erase(line.size() - 2);
        if (line.compare(0, 2, "  ") == 0) {
            paths.push_back(line.substr(2));
        } else {
            std::string path;
            for (std::string::size_type i = line.compare(0, 1, " ") == 0 ? 1 : 0; i < line.size(); ++i)
                i = take_escaped(line, i, path);
            paths.push_back(path);
        }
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

// The preprocessor's -H list of what COMPILATION includes, and from where: the same command, preprocessing
// only, without its dependency file and output. LISTING is the file that holds it meanwhile.
std::string includes_of(const std::vector<std::string> &compilation, const std::string &listing)
{
    std::vector<std::string> again;
    for (std::size_t i = 0; i < compilation.size(); ++i) {
        const std::string &argument = compilation[i];
        if (argument == "-MF" || argument == "-MT" || argument == "-MQ" || argument == "-o") {
            ++i;
        } else if (argument != "-MD" && argument != "-MMD" &&
                   (argument.size() <= 3 ||
                    (argument.compare(0, 3, "-MF") != 0 && argument.compare(0, 3, "-MT") != 0 &&
                     argument.compare(0, 3, "-MQ") != 0))) {
            again.push_back(argument);
        }
    }
    again.insert(again.end(), {"-E", "-H", "-o", "/dev/null"});
    run(again, listing);
    std::string text = read_file(listing);
    std::remove(listing.c_str());
    return text;
}

// A list that names nothing read was not written: the command's first word, a launcher of the user's own or
// the compiler, dropped the options that ask for it, or ignored them.
void report_no_list(const std::string &what, const std::string &list, const std::vector<std::string> &command,
                    const char *options)
{
    std::fprintf(
        stderr,
        "%s left no list of what it read in %s, which names at least one file for every step: %s, which "
        "the command runs first, drops %s, or the compiler or linker ignores them. The build cannot "
        "check where what it read lies without the list.\n",
        what.c_str(), list.c_str(), command[0].c_str(), options);
}

// Whether what the step WHAT of COMMAND read, the PATHS of its LIST, all exist and lie where the build may
// read; otherwise names what is wrong. REALS gets their real paths. A list that names nothing was not
// written, though OPTIONS asked for it. INCLUDES gives the preprocessor's -H list, asked for only to name who
// includes a header that lies elsewhere.
bool list_fits(const std::string &what, const std::string &list, const std::vector<std::string> &paths,
               std::vector<std::string> &reals, const std::vector<std::string> &command, const char *options,
               const std::function<std::string()> &includes)
{
    std::vector<std::string> missing;
    const std::vector<Stray> strays = strays_of(paths, reals, &missing);
    if (paths.empty()) report_no_list(what, list, command, options);
    report_missing(what + " read", missing, list);
    if (!strays.empty())
        report(what + " read", strays, command, includes ? includes() : "",
               includes ? option_of(command, "-c") : "");
    return !paths.empty() && missing.empty() && strays.empty();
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
    // An earlier build's list would pass for this one's.
    std::remove(depfile.c_str());
    if (const int failed = run(command)) return failed;
    std::string target;
    const std::vector<std::string> headers = compiler_inputs(read_file(depfile), target);
    std::vector<std::string> reals;
    const bool fine = list_fits("Compiling " + output, depfile, headers, reals, command, "-MD -MF",
                                [&] { return includes_of(command, output + ".includes"); });
    if (own_depfile) {
        std::remove(depfile.c_str());
    } else if (fine) {
        // Ninja would record the paths lexically normalized, which past a linked GCC folder's ".." name files
        // that do not exist, so that every build compiled everything again: it gets the real ones. Of the
        // root's, it gets the root as the build names it: its real path may hold an apostrophe, which Ninja
        // reads no further than.
        std::ofstream rewritten(depfile, std::ios::trunc);
        rewritten << target << ':';
        for (const std::string &real : reals) {
            const std::string shown =
                under(real, allowed[kRoot]) ? named_root + real.substr(allowed[kRoot].size()) : real;
            rewritten << " \\\n  " << escaped(shown);
        }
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
    std::remove(depfile.c_str());
    const int failed = run(command);
    const std::vector<std::string> inputs = linker_inputs(read_file(depfile));
    if (failed) return failed;
    std::vector<std::string> reals;
    if (list_fits("Linking " + output, depfile, inputs, reals, command, "--dependency-file", {})) return 0;
    std::remove(output.c_str());
    return 1;
}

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

// The links under those FOLDERS that really lie in the root: an absolute one is printed, "link -> target" a
// line, for the toolchain file to refuse in its words; failing those, the others must stay inside.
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

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: board-outcome FOLDERS folders|links|compiler|linker|tree ...\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    std::getline(list, named_root);
    for (std::string line; std::getline(list, line);)
        if (!line.empty()) allowed.push_back(line);
    if (allowed.size() <= kCheckout) {
        std::fprintf(stderr, "board-outcome: %s lists not the root, the build tree and the checkout\n",
                     argv[1]);
        return 2;
    }
    for (const char *variable : kSearchPaths) unsetenv(variable);
    const std::string mode = argv[2];
    std::vector<std::string> rest(argv + 3, argv + argc);
    if (mode == "compiler") return compile(rest);
    if (mode == "linker") return link(rest);
    std::vector<std::string> reals;
    if (mode == "links") return links(rest[0], {rest.begin() + 1, rest.end()});
    if (mode == "tree") return tree(rest);
    if (mode == "folders") {
        const std::vector<Stray> strays = strays_of({rest.begin() + 1, rest.end()}, reals, nullptr);
        report(rest[0], strays, {}, {}, {});
        return strays.empty() ? 0 : 1;
    }
    std::fprintf(stderr, "board-outcome: unknown mode %s\n", mode.c_str());
    return 2;
}
