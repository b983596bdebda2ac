// The host process: loads the library on the virtual board, starts it and runs the debug shell.
#include <dlfcn.h>
#include <npth.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "bsp/cpld_mdio.h"
#include "bsp/phy/88e1548_board.h"
#include "bsp/start.h"
#include "bsp/tk3904/per_second.h"
#include "sim/core/board.hpp"
#include "sim/host/shell.hpp"

namespace {

using namespace std::chrono_literals;

void *load_library()
{
    // RTLD_NOW resolves every function the library imports here, so a missing one fails at start
    // and not at its first call.
    void *library = dlopen(BSP_LIBRARY, RTLD_NOW);
    if (library == nullptr) throw std::runtime_error(dlerror());
    return library;
}

void *find_export(const char *name)
{
    // Loaded on the first lookup and kept open, so the addresses found stay valid. If loading
    // throws, the next lookup tries again.
    static void *const library = load_library();
    void *address = dlsym(library, name);
    if (address == nullptr) throw std::runtime_error(dlerror());
    return address;
}

/// An exported function, found by its name and typed by its declaration.
#define EXPORTED(function) reinterpret_cast<decltype(&(function))>(find_export(#function))

void start_board()
{
    EXPORTED(BSP_SoRoot)();
    EXPORTED(epld_phy_parameter_init)();
    EXPORTED(PHY88E1548_Init)(0, 0);
}

/// Starts the thread for the steps that the library leaves to its host.
void start_per_second_steps(sim::Scheduler &time)
{
    // Both are looked up before the thread exists, so a missing export throws to the caller and
    // ends in main()'s handler.
    const auto hand_over_time = EXPORTED(TK3904_TOD_SecondProcess);
    const auto update_clock_outputs = EXPORTED(TK3904_T0B_SckOut_SecondProcess);
    time.start([=, &time] {
        for (;;) {
            hand_over_time();
            update_clock_outputs();
            // Sleeps to the next whole second, so the time the steps take does not add up: at 2.3
            // s it waits 0.7 s.
            time.sleep(1s - time.now() % 1s);
        }
    });
}

/// Reads a line of standard input; the library's tasks run while there is none.
std::optional<std::string> read_line(sim::Scheduler &time)
{
    std::string line;
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        while (poll(&input, 1, 0) == 0) time.sleep(10ms);

        char next = 0;
        // One byte at a time, without stdio, whose buffer could hold input that poll() does not
        // see. A last line without a newline is still returned; the call after it reports the end.
        // A read error counts as the end too.
        if (read(STDIN_FILENO, &next, 1) != 1) return line.empty() ? std::nullopt : std::optional(line);
        if (next == '\n') return line;
        line += next;
    }
}

void run_shell(sim::Scheduler &time)
{
    const bool typed = isatty(STDIN_FILENO) != 0;
    std::puts("\nThe virtual QN7700 board is up. Type \"help\" for the commands.");
    for (;;) {
        std::fputs("bsp> ", stdout);
        const std::optional<std::string> line = read_line(time);
        // Input from a pipe or file is echoed, so that the output shows each command after its
        // prompt. At the end of input an empty line closes the prompt.
        if (!line || !typed) std::puts(line.value_or("").c_str());
        if (!line || sim::host::run_command(*line) == sim::host::Outcome::kQuit) return;
    }
}

}  // namespace

// Exits with 2 for wrong arguments, 1 for an exception and 0 when the shell ends.
int main(int argc, char **argv)
{
    const bool keeps_state = argc == 3 && std::string(argv[1]) == "--state";
    if (argc != 1 && !keeps_state) {
        std::fprintf(stderr, "usage: %s [--state DIRECTORY]\n", argv[0]);
        return 2;
    }

    try {
        // The prompt has no newline, so a buffered stdout could hold it back.
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        // nPth must be initialised before its other functions are used.
        npth_init();
        sim::Board board(keeps_state ? argv[2] : "");
        // The first lookup happens in here, so the library is loaded only once the board exists.
        start_board();
        start_per_second_steps(board.time);
        board.time.follow_real_time();
        run_shell(board.time);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
