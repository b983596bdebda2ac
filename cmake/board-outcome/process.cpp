/*
 * Forks and executes one command and, with SAID, drains its standard error through a pipe before
 * waiting for it, since a child blocked on a full pipe would never exit.
 */
#include "process.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace outcome {

int run(const std::vector<std::string> &command, std::string *said)
{
    std::vector<char *> arguments;
    for (const std::string &argument : command) arguments.push_back(const_cast<char *>(argument.c_str()));
    arguments.push_back(nullptr);
    int ends[2] = {-1, -1};
    if (said != nullptr && pipe(ends) != 0) return 127;
    const pid_t child = fork();
    if (child == 0) {
        if (said != nullptr) {
            const int nothing = open("/dev/null", O_RDWR);
            dup2(nothing, STDIN_FILENO);
            dup2(nothing, STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            close(ends[0]);
        }
        execvp(arguments[0], arguments.data());
        std::perror(arguments[0]);
        // Skips the flush of stdio buffers copied by fork, which would write the parent's pending
        // output twice.
        _exit(127);
    }
    if (said != nullptr) {
        // While the parent held this end open, read could never return 0 to end the loop.
        close(ends[1]);
        char buffer[4096];
        for (ssize_t got; child > 0 && (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
            if (got > 0) said->append(buffer, static_cast<std::size_t>(got));
            if (got < 0 && errno != EINTR) break;
        }
        close(ends[0]);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return 127;
    // An exit with 2 returns 2; death by signal 9 returns 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace outcome
