// The benchmarks share one virtual board, sim::Board::current(); each starts what it needs.
//
// What the library prints while they run would break up the report, so it goes to a file instead: the one
// named by --bsp_console=FILE, or else an unnamed one that is gone at the end.
#include <benchmark/benchmark.h>
#include <npth.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "sim/core/board.hpp"

namespace {

constexpr std::string_view kConsoleFlag = "--bsp_console=";

/// Takes --bsp_console=FILE out of the arguments and gives FILE, or "" when it is not there.
std::string take_console_path(int &argc, char **argv)
{
    std::string path;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kConsoleFlag)) {
            path = argument.substr(kConsoleFlag.size());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    return path;
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string console_path = take_console_path(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    FILE *const console = console_path.empty() ? std::tmpfile() : std::fopen(console_path.c_str(), "w");
    if (console == nullptr) {
        std::perror(console_path.empty() ? "a file for the library's console" : console_path.c_str());
        return 1;
    }
    // The library and the host's DRV_Printf print through stdout. The report goes through std::cout, which
    // keeps the standard output that it was made with.
    FILE *const terminal = stdout;
    stdout = console;

    npth_init();
    {
        sim::Board board;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    stdout = terminal;
    std::fclose(console);
    if (!console_path.empty()) std::printf("The library's console output is in %s\n", console_path.c_str());
    return 0;
}
