// board-outcome FOLDERS MODE ...: where the folders and files of a board's build really lie. FOLDERS lists
// the real paths of the folders that the build may read, one a line, the board's root first.
//   folders WHO FOLDER...  each FOLDER, which WHO searches ("clang searches for headers in")
//   compiler COMMAND...    runs a compilation, then checks the headers that it read
//   linker COMMAND...      runs a link, then checks each file that the linker read
// It fails, naming the paths that lie elsewhere (the first three), where each really lies and the link that
// leads out, and removes what the command made, so that the next build runs it again. It runs once for every
// compilation of a board's build, so it is a program rather than a script, whose processes would cost more
// than its work.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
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
    std::remove(depfile.c_str());
    if (failed) return failed;
    std::vector<std::string> reals;
    if (check("Linking " + output + " read", inputs, reals)) return 0;
    std::remove(output.c_str());
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: board-outcome FOLDERS folders|compiler|linker ...\n");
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
    if (mode == "folders") {
        std::vector<std::string> reals;
        return check(rest[0], {rest.begin() + 1, rest.end()}, reals) ? 0 : 1;
    }
    std::fprintf(stderr, "board-outcome: unknown mode %s\n", mode.c_str());
    return 2;
}
