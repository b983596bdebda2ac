// The checks of a compilation or a link: board-outcome runs the step, then reads the list of what it read.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "kept.hpp"
#include "lists.hpp"
#include "modes.hpp"
#include "paths.hpp"
#include "process.hpp"
#include "report.hpp"
#include "runpath.hpp"

namespace outcome {

namespace {

// The index in COMMAND of OPTION's value, given as "OPTION value" or, for -MF, as "-MFvalue", which it parts
// in two; COMMAND's size if it has none.
std::size_t value_at(std::vector<std::string> &command, const std::string &option)
{
    for (std::size_t i = 0; i < command.size(); ++i) {
        if (command[i] == option && i + 1 < command.size()) return i + 1;
        if (option == "-MF" && command[i].size() > 3 && command[i].compare(0, 3, "-MF") == 0) {
            command.insert(command.begin() + static_cast<std::ptrdiff_t>(i) + 1, command[i].substr(3));
            command[i] = "-MF";
            return i + 1;
        }
    }
    return command.size();
}

std::string option_of(std::vector<std::string> command, const std::string &option)
{
    const std::size_t at = value_at(command, option);
    return at < command.size() ? command[at] : std::string();
}

// The preprocessor's -H list of what COMPILATION includes, and from where, with its -v list of the folders
// that it searches: the same command, launcher and all, preprocessing only, without its dependency file and
// output.
std::string includes_of(const std::vector<std::string> &compilation)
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
    std::string text;
    run(again, &text);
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

// Once a step's check has passed (FINE), keeps the list of the PATHS that it read, whose real paths are
// REALS, beside OUTPUT, and then gives OUTPUT, which the step wrote as WRITTEN, its name. Otherwise it leaves
// neither, so that the next build runs the step again; a step that FAILED keeps its status.
int settle(int failed, bool fine, const std::string &written, const std::string &output,
           const std::vector<std::string> &paths, const std::vector<std::string> &reals)
{
    const std::string list = output + ".inputs";
    if (fine) {
        if (keep_list(list, paths, reals) && std::rename(written.c_str(), output.c_str()) == 0) return 0;
        std::fprintf(stderr, "board-outcome: cannot put %s and its list %s in place: %s\n", output.c_str(),
                     list.c_str(), std::strerror(errno));
    }
    std::remove(written.c_str());
    std::remove(output.c_str());
    std::remove(list.c_str());
    return failed != 0 ? failed : 1;
}

}  // namespace

int compile(std::vector<std::string> command)
{
    std::size_t at_list = value_at(command, "-MF");
    const bool own_list = at_list == command.size();
    if (own_list) {
        command.insert(command.end(), {"-MD", "-MF", ""});
        at_list = command.size() - 1;
    }
    const std::size_t at_output = value_at(command, "-o");
    if (at_output == command.size()) {
        std::fprintf(stderr, "board-outcome: the compilation names no output (-o): %s\n", command[0].c_str());
        return 2;
    }
    const std::string output = command[at_output];
    remove_unchecked(output);
    const std::string depfile = own_list ? output + ".headers" : command[at_list];
    const std::string written = unchecked(output);
    const std::string written_list = unchecked(depfile);
    command[at_output] = written;
    command[at_list] = written_list;
    // An earlier build's list would pass for this one's.
    std::remove(written_list.c_str());
    const int failed = run(command);
    std::string target;
    const std::vector<std::string> headers = compiler_inputs(read_file(written_list), target);
    std::remove(written_list.c_str());
    std::vector<std::string> reals;
    const bool fine = !failed && list_fits("Compiling " + output, depfile, headers, reals, command, "-MD -MF",
                                           [&] { return includes_of(command); });
    if (fine && !own_list) {
        // Ninja would record the paths lexically normalized, which past a linked GCC folder's ".." name files
        // that do not exist, so that every build compiled everything again: it gets the real ones, each by
        // the name that the build gives its folder, the root's or the checkout's: their real paths may hold
        // an apostrophe, which Ninja reads no further than.
        std::string rewritten = target + ':';
        for (const std::string &real : reals) rewritten += " \\\n  " + escaped(as_named(real));
        write_whole(depfile, rewritten + '\n');
    }
    return settle(failed, fine, written, output, headers, reals);
}

int link(std::vector<std::string> command)
{
    std::size_t at_output = value_at(command, "-o");
    if (at_output == command.size()) {
        command.insert(command.end(), {"-o", "a.out"});
        at_output = command.size() - 1;
    }
    const std::string output = command[at_output];
    remove_unchecked(output);
    const std::string written = unchecked(output);
    const std::string written_list = unchecked(output + ".inputs");
    command[at_output] = written;
    command.insert(command.end(), {"-Xlinker", "--dependency-file=" + written_list});
    std::remove(written_list.c_str());
    const int failed = run(command);
    const std::vector<std::string> inputs = linker_inputs(read_file(written_list));
    std::remove(written_list.c_str());
    std::vector<std::string> reals;
    const bool fine =
        !failed &&
        list_fits("Linking " + output, output + ".inputs", inputs, reals, command, "--dependency-file", {}) &&
        search_paths_fit("Linking " + output, output, written, command);
    return settle(failed, fine, written, output, inputs, reals);
}

}  // namespace outcome
