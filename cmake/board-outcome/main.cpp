// board-outcome SETTINGS MODE ...: where the folders and files of a board's build really lie. SETTINGS holds,
// one a line: the environment variables that the board's build leaves out, apart by spaces; then the folders
// that the build may read, the root, this build tree, the checkout and the others, each as its real path, a
// tab and the name by which Ninja gets the files in it.
//   folders WHO PATH...    each PATH, which WHO ("clang searches for headers in")
//   links WHO FOLDER...    each link under each FOLDER of the root, recursively: prints the absolute ones,
//                          "link -> target" a line, or else checks where the others lead and that each
//                          folder can be listed
//   compiler COMMAND...    runs a compilation, then checks the headers that it read, and keeps their list
//   linker COMMAND...      runs a link, then checks each file that the linker read, and keeps their list,
//                          and the run-time search paths that it gave what it made
//   gcc RECORD FOLDER COMMAND...
//                          in a fresh tree, records what clang's choice of the GCC folder FOLDER rests on
//   tree RECORD OUTPUTS FOLDER...
//                          before each build, sees whether the tree still fits its root and its GCC folder,
//                          and removes each output of a step that read a file that has changed since
// It fails, naming the paths that lie elsewhere (the first three), where each really lies and what leads out,
// or a command's list of what it read that is missing, empty or names files that do not exist, and leaves
// nothing of what the command made where the build looks, so that the next build runs it again. It runs once
// for every compilation of a board's build, so it is a program rather than a script, whose processes would
// cost more than its work.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "modes.hpp"
#include "paths.hpp"

int main(int argc, char **argv)
{
    using namespace outcome;
    if (argc < 4) {
        std::fprintf(stderr, "usage: board-outcome SETTINGS folders|links|compiler|linker|gcc|tree ...\n");
        return 2;
    }
    std::ifstream settings(argv[1]);
    std::string left_out;
    std::getline(settings, left_out);
    for (std::string line; std::getline(settings, line);) {
        if (line.empty()) continue;
        const std::string::size_type tab = line.find('\t');
        allowed.push_back(line.substr(0, tab));
        named.push_back(tab == std::string::npos ? allowed.back() : line.substr(tab + 1));
    }
    if (allowed.size() <= kCheckout) {
        std::fprintf(stderr, "board-outcome: %s lists not the root, the build tree and the checkout\n",
                     argv[1]);
        return 2;
    }
    std::istringstream variables(left_out);
    for (std::string variable; variables >> variable;) unsetenv(variable.c_str());

    const std::string mode = argv[2];
    const std::vector<std::string> rest(argv + 3, argv + argc);
    if (mode == "compiler") return compile(rest);
    if (mode == "linker") return link(rest);
    if (mode == "folders") return folders(rest[0], {rest.begin() + 1, rest.end()});
    if (mode == "links") return links(rest[0], {rest.begin() + 1, rest.end()});
    if (mode == "gcc") return gcc(rest);
    if (mode == "tree") return tree(rest);
    std::fprintf(stderr, "board-outcome: unknown mode %s\n", mode.c_str());
    return 2;
}
