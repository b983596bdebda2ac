// The checks of a compilation or a link: board-outcome runs the step, then reads the list of what it read.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "lists.hpp"
#include "modes.hpp"
#include "paths.hpp"
#include "report.hpp"
#include "runpath.hpp"

namespace outcome {

namespace {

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

// The preprocessor's -H list of what COMPILATION includes, and from where, with its -v list of the folders
// that it searches: the same command, launcher and all, preprocessing only, without its dependency file and
// output. LISTING is the file that holds them meanwhile.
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
    again.insert(again.end(), {"-E", "-H", "-v", "-o", "/dev/null"});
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
// written, though OPTIONS asked for it. INCLUDES gives the preprocessor's -H and -v lists, asked for only to
// name who includes a header that lies elsewhere and whether the command searches there.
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

}  // namespace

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
        // that do not exist, so that every build compiled everything again: it gets the real ones, each by
        // the name that the build gives its folder, the root's or the checkout's: their real paths may hold
        // an apostrophe, which Ninja reads no further than.
        std::ofstream rewritten(depfile, std::ios::trunc);
        rewritten << target << ':';
        for (const std::string &real : reals) rewritten << " \\\n  " << escaped(as_named(real));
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
    if (list_fits("Linking " + output, depfile, inputs, reals, command, "--dependency-file", {}) &&
        search_paths_fit("Linking " + output, output, command))
        return 0;
    std::remove(output.c_str());
    return 1;
}

}  // namespace outcome
